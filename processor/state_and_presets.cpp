/*
 * Moves whole sounds in and out of the processor. The host's chunk is applied value by value,
 * while presets from a file, the clipboard or the built-in set all end in applyPresetXml. The
 * preset's name is shared under presetNameMutex, and both ways of loading raise uiRefreshFlag
 * last, when the new values and name are in place.
 */
#include "processor/audio_processor.h"
#include "processor/state/guarded_xml.h"
#include "processor/state/preset_document.h"
#include "processor/state/state_chunk.h"

void TarrowerAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    writeStateChunk (paramManager->getNormalisedValues(), paramManager->getChoice (paramFilterType), getPresetName(),
                     destination);
}

void TarrowerAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // A chunk that cannot be read changes nothing, not even the name.
    const auto state = readStateChunk (data, sizeInBytes);

    if (! state)
        return;

    ++numSoundsLoaded;

    // These values come from the host, so they go through setParameter and not through the
    // notifying variant that presets use. They are applied in the chunk's order, so of two with
    // the same id the later one counts.
    for (const auto& [id, normalised] : state->values)
        setParameter (id, normalised);

    if (state->filterType)
        setFilterType (*state->filterType);

    if (state->presetName)
        setPresetName (*state->presetName);

    uiRefreshFlag = true;
}

juce::String TarrowerAudioProcessor::getPresetName() const
{
    // The copy that is returned is made before the lock is released.
    const std::lock_guard lock (presetNameMutex);
    return presetName;
}

void TarrowerAudioProcessor::setPresetName (const juce::String& name)
{
    const std::lock_guard lock (presetNameMutex);
    presetName = asPresetName (name);
}

void TarrowerAudioProcessor::fillPresetXml (juce::XmlElement& element) const
{
    setPresetAttributes (element, getPresetName(), paramManager->getNormalisedValues());
}

void TarrowerAudioProcessor::getPresetText (juce::String& destination) const
{
    juce::XmlElement preset (presetRootTag);
    fillPresetXml (preset);
    destination = presetText (preset);
}

bool TarrowerAudioProcessor::savePresetToFile (const juce::File& file)
{
    // Saving as Bass.hvpreset names the preset Bass. The processor takes the name over only after
    // the file is written, so a failed save keeps the old one.
    const auto name = asPresetName (file.getFileNameWithoutExtension());

    juce::XmlElement preset (presetRootTag);
    setPresetAttributes (preset, name, paramManager->getNormalisedValues());

    if (! writePresetFile (preset, file))
        return false;

    setPresetName (name);
    uiRefreshFlag = true;
    return true;
}

void TarrowerAudioProcessor::applyPresetXml (const juce::XmlElement& element)
{
    if (! isPreset (element))
        return;

    ++numSoundsLoaded;
    setPresetName (presetTitle (&element));
    const auto values = presetValues (element);

    // All parameters are set, and one that the preset leaves out goes to 0, whereas a chunk leaves
    // such a parameter as it is.
    for (int id = 0; id < numParameters; ++id)
        setParameterNotifyingHost (id, values[(size_t) id]);

    updateHostDisplay();
    uiRefreshFlag = true;
}

void TarrowerAudioProcessor::applyPresetText (const juce::String& text)
{
    // Text that is not a preset is ignored without a message, as the clipboard may hold anything.
    if (const auto element = parseGuardedXml (text))
        applyPresetXml (*element);
}

void TarrowerAudioProcessor::openPresetFile (const juce::File& file)
{
    // isPreset is asked here as well, because applyPresetXml returns silently: a well-formed file
    // of another kind must also end in the error message, which is shown as the preset's name.
    if (const auto element = parseGuardedXml (file); element != nullptr && isPreset (*element))
        applyPresetXml (*element);
    else
        setPresetName ("Error Loading Preset");
}

juce::String TarrowerAudioProcessor::getFactoryPresetName (int index) const
{
    return presetTitle (parseFactoryPreset (index).get());
}

void TarrowerAudioProcessor::loadFactoryPreset (int index)
{
    if (const auto element = parseFactoryPreset (index))
        applyPresetXml (*element);
}
