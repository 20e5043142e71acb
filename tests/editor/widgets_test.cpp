/*
 * Paints single widgets into images, with no window, and reads back chosen pixels to check their
 * shapes, fills and font. The fixture starts JUCE and installs the custom look as the default,
 * which the plain JUCE components here then pick up.
 */
#include "editor/look_and_feel.h"
#include "editor/widgets/preset_button.h"

#include <gtest/gtest.h>

namespace
{
class Widgets : public testing::Test
{
protected:
    Widgets() { juce::LookAndFeel::setDefaultLookAndFeel (CustomLookAndFeel::getInstance()); }

    static juce::Colour pixelOf (juce::Component& component, int x, int y)
    {
        return component.createComponentSnapshot (component.getLocalBounds()).getPixelAt (x, y);
    }

    // Members are built before the constructor's body runs, so JUCE is up by the time that the
    // look is installed, and it is shut down last.
    const juce::ScopedJuceInitialiser_GUI gui;
};
} // namespace

TEST_F (Widgets, EachButtonStylePaintsItsOwnShape)
{
    // Three sample points are enough to tell the shapes apart. The left arrow is clear at its
    // upper left edge and half opaque at the top right, and the right arrow is the reverse. Style
    // 6 matches no named style and must paint nothing.
    const struct
    {
        int style;
        bool isOn;
        int leftEdge, centre, topRight; // how opaque, of 255
    } cases[] = { { hvPresetButton::leftArrow, false, 0, 127, 127 }, { hvPresetButton::rightArrow, false, 127, 127, 0 },
                  { hvPresetButton::textOnly, false, 0, 127, 0 },    { hvPresetButton::invisible, true, 0, 0, 0 },
                  { hvPresetButton::toggle, false, 0, 0, 0 },        { hvPresetButton::toggle, true, 0, 255, 0 },
                  { hvPresetButton::outlined, false, 127, 255, 0 },  { 6, true, 0, 0, 0 } };

    for (const auto& [style, isOn, leftEdge, centre, topRight] : cases)
    {
        SCOPED_TRACE (style);
        hvPresetButton button;
        button.style = style;
        button.fontHeight = 60;
        button.setButtonText ("I");
        button.setToggleState (isOn, juce::dontSendNotification);
        button.setSize (100, 100);

        EXPECT_NEAR (pixelOf (button, 1, 25).getAlpha(), leftEdge, 3);
        EXPECT_NEAR (pixelOf (button, 50, 50).getAlpha(), centre, 3);
        EXPECT_NEAR (pixelOf (button, 92, 10).getAlpha(), topRight, 3);
    }
}

TEST_F (Widgets, SlidersAreFilledUpToTheirValue)
{
    juce::Slider slider (juce::Slider::Rotary, juce::Slider::NoTextBox);
    slider.setColour (juce::Slider::rotarySliderFillColourId, paletteRed);
    slider.setColour (juce::Slider::thumbColourId, paletteRed.withAlpha (0.1f));
    slider.setSize (100, 100);
    slider.setValue (slider.getMaximum() * 0.6);

    EXPECT_EQ (pixelOf (slider, 5, 50), paletteRed);
    // An alpha of 0.1 is about 25 of 255, or 0x19: beyond the value only the faint colour shows.
    EXPECT_NEAR (pixelOf (slider, 94, 50).getAlpha(), 0x19, 2);

    slider.setSliderStyle (juce::Slider::LinearVertical);
    slider.setValue (slider.getMaximum());
    EXPECT_EQ (pixelOf (slider, 50, 40), paletteRed);
    EXPECT_EQ (pixelOf (slider, 50, 70), juce::Colour (0xff4b3c3c));
}

TEST_F (Widgets, EveryFontGetsTheEmbeddedFace)
{
    const auto face = juce::Font ("Courier", 12, juce::Font::bold).getTypefacePtr();
    EXPECT_EQ (face->getName() + " " + face->getStyle(), "Inter Medium");
}
