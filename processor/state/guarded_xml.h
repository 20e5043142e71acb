#pragma once

#include <juce_core/juce_core.h>

// The one door for XML from outside: presets from strangers, the clipboard, and the host's chunk.
//
// juce::XmlDocument never sees it, because it trusts its input. It recurses as deep as the nesting goes, opens the
// files that a DOCTYPE names, takes a document that breaks off between two attributes for a whole one, loops for ever
// on text after a processing instruction, and needs quadratic time for an attribute that is full of references.
//
// These functions give null for a DOCTYPE, for absurdly large or deep input, and for anything that is malformed.

inline constexpr size_t maxXmlSize = 1 << 20;

std::unique_ptr<juce::XmlElement> parseGuardedXml (const juce::String& text);
std::unique_ptr<juce::XmlElement> parseGuardedXml (const void* data, size_t numBytes);
std::unique_ptr<juce::XmlElement> parseGuardedXml (const juce::File& file);
