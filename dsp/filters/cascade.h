#pragma once

#include "dsp/filter.h"

/** Two filters in series that share a cutoff. The signal goes through `stage2` first, and then `stage1`. */
template <typename First, typename Second = First>
class hvdsp_filter_cascade2 : public hvdsp_filter
{
public:
    void reset() override
    {
        stage1.reset();
        stage2.reset();
    }

    void setSampleRate (float newRate) override
    {
        hvdsp_block::setSampleRate (newRate);
        stage1.setSampleRate (newRate);
        stage2.setSampleRate (newRate);
    }

    float process (float x) override { return stage1.process (stage2.process (x)); }

    void setCutoff (float hz) override
    {
        stage1.setCutoff (hz);
        stage2.setCutoff (hz);
    }

    float getCutoff() const override { return stage1.getCutoff(); }

protected:
    First stage1;
    Second stage2;
};

/** The same with three. */
template <typename First, typename Second = First, typename Third = Second>
class hvdsp_filter_cascade3 : public hvdsp_filter_cascade2<First, hvdsp_filter_cascade2<Second, Third>>
{
};
