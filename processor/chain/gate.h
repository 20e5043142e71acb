#pragma once

#include "dsp/smoother.h"
#include "processor/chain/run.h"

#include <cmath>

/** Decides sample by sample, with no hold and only a millisecond's fade: a signal near the threshold is meant to
    sputter. */
class Gate
{
public:
    Gate()
    {
        for (auto& smoother : gateSmoothers)
            smoother.setTime (0.001f);
    }

    void setSampleRate (float sampleRate)
    {
        for (auto& smoother : gateSmoothers)
            smoother.setSampleRate (sampleRate);
    }

    /** The threshold is a linear amplitude. */
    void process (Run signal, bool isOn, float gateThreshold)
    {
        if (! isOn)
            return;

        auto& smoother = gateSmoothers[signal.channel];

        for (float& x : signal)
            x *= smoother.process (std::abs (x) > gateThreshold ? 1.0f : 0.0f);
    }

private:
    PerChannel<hvdsp_smoother> gateSmoothers;
};
