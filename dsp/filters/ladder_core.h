#pragma once

#include "dsp/maths.h"

#include <array>

/** The four-stage ladder inside "4Pole LP" and "Filterpod", in double precision.
    Its input clips, so it stays bounded even while it oscillates. */
class hvdsp_ladderCore
{
public:
    void reset() { stageInput = stageOutput = {}; }

    void setCutoff (float hz, float invSampleRate)
    {
        const double f = ((double) hz + (double) hz) * (double) invSampleRate * 1.16;
        cutoffCoeff = f;
        poleCoeff = 1.0 - f;
        cutoffCoeff4 = (f * f) * (f * f);
        setFeedback (k);
    }

    /** The ladder oscillates from an amount of about 4. `taper` backs the feedback off as the cutoff rises. */
    void setFeedback (double amount, double taper = 0.15)
    {
        k = amount;
        feedback = (1.0 - (cutoffCoeff * taper) * cutoffCoeff) * k;
    }

    /** `denormalOffset` is added after the clip; the caller flips its sign from sample to sample. */
    float process (double x, double denormalOffset)
    {
        // The input enters twice. That drives the clip, and makes up for the bass that resonance takes away.
        const double driven = (x - stageOutput.back() * feedback) + (k * 0.75 + 1.0) * x;
        double signal = (hvdsp_limit (driven, -0.99, 0.99) + denormalOffset) * (cutoffCoeff4 * unityGain);

        for (size_t n = 0; n < numStages; ++n)
        {
            stageOutput[n] = (stageInput[n] * stageZero + signal) + poleCoeff * stageOutput[n];
            stageInput[n] = signal;
            signal = stageOutput[n];
        }

        return (float) signal;
    }

private:
    static constexpr size_t numStages = 4;
    static constexpr double stageZero = 0.3;
    static constexpr double unityGain = 0.35013; // 1 / (1 + stageZero)^4

    std::array<double, numStages> stageInput {}, stageOutput {};
    double k = 0, cutoffCoeff = 0, feedback = 0, poleCoeff = 1, cutoffCoeff4 = 0;
};
