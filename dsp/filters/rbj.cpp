/*
 * Runs a biquad whose coefficients are made in two steps. The base updateCoefficients turns cutoff
 * and q into an angle and alpha, then a subclass picks a cookbook response and setCoefficients
 * divides it by a0. Retuning leaves the sample history alone.
 */
#include "dsp/filters/rbj.h"

#include "dsp/maths.h"

#include <utility>

hvdsp_filter_rbj::hvdsp_filter_rbj()
{
    cutoff = 1000.0f;
    q = 0.707f;
}

void hvdsp_filter_rbj::reset()
{
    x1 = x2 = y1 = y2 = 0;
}

float hvdsp_filter_rbj::process (float x)
{
    const float y = hvdsp_filter_rbj::processNoOffset (x);
    // Added after the history has shifted, so it enters the recursion from the next sample on.
    y2 += std::exchange (denormalOffset, -denormalOffset);
    return y;
}

float hvdsp_filter_rbj::processNoOffset (float x)
{
    const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;

    x2 = std::exchange (x1, x);
    y2 = std::exchange (y1, y);
    return y;
}

void hvdsp_filter_rbj::setBypass (bool bypass)
{
    if (bypass)
    {
        b0 = 1;
        b1 = b2 = a1 = a2 = 0;
    }
    else
    {
        // During a bypass the output history holds the raw input, so it is cleared before the
        // poles return.
        reset();
        updateCoefficients();
    }
}

void hvdsp_filter_rbj::updateCoefficients()
{
    // The exchange stores the new q even as it compares the old one.
    if (std::exchange (dampingQ, q) != q)
        damping = std::sinh (1.0f / (q + q));

    updateAngle();
    alpha = damping * sinW0;
}

void hvdsp_filter_rbj::updateAngle()
{
    w0 = hvdsp_angularFrequency (cutoff, sampleRate);
    cosW0 = std::cos (w0);
    sinW0 = std::sin (w0);
}

void hvdsp_filter_rbj::setCoefficients (const hvdsp_cookbook::Coefficients& raw)
{
    const float n = 1.0f / raw.a0;

    a1 = raw.a1 * n;
    a2 = raw.a2 * n;
    b0 = raw.b0 * n;
    b1 = raw.b1 * n;
    b2 = raw.b2 * n;
}

void hvdsp_filter_rbj_low_pass::updateCoefficients()
{
    // This must come first, as cosW0 and alpha are read on the next line.
    hvdsp_filter_rbj::updateCoefficients();
    setCoefficients (hvdsp_cookbook::lowPass (cosW0, alpha));
}

void hvdsp_filter_rbj_high_pass::updateCoefficients()
{
    hvdsp_filter_rbj::updateCoefficients();
    setCoefficients (hvdsp_cookbook::highPass (cosW0, alpha));
}

void hvdsp_filter_rbj_notch::updateCoefficients()
{
    hvdsp_filter_rbj::updateCoefficients();
    setCoefficients (hvdsp_cookbook::notch (cosW0, alpha));
}

void hvdsp_filter_rbj_band_pass::updateCoefficients()
{
    hvdsp_filter_rbj::updateCoefficients();
    setCoefficients (hvdsp_cookbook::bandPass (cosW0, alpha));
}
