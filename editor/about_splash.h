#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The credits, over a rippling row of strokes. */
class hvAboutSplash : public juce::Component, private juce::Timer
{
public:
    /** A click calls `dismiss`, with which the owner deletes the splash. */
    explicit hvAboutSplash (std::function<void()> dismiss);

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    void timerCallback() override;

    std::function<void()> onDismiss;
    float phase = 0;
};
