/*
 * Keeps a set of user parameters and turns them into one cookbook response, run in direct form I.
 * A parameter change leads to updateCoefficients, which derives the angle, then alpha from
 * whichever width setting is in charge, then the coefficients for the type. The sample history is
 * untouched by this, so only reset clears it.
 */
#include "dsp/filters/biquad.h"

#include "dsp/maths.h"

#include <utility>

hvdsp_biquad::hvdsp_biquad()
{
    updateCoefficients();
}

void hvdsp_biquad::reset()
{
    x1 = x2 = y1 = y2 = 0;
}

void hvdsp_biquad::setSampleRate (float sampleRate)
{
    invSampleRate = 1.0f / sampleRate;
    updateCoefficients();
}

void hvdsp_biquad::setParameter (int id, float value)
{
    switch (id)
    {
        // The width cases return because setWidth recomputes by itself, and only when the value
        // differs.
        case qId: return setWidth (AlphaMode::q, q, value);
        case slopeId: return setWidth (AlphaMode::slope, slope, value);
        case bandwidthId: return setWidth (AlphaMode::bandwidth, bandwidth, value);

        case frequencyId:
            if (std::exchange (frequency, value) == value)
                return;
            break;

        case gainId:
            gainDb = value;
            // Dividing by 40 gives the square root of the linear gain, the form the cookbook's
            // peak and shelves take. 12 dB gives about 1.995, whose square is about 3.98.
            gain = (float) std::pow (10.0, (double) (gainDb / 40.0f));
            break;

        // Out-of-range values end up as -1 or 9, which are no Type, so responseFor keeps the
        // coefficients it has. 42 becomes 9.
        case typeId: type = (int) hvdsp_limit (value, -1.0f, highShelf + 1.0f); break;
    }

    updateCoefficients();
}

float hvdsp_biquad::process (float x)
{
    const auto& [b0, b1, b2, a0, a1, a2] = coefficients;
    const float y = (invA0 * b1) * x1 + (invA0 * b0) * x + (invA0 * b2) * x2 - (invA0 * a1) * y1 - (invA0 * a2) * y2;

    x2 = std::exchange (x1, x);
    y2 = std::exchange (y1, y);
    return y;
}

void hvdsp_biquad::setWidth (AlphaMode mode, float& setting, float value)
{
    // Repeating a setting's present value does not put it back in charge. With q at 1, a change of
    // slope followed by q = 1 leaves the slope setting the width.
    if (setting != value)
    {
        setting = value;
        alphaMode = mode;
        updateCoefficients();
    }
}

void hvdsp_biquad::updateCoefficients()
{
    // 12 kHz at 48 kHz gives a quarter turn: the cosine is about 0, the sine is 1, and a q of 1
    // makes alpha 0.5.
    const auto w0 = (float) ((double) frequency * hvdsp_twoPi * (double) invSampleRate);
    const auto sinW0 = (float) std::sin ((double) w0);
    const auto cosW0 = (float) std::cos ((double) w0);

    coefficients = responseFor (cosW0, sinW0, alphaFor (w0, sinW0));
    invA0 = 1.0f / coefficients.a0;
}

float hvdsp_biquad::alphaFor (float w0, float sinW0) const
{
    // This divides by sinW0, so the frequency must lie strictly between 0 and half the sample
    // rate.
    if (alphaMode == AlphaMode::bandwidth)
        return (float) (sinW0 * std::sinh ((std::log (2.0) / 2) * bandwidth * w0 / sinW0));

    // The slope must be above 0. At 1 the gain drops out and the root is that of 2, the same width
    // as a Q of about 0.707.
    if (alphaMode == AlphaMode::slope)
        return sinW0 / 2 * std::sqrt ((gain + 1 / gain) * (1 / slope - 1) + 2);

    return sinW0 / (q + q);
}

hvdsp_cookbook::Coefficients hvdsp_biquad::responseFor (float cosW0, float sinW0, float alpha) const
{
    const auto shelfTerm = [&] { return 2 * std::sqrt (gain) * alpha; };

    switch (type)
    {
        case lowPass: return hvdsp_cookbook::lowPass (cosW0, alpha);
        case highPass: return hvdsp_cookbook::highPass (cosW0, alpha);
        case bandPassConstantSkirt: return hvdsp_cookbook::bandPassConstantSkirt (cosW0, sinW0, alpha);
        case notch: return hvdsp_cookbook::notch (cosW0, alpha);
        case peaking: return hvdsp_cookbook::peaking (cosW0, alpha, gain);
        case allPass: return hvdsp_cookbook::allPass (cosW0, alpha);
        case bandPass: return hvdsp_cookbook::bandPass (cosW0, alpha);
        case lowShelf: return hvdsp_cookbook::lowShelf (cosW0, shelfTerm(), gain);
        case highShelf: return hvdsp_cookbook::highShelf (cosW0, shelfTerm(), gain);
        // The constructor has already computed a low-pass, so there are valid coefficients to keep
        // and a0 is not 0.
        default: return coefficients;
    }
}
