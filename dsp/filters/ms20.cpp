/*
 * Runs two one-pole stages in series, with feedback taken from the second stage's previous output.
 * The clipped feedback is subtracted before the first stage and added back before the second.
 * Cutoff sets the stages' coefficients and resonance sets only k.
 */
#include "dsp/filters/ms20.h"

#include "dsp/maths.h"

hvdsp_filter_ms20_lp::hvdsp_filter_ms20_lp()
{
    cutoff = 1000.0f;
    hvdsp_filter_ms20_lp::updateCoefficients();
}

void hvdsp_filter_ms20_lp::reset()
{
    s1 = y1 = s2 = y2 = 0;
}

float hvdsp_filter_ms20_lp::process (float x)
{
    // A quarter of the feedback gets past the clip, which gives the loop a knee instead of a ceiling.
    const float feedback = y2 * k;
    // A feedback of 1 comes out as 0.25 + 0.45 = 0.7.
    const float saturated = feedback * 0.25f + hvdsp_limit (feedback, -0.6f, 0.6f) * 0.75f;

    const float between = runStage (x - saturated, s1, y1);
    return runStage (between + saturated, s2, y2);
}

void hvdsp_filter_ms20_lp::setResonance (float resonance)
{
    q = k = resonance * 2.5f;
}

void hvdsp_filter_ms20_lp::updateCoefficients()
{
    // The tangent makes up for the bilinear transform's frequency warping.
    const float warped = std::tan ((cutoff * hvdsp_piFloat) * invSampleRate);
    g = warped / (warped + 1.0f);
    a = (warped - 1.0f) / (warped + 1.0f);
}

float hvdsp_filter_ms20_lp::runStage (float x, float& s, float& y) const
{
    const float scaled = x * g;
    y = (scaled + s) - a * y;
    s = scaled;
    return y;
}
