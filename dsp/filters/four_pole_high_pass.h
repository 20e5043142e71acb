#pragma once

#include "dsp/filters/cascade.h"
#include "dsp/filters/rbj.h"

/** "4Pole HP": a high-pass with a fixed Q of 1, into another that takes the resonance. */
class hvdsp_filter_4PHP : public hvdsp_filter_cascade2<hvdsp_filter_rbj_high_pass>
{
public:
    hvdsp_filter_4PHP() { stage2.setQ (1.0f); }

    void setQ (float value) override { stage1.setQ (value); }
    float getQ() const override { return stage1.getQ(); }
    void setResonance (float resonance) override { setQ (12.0f * resonance + 1.0f); }
};
