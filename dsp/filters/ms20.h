#pragma once

#include "dsp/filter.h"

/** "MS20 LP": two one-pole stages around a feedback loop that saturates. The feedback cancels at DC, so resonance
    costs no bass. Only `setResonance` moves it; `setQ` does not change the sound. */
class hvdsp_filter_ms20_lp : public hvdsp_filter
{
public:
    hvdsp_filter_ms20_lp();

    void reset() override;
    float process (float x) override;
    void setResonance (float resonance) override;
    void updateCoefficients() override;

private:
    /** One bilinear low-pass stage, with its last scaled input `s` and its last output `y`. */
    float runStage (float x, float& s, float& y) const;

    float a = 0, g = 0, k = 0; // the stages' pole and input gain, and the feedback amount
    float s1 = 0, y1 = 0, s2 = 0, y2 = 0;
};

/** "MS20 HP": whatever the low-pass takes away. */
class hvdsp_filter_ms20_hp : public hvdsp_filter_ms20_lp
{
public:
    float process (float x) override { return x - hvdsp_filter_ms20_lp::process (x); }
};
