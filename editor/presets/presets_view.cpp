/*
 * Lays out and paints the browser. The constructor wires up the list and the buttons, and resized
 * sets layoutScale and the bounds. The paint methods read those bounds back, so that captions sit
 * where the clicks are taken. What paint shows below the tabs, the commands or a single question,
 * follows from the state that the click handlers leave behind.
 */
#include "editor/presets/presets_view.h"

#include "editor/layout.h"
#include "editor/palette.h"

namespace
{
// Indexed by ButtonId, so the order must match the enum. A text too many does not compile, but one
// too few leaves a null pointer at the end.
constexpr std::array<const char*, CPresetsView::numButtons> buttonTexts { "USER",   "FACTORY", "COPY",  "PASTE",
                                                                          "SAVE",   "DELETE",  "CLOSE", "CANCEL",
                                                                          "COMMIT", "IGNORE" };

constexpr auto saveError = "Error Saving Preset";
constexpr float textHeight = 1.5f; // in layout units

// Safe to derive at start-up, since the header defines paletteGrey earlier in this file.
const juce::Colour dimGrey = paletteGrey.withAlpha ((juce::uint8) 0x7f);
} // namespace

CPresetsView::CPresetsView (TarrowerAudioProcessor* owner) : processor (owner)
{
    listBox.setModel (this);
    listBox.setMultipleSelectionEnabled (true);
    listBox.setColour (juce::ListBox::textColourId, paletteGrey);
    listBox.setColour (juce::ListBox::backgroundColourId, paletteDark);
    listBox.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, dimGrey);
    addAndMakeVisible (listBox);

    for (size_t id = 0; id < buttons.size(); ++id)
    {
        auto& button = buttons[id];

        // buttonClicked turns this ID back into a ButtonId, so it must stay the plain index.
        button.setComponentID (juce::String (id));
        button.setButtonText (buttonTexts[id]);
        button.setClickingTogglesState (id == userButton || id == factoryButton || id == ignoreButton);
        button.setAlpha (0);
        button.addListener (this);
        addAndMakeVisible (button);
    }

    // The processor holds this flag, so it outlives the browser. Without dontSendNotification,
    // setting it here would count as a click.
    buttons[ignoreButton].setToggleState (processor->ignoreToggleState, juce::dontSendNotification);
    showList (ListMode::factory);
}

void CPresetsView::resized()
{
    // Painting depends on this value, which is 0 until the first resize. A width of 1000 gives 10
    // pixels to the unit, and so a list at 80, 20 that is 300 wide and 290 high.
    layoutScale = (float) getWidth() * 0.01f;
    const auto px = [this] (float units) { return toPixels (units, layoutScale); };

    listBox.setRowHeight (px (3));
    listBox.setBounds (px (8), px (2), px (30), px (29));
    buttons[userButton].setBounds (0, px (2), px (7), px (6));
    buttons[factoryButton].setBounds (0, px (8), px (7), px (6));

    // Cells are 7 units wide and 9 apart. At a width of 1000 they start at 480, 570, 660, 750 and
    // 840.
    const int step = px (9);
    juce::Rectangle cell (px (48), px (27), px (7), px (4));

    for (const auto id : { copyButton, pasteButton, saveButton, deleteButton, closeButton })
    {
        buttons[id].setBounds (cell);
        cell.translate (step, 0);
    }

    // The answers sit one step above DELETE and CLOSE, so those two need their bounds first.
    buttons[cancelButton].setBounds (buttons[deleteButton].getBounds().translated (0, -step));
    buttons[commitButton].setBounds (buttons[closeButton].getBounds().translated (0, -step));
}

void CPresetsView::paint (juce::Graphics& g)
{
    g.fillAll (paletteDark.withAlpha ((juce::uint8) 0xe6));

    const auto list = listBox.getBounds().toFloat();
    g.setColour (dimGrey);

    for (const float x : { list.getX() - layoutScale, list.getRight() })
        g.drawLine (x, list.getY(), x, list.getBottom());

    // The helpers below draw with this font, and paintPanel measures its prompt with it.
    g.setFont (textHeight * layoutScale);
    paintTabs (g);

    // Tested in the same order as in commit, so that COMMIT answers the question on show:
    // deletion, then replacement, then save.
    if (const auto* deletion = deletePending())
    {
        // Over the factory list the answer deletes nothing, so there the panel names no file of the user's.
        paintPanel (g, "DELETE FILE: ", listMode == ListMode::user ? deletion->title : presetNames[selectedRow]);
        paintAnswers (g, "DELETE");
    }
    else if (const auto* replacement = replacePending())
    {
        paintPanel (g, "REPLACE FILE: ", replacement->file.getFileNameWithoutExtension());
        paintAnswers (g, "REPLACE");
    }
    else if (savePending)
    {
        paintPanel (g, "SAVE FILE: ", saveFailed ? saveError : "");
        paintAnswers (g, "SAVE");
    }
    else
    {
        if (saveFailed)
            paintPanel (g, {}, saveError);

        paintCommands (g);
    }
}

