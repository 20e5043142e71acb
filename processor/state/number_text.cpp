#include "processor/state/number_text.h"

#include "processor/parameters/text.h"

#include <charconv>

juce::String sixDigitText (float value)
{
    std::array<char, 16> buffer {};
    std::to_chars (buffer.data(), &buffer.back(), (double) value, std::chars_format::general, 6);
    return buffer.data();
}

juce::String twentyDecimalText (float value)
{
    const bool isTie = std::fmod (std::ldexp ((double) std::abs (value), 21), 2.0) == 1.0;

    if (! isTie)
        return fixedText (value, 0, 20);

    // A tie has exactly 21 decimals and ends in 25 or 75, so rounding it up never carries.
    auto text = fixedText (value, 0, 21);
    text.pop_back();
    ++text.back();
    return text;
}

float readNumber (const juce::String& text)
{
    // JUCE gathers an exponent in an int, which a long one overflows. Four digits already mean zero or infinity.
    const std::string_view bytes (text.toRawUTF8());
    const auto exponent = bytes.find_first_not_of ("+-0", std::min (bytes.find_first_of ("eE"), bytes.size()) + 1);

    if (exponent == bytes.npos || std::strspn (&bytes[exponent], "0123456789") <= 4)
        return text.getFloatValue();

    return (juce::String::fromUTF8 (bytes.data(), (int) exponent) + "9999").getFloatValue();
}

int readInteger (const juce::String& text)
{
    using Limits = std::numeric_limits<int>;
    return (int) std::clamp<long long> (std::strtoll (text.toRawUTF8(), nullptr, 10), Limits::min(), Limits::max());
}
