#pragma once

#include "dsp/maths.h"
#include "processor/chain/run.h"

/** Blends the wet signal, at the output level, into the dry one. What the host gets is always within -1..1. */
inline void mixToOutput (Run dry, Run wet, float outputLevel, float mix)
{
    for (std::size_t i = 0; i < dry.size; ++i)
    {
        const float level = hvdsp_finiteOrZero (wet[i] * outputLevel);
        dry[i] = hvdsp_clip (level * mix + (float) ((1.0 - mix) * dry[i]));
    }
}