void CPresetsView::paintListBoxItem (int rowNumber, juce::Graphics& g, int width, int height, bool)
{
    // The highlight follows the loaded preset's title and not the list's selection, so rows that
    // share this title light up together.
    g.fillAll (presetNames[rowNumber] == processor->getPresetName() ? paletteDarkRed : paletteDark);
    g.setColour (paletteGrey);
    g.setFont (textHeight * layoutScale);
    g.drawText (drawablePartOf (presetNames[rowNumber]), juce::Rectangle (width, height).reduced ((int) layoutScale, 0),
                juce::Justification::centredLeft);
}

void CPresetsView::paintTabs (juce::Graphics& g)
{
    for (const auto id : { userButton, factoryButton })
    {
        g.setColour (buttons[id].getToggleState() ? paletteGrey : dimGrey);
        g.drawText (buttonTexts[id], boundsOf (id), juce::Justification::centred);
    }

    // The rule between the tabs stops a unit short on both sides: at a width of 1000 it runs from
    // 10 to 60, at a height of 80.
    const auto lowerTab = boundsOf (factoryButton).reduced (layoutScale, 0);
    g.setColour (dimGrey);
    g.drawLine ({ lowerTab.getTopLeft(), lowerTab.getTopRight() }, lineThickness());
}

void CPresetsView::paintCommands (juce::Graphics& g)
{
    for (const auto id : { copyButton, pasteButton, saveButton, deleteButton })
    {
        paintCell (g, id, buttonTexts[id]);
        paintSeparatorAfter (g, id);
    }

    paintCell (g, closeButton, buttonTexts[closeButton]);

    // A button without bounds gets no lamp.
    if (const auto lamp = boundsOf (ignoreButton); ! lamp.isEmpty())
    {
        g.setColour (paletteDarkRed.withAlpha (buttons[ignoreButton].getToggleState() ? 1.0f : 0.0f));
        g.fillEllipse (lamp);
        g.setColour (paletteGrey);
        g.drawEllipse (lamp, lineThickness());
    }
}

void CPresetsView::paintPanel (juce::Graphics& g, const juce::String& prompt, const juce::String& subject)
{
    const float s = layoutScale;
    const float left = boundsOf (copyButton).getX();
    // A short prompt still takes 8 units, which keeps the subjects aligned. At a width of 1000 the
    // frame starts at 480, so the subject starts at 480 + 20 + 80 = 580, or at 500 if there is no
    // prompt.
    const float promptWidth = prompt.isEmpty() ? 0 : std::max (8 * s, g.getCurrentFont().getStringWidthFloat (prompt));
    const auto baseline = (int) (10 * s);

    g.setColour (dimGrey);
    g.drawRect (left, 6 * s, 45 * s, 11 * s, lineThickness());
    g.drawSingleLineText (prompt, (int) (left + 2 * s), baseline);

    g.setColour (paletteGrey);
    g.drawSingleLineText (drawablePartOf (subject), (int) (left + 2 * s + promptWidth), baseline);
}

void CPresetsView::paintAnswers (juce::Graphics& g, const juce::String& commitText)
{
    paintCell (g, cancelButton, buttonTexts[cancelButton]);
    paintSeparatorAfter (g, cancelButton);
    // The button stays the same for all three questions; only the caption changes.
    paintCell (g, commitButton, commitText);
}

void CPresetsView::paintCell (juce::Graphics& g, ButtonId id, const juce::String& text)
{
    // The button itself is invisible, so the pressed look has to be painted here.
    const bool isPressed = buttons[id].isMouseButtonDown();

    if (isPressed)
    {
        g.setColour (paletteDarkRed);
        g.fillRect (boundsOf (id));
    }

    g.setColour (isPressed ? paletteGrey : dimGrey);
    g.drawText (text, boundsOf (id), juce::Justification::centred);
}

void CPresetsView::paintSeparatorAfter (juce::Graphics& g, ButtonId id)
{
    // One unit is half the gap between two cells. At a width of 1000 COPY ends at 550 and PASTE
    // starts at 570, so the line falls at 560.
    const auto cell = boundsOf (id).expanded (layoutScale, 0);
    g.setColour (dimGrey);
    g.drawLine ({ cell.getTopRight(), cell.getBottomRight() }, lineThickness());
}
