#include "editor/audio_processor_editor.h"

/** Called by the format's wrapper for each instance that the host makes. The wrapper owns the result. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new TarrowerAudioProcessor();
}

juce::AudioProcessorEditor* TarrowerAudioProcessor::createEditor()
{
    return new TarrowerAudioProcessorEditor (*this);
}
