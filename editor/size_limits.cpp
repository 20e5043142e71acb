#include "editor/size_limits.h"

namespace
{
/** A size that we take comes back rounded up: by a pixel for the host's scale, and by another for the display's. */
bool isEchoOf (juce::Rectangle<int> ours, juce::Rectangle<int> given)
{
    const auto isRoundedUp = [] (int from, int to) { return to >= from && to <= from + 2; };
    return isRoundedUp (ours.getWidth(), given.getWidth()) && isRoundedUp (ours.getHeight(), given.getHeight());
}
} // namespace

SizeLimits::SizeLimits (int& rememberedWidth, int& rememberedHeight)
    : width (rememberedWidth), height (rememberedHeight)
{
    setSizeLimits (512, 167, 2048, 670);
    setFixedAspectRatio (3.057);
}

juce::Rectangle<int> SizeLimits::accept (juce::Rectangle<int> given)
{
    if (given.withZeroOrigin() == current())
        return given;

    if (turnedDown && isEchoOf (*turnedDown, given))
        return *turnedDown;

    if (! isEchoOf (current(), given))
    {
        const bool isTooLow = given.getHeight() < heightFor (given.getWidth());
        const int fitting = isTooLow ? juce::roundToInt (given.getHeight() * getFixedAspectRatio()) : given.getWidth();

        width = juce::jlimit (getMinimumWidth(), getMaximumWidth(), fitting);
        height = heightFor (width);
        turnedDown = given.withZeroOrigin() != current() ? std::optional (given) : std::nullopt;
    }

    return given.withSize (width, height);
}

/** The corner means every pixel, so its size is remembered before it could be taken for an echo. */
void SizeLimits::applyBoundsToComponent (juce::Component& window, juce::Rectangle<int> bounds)
{
    width = bounds.getWidth();
    height = bounds.getHeight();
    turnedDown.reset();
    window.setBounds (bounds);
}
