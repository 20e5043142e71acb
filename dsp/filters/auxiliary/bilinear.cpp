/*
 * Runs a second-order difference equation on float samples with double coefficients. The base
 * computes only the transform's terms, from which a derived section sets its own coefficients.
 */
#include "dsp/filters/auxiliary/bilinear.h"

#include "dsp/maths.h"

#include <utility>

hvdsp_filter_bilinear::hvdsp_filter_bilinear()
{
    cutoff = 1000.0f;
    hvdsp_filter_bilinear::updateCoefficients();
}

void hvdsp_filter_bilinear::reset()
{
    x1 = x2 = y1 = y2 = 0;
}

float hvdsp_filter_bilinear::process (float x)
{
    const auto y = (float) (b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2);

    x2 = std::exchange (x1, x);
    y2 = std::exchange (y1, y);
    return y;
}

void hvdsp_filter_bilinear::setBypass (bool bypass)
{
    if (bypass)
    {
        // b2 and a2 are left alone, so this is a plain pass-through only while they are 0, as in a
        // first-order section.
        b0 = 1;
        b1 = a1 = 0;
    }
    else
    {
        updateCoefficients();
    }
}

void hvdsp_filter_bilinear::updateCoefficients()
{
    wc = (double) cutoff * hvdsp_twoPi;
    K = wc / std::tan (((double) cutoff * hvdsp_pi) / (double) sampleRate);
}

void hvdsp_filter_bilinear::updatePoleOnly()
{
    // The qualified call matters: the low-pass override calls this method, so a virtual call would
    // recurse without end.
    hvdsp_filter_bilinear::updateCoefficients();
    a1 = (wc - K) / (wc + K);
}

void hvdsp_filter_bilinear_low_pass::updateCoefficients()
{
    updatePoleOnly();
    // These give unity gain at DC. With the cutoff at a quarter of the sample rate K equals wc, so
    // a1 is 0 and both are 0.5.
    b0 = b1 = wc / (K + wc);
}
