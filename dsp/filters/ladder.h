#pragma once

#include "dsp/filters/ladder_core.h"
#include "dsp/sample_rate.h"

/** Shared by every `hvdsp_ladder` in the process, and negated after each use. When two threads meet on it a sign
    may repeat, which does no harm. */
inline std::atomic<double> hvdsp_denormalOffset { 1e-12 };

/** The ladder section of the filterpod. It starts at the process-wide rate. */
class hvdsp_ladder
{
public:
    enum ParameterId
    {
        cutoffId = 200,   // Hz
        resonanceId = 201 // oscillates from about 10
    };

    hvdsp_ladder();

    void reset();

    /** Retunes without touching the state. */
    void setSampleRate (float sampleRate);

    void setParameter (int id, float value);
    float process (float x);

private:
    float invSampleRate = hvdsp_invSampleRate;
    float cutoff = 20.0f, resonance = 0;
    hvdsp_ladderCore core;
};
