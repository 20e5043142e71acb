/*
 * Paints rotary sliders as a disc under two arcs and a pointer, and linear ones as a filled bar,
 * and supplies the menus' colours. The constructor loads the typeface and an SVG from data built
 * into the binary, the latter through parseDrawing. The drawing methods take position and colours
 * from the slider on every call and keep nothing between calls.
 */
#include "editor/look_and_feel.h"

#include "BinaryData.h"

namespace
{
const juce::Colour discFill { 0x7f000000 };
const juce::Colour discMarking { 0x7ff5f5f5 };
const juce::Colour barTrack { 0xff4b3c3c };
} // namespace

std::unique_ptr<juce::DrawableComposite> parseDrawing (const char* data, int size)
{
    // Reads the bytes in place, without a copy, so they must last until this function returns.
    juce::MemoryInputStream stream (data, (size_t) size, false);
    auto drawing = juce::Drawable::createFromImageDataStream (stream);

    // Bitmap data gives another kind of Drawable, and unreadable data gives null. Both fail the
    // cast while `drawing` still owns the result, so nothing leaks.
    if (dynamic_cast<juce::DrawableComposite*> (drawing.get()) == nullptr)
        return nullptr;

    return std::unique_ptr<juce::DrawableComposite> (static_cast<juce::DrawableComposite*> (drawing.release()));
}

JUCE_IMPLEMENT_SINGLETON (CustomLookAndFeel)

CustomLookAndFeel::CustomLookAndFeel()
    : typeface (
        juce::Typeface::createSystemTypefaceFor (BinaryData::InterUIMedium_otf, BinaryData::InterUIMedium_otfSize)),
      knobDrawable (parseDrawing (BinaryData::knob_svg, BinaryData::knob_svgSize))
{
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xffd3d3d3));
    setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xe6c35d19));
}

CustomLookAndFeel::~CustomLookAndFeel()
{
    // Resets the stored pointer, so that a later getInstance cannot return the deleted object.
    clearSingletonInstance();
}

void CustomLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                          float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                                          juce::Slider& slider)
{
    const auto disc = slider.getLocalBounds().toFloat().reduced ((float) (width * 0.15), (float) (height * 0.15));
    g.setColour (discFill);
    g.fillEllipse (disc);
    g.setColour (discMarking);
    g.drawEllipse (disc, 1.0f);

    const float lineW = (float) width * 0.05f;
    // At 100 by 100 the pen is 5 wide and the radius 50 - 5 = 45. At 1 by 1 the integer halves are
    // 0, the radius is negative, and only the disc is drawn.
    const float radius = (float) std::min (width / 2, height / 2) - lineW;

    if (radius <= 0)
        return;

    const auto centre = juce::Rectangle (x, y, width, height).toFloat().getCentre();
    const float angle = rotaryStartAngle + sliderPosProportional * (rotaryEndAngle - rotaryStartAngle);

    const auto arc = [&] (float arcRadius, float from, float to)
    {
        juce::Path path;
        path.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0, from, to, true);
        return path;
    };

    const juce::PathStrokeType arcStroke (lineW, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded);

    // The cast picks the overload that takes alpha as a byte: 0x19 is 25 of 255, about a tenth.
    // The float overload used below runs from 0 to 1.
    g.setColour (slider.findColour (juce::Slider::rotarySliderOutlineColourId).withAlpha ((juce::uint8) 0x19));
    g.strokePath (arc (radius, rotaryStartAngle, rotaryEndAngle), arcStroke);

    g.setColour (slider.findColour (juce::Slider::rotarySliderFillColourId).withAlpha (1.0f));
    g.strokePath (arc (radius, rotaryStartAngle, angle), arcStroke);

    // The pointer is a very short arc under a very wide pen.
    g.setColour (discMarking);
    g.strokePath (arc (radius * 0.55f, angle - 0.05f, angle + 0.05f), juce::PathStrokeType (2 * lineW));
}

void CustomLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                          float, float, juce::Slider::SliderStyle, juce::Slider& slider)
{
    const auto area = juce::Rectangle (x, y, width, height).toFloat();
    const auto centre = area.getCentre();

    // A line as thick as the area is wide fills the whole of it.
    g.setColour (barTrack);
    g.drawLine (centre.x, area.getY(), centre.x, area.getBottom(), area.getWidth());
    g.drawLine (area.getX(), centre.y, area.getRight(), centre.y, 1.0f);

    g.setColour (slider.findColour (juce::Slider::thumbColourId).withAlpha (1.0f));
    g.drawLine (centre.x, centre.y, centre.x, (float) ((area.getY() + sliderPos) * 0.9), area.getWidth());
}
