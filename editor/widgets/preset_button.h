#pragma once

#include "editor/palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The editor's one kind of button: `style` says how it looks, and `role` what the editor does when it is clicked. */
class hvPresetButton : public juce::TextButton
{
public:
    enum Style
    {
        leftArrow,
        rightArrow,
        textOnly,
        invisible,
        toggle,
        outlined
    };

    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    int style = leftArrow;
    int role = 0;
    float fontHeight = 16.0f;
    juce::Colour colour = juce::Colours::white;
    juce::Colour accentColour = paletteRed; // the toggle's dot
};
