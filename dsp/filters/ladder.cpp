/*
 * Forwards parameter changes to the ladder core, but only when a value really differs, and feeds
 * it the shared offset with each sample.
 */
#include "dsp/filters/ladder.h"

// Every sample touches this atomic, so a hidden lock could stall the audio.
static_assert (decltype (hvdsp_denormalOffset)::is_always_lock_free);

hvdsp_ladder::hvdsp_ladder()
{
    core.setCutoff (cutoff, invSampleRate);
}

void hvdsp_ladder::reset()
{
    core.reset();
}

void hvdsp_ladder::setSampleRate (float sampleRate)
{
    invSampleRate = 1.0f / sampleRate;
    core.setCutoff (cutoff, invSampleRate);
}

void hvdsp_ladder::setParameter (int id, float value)
{
    if (id == cutoffId && value != cutoff)
    {
        cutoff = value;
        core.setCutoff (cutoff, invSampleRate);
    }
    else if (id == resonanceId && value != resonance)
    {
        resonance = value;
        // A resonance of 10 becomes a feedback of 4, about where oscillation begins.
        core.setFeedback (((double) resonance * 0.1) * 4.0);
    }
}

float hvdsp_ladder::process (float x)
{
    const double offset = hvdsp_denormalOffset.load (std::memory_order_relaxed);
    hvdsp_denormalOffset.store (-offset, std::memory_order_relaxed);
    return core.process (x, offset);
}
