#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The sizes that the window may have, and the one that it has now, which is kept where it outlives the window.

    The corner asks before it resizes. A host does not, so what it hands over goes through `accept`. */
class SizeLimits : public juce::ComponentBoundsConstrainer
{
public:
    SizeLimits (int& rememberedWidth, int& rememberedHeight);

    /** Remembers and returns the largest allowed size that fits in the one given, or else the smallest. */
    juce::Rectangle<int> accept (juce::Rectangle<int> given);

private:
    void applyBoundsToComponent (juce::Component&, juce::Rectangle<int>) override;
    int heightFor (int anyWidth) const { return juce::roundToInt (anyWidth / getFixedAspectRatio()); }

    int &width, &height;
};
