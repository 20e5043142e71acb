#pragma once

#include "dsp/oscillators/oscillator.h"

#include <array>
#include <cstdint>

/** An LFO in which one skew amount reshapes every wave. It is read at the caller's phase with `process`, or runs on
    its own with `tick` once it has been given a frequency. */
class hvdsp_oscillator_LFO_skewed : public hvdsp_oscillator
{
public:
    enum Shape
    {
        sine = 0,       // the skew bends the phase
        triangle = 1,   // the skew moves the peak, from a falling ramp to a rising one
        pulse = 2,      // the skew is the width
        randomSteps = 9 // the skew is the part of the cycle spent gliding to the next step
    };

    hvdsp_oscillator_LFO_skewed();

    void setSampleRate (float newRate) override;

    /** The wave at a phase of 0..1. Any other float is safe, though the result may then leave -1..1. */
    float process (float atPhase) override;

    void setFrequency (float hz) override;

    /** An unknown shape holds the last output. */
    virtual void setShape (int newShape);

    /** 0..1, where 0.5 is symmetric. */
    virtual void setSkew (float amount);

    /** Maps the output from -1..1 to 0..1. */
    virtual void setUnipolar (bool unipolar);

    virtual float tick();
    virtual float getOutput() const { return output; }

    virtual int32_t getSeed() const { return seed; }
    virtual void setSeed (int32_t value) { seed = value; }
    virtual int32_t nextRandom (int32_t value) const;

    virtual void updateShape();

private:
    static constexpr int tableSize = 512;

    float sineEntry (int index) const { return sineTable[(size_t) (index & (tableSize - 1))]; }
    float waveAt (float atPhase);
    float sineAt (float atPhase) const;
    float randomStepAt (float atPhase);

    int shape = sine;
    float skew = 0;        // 0.001..0.999, so that both slopes stay finite
    float shapeCoeffA = 0; // the sine's warp depth, the triangle's rise, or the slope of the current glide
    float shapeCoeffB = 0; // the triangle's fall, or 1 / the length of a glide
    float phase = 0, phaseIncrement = 0;
    std::array<float, tableSize> sineTable {};

    int32_t seed = 3321;
    float lastPhase = 999.0f; // above every phase, so that the first reading begins a cycle
    float randomValue = 0, previousRandom = 0;

    float output = 0, outputScale = 1, outputOffset = 0;
};
