#pragma once

#include "dsp/smoother.h"
#include "processor/chain/run.h"

/** Uses a window onto a single-cycle wave as a transfer curve. A sample of +1 reads the start of the window and -1
    its end. The value at its centre is taken away, so silence stays silent. */
class WaveShaper
{
public:
    struct Settings
    {
        float window, phase; // normalised, and within 0..1
        float waveLfoAmount; // -1..1
    };

    void setSampleRate (float sampleRate);
    void startBlock (const Settings&);

    /** The window glides on while the shaper is off, so switching it on takes effect at once. */
    void process (Run signal, Run lfo, bool isOn, float wavetable);

private:
    PerChannel<hvdsp_smoother> windowSmoothers, phaseSmoothers;
    float windowTarget = 1, phaseOffsetTarget = 0; // in table entries
    float waveLfoAmount = 0;
};
