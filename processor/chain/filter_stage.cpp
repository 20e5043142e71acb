#include "processor/chain/filter_stage.h"

#include "dsp/maths.h"

namespace
{
// A recursion never recovers from a value that is not finite. An enormous input can put one in the DC blocker, and a
// fast sweep at high resonance can pump a filter until it overflows. Both then start again from rest.

float blockDc (hvdsp_filter_dc_blocker& blocker, float x)
{
    if (const float y = blocker.process (x); std::isfinite (y))
        return y;

    blocker = {};
    return 0;
}

float runFilter (hvdsp_filter& filter, float x)
{
    if (const float y = filter.process (x); std::isfinite (y))
        return y;

    filter.reset();
    return 0;
}
} // namespace

FilterStage::FilterStage()
{
    for (auto& smoother : cutoffSmoothers)
        smoother.setTime (0.001f);
}

void FilterStage::setSampleRate (float sampleRate)
{
    cutoffCeiling = std::min (maxCutoff, 0.49f * sampleRate);
    filterBank.setSampleRate (sampleRate);

    for (auto& smoother : cutoffSmoothers)
    {
        smoother.setSampleRate (sampleRate);

        if (smoother.getValue() > cutoffCeiling)
            smoother.setValue (cutoffCeiling);
    }
}

void FilterStage::process (Run signal, Run lfo, const Settings& settings)
{
    auto& blocker = dcBlockers[signal.channel];
    auto& smoother = cutoffSmoothers[signal.channel];
    auto& filter = filterBank.current (signal.channel);

    filter.setResonance (settings.resonance);

    for (std::size_t i = 0; i < signal.size; ++i)
    {
        const auto swept = (float) ((settings.lfoAmount * (2.0 * lfo[i]) + 1.0) * settings.frequency);
        filter.setCutoff (smoother.process (hvdsp_limit (swept, minCutoff, cutoffCeiling)));

        signal[i] = runFilter (filter, hvdsp_clip (blockDc (blocker, signal[i])));
    }
}
