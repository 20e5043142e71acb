#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Null if the data is not an SVG drawing. */
std::unique_ptr<juce::DrawableComposite> parseDrawing (const char* data, int size);

/** The plug-in's typeface, knobs and menu colours.

    One instance serves every editor in the process. It stays until JUCE shuts down, because a menu can outlive the
    editor that opened it. */
class CustomLookAndFeel : public juce::LookAndFeel_V3, private juce::DeletedAtShutdown
{
public:
    CustomLookAndFeel();
    ~CustomLookAndFeel() override;

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override { return typeface; }
    juce::Font getPopupMenuFont() override { return { 16.0f }; }

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;

    void drawLinearSliderBackground (juce::Graphics&, int, int, int, int, float, float, float,
                                     juce::Slider::SliderStyle, juce::Slider&) override
    {
    }

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (CustomLookAndFeel)

private:
    const juce::Typeface::Ptr typeface;
    const std::unique_ptr<juce::DrawableComposite> knobDrawable; // not drawn: the knobs are made of arcs
};
