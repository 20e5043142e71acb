#pragma once

#include <string>
#include <string_view>

/** printf's "%<width>.<decimals>f", but with a decimal point in whatever locale the host has set. */
std::string fixedText (double value, int width, int decimals);

inline const char* toggleText (float value)
{
    return value > 0.5f ? "On" : "Off";
}

/** Writes at most `maxLen` characters, and zeros through to `dest[maxLen]`. */
void copyText (char* dest, std::string_view text, int maxLen);
