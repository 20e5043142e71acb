/*
 * Named colours for painting, written as alpha, red, green and blue bytes.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

inline const juce::Colour paletteLight { 0xffe1e1e1 };
// The same grey at 155 of 255, about 61 percent opaque.
inline const juce::Colour paletteLightDim { 0x9be1e1e1 };
inline const juce::Colour paletteRed { 0xffd63131 };

// The preset browser's.
inline const juce::Colour paletteDark { 0xff232323 };
inline const juce::Colour paletteGrey { 0xffd7d7d7 };
inline const juce::Colour paletteDarkRed { 0xffb41018 };
