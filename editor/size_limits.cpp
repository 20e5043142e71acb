#include "editor/size_limits.h"

SizeLimits::SizeLimits (int& rememberedWidth, int& rememberedHeight)
    : width (rememberedWidth), height (rememberedHeight)
{
    setSizeLimits (512, 167, 2048, 670);
    setFixedAspectRatio (3.057);
}

juce::Rectangle<int> SizeLimits::accept (juce::Rectangle<int> given)
{
    // Our own size comes back rounded up: by a pixel for the host's scale, and by another for the display's.
    const auto isEchoOf = [] (int ours, int theirs) { return theirs >= ours && theirs <= ours + 2; };

    if (! isEchoOf (width, given.getWidth()) || ! isEchoOf (height, given.getHeight()))
    {
        const bool isTooLow = given.getHeight() < heightFor (given.getWidth());
        const int fitting = isTooLow ? juce::roundToInt (given.getHeight() * getFixedAspectRatio()) : given.getWidth();

        width = juce::jlimit (getMinimumWidth(), getMaximumWidth(), fitting);
        height = heightFor (width);
    }

    return given.withSize (width, height);
}

/** The corner means every pixel, so its size is remembered before it could be taken for an echo. */
void SizeLimits::applyBoundsToComponent (juce::Component& window, juce::Rectangle<int> bounds)
{
    width = bounds.getWidth();
    height = bounds.getHeight();
    window.setBounds (bounds);
}
