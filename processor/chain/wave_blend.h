#pragma once

#include "dsp/maths.h"
#include "processor/chain/tables/single_cycle_waves.h"

/** The wave at one position of the "Wavetable" knob: a crossfade of two neighbouring tables.
    The shaper plays it and the editor draws it. */
class WaveBlend
{
public:
    /** The LFO moves the position by up to three tables either way. */
    WaveBlend (float wavetable, float waveLfoAmount, float lfo)
    {
        const float position = hvdsp_limit ((waveLfoAmount * lfo) * 3.0f + wavetable, 0.0f, 14.99f);
        waveIndexA = (int) position;
        waveIndexB = waveIndexA + 1;
        waveCrossfade = position - (float) waveIndexA;
    }

    float operator[] (int entry) const
    {
        const float a = waveTables[waveIndexA][entry];
        const float b = waveTables[waveIndexB][entry];
        return (b - a) * waveCrossfade + a;
    }

private:
    static constexpr auto& waveTables = singleCycleWaves;

    int waveIndexA, waveIndexB;
    float waveCrossfade;
};

/** How much of the cycle is used, 5..100%, at a normalised "Window". */
constexpr double windowFraction (float window)
{
    return window * 0.95 + 0.05;
}
