#pragma once

#include "processor/parameters/parameter_ids.h"

#include <juce_core/juce_core.h>

// A preset, whether in a file, on the clipboard or built in, is one element:
//
//     <TarrowPresetFile pluginVersion="1.1.0" presetName="Mine" 0="0.80000001192092895508" ... 20="1.000..."/>

inline constexpr auto presetRootTag = "TarrowPresetFile";
inline constexpr auto presetFileExtension = ".hvpreset";

/** The text as a name that every document can hold and give back: well formed, and cut if it is absurdly long. */
juce::String asPresetName (const juce::String& text);

void setPresetAttributes (juce::XmlElement& preset, const juce::String& name, const NormalisedValues& values);

/** On one line, for the clipboard. */
juce::String presetText (const juce::XmlElement& preset);

/** If it fails, a file that was there is untouched. */
bool writePresetFile (const juce::XmlElement& preset, const juce::File& file);

bool isPreset (const juce::XmlElement& element);

/** Empty for null, which is what a document that did not parse is. */
juce::String presetTitle (const juce::XmlElement* element);

/** A missing attribute counts as 0. */
NormalisedValues presetValues (const juce::XmlElement& preset);

/** Null for an index that names no factory preset. */
std::unique_ptr<juce::XmlElement> parseFactoryPreset (int index);
