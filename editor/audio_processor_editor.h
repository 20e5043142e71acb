/*
 * Declares the editor, which ties the controls on screen to the processor's parameters. User input
 * arrives through the slider and button listeners and goes on to the processor, while a timer
 * brings changes back to the controls and repaints. Layout and painting share sizeLimits and
 * layoutScale, so both depend on resized having run.
 */
#pragma once

#include "editor/about_splash.h"
#include "editor/layout.h"
#include "editor/panel.h"
#include "editor/presets/presets_view.h"
#include "editor/size_limits.h"
#include "editor/widgets/slider.h"
#include "processor/audio_processor.h"

#include <juce_opengl/juce_opengl.h>

/** The plug-in's window. It keeps nothing that has to outlive it, and nothing in it blocks, so the host may close it
    at any moment. */
class TarrowerAudioProcessorEditor : public juce::AudioProcessorEditor,
                                     public juce::Slider::Listener,
                                     public juce::Button::Listener,
                                     private juce::Timer
{
public:
    explicit TarrowerAudioProcessorEditor (TarrowerAudioProcessor&);
    ~TarrowerAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;

private:
    struct ButtonRow
    {
        // A pointer to a member rather than to a button, so one static table serves every editor
        // instance.
        hvPresetButton TarrowerAudioProcessorEditor::*button;
        int role;
        hvPresetButton::Style style;
        Place place;
    };

    static const std::array<ButtonRow, 9> buttonRows;

    void addKnobs();
    void addButtons();
    // The division is in whole pixels: a width of 801 gives 400.
    float centreX() const { return (float) (sizeLimits.current().getWidth() / 2); }

    void timerCallback() override;
    void showParameters();
    void showMenu (juce::PopupMenu&, hvPresetButton&);
    void applyChoice (hvPresetButton&, int menuResult);
    void cover (juce::Component& overlay);
    void buildPresetMenu();
    void stepPreset (int direction);

    void paintKnobCaptions (juce::Graphics&);
    void paintSelectors (juce::Graphics&);
    void paintWave (juce::Graphics&);
    void paintDots (juce::Graphics&);

    TarrowerAudioProcessor& processor;
    juce::OpenGLContext openGLContext;
    // Members are initialised in the order of declaration. This one reads processor and the
    // resizer takes this one's address, so the three must stay in this order.
    SizeLimits sizeLimits { processor.editorWidth, processor.editorHeight };
    juce::ResizableCornerComponent resizer { this, &sizeLimits };
    float layoutScale = 0; // pixels in a layout unit

    Panel panel;
    const juce::Typeface::Ptr blackTypeface;

    // The array takes its length from knobPlaces, so adding a place also adds a knob, bound to the
    // next parameter id.
    std::array<hvSlider, knobPlaces.size()> knobs;
    hvPresetButton presetNameButton, filterTypeButton, algorithmButton, lfoShapeButton, aboutButton;
    hvPresetButton gateToggle, wavetableToggle, algorithmToggle, lfoSyncToggle;

    juce::PopupMenu filterTypeMenu, algorithmMenu, lfoShapeMenu, presetMenu;
    // Refilled by buildPresetMenu, and indexed by the processor's currentPresetIndex in
    // stepPreset.
    juce::StringArray presetFilePaths; // of the presets in presetMenu

    // Null while closed. The editor owns both overlays, and resetting a pointer removes its
    // overlay from the window.
    std::unique_ptr<CPresetsView> presetsView;
    std::unique_ptr<hvAboutSplash> aboutSplash;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TarrowerAudioProcessorEditor)
};
