#pragma once

#include "dsp/filter.h"

/** Removes the offset that asymmetric distortion leaves behind. The corner is near 35 Hz at 44.1 kHz.
    It runs on through `reset`, so that a change of rate makes no thump. */
class hvdsp_filter_dc_blocker : public hvdsp_filter
{
public:
    float process (float x) override
    {
        y1 = (x - x1) + pole * y1;
        x1 = x;
        return y1;
    }

private:
    static constexpr float pole = 0.995f; // the same at every sample rate: presets are voiced with it
    float x1 = 0, y1 = 0;
};
