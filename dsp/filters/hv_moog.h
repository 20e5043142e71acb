#pragma once

#include "dsp/filter.h"
#include "dsp/filters/ladder_core.h"

/** "4Pole LP": a ladder low-pass with 6 dB of gain that oscillates at full resonance.
    `getQ` reports the feedback amount, 0..4.2, which is 0.4 times what `setQ` was given. */
class hvdsp_filter_hv_moog : public hvdsp_filter
{
public:
    hvdsp_filter_hv_moog();

    void reset() override;
    float process (float x) override;
    void setQ (float value) override;
    void setResonance (float resonance) override;
    void updateCoefficients() override;

private:
    hvdsp_ladderCore core;
    double denormalOffset = 1e-5;
};
