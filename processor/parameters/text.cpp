/*
 * Turns numbers into right-aligned text and copies text into zero-padded C buffers.
 */
#include "processor/parameters/text.h"

#include <algorithm>
#include <array>
#include <charconv>

std::string fixedText (double value, int width, int decimals)
{
    std::array<char, 128> buffer {}; // room for the largest float
    // The last byte is withheld from to_chars, so the zeroed buffer stays terminated.
    const auto result = std::to_chars (buffer.data(), &buffer.back(), value, std::chars_format::fixed, decimals);

    const auto length = (int) (result.ptr - buffer.data());
    return std::string ((size_t) std::max (0, width - length), ' ') + buffer.data();
}

void copyText (char* dest, std::string_view text, int maxLen)
{
    if (maxLen < 0)
        return;

    // dest needs room for maxLen + 1 characters.
    std::fill_n (dest, maxLen + 1, '\0');
    text.copy (dest, (size_t) maxLen);
}
