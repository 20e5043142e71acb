/*
 * Paints the window from the back to the front: the panel, then captions and selectors, then the
 * wave and the indicator dots. Positions come from the controls' bounds or from layout units times
 * layoutScale, so the picture scales with the controls. Values are read from the processor on
 * every paint, which is how the display stays live without a cache.
 */
#include "editor/audio_processor_editor.h"
#include "processor/chain/wave_blend.h"

namespace
{
constexpr float textHeight = 1.25f, headingHeight = 1.5f; // in layout units

void drawCentred (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area)
{
    g.drawText (text, area, juce::Justification::centred);
}
} // namespace

void TarrowerAudioProcessorEditor::paint (juce::Graphics& g)
{
    // The panel covers only the accepted area, so the rest of the window needs a fill of its own.
    if (getLocalBounds() != sizeLimits.current()) // the host has insisted on another size
        g.fillAll (juce::Colours::black);

    panel.paint (g, sizeLimits.current());
    g.setFont (juce::Font (blackTypeface).withHeight (textHeight * layoutScale));

    paintKnobCaptions (g);
    paintSelectors (g);
    paintWave (g);
    paintDots (g);
}

void TarrowerAudioProcessorEditor::paintKnobCaptions (juce::Graphics& g)
{
    g.setColour (paletteLightDim);

    for (const auto& knob : knobs)
    {
        const int id = knob.parameterIndex;
        // While the mouse is over a knob or holding it, the caption shows the value in place of
        // the name.
        const bool isInHand = knob.isMouseOver() || knob.isMouseButtonDown();

        drawCentred (
            g, isInHand ? processor.getParameterText (id) : processor.getParameterName (id).toUpperCase(),
            knob.getBounds().translated (0, toPixels (3.75f, layoutScale)).expanded (toPixels (3, layoutScale), 0));
    }
}

void TarrowerAudioProcessorEditor::paintSelectors (juce::Graphics& g)
{
    for (const auto* selector : { &filterTypeButton, &algorithmButton, &lfoShapeButton })
    {
        const auto frame = selector->getBounds().toFloat();

        g.setColour (paletteLightDim.withAlpha ((juce::uint8) 0x33));
        // A radius of half the height rounds the ends into semicircles.
        g.drawRoundedRectangle (frame, frame.getHeight() * 0.5f, 0.2f * layoutScale);
        g.setColour (paletteLightDim);
        drawCentred (g, processor.getParameterText (selector->role), selector->getBounds());
    }

    // Positive units move a label down and negative ones up, so 2.5 puts it below its button and
    // -11 well above.
    const auto shifted = [this] (const juce::Component& button, float units)
    { return button.getBounds().translated (0, toPixels (units, layoutScale)); };

    g.setColour (paletteLight);
    drawCentred (g, drawablePartOf (processor.getPresetName()), presetNameButton.getBounds());
    drawCentred (g, "ALGORITHM", shifted (algorithmButton, 2.5f));
    drawCentred (g, "SHAPE", shifted (lfoShapeButton, 2.5f));

    // This changes only the height and keeps the typeface. It also stays in force afterwards, so
    // text in the smaller size has to be drawn before it.
    g.setFont (headingHeight * layoutScale);
    drawCentred (g, "FILTER", shifted (filterTypeButton, -11));
}

/** The stretch of the wave that the shaper is using, always spread over the same width. */
void TarrowerAudioProcessorEditor::paintWave (juce::Graphics& g)
{
    const auto& params = *processor.paramManager;
    const float s = layoutScale;

    const WaveBlend wave (params.getProcessValue (paramWavetable), params.getProcessValue (paramWaveLfoAmt),
                          processor.lfoOutput);
    // The number of table entries in view, kept as a float so that the spacing of the points is
    // not rounded.
    const auto numPoints = (float) (windowFraction (params.getLimitedNormalisedValue (paramWindow)) * waveLength);
    const auto first = (int) (params.getLimitedNormalisedValue (paramPhase) * waveLength);

    const auto point = [&] (int i)
    {
        // The points start 12 units left of the centre and share out 24 units: 240 points would
        // stand 0.1 unit apart. Since y grows downwards the sample is subtracted, so 1 lands at 7
        // units and -1 at 15. The modulo lets a window that runs past the end of the wave continue
        // from its start.
        return juce::Point ((float) i * (24 * s / numPoints) + (centreX() - 12 * s),
                            11 * s - wave[(i + first) % waveLength] * (4 * s));
    };

    juce::Path path;
    path.startNewSubPath (point (0));

    for (int i = 1; (float) i < numPoints; ++i)
        path.lineTo (point (i));

    g.setColour (paletteRed);
    g.strokePath (path, { 0.3f * s, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded });
}

void TarrowerAudioProcessorEditor::paintDots (juce::Graphics& g)
{
    const auto paintDot = [&] (float x, float y, juce::Colour colour, float brightness)
    {
        // Alpha has to lie between 0 and 1, so a louder level simply shows at full strength.
        g.setColour (colour.withAlpha (hvdsp_limit (brightness, 0.0f, 1.0f)));
        g.fillEllipse (x * layoutScale, y * layoutScale, layoutScale, layoutScale);
    };

    // Read once, so that the colour and the brightness come from the same value. At 0.5 the dot is
    // orange at half strength, and at -0.5 it is red at half strength.
    const float lfo = processor.lfoOutput;
    paintDot (65, 20.5f, lfo > 0 ? juce::Colours::orange : paletteRed, std::abs (lfo));
    paintDot (2, 10.5f, juce::Colours::orange, processor.inputLevel);
}
