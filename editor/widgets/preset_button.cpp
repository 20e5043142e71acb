/*
 * Draws the button in the look that `style` selects, setting the font and a hover-dependent colour
 * first, which some looks then replace.
 */
#include "editor/widgets/preset_button.h"

namespace
{
// Tip and base are given as x positions, so swapping them mirrors the arrow. In a button 10 wide
// and 20 high, the left arrow has its tip at (0, 10) and its base along x = 10.
void fillArrow (juce::Graphics& g, float tipX, float baseX, float height)
{
    juce::Path arrow;
    arrow.addTriangle (tipX, height * 0.5f, baseX, 0, baseX, height);
    g.fillPath (arrow);
}
} // namespace

void hvPresetButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool)
{
    const auto area = getLocalBounds().toFloat();

    g.setFont (fontHeight);
    g.setColour (colour.withAlpha ((juce::uint8) (shouldDrawButtonAsHighlighted ? 0xff : 0x7f)));

    // `invisible` has no case, so it paints nothing.
    switch (style)
    {
        case leftArrow: fillArrow (g, 0, area.getWidth(), area.getHeight()); break;
        case rightArrow: fillArrow (g, area.getWidth(), 0, area.getHeight()); break;

        case textOnly:
            // In the parent's coordinates, so away from its origin nothing shows. The editor paints these texts itself.
            g.drawText (getButtonText(), getBounds(), juce::Justification::centred);
            break;

        case toggle:
            g.setColour (colour);
            g.drawEllipse (area.reduced (1), 1.0f);
            g.setColour (accentColour);

            // The dot is inset by 4 against the ring's 1, so a button 16 wide gets a dot 8 wide.
            if (getToggleState())
                g.fillEllipse (area.reduced (4));

            break;

        case outlined:
            g.setColour (juce::Colours::black);
            g.drawRoundedRectangle (area.reduced (1), area.getWidth() * 0.1f, 1.0f);
            g.drawText (getButtonText(), area, juce::Justification::centred);
            break;
    }
}
