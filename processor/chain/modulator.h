#pragma once

#include "dsp/oscillators/skewed_lfo.h"
#include "processor/chain/run.h"

#include <atomic>

/** Turns the clock's phases into the LFO's wave. */
class Modulator
{
public:
    void setSampleRate (float sampleRate)
    {
        for (auto& lfo : lfos)
            lfo.setSampleRate (sampleRate);
    }

    /** From any thread. An index that names no "LFO Wave" keeps the current one. */
    void selectWave (int index)
    {
        if (index >= 0 && index < (int) shapes.size())
            shape.store (shapes[(std::size_t) index], std::memory_order_relaxed);
    }

    void process (Run phases, float skew)
    {
        auto& lfo = lfos[phases.channel];
        lfo.setShape (shape.load (std::memory_order_relaxed));
        lfo.setSkew (skew);

        for (float& x : phases)
            x = lfo.process (x);
    }

private:
    using Lfo = hvdsp_oscillator_LFO_skewed;
    static constexpr std::array shapes { Lfo::sine, Lfo::triangle, Lfo::pulse, Lfo::randomSteps };

    PerChannel<Lfo> lfos;
    std::atomic<Lfo::Shape> shape { Lfo::sine };
};
