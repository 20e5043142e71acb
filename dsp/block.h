#pragma once

#include "dsp/sample_rate.h"

/** A mono processor: one sample in, one sample out. A new block is ready to run at 44.1 kHz.

    Blocks take no locks and belong to one thread at a time. Throughout the library the precision and the order of
    the arithmetic are part of the sound, so an expression that could be simplified is usually meant as it stands. */
class hvdsp_block
{
public:
    virtual ~hvdsp_block() = default;

    /** Forgets past samples. Settings and coefficients stay. */
    virtual void reset() {}

    virtual void setSampleRate (float newRate)
    {
        sampleRate = newRate;
        invSampleRate = 1.0f / newRate;
        samplesPerMs = newRate * 0.001f;
    }

    virtual void emptyHook() {}

    virtual float process (float input) { return input; }

    /** `input` and `output` may be the same buffer. */
    virtual void processBuffer (const float* input, float* output, int numSamples)
    {
        for (int i = 0; i < numSamples; ++i)
            output[i] = process (input[i]);
    }

    virtual void setBypass (bool) {}

protected:
    float sampleRate = hvdsp_defaultSampleRate;
    float invSampleRate = 1.0f / hvdsp_defaultSampleRate;
    float samplesPerMs = hvdsp_defaultSampleRate * 0.001f;
};
