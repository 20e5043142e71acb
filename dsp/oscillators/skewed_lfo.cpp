/*
 * Turns a phase into a wave value, then scales and offsets it for the chosen range. A caller can
 * pass the phase to process, or let tick advance an internal one and call process itself. The two
 * shape coefficients change meaning with the shape, so setShape and setSkew both have updateShape
 * work them out again. Only the random shape carries values from one cycle to the next.
 */
#include "dsp/oscillators/skewed_lfo.h"

#include "dsp/maths.h"

namespace
{
constexpr int32_t randomModulus = 139968;
}

hvdsp_oscillator_LFO_skewed::hvdsp_oscillator_LFO_skewed()
{
    frequency = 0;

    for (size_t i = 0; i < sineTable.size(); ++i)
        sineTable[i] = std::sin ((float) ((double) i * hvdsp_twoPi) / tableSize);

    // The stored skew is 0 and this asks for 0.001, so the change is noticed and the coefficients
    // get computed.
    hvdsp_oscillator_LFO_skewed::setSkew (0);
}

void hvdsp_oscillator_LFO_skewed::setSampleRate (float newRate)
{
    hvdsp_block::setSampleRate (newRate);
    phaseIncrement = invSampleRate * frequency;
}

float hvdsp_oscillator_LFO_skewed::process (float atPhase)
{
    output = outputScale * waveAt (atPhase) + outputOffset;
    return output;
}

void hvdsp_oscillator_LFO_skewed::setFrequency (float hz)
{
    frequency = hz;
    phaseIncrement = hz * invSampleRate;
}

void hvdsp_oscillator_LFO_skewed::setShape (int newShape)
{
    if (newShape != shape)
    {
        shape = newShape;
        updateShape();
    }
}

void hvdsp_oscillator_LFO_skewed::setSkew (float amount)
{
    const float newSkew = amount * 0.998f + 0.001f;

    if (newSkew != skew)
    {
        skew = newSkew;
        updateShape();
    }
}

void hvdsp_oscillator_LFO_skewed::setUnipolar (bool unipolar)
{
    outputScale = unipolar ? 0.5f : 1.0f;
    outputOffset = unipolar ? 0.5f : 0.0f;
}

float hvdsp_oscillator_LFO_skewed::tick()
{
    phase += phaseIncrement;

    if (phase >= 1.0f)
        phase -= 1.0f;

    return process (phase);
}

int32_t hvdsp_oscillator_LFO_skewed::nextRandom (int32_t value) const
{
    return (int32_t) ((uint32_t) value * 3877u + 29573u) % randomModulus; // unsigned, since any seed may be set
}

void hvdsp_oscillator_LFO_skewed::updateShape()
{
    if (shape == sine)
    {
        shapeCoeffA = (0.5f - skew) * 0.4f;
    }
    else if (shape == randomSteps)
    {
        // The slope belongs to a pair of random values, so it waits for randomStepAt to begin a
        // cycle.
        shapeCoeffA = 0;
        shapeCoeffB = 1.0f / skew;
    }
    else
    {
        shapeCoeffA = 2.0f / skew;
        shapeCoeffB = 2.0f / (1.0f - skew);
    }
}

float hvdsp_oscillator_LFO_skewed::waveAt (float atPhase)
{
    switch (shape)
    {
        case sine: return sineAt (atPhase);
        // Both parts meet at 1 where the phase equals the skew. With a skew of 0.5 both slopes are
        // 4, and a phase of 0.25 gives 0.
        case triangle: return (skew > atPhase ? atPhase * shapeCoeffA : (1.0f - atPhase) * shapeCoeffB) - 1.0f;
        case pulse: return skew > atPhase ? 1.0f : -1.0f;
        case randomSteps: return randomStepAt (atPhase);
        default: return output;
    }
}

float hvdsp_oscillator_LFO_skewed::sineAt (float atPhase) const
{
    float warped = atPhase + shapeCoeffA * sineEntry ((int) hvdsp_indexable (atPhase * tableSize));

    // Written as a negation so that a NaN enters too and ends as 0. A warp below 0, such as -0.02,
    // wraps to 0.98.
    if (! (warped >= 0.0f && warped <= 1.0f))
        warped = hvdsp_finiteOrZero (warped - std::floor (warped));

    const float position = warped * tableSize;
    const auto i = (int) position;
    // The index wraps at 512, so the last entry blends into the first.
    return hvdsp_interpolate (sineEntry (i), sineEntry (i + 1), position - (float) i);
}

float hvdsp_oscillator_LFO_skewed::randomStepAt (float atPhase)
{
    // A phase that has fallen marks a new cycle.
    if (lastPhase > atPhase)
    {
        seed = nextRandom (seed);
        previousRandom = randomValue;
        // The default seed of 3321 steps to 28034, which gives about 0.6.
        randomValue = 1.0f - (2.0f * (float) seed) / randomModulus;
        // Dividing by the skew makes the glide arrive just as the phase reaches it.
        shapeCoeffA = (randomValue - previousRandom) * shapeCoeffB;
    }

    lastPhase = atPhase;
    return skew > atPhase ? atPhase * shapeCoeffA + previousRandom : randomValue;
}
