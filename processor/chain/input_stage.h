#pragma once

#include "dsp/maths.h"
#include "processor/chain/run.h"

#include <cstdint>

/** Adds a trace of noise, 200 dB down, and applies the input gain. */
class InputStage
{
public:
    /** A sample that is not finite would poison every filter after it, so it is silenced, in `dry` as well. */
    void process (Run dry, Run wet, float inputGain)
    {
        for (std::size_t i = 0; i < dry.size; ++i)
        {
            dry[i] = hvdsp_finiteOrZero (dry[i]);
            wet[i] = (float) ((nextDither() + dry[i]) * inputGain);
        }
    }

private:
    /** One fixed sequence, so that a render is the same every time and on every platform. */
    double nextDither()
    {
        state = state * 214013u + 2531011u;
        return ((int) ((state >> 16) & 32767u) - 16384) * 6.103515623e-15;
    }

    uint32_t state = 1;
};
