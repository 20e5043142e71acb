#pragma once

#include "dsp/smoother.h"
#include "processor/chain/run.h"

/** Clips the signal to -1..1 and takes it through one of the distortion curves. */
class Distortion
{
public:
    void setSampleRate (float sampleRate);

    /** A type that names no "Algo Type" only clips. While the stage is off its amount stands still. */
    void process (Run signal, bool isOn, int type, float algoAmount);

private:
    PerChannel<hvdsp_smoother> algoAmountSmoothers;
};
