#pragma once

#include <juce_core/juce_core.h>

// Numbers as the chunk and the preset documents spell them, the same in every locale.

/** Six significant digits, as printf's "%g". */
juce::String sixDigitText (float value);

/** Twenty decimals, with a tie rounded away from zero. */
juce::String twentyDecimalText (float value);

/** Text that is not a number gives 0. Beware that "nan", "inf" and "1e999" count as numbers. */
float readNumber (const juce::String& text);

/** The decimal integer that the text starts with, or 0. It saturates. */
int readInteger (const juce::String& text);
