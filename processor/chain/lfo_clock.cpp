/*
 * Carries the LFO's phase from block to block, at a free rate or locked to beats. `follow` comes
 * before a synced start, which reads the tempo and position it stores. Each start gives all
 * channels one phase and increment, `advance` moves them run by run, and `endBlock` keeps the
 * first channel's phase and counts the beats on.
 */
#include "processor/chain/lfo_clock.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double defaultBpm = 120.0;

// Far beyond music. Past these the count of beats would grow until a block's advance no longer moved it.
constexpr double maxBpm = 10000.0;
constexpr double maxBeatPosition = 1e12;

double fractionOf (double x)
{
    return x - std::trunc (x);
}
} // namespace

void LfoClock::follow (const Transport& transport)
{
    // Without a tempo the last accepted one stays, or 120 if there was none.
    const double bpm = transport.bpm.value_or (hasTempo ? hostBpm : defaultBpm);

    if (std::isfinite (bpm) && bpm >= 0)
    {
        hostBpm = bpm == 0 ? defaultBpm : std::min (bpm, maxBpm);
        hasTempo = true;
    }

    // A NaN position fails this comparison and is passed over too.
    if (transport.isPlaying && transport.beatPosition && std::abs (*transport.beatPosition) < maxBeatPosition)
        beatPosition = *transport.beatPosition;
}

void LfoClock::startFreeBlock (float hz)
{
    startBlock (lfoPhase, hz * invSampleRate);
}

void LfoClock::startSyncedBlock (float cyclesPerBeat)
{
    const double beatsPerSample = (hostBpm / 60) * invSampleRate;
    // At 0.25 cycles per beat, beat 6 is 1.5 cycles, so the phase starts at 0.5.
    startBlock (fractionOf (cyclesPerBeat * beatPosition), cyclesPerBeat * beatsPerSample);
}

void LfoClock::advance (Run phases)
{
    double phase = channelPhases[phases.channel];

    for (float& slot : phases)
    {
        slot = (float) phase;
        phase += increment;

        if (phase > 1.0)
            phase -= 1.0;
    }

    channelPhases[phases.channel] = phase;
}

void LfoClock::endBlock (std::size_t numSamples)
{
    lfoPhase = channelPhases.front();
    beatPosition += (double) invSampleRate * (double) numSamples * (hostBpm / 60);
}

void LfoClock::startBlock (double phase, double cyclesPerSample)
{
    channelPhases.fill (phase);
    increment = fractionOf (cyclesPerSample); // below 1, so that one subtraction always wraps the phase
}
