#pragma once

#include "editor/widgets/preset_button.h"
#include "processor/parameters/parameter_ids.h"

// Where everything sits, in layout units: hundredths of the window's width. The panel art is drawn around these places.

/** A button's role is the id of the parameter that it edits, or one of these. */
enum CommandRole
{
    roleAbout = 22,
    roleNextPreset,
    rolePreviousPreset,
    rolePresetBrowser
};

/** `x` counts from the window's centre, and `y` from its top. */
struct Place
{
    float x, y, width, height;
};

constexpr Place knobAt (float x, float y)
{
    return { x, y, 6, 6 };
}

/** Knob i edits parameter i. */
inline constexpr std::array knobPlaces {
    knobAt (-46, 8),    // Input Gain
    knobAt (-46, 18),   // Gate Threshold
    knobAt (-35, 18),   // Wavetable
    knobAt (-35, 8),    // Window
    knobAt (-24, 8),    // Phase
    knobAt (17, 18),    // LFO Rate
    knobAt (17, 8),     // LFO Skew
    knobAt (-24, 18),   // Algo Amount
    knobAt (39, 8),     // Output Level
    knobAt (39, 18),    // Mix
    knobAt (-8, 20.5f), // Frequency
    knobAt (2, 20.5f),  // Resonance
    knobAt (28, 18),    // Freq LFO Amt
    knobAt (28, 8),     // Wave LFO Amt
};

/** How many pixels make a layout unit. */
inline float layoutScaleFor (int windowWidth)
{
    return (float) (windowWidth * 0.01);
}

/** More of a preset's name than any place has room for. JUCE lays out all of a text before it cuts it to fit, which
    for a very long one takes seconds. */
inline juce::String drawablePartOf (const juce::String& presetName)
{
    return presetName.substring (0, 256);
}

/** A length in whole pixels. */
inline int toPixels (float units, float layoutScale)
{
    const bool isWhole = units == std::trunc (units); // the two precisions can differ by a pixel
    return isWhole ? (int) (units * layoutScale) : (int) ((double) units * layoutScale);
}
