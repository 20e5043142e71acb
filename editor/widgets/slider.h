#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A slider that knows which parameter it edits. */
class hvSlider : public juce::Slider
{
public:
    int parameterIndex = 0;
};
