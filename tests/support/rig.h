#pragma once

#include "processor/audio_processor.h"
#include "tests/support/sandbox.h"
#include "tests/support/signals.h"

#include <gmock/gmock.h>

/** A processor with a host around it: a transport, and a record of what the host is told, values in thousandths. */
struct Rig : private juce::AudioPlayHead, private juce::AudioProcessorListener
{
    explicit Rig (double sampleRate = 48000)
    {
        position.setBpm (120.0);
        position.setPpqPosition (0.0);

        processor.setPlayHead (this);
        processor.addListener (this);
        processor.setPlayConfigDetails (1, 1, sampleRate, 512);
        processor.prepareToPlay (sampleRate, 512);
    }

    /** By normalised value. */
    void set (std::initializer_list<std::pair<ParameterId, float>> values)
    {
        for (const auto& [id, value] : values)
            processor.setParameter (id, value);
    }

    /** In the parameter's own unit. */
    void setReal (ParameterId id, float value)
    {
        processor.setParameter (id, processor.paramManager->valueToNormalised (id, value));
    }

    /** All wet, with every stage but the filter switched off. */
    void useOnlyFilter (int type)
    {
        set ({ { paramMix, 1 }, { paramGateActive, 0 }, { paramWavetableActive, 0 }, { paramAlgorithmActive, 0 } });
        setReal (paramFilterType, (float) type);
    }

    /** In mono. A playing transport moves on. */
    Samples render (Samples samples, size_t blockSize = 512)
    {
        for (size_t start = 0; start < samples.size(); start += blockSize)
        {
            float* channel = samples.data() + start;
            juce::AudioBuffer<float> block (&channel, 1, (int) std::min (blockSize, samples.size() - start));
            juce::MidiBuffer midi;
            processor.processBlock (block, midi);

            const double beats =
                block.getNumSamples() / processor.getSampleRate() * position.getBpm().orFallback (120) / 60;

            if (position.getIsPlaying() && position.getPpqPosition())
                position.setPpqPosition (*position.getPpqPosition() + beats);
        }

        return samples;
    }

    NormalisedValues values() const { return processor.paramManager->getNormalisedValues(); }

    PositionInfo position;
    std::vector<std::string> told;
    TarrowerAudioProcessor processor;

private:
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int id, float value) override
    {
        told.push_back ((testing::Message() << id << "=" << juce::roundToInt (value * 1000)).GetString());
    }

    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { told.push_back ("begin"); }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { told.push_back ("end"); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override { told.push_back ("display"); }
};

inline std::string save (Rig& rig)
{
    juce::MemoryBlock block ("left over", 9);
    rig.processor.getStateInformation (block);
    return { block.begin(), block.end() };
}

inline void restore (Rig& rig, const std::string& chunk)
{
    const std::vector<char> exact (chunk.begin(), chunk.end()); // no terminator to hide a read past the end
    rig.processor.setStateInformation (exact.data(), (int) exact.size());
}

/** Holds the bytes whether or not they are UTF-8, as a string from the clipboard does. */
inline juce::String rawString (const std::string& bytes)
{
    return juce::String::fromUTF8 (bytes.data(), (int) bytes.size());
}

inline std::string repeated (const std::string& text, int count)
{
    return juce::String::repeatedString (rawString (text), count).toStdString();
}

/** A small preset: all 0, but for its name and its "Mix". */
inline std::string presetWithMix (const std::string& name, const std::string& mix)
{
    return "<TarrowPresetFile presetName=\"" + name + "\" 9=\"" + mix + "\"/>";
}
