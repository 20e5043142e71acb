/*
 * Assembles the editor window and lays out its controls. The constructor configures the knobs and
 * buttons, fills in their values, and only then sets the size, which brings resized into play.
 * Places are kept in layout units and scaled to pixels from the width that sizeLimits accepts. The
 * buttonRows table drives both the set-up and the placing of buttons, so the two cannot drift
 * apart.
 */
#include "editor/audio_processor_editor.h"

#include "BinaryData.h"
#include "editor/look_and_feel.h"
#include "editor/opengl_support.h"

namespace
{
template <typename Names>
juce::PopupMenu menuOf (const Names& names)
{
    juce::PopupMenu menu;

    // Item ids start at 1 because JUCE reports 0 for a dismissed menu. The first name gets id 1,
    // and applyChoice subtracts 1 to recover the choice.
    for (const char* name : names)
        menu.addItem (menu.getNumItems() + 1, name);

    return menu;
}

using Editor = TarrowerAudioProcessorEditor;
} // namespace

// clang-format off
const std::array<Editor::ButtonRow, 9> TarrowerAudioProcessorEditor::buttonRows
{{
    { &Editor::presetNameButton, rolePresetBrowser,    hvPresetButton::textOnly,  { -10, 0.75f, 20, 2.5f } },
    { &Editor::filterTypeButton, paramFilterType,      hvPresetButton::textOnly,  { -4,  29,    8,  2.5f } },
    { &Editor::algorithmButton,  paramAlgoType,        hvPresetButton::textOnly,  { -25, 27,    8,  2.5f } },
    { &Editor::lfoShapeButton,   paramLfoWave,         hvPresetButton::textOnly,  { 16,  27,    8,  2.5f } },
    { &Editor::gateToggle,       paramGateActive,      hvPresetButton::toggle,    { -39, 20,    2,  2 } },
    { &Editor::wavetableToggle,  paramWavetableActive, hvPresetButton::toggle,    { -28, 20,    2,  2 } },
    { &Editor::algorithmToggle,  paramAlgorithmActive, hvPresetButton::toggle,    { -17, 20,    2,  2 } },
    { &Editor::lfoSyncToggle,    paramLfoSync,         hvPresetButton::toggle,    { 24,  20,    2,  2 } },
    { &Editor::aboutButton,      roleAbout,            hvPresetButton::invisible, { -15, 0,     16, 4 } }, // from the right
}};
// clang-format on

TarrowerAudioProcessorEditor::TarrowerAudioProcessorEditor (TarrowerAudioProcessor& owner)
    : AudioProcessorEditor (owner), processor (owner),
      blackTypeface (
          juce::Typeface::createSystemTypefaceFor (BinaryData::InterUIBlack_otf, BinaryData::InterUIBlack_otfSize)),
      filterTypeMenu (menuOf (filterTypeValueTexts)), algorithmMenu (menuOf (algoTypeValueTexts)),
      lfoShapeMenu (menuOf (lfoWaveValueTexts))
{
    juce::LookAndFeel::setDefaultLookAndFeel (CustomLookAndFeel::getInstance());

    // Being static, the result is worked out once per process and reused by later editors.
    if (static const bool hasOpenGL = canRenderWithOpenGL(); hasOpenGL)
    {
        // JUCE requires this setting to be made before the context is attached.
        openGLContext.setComponentPaintingEnabled (true);
        openGLContext.attachTo (*this);
    }

    setConstrainer (&sizeLimits);

    resizer.setAlpha (0.5f);
    resizer.setAlwaysOnTop (true);
    addAndMakeVisible (resizer);

    // The order matters: showParameters looks values up by the parameterIndex and role that the
    // two calls before it assign.
    addKnobs();
    addButtons();
    showParameters();

    setSize (processor.editorWidth, processor.editorHeight);
    // An interval of 33 ms gives about 30 ticks a second.
    startTimer (33);
}

TarrowerAudioProcessorEditor::~TarrowerAudioProcessorEditor()
{
    openGLContext.detach(); // first, since its thread paints the other members
    // An open menu is a window of its own and could otherwise stay on screen after the editor has
    // gone.
    juce::PopupMenu::dismissAllActiveMenus();
}

// Setting other bounds calls this function again, and the outer call returns without laying
// anything out. The nested call ends only because accepted bounds are expected to be accepted
// unchanged the next time.
void TarrowerAudioProcessorEditor::resized()
{
    // Other bounds come back here, and the wrapper then asks the host for them.
    if (const auto bounds = sizeLimits.accept (getBounds()); bounds != getBounds())
        return setBounds (bounds);

    const auto area = sizeLimits.current();
    layoutScale = layoutScaleFor (area.getWidth());

    // Horizontal places are offsets from originX. At 10 pixels a unit in an 800-pixel window the
    // centre is 400, so an x of -4 lands at 360, and a control 8 units wide straddles the centre.
    const auto put = [this] (juce::Component& control, float originX, const Place& place)
    {
        control.setBounds ((int) (originX + place.x * layoutScale), toPixels (place.y, layoutScale),
                           toPixels (place.width, layoutScale), toPixels (place.height, layoutScale));
    };

    for (size_t i = 0; i < knobs.size(); ++i)
        put (knobs[i], centreX(), knobPlaces[i]);

    // The about button is measured from the right edge, hence its negative x; the other rows are
    // measured from the centre.
    for (const auto& row : buttonRows)
        put (this->*row.button, row.role == roleAbout ? (float) area.getWidth() : centreX(), row.place);

    constexpr int cornerSize = 15;
    resizer.setBounds (area.getWidth() - cornerSize, area.getHeight() - cornerSize, cornerSize, cornerSize);

    // Either pointer is null while its overlay is closed. An open one has to follow the window's
    // size.
    for (auto* overlay : std::initializer_list<juce::Component*> { presetsView.get(), aboutSplash.get() })
        if (overlay != nullptr)
            overlay->setBounds (area);
}

void TarrowerAudioProcessorEditor::addKnobs()
{
    // A knob's position in the array is also its parameter id, so the order of knobPlaces must
    // match the numbering of the parameters.
    for (int id = 0; id < (int) knobs.size(); ++id)
    {
        auto& knob = knobs[(size_t) id];

        knob.parameterIndex = id;
        knob.setRange (0.0, 1.0, 0.001);
        knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        knob.setColour (juce::Slider::rotarySliderFillColourId, paletteRed);
        knob.setColour (juce::Slider::rotarySliderOutlineColourId, paletteLightDim);
        knob.setDoubleClickReturnValue (true, processor.paramManager->getNormalisedDefault (id));
        knob.addListener (this);
        addAndMakeVisible (knob);
    }
}

void TarrowerAudioProcessorEditor::addButtons()
{
    for (const auto& row : buttonRows)
    {
        auto& button = this->*row.button;

        button.role = row.role;
        button.style = row.style;
        button.addListener (this);
        addAndMakeVisible (button);

        if (row.style == hvPresetButton::toggle)
        {
            button.colour = paletteLightDim;
            // JUCE flips the state before it reports the click, so buttonClicked reads the new
            // value.
            button.setClickingTogglesState (true);
        }
        else if (row.style == hvPresetButton::textOnly)
        {
            button.colour = paletteLight;
            button.fontHeight = 0; // `paint` draws the text, in the heavier face
        }
    }

    // showParameters does not touch this button, so its text is set here.
    presetNameButton.setButtonText (drawablePartOf (processor.getPresetName()));
}
