#pragma once

#include <juce_core/juce_core.h>

// The one door for XML from outside: presets from strangers, the clipboard, and the host's chunk.
//
// JUCE's parser trusts its input. It recurses as deep as the nesting goes, opens the files that a DOCTYPE names, and
// takes a document that breaks off between two attributes for a whole one. These functions give null for all of that,
// for absurdly large input, and for anything else that is malformed.

inline constexpr size_t maxXmlSize = 1 << 20;

std::unique_ptr<juce::XmlElement> parseGuardedXml (const juce::String& text);
std::unique_ptr<juce::XmlElement> parseGuardedXml (const void* data, size_t numBytes);
std::unique_ptr<juce::XmlElement> parseGuardedXml (const juce::File& file);
