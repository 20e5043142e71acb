#pragma once

#include "dsp/smoother.h"
#include "processor/chain/run.h"

#include <algorithm>
#include <cmath>

/** Follows the peak of each block, for the editor's level dot. One follower serves all channels in turn. */
class LevelMeter
{
public:
    LevelMeter()
    {
        peakFollower.setAttackTime (0);
        peakFollower.setReleaseTime (0.5f);
    }

    void setSampleRate (float sampleRate) { peakFollower.setSampleRate (sampleRate); }
    void startBlock() { blockPeak = 0; }

    /** Returns the level after the run, 0..1. */
    float measure (Run signal)
    {
        for (const float x : signal)
        {
            blockPeak = std::max (blockPeak, std::min (std::abs (x), 1.0f));
            peakFollower.process (blockPeak);
        }

        return peakFollower.getValue();
    }

private:
    hvdsp_smoother_lag_processor peakFollower;
    float blockPeak = 0;
};
