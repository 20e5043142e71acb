/*
 * Passes cutoff and feedback settings on to one ladder core, and gives it an offset of alternating
 * sign with each sample.
 */
#include "dsp/filters/hv_moog.h"

#include <utility>

hvdsp_filter_hv_moog::hvdsp_filter_hv_moog()
{
    cutoff = 20.0f;
    // Until this runs the core's input gain is 0, which would leave the filter silent.
    hvdsp_filter_hv_moog::updateCoefficients();
}

void hvdsp_filter_hv_moog::reset()
{
    core.reset();
}

float hvdsp_filter_hv_moog::process (float x)
{
    return core.process (x, std::exchange (denormalOffset, -denormalOffset));
}

void hvdsp_filter_hv_moog::setQ (float value)
{
    const float k = (value * 0.1f) * 4.0f;

    // The scaled value is compared, because q stores the feedback amount.
    if (k != q)
    {
        q = k;
        core.setFeedback (k, 0.15f); // single precision here, double after a change of cutoff: renders depend on it
    }
}

void hvdsp_filter_hv_moog::setResonance (float resonance)
{
    setQ (resonance * 10.5f);
}

void hvdsp_filter_hv_moog::updateCoefficients()
{
    core.setCutoff (cutoff, invSampleRate);
}
