/*
 * Runs the audio of one block. Settings and sample rate are brought up to date first, then each
 * channel is cut into short runs that pass through the whole chain, and last the LFO's clock is
 * told the length of the block. The runs rely on the gains, the threshold and the clock that
 * startBlock prepared, so nothing may be processed before it.
 */
#include "processor/audio_processor.h"
#include "processor/chain/output_stage.h"

namespace
{
std::optional<double> reported (juce::Optional<double> value)
{
    return value ? std::optional (*value) : std::nullopt;
}
} // namespace

void TarrowerAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // In force until processBlock returns, so it covers the whole chain: decaying tails would
    // otherwise reach denormal numbers, which are slow to compute with.
    const juce::ScopedNoDenormals noDenormals;

    const auto numSamples = (size_t) buffer.getNumSamples();
    // The smallest of the three, so that neither the buffer nor anything sized by maxChannels is
    // indexed past its end. Further channels in the buffer are left alone.
    const auto numChannels =
        (size_t) std::min ({ getTotalNumInputChannels(), buffer.getNumChannels(), (int) maxChannels });

    startBlock();

    // A channel at a time: they draw on one sequence of dither, so the order shows in the last bits.
    for (size_t channel = 0; channel < numChannels; ++channel)
        for (size_t start = 0; start < numSamples; start += Run::maxSize)
            processRun ({ channel, buffer.getWritePointer ((int) channel) + start,
                          std::min (Run::maxSize, numSamples - start) });

    lfoClock.endBlock (numSamples);
}

void TarrowerAudioProcessor::processRun (Run dry)
{
    const auto& params = *paramManager;
    const auto value = [&] (ParameterId id) { return params.getProcessValue (id); }; // always inside its range

    Run::Scratch lfoScratch, wetScratch;
    const Run lfo = dry.in (lfoScratch), wet = dry.in (wetScratch);

    lfoClock.advance (lfo);
    modulator.process (lfo, value (paramLfoSkew));
    // A run holds at least one sample, because the loop in processBlock stops at numSamples, so
    // size - 1 cannot wrap.
    lfoOutput = lfo[lfo.size - 1];

    input.process (dry, wet, inputGain);
    gate.process (wet, params.isOn (paramGateActive), gateThreshold);
    // Taken after the gain and the gate, so the level is that of the signal entering the shaper.
    inputLevel = meter.measure (wet);
    shaper.process (wet, lfo, params.isOn (paramWavetableActive), value (paramWavetable));
    distortion.process (wet, params.isOn (paramAlgorithmActive), params.getChoice (paramAlgoType),
                        value (paramAlgoAmount));
    filter.process (wet, lfo, { value (paramFrequency), value (paramFreqLfoAmt), value (paramResonance) });
    mixToOutput (dry, wet, outputLevel, value (paramMix));
}

void TarrowerAudioProcessor::startBlock()
{
    if (getSampleRate() != lastSampleRate)
        updateSampleRate();

    const auto& params = *paramManager;

    // Read once and kept in members, so that all channels of a block share them. The values that
    // processRun looks up itself are read afresh for each run.
    inputGain = params.getProcessValue (paramInputGain);
    gateThreshold = params.getProcessValue (paramGateThreshold);
    outputLevel = params.getProcessValue (paramOutputLevel);

    shaper.startBlock ({ params.getLimitedNormalisedValue (paramWindow), params.getLimitedNormalisedValue (paramPhase),
                         params.getProcessValue (paramWaveLfoAmt) });
    meter.startBlock();
    startLfoBlock();
}

void TarrowerAudioProcessor::startLfoBlock()
{
    const bool lfoSync = paramManager->isSynced (paramLfoRate);
    const float rate = paramManager->getProcessValue (paramLfoRate);

    if (! lfoSync)
        return lfoClock.startFreeBlock (rate);

    // Without a play head or a position, follow is skipped and the synced block starts all the
    // same. A tempo or position that the host leaves out arrives as nullopt, not as 0.
    if (const auto* head = getPlayHead())
        if (const auto position = head->getPosition())
            lfoClock.follow (
                { reported (position->getBpm()), reported (position->getPpqPosition()), position->getIsPlaying() });

    lfoClock.startSyncedBlock (rate);
}

void TarrowerAudioProcessor::updateSampleRate()
{
    // Stored before the check, so a host that stays at a rate of 0 comes here once and not in each
    // block.
    lastSampleRate = getSampleRate();
    const auto rate = (float) lastSampleRate;

    if (! std::isfinite (rate) || rate < 1) // a host that has no rate yet: the last one stays
        return;

    hvdsp_setGlobalSampleRate (rate);

    lfoClock.setSampleRate (rate);
    modulator.setSampleRate (rate);
    gate.setSampleRate (rate);
    meter.setSampleRate (rate);
    shaper.setSampleRate (rate);
    distortion.setSampleRate (rate);
    filter.setSampleRate (rate);
}
