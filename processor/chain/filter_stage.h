#pragma once

#include "dsp/filters/dc_blocker.h"
#include "dsp/smoother.h"
#include "processor/chain/filter_bank.h"

/** The DC blocker, a clip, and the selected filter with its cutoff swept by the LFO. */
class FilterStage
{
public:
    struct Settings
    {
        float frequency; // Hz
        float lfoAmount; // -1..1: at 1 the LFO swings the cutoff by twice the frequency either way
        float resonance; // 0..1
    };

    FilterStage();

    void setSampleRate (float sampleRate);

    /** From any thread. */
    void select (int type) { filterBank.select (type); }

    /** The result is always finite. */
    void process (Run signal, Run lfo, const Settings&);

private:
    static constexpr float minCutoff = 50.0f, maxCutoff = 15000.0f;

    PerChannel<hvdsp_filter_dc_blocker> dcBlockers;
    FilterBank filterBank;
    PerChannel<hvdsp_smoother> cutoffSmoothers;
    float cutoffCeiling = maxCutoff; // lower at rates where that would pass half the rate
};
