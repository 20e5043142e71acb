/*
 * Draws the background from its SVG into an image at the display's resolution, and repeats that
 * image until the size or scale changes.
 */
#include "editor/panel.h"

#include "BinaryData.h"
#include "editor/layout.h"
#include "editor/look_and_feel.h"

Panel::Panel() : backgroundDrawable (parseDrawing (BinaryData::bg_svg, BinaryData::bg_svgSize)) {}

void Panel::paint (juce::Graphics& g, juce::Rectangle<int> window)
{
    const float scale = g.getInternalContext().getPhysicalPixelScaleFactor();

    // pictureScale starts at 0, so the first call makes the picture.
    if (window != pictureWindow || scale != pictureScale)
    {
        // A part pixel rounds up: 1000 by 327 at a scale of 1.5 gives 1500 by 491.
        const auto pixels = (window.toFloat() * scale).getSmallestIntegerContainer();

        // The memory is not cleared; paintFromPaths fills it with black first.
        picture = { juce::Image::RGB, pixels.getWidth(), pixels.getHeight(), false, juce::SoftwareImageType() };
        pictureWindow = window;
        pictureScale = scale;

        juce::Graphics canvas (picture);
        canvas.addTransform (juce::AffineTransform::scale (scale));
        paintFromPaths (canvas, window.getWidth());
    }

    // Cancels the display's scale, so that one image pixel covers one physical pixel.
    g.drawImageTransformed (picture, juce::AffineTransform::scale (1 / scale));
}

void Panel::paintFromPaths (juce::Graphics& g, int windowWidth) const
{
    const float s = layoutScaleFor (windowWidth);

    g.fillAll (juce::Colours::black);

    if (backgroundDrawable != nullptr)
        backgroundDrawable->drawWithin (g, { 100 * s, 32.71f * s }, juce::RectanglePlacement::centred, 1.0f);
}
