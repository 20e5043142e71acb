/*
 * Carries input from the controls to the processor and brings parameter changes back. Clicks are
 * dispatched on the button's role, which for selectors and toggles is the parameter id itself.
 * Menus answer asynchronously through applyChoice. In the other direction the processor raises
 * uiRefreshFlag, and the timer responds by reloading the controls without notifying their
 * listeners.
 */
#include "editor/audio_processor_editor.h"
#include "editor/presets/preset_menu.h"
#include "editor/windowing.h"

void TarrowerAudioProcessorEditor::sliderValueChanged (juce::Slider* slider)
{
    // The cast is unchecked, so this listener may be registered only with hvSlider objects, as
    // addKnobs does.
    const int id = static_cast<hvSlider*> (slider)->parameterIndex;

    // Every step is a gesture of its own, so a window that closes during a drag leaves none open.
    processor.beginParameterChangeGesture (id);
    processor.setParameterNotifyingHost (id, (float) slider->getValue());
    processor.endParameterChangeGesture (id);
}

void TarrowerAudioProcessorEditor::buttonClicked (juce::Button* clicked)
{
    auto& button = *static_cast<hvPresetButton*> (clicked);

    // Scanned afresh on each click, so that stepPreset works with a current list of files.
    buildPresetMenu();

    switch (button.role)
    {
        case paramFilterType: return showMenu (filterTypeMenu, button);
        case paramAlgoType: return showMenu (algorithmMenu, button);
        case paramLfoWave: return showMenu (lfoShapeMenu, button);

        case paramLfoSync:
        case paramGateActive:
        case paramWavetableActive:
        case paramAlgorithmActive:
            return processor.setParameterNotifyingHost (button.role, button.getToggleState() ? 1.0f : 0.0f);

        case roleNextPreset: return stepPreset (1);
        case rolePreviousPreset: return stepPreset (-1);

        case roleAbout:
            // The callback destroys the splash that is calling it, so the splash must not touch
            // its own members afterwards.
            aboutSplash = std::make_unique<hvAboutSplash> ([this] { aboutSplash.reset(); });
            return cover (*aboutSplash);

        case rolePresetBrowser:
            presetsView = std::make_unique<CPresetsView> (&processor);
            presetsView->setAlwaysOnTop (true);
            return cover (*presetsView);
    }
}

void TarrowerAudioProcessorEditor::timerCallback()
{
    // While the window is hidden the flag stays raised, so the controls catch up as soon as it is shown.
    if (! isWindowHidden (*this))
    {
        // The flag is cleared before the values are read. A change that arrives during the reload
        // raises it again and is picked up on the next tick.
        if (processor.uiRefreshFlag.exchange (false))
            showParameters();

        // Repainted on each tick whatever the flag says, because the wave and the dots follow the
        // LFO and the input level.
        repaint();

        if (! openGLContext.isAttached())
            ensureRepaint (*this);
    }

    deliverStrandedInput();
}

void TarrowerAudioProcessorEditor::showParameters()
{
    // With a notification, sliderValueChanged would send the value straight back to the host as a
    // new gesture.
    for (auto& knob : knobs)
        knob.setValue (processor.getParameter (knob.parameterIndex), juce::dontSendNotification);

    for (auto* toggle : { &gateToggle, &wavetableToggle, &algorithmToggle, &lfoSyncToggle })
        toggle->setToggleState (processor.paramManager->isOn (toggle->role), juce::dontSendNotification);

    for (auto* selector : { &algorithmButton, &lfoShapeButton, &filterTypeButton })
        selector->setButtonText (processor.getParameterText (selector->role));
}

void TarrowerAudioProcessorEditor::showMenu (juce::PopupMenu& menu, hvPresetButton& button)
{
    // The call returns at once, and the editor may be deleted before an answer comes. The button
    // is a member of the editor, so the null check protects that reference too.
    menu.showMenuAsync (juce::PopupMenu::Options(),
                        [editor = SafePointer<TarrowerAudioProcessorEditor> (this), &button] (int result)
                        {
                            if (editor != nullptr)
                                editor->applyChoice (button, result);
                        });
}

// A result of 3 means choice 2, since item ids start at 1. Parameters other than the filter type
// are sent as a normalised value.
void TarrowerAudioProcessorEditor::applyChoice (hvPresetButton& button, int menuResult)
{
    const int id = button.role;

    // A dismissed menu announces the current choice again.
    const int choice = menuResult > 0 ? menuResult - 1 : (int) processor.paramManager->getProcessValue (id);

    if (id == paramFilterType)
        processor.setFilterType (choice);
    else
        processor.setParameterNotifyingHost (id, normalisedChoice (id, choice));

    button.setButtonText (processor.getParameterText (id));
}

void TarrowerAudioProcessorEditor::cover (juce::Component& overlay)
{
    overlay.setBounds (sizeLimits.current());
    addAndMakeVisible (overlay);
}

void TarrowerAudioProcessorEditor::buildPresetMenu()
{
    presetMenu = makePresetMenu (processor.userPresetFolder, processor.factoryPresetFolder, presetFilePaths);
}

void TarrowerAudioProcessorEditor::stepPreset (int direction)
{
    // A reference into the processor, so the position in the list outlasts this window.
    int& index = processor.currentPresetIndex;
    index += direction;

    // Stepping wraps at both ends: with three presets, 2 goes forward to 0, and 0 goes back to 2.
    // With an empty list the index is out of range, for which StringArray returns an empty string.
    if (direction > 0 && index >= presetFilePaths.size())
        index = 0;
    else if (index < 0)
        index = presetFilePaths.size() - 1;

    processor.openPresetFile (presetFilePaths[index]);
    presetNameButton.setButtonText (drawablePartOf (processor.getPresetName()));
}
