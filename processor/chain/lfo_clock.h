#pragma once

#include "dsp/sample_rate.h"
#include "processor/chain/run.h"

#include <optional>

/** What the host says of its transport at the start of a block. It may leave things out. */
struct Transport
{
    std::optional<double> bpm, beatPosition;
    bool isPlaying = false;
};

/** The LFO's phase, free or locked to the host's beats. While the transport stands still the beats are counted on
    from where it stopped, so the LFO keeps moving. All channels start a block on the same phase and stay in step. */
class LfoClock
{
public:
    void setSampleRate (float sampleRate) { invSampleRate = 1.0f / sampleRate; }

    /** Takes whatever is usable of the tempo and the position. */
    void follow (const Transport&);

    void startFreeBlock (float hz);
    void startSyncedBlock (float cyclesPerBeat);

    /** Fills a run with its channel's next phases: 0..1, or below 0 during a host's pre-roll. */
    void advance (Run phases);

    void endBlock (std::size_t numSamples);

private:
    void startBlock (double phase, double cyclesPerSample);

    float invSampleRate = 1.0f / hvdsp_defaultSampleRate;
    double hostBpm = 1.0; // a crawl, for as long as no host has reported a transport
    bool hasTempo = false;
    double beatPosition = 0;

    double lfoPhase = 0; // where the last block ended
    PerChannel<double> channelPhases {};
    double increment = 0;
};
