/*
 * Takes strings apart into UTF-32 and builds them again, which leaves well-formed text.
 */
#include "processor/state/characters.h"

#include <vector>

std::u32string charactersOf (const juce::String& text)
{
    const std::string_view bytes (text.toRawUTF8());
    std::u32string characters;

    if (juce::CharPointer_UTF8::isValidString (bytes.data(), (int) bytes.size()))
    {
        for (auto next = text.getCharPointer(); const auto c = next.getAndAdvance();)
            characters += (char32_t) c;
    }
    else
    {
        // Without the cast to uint8_t a byte from 0x80 up could be negative; 0xE9 becomes é.
        for (const char byte : bytes)
            characters += (char32_t) juce::CharacterFunctions::getUnicodeCharFromWindows1252Codepage ((uint8_t) byte);
    }

    return characters;
}

juce::String stringOf (std::u32string_view characters)
{
    // A view has no terminator, and CharPointer_UTF32 reads up to a zero.
    std::vector<juce::juce_wchar> terminated (characters.begin(), characters.end());
    terminated.push_back (0);
    return juce::CharPointer_UTF32 (terminated.data());
}
