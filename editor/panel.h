#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The art behind the controls. Its paths cost several times all else in the window and never change, so it keeps a
    picture of them, pixel for pixel as the display shows it. */
class Panel
{
public:
    Panel();

    /** Fills a window of this size. The picture is made again when the size or the display's scale has changed. */
    void paint (juce::Graphics&, juce::Rectangle<int> window);

    /** What the picture is made with. */
    void paintFromPaths (juce::Graphics&, int windowWidth) const;

private:
    const std::unique_ptr<juce::DrawableComposite> backgroundDrawable;

    juce::Image picture;
    juce::Rectangle<int> pictureWindow;
    float pictureScale = 0; // the display's pixels to one of ours
};
