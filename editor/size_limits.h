#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The sizes that the window may have, and the one that it has now, which is kept where it outlives the window.

    The corner asks before it resizes. A host does not, so what it hands over goes through `accept`. */
class SizeLimits : public juce::ComponentBoundsConstrainer
{
public:
    SizeLimits (int& rememberedWidth, int& rememberedHeight);

    /** The size that the controls are laid out for. It is always one that is allowed. */
    juce::Rectangle<int> current() const { return { width, height }; }

    /** Makes current the largest allowed size that fits in the one given, or else the smallest, and returns the bounds
        for the window to take. Those are of that size too, unless the host insists on its own by giving it again. */
    juce::Rectangle<int> accept (juce::Rectangle<int> given);

private:
    void applyBoundsToComponent (juce::Component&, juce::Rectangle<int>) override;
    int heightFor (int anyWidth) const { return juce::roundToInt (anyWidth / getFixedAspectRatio()); }

    int &width, &height;
    std::optional<juce::Rectangle<int>> turnedDown; // what the host gave last, if that was not allowed
};
