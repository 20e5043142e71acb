/*
 * Filters with a biquad whose middle input term is zero, so process leaves it out. A change of
 * resonance sets q, and updateCoefficients turns q and the cutoff into coefficients. The 914
 * variant runs the same filter and then applies a gain that depends on q.
 */
#include "dsp/filters/moog_bandpass.h"

#include "dsp/filters/cookbook.h"
#include "dsp/maths.h"

#include <limits>
#include <utility>

hvdsp_filter_moog_bandpass::hvdsp_filter_moog_bandpass()
{
    cutoff = 1000.0f;
    q = 0.2f;
    hvdsp_filter_moog_bandpass::updateCoefficients();
}

void hvdsp_filter_moog_bandpass::reset()
{
    x1 = x2 = y1 = lastOutput = 0;
}

float hvdsp_filter_moog_bandpass::process (float x)
{
    const float y = ((b0 * x + b2 * x2) - a2 * y1) - a1 * lastOutput;

    x2 = std::exchange (x1, x);
    y1 = std::exchange (lastOutput, y);

    // A fading tail would otherwise linger among the subnormals, where arithmetic can be slow.
    if (std::abs (y1) < std::numeric_limits<float>::min())
        y1 = 0;

    return y;
}

void hvdsp_filter_moog_bandpass::setResonance (float resonance)
{
    setQ ((resonance * 0.9f) * resonance + 0.05f);
}

void hvdsp_filter_moog_bandpass::updateCoefficients()
{
    const float w0 = hvdsp_angularFrequency (cutoff, sampleRate);
    // The divisor stands for 2Q: a q of 0.05 gives 6, a Q of 3, and 0.95 gives 96, a Q of 48.
    const float alpha = std::sin (w0) / ((q + 0.01f) / 0.01f);
    const auto raw = hvdsp_cookbook::bandPass (std::cos (w0), alpha);

    // Divided by a0, not multiplied by its reciprocal: with poles this sharp the last bit moves the pitch.
    b0 = raw.b0 / raw.a0;
    b2 = -b0;
    a1 = raw.a1 / raw.a0;
    a2 = raw.a2 / raw.a0;
}

float CVannix_filter_914::process (float x)
{
    const float y = hvdsp_filter_moog_bandpass::process (x);
    return ((q * 1.4f + 2.24f) * y) * ((q - 0.05f) * 2.8f + 1.78f);
}
