/*
 * Draws an animated backdrop with the credits on top and closes itself on a click. The timer
 * advances phase and asks for a repaint, and paint derives the whole picture from phase and the
 * current size. The click handler hands control to the owner's callback, which deletes the
 * component.
 */
#include "editor/about_splash.h"

#include "editor/palette.h"
#include "editor/windowing.h"
#include "product.h"

namespace
{
juce::String credits()
{
    return juce::StringArray { "Interface by the Tarrow developers",
                               "Signal processing by the Tarrow developers",
                               "",
                               "",
                               juce::String ("Copyright ") + product::maker + " Free software under the GNU GPL v3.",
                               "For help, see the README in Tarrow's source code.",
                               "",
                               juce::String ("Version ") + product::version }
        .joinIntoString ("\n");
}
} // namespace

hvAboutSplash::hvAboutSplash (std::function<void()> dismiss) : onDismiss (std::move (dismiss))
{
    startTimer (30);
}

void hvAboutSplash::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff2a1515));

    const auto height = (float) getHeight();
    juce::Path strokes;

    // Strokes stand 10 pixels apart, starting at 5. A width of 100 gives ten of them, from 5 to
    // 95.
    for (int i = 0; 5 + 10 * i < getWidth(); ++i)
    {
        const auto x = (float) (5 + 10 * i);
        // This end swings between 40% and 60% of the height. The other covers 30% to 70% and moves
        // twice as fast with phase, so the strokes keep changing length.
        const float y1 = height * 0.1f * std::sin ((float) i * 0.38f + phase) + height * 0.5f;
        const float y2 = height * 0.2f * std::sin (2 * phase + (float) i * 0.2f) + height * 0.5f;

        strokes.addLineSegment ({ x, y1, x, y2 }, 1.0f);
        strokes.addEllipse (x - 1, y1 - 1, 2, 2);
        strokes.addEllipse (x - 1, y2 - 1, 2, 2);
    }

    g.setColour (juce::Colour (0xff402b2b));
    g.fillPath (strokes);

    g.setFont (16.0f);
    g.setColour (paletteLight);
    g.drawFittedText (credits(), getLocalBounds().reduced (30, 0), juce::Justification::centred, 10);
}

void hvAboutSplash::mouseDown (const juce::MouseEvent&)
{
    const auto dismiss = onDismiss; // a copy, because the splash does not survive the call
    dismiss();
}

void hvAboutSplash::timerCallback()
{
    // Returning before phase moves freezes the ripple while the window is hidden, and it resumes
    // from the same point.
    if (isWindowHidden (*this))
        return;

    repaint();
    phase += 0.03f;
}
