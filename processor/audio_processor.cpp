/*
 * Connects the host to the parameter store, and tells it the name, channel layouts and number of
 * programs. Changes made here go out through `setParameterNotifyingHost`, which drops values that
 * are not finite, and come back through `setParameter`, which stores them, updates the filter,
 * modulator or rate where needed, and flags the editor for a refresh.
 */
#include "processor/audio_processor.h"

#include "product.h"

namespace
{
juce::File findUserPresetFolder()
{
    // On Linux the folder that all users share is one that they cannot write to.
#if JUCE_LINUX
    constexpr auto location = juce::File::userApplicationDataDirectory;
#else
    constexpr auto location = juce::File::commonApplicationDataDirectory;
#endif

    return juce::File::getSpecialLocation (location).getChildFile ("Halvorin/Tarrower/Presets/User");
}
} // namespace

TarrowerAudioProcessor::TarrowerAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      userPresetFolder (findUserPresetFolder())
{
    // Sends each stored value round through `setParameter`, so that the filter, the wave and the
    // rate's sync agree with the store from the start.
    for (int id = 0; id < numParameters; ++id)
        setParameterNotifyingHost (id, paramManager->getNormalisedValue (id));

    userPresetFolder.createDirectory(); // without it there are no user presets, and all else works
}

const juce::String TarrowerAudioProcessor::getName() const
{
    return product::name;
}

bool TarrowerAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();

    // Mono to mono or stereo to stereo; mono in with stereo out is refused.
    return (output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo())
           && layouts.getMainInputChannelSet() == output;
}

int TarrowerAudioProcessor::getNumPrograms()
{
    // One program for each file, counted afresh at every call, and none if the folder is missing.
    return factoryPresetFolder.isDirectory() ? factoryPresetFolder.getNumberOfChildFiles (juce::File::findFiles) : 0;
}

const juce::String TarrowerAudioProcessor::getParameterText (int index)
{
    constexpr int maxLen = 12;
    // The extra zeroed element keeps a text of the full 12 characters terminated.
    char value[maxLen + 1] {}, unit[maxLen + 1] {};

    paramManager->getValueText (index, value, maxLen);
    paramManager->getUnitText (index, unit, maxLen);
    return juce::String (value) + juce::String (unit);
}

void TarrowerAudioProcessor::setParameter (int index, float value)
{
    if (! std::isfinite (value))
        return;

    // This must precede the switch, which reads the new value back from the store as a choice or
    // an on/off state.
    paramManager->setNormalisedValue (index, value);

    // The chain reads all other parameters from the store as it needs them.
    switch (index)
    {
        case paramFilterType: filter.select (paramManager->getChoice (index)); break;
        case paramLfoWave: modulator.selectWave (paramManager->getChoice (index)); break;
        case paramLfoSync: paramManager->setSynced (paramLfoRate, paramManager->isOn (index)); break;
    }

    uiRefreshFlag = true;
}

void TarrowerAudioProcessor::setFilterType (int type)
{
    // Going by way of the host's notification lets it record the change, while `setParameter`
    // turns the normalised value back into a choice and selects the filter.
    setParameterNotifyingHost (paramFilterType, paramManager->valueToNormalised (paramFilterType, (float) type));
}

// JUCE deprecates these calls by index, so the warning is silenced for the three wrappers below
// and restored after them.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
JUCE_BEGIN_IGNORE_WARNINGS_MSVC (4996)

void TarrowerAudioProcessor::setParameterNotifyingHost (int index, float value)
{
    if (std::isfinite (value)) // the host must not record what the plug-in has refused
        AudioProcessor::setParameterNotifyingHost (index, value);
}

void TarrowerAudioProcessor::beginParameterChangeGesture (int index)
{
    AudioProcessor::beginParameterChangeGesture (index);
}

void TarrowerAudioProcessor::endParameterChangeGesture (int index)
{
    AudioProcessor::endParameterChangeGesture (index);
}

JUCE_END_IGNORE_WARNINGS_MSVC
JUCE_END_IGNORE_WARNINGS_GCC_LIKE
