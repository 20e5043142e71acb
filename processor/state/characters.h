#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <string_view>

// A juce::String from the clipboard or from a file's name holds whatever bytes it was given, and JUCE's own functions
// overrun one that is not UTF-8. Taking it apart and putting it together again here gives one that is.

/** Bytes that are not UTF-8 are read as Windows-1252, as they are in a file. No character is 0 or beyond Unicode. */
std::u32string charactersOf (const juce::String& text);

juce::String stringOf (std::u32string_view characters);
