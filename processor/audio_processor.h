#pragma once

#include "processor/chain/distortion.h"
#include "processor/chain/filter_stage.h"
#include "processor/chain/gate.h"
#include "processor/chain/input_stage.h"
#include "processor/chain/level_meter.h"
#include "processor/chain/lfo_clock.h"
#include "processor/chain/modulator.h"
#include "processor/chain/wave_shaper.h"
#include "processor/parameters/parameter_set.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <mutex>

/** One instance of the plug-in: it owns the parameters and the stages of the chain, and speaks to the host.

    Parameters and state may be set from any thread while another one processes. The processor never calls the
    editor; it raises `uiRefreshFlag` and the editor comes to look. */
class TarrowerAudioProcessor : public juce::AudioProcessor
{
public:
    TarrowerAudioProcessor();

    // What the plug-in is

    const juce::String getName() const override;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override; // defined beside the factory, which knows the editor

    // Presets go through the editor's browser, so there are no programs to speak of.
    int getNumPrograms() override;
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    // Audio

    void prepareToPlay (double, int) override { updateSampleRate(); }
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    // Parameters, by ParameterId and normalised

    int getNumParameters() override { return numParameters; }
    float getParameter (int index) override { return paramManager->getNormalisedValue (index); }
    const juce::String getParameterName (int index) override { return paramManager->getName (index); }
    const juce::String getParameterText (int index) override;

    /** Ignores a value that is not finite. */
    void setParameter (int index, float value) override;

    /** Selects a filter by its index, and tells the host. */
    void setFilterType (int type);

    // JUCE has deprecated the calls by index. They are all made through these three.
    void setParameterNotifyingHost (int index, float value);
    void beginParameterChangeGesture (int index);
    void endParameterChangeGesture (int index);

    // The host's project

    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    // Presets. None of this is for the audio thread.

    juce::String getPresetName() const;
    void setPresetName (const juce::String& name);

    void fillPresetXml (juce::XmlElement& element) const;
    void getPresetText (juce::String& destination) const;

    /** The preset takes the file's name, but only if it was written. */
    bool savePresetToFile (const juce::File& file);

    /** These two ignore whatever is not a preset. */
    void applyPresetXml (const juce::XmlElement& element);
    void applyPresetText (const juce::String& text);

    /** A file that is not a preset changes only the name, to "Error Loading Preset". */
    void openPresetFile (const juce::File& file);

    juce::String getFactoryPresetName (int index) const;
    void loadFactoryPreset (int index);

    // For the editor

    const std::unique_ptr<TarrowerParameterManager> paramManager = std::make_unique<TarrowerParameterManager>();
    std::atomic<bool> uiRefreshFlag { true };
    std::atomic<unsigned> numSoundsLoaded { 0 }; // goes up with every preset that is applied and every restored state
    Relaxed<float> lfoOutput, inputLevel;

    juce::File userPresetFolder;
    juce::File factoryPresetFolder; // stays empty: the factory presets are built in

    // What has to outlive a window. It is not saved with the project.
    int editorWidth = 819, editorHeight = 268;
    int currentPresetIndex = 0;
    bool ignoreToggleState = false;

private:
    void updateSampleRate();
    void startBlock();
    void startLfoBlock();
    void processRun (Run dry);

    LfoClock lfoClock;
    Modulator modulator;
    InputStage input;
    Gate gate;
    LevelMeter meter;
    WaveShaper shaper;
    Distortion distortion;
    FilterStage filter;

    double lastSampleRate = 0;
    float inputGain = 1, gateThreshold = 0, outputLevel = 1; // linear, and held for a block

    mutable std::mutex presetNameMutex; // a host may restore the name while the editor paints it
    juce::String presetName { "DEFAULT" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TarrowerAudioProcessor)
};
