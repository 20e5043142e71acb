#pragma once

#include "dsp/filter.h"
#include "dsp/filters/biquad.h"
#include "dsp/filters/ladder.h"

/** "Filterpod": a ladder and a resonant biquad low-pass side by side. It rings, but stops short of oscillating. */
class hvdsp_filterpod : public hvdsp_filter
{
public:
    void reset() override;

    /** Unlike the other filters it keeps its state, and it also sets the process-wide rate. */
    void setSampleRate (float newRate) override;

    float process (float x) override;
    void updateCoefficients() override;

private:
    hvdsp_ladder ladder;
    hvdsp_biquad biquad;
};
