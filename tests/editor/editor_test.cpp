/*
 * Works the editor with real mouse input and compares its bounds, its pixels and what the host was
 * told with fixed values. Input helpers return once the events are handled, but whatever the
 * editor does on a timer needs eventually() or tick(). The entries in rig.told read as a
 * parameter's number and its value in thousandths, with "begin" and "end" around a gesture.
 * Calling open() again replaces the editor but keeps the processor, which shows what is remembered
 * between windows.
 */
#include "editor/presets/preset_menu.h"
#include "tests/editor/open_window.h"
#include "tools/host/native_window.h"

using testing::ElementsAre;
using Editor = OpenWindow;

TEST_F (Editor, ControlsScaleWithTheWindowWhichRemembersItsSize)
{
    EXPECT_EQ (knob (paramInputGain).getBounds().toString(), "32 65 49 49");
    EXPECT_EQ (knob (paramFrequency).getBounds().toString(), "343 167 49 49");
    EXPECT_EQ (button (paramFilterType).getBounds().toString(), "376 237 65 20");

    pointAt (*findInside<juce::ResizableCornerComponent> (*editor));
    // The target is a position on the screen, and the window starts at 40, 30. The drag therefore
    // asks for far less than the smallest size, and the editor stops at 512 by 167.
    input ("mousedown 1 mousemove 100 60 mouseup 1");
    open();

    EXPECT_EQ (editor->getLocalBounds().toString(), "0 0 512 167");
    EXPECT_EQ (knob (paramInputGain).getBounds().toString(), "20 40 30 30");

    pointAt (*findInside<juce::ResizableCornerComponent> (*editor));
    // One pixel sideways is enough, as the height follows the width.
    input ("mousedown 1 mousemove_relative 1 0 mouseup 1");
    EXPECT_EQ (editor->getLocalBounds().toString(), "0 0 513 168") << "the corner is good to a pixel";
}

TEST_F (Editor, AHostThatInsistsOnItsSizeGetsItWithEveryControlInside)
{
    // The first request is answered with the largest width that suits a height of 200.
    editor->setSize (1200, 200);
    EXPECT_EQ (editor->getLocalBounds().toString(), "0 0 611 200");
    const auto fitted = picture();

    // Asking for the same size again is how a host insists. The editor then accepts it, leaves the
    // panel as it was and fills the rest with black.
    editor->setSize (1200, 200);
    EXPECT_EQ (editor->getLocalBounds().toString(), "0 0 1200 200");
    EXPECT_EQ (pixelsChanged (fitted, fitted.getBounds()), 0);
    EXPECT_EQ (picture().getPixelAt (900, 100), juce::Colours::black);

    // The fitted size is the one remembered, not the one that was forced.
    open();
    EXPECT_EQ (editor->getLocalBounds().toString(), "0 0 611 200");
}

TEST_F (Editor, AKnobSendsAGestureForEachStepAndResetsOnADoubleClick)
{
    pointAt (knob (paramMix));
    // Fifty pixels up add 0.2 to the initial 0.5, and the next 25 add 0.1. The moves are sent in
    // two calls so that the editor handles the first before the second arrives; together they
    // could merge into one step.
    input ("mousedown 1 mousemove_relative -- 0 -50");
    input ("mousemove_relative -- 0 -25 mouseup 1");
    EXPECT_THAT (rig.told, ElementsAre ("begin", "9=700", "end", "begin", "9=800", "end"));

    doubleClick (knob (paramMix));
    EXPECT_EQ (rig.processor.getParameter (paramMix), 0.5f);
}

TEST_F (Editor, TheRateResetsToItsDefaultWhateverSyncIsOrWas)
{
    for (const auto& [syncWas, syncIs] : { std::pair (1.0f, 1.0f), { 1.0f, 0.0f }, { 0.0f, 1.0f }, { 0.0f, 0.0f } })
    {
        // The editor is opened under one sync setting and may be switched to the other afterwards.
        // The rate starts away from 0.5 because doubleClick waits for the knob to move.
        rig.set ({ { paramLfoSync, syncWas }, { paramLfoRate, 0.1f } });
        open();
        rig.set ({ { paramLfoSync, syncIs } });

        doubleClick (knob (paramLfoRate));
        EXPECT_EQ (rig.processor.getParameter (paramLfoRate), 0.5f) << syncWas << " then " << syncIs;
    }
}

TEST_F (Editor, ControlsFollowTheHostWithoutAnsweringIt)
{
    rig.set ({ { paramResonance, 0.25f }, { paramGateActive, 0.5f }, { paramAlgoType, 1 } });

    ASSERT_TRUE (eventually ([&] { return knob (paramResonance).getValue() == 0.25; }));
    EXPECT_FALSE (button (paramGateActive).getToggleState()) << "the audio takes 0.5 for off";
    EXPECT_EQ (button (paramAlgoType).getButtonText(), "Cubic");
    // A control that passed the host's own change back to it would show up here.
    EXPECT_THAT (rig.told, testing::IsEmpty());
}

TEST_F (Editor, TogglesSwitchTheirParameters)
{
    // Sync comes first and last, so it is switched off and then on again.
    for (const int id : { paramLfoSync, paramGateActive, paramWavetableActive, paramAlgorithmActive, paramLfoSync })
        click (button (id));

    EXPECT_THAT (rig.told, ElementsAre ("17=0", "18=0", "19=0", "20=0", "17=1000"));
}

TEST_F (Editor, AMenuSendsTheChoiceOrElseTheCurrentOneAgain)
{
    // The item counts from 0 and is sent as a fraction of the last choice: 11 of 11 is 1000, 2 of
    // 10 is 200 and 2 of 3 is 667.
    for (const auto& [id, item] : { std::pair (paramFilterType, 11), { paramAlgoType, 2 }, { paramLfoWave, 2 } })
    {
        click (button (id));
        ASSERT_NE (otherWindow(), nullptr);
        ASSERT_EQ (otherWindow()->getNumChildComponents(), lastChoiceOf (id) + 1);

        // A menu ignores a click that follows too hard on its opening.
        const auto place = otherWindow()->getChildComponent (item)->getScreenBounds();
        ASSERT_TRUE (idleUntil ([&] { click (place); }, [&] { return otherWindow() == nullptr; }));
    }

    click (button (paramLfoWave));
    // Closing the menu without a choice sends the current value once more, which is the second
    // "16=667" below.
    juce::PopupMenu::dismissAllActiveMenus();
    handleEvents();

    EXPECT_THAT (rig.told, ElementsAre ("14=1000", "15=200", "16=667", "16=667"));
}

TEST_F (Editor, ClosingItWithAMenuOpenChangesNothing)
{
    click (button (paramAlgoType));
    ASSERT_NE (otherWindow(), nullptr);

    // The menu is still open here, so its ending must not reach the editor that has gone or send
    // the current choice again.
    editor.reset();
    EXPECT_TRUE (eventually ([&] { return otherWindow() == nullptr; }));
    EXPECT_THAT (rig.told, testing::IsEmpty());
}

TEST_F (Editor, OverlaysCoverItExactlyAlsoAfterAResize)
{
    click (button (roleAbout));
    // The splash is already open, so it has to follow the resize and not just take its size on
    // opening.
    editor->setSize (1024, 335);
    EXPECT_EQ (findInside<hvAboutSplash> (*editor)->getBounds().toString(), "0 0 1024 335");

    click (*editor);
    EXPECT_EQ (findInside<hvAboutSplash> (*editor), nullptr);

    click (button (rolePresetBrowser));
    EXPECT_EQ (findInside<CPresetsView> (*editor)->getBounds().toString(), "0 0 1024 335");
    editor->setSize (512, 167);
    EXPECT_EQ (findInside<CPresetsView> (*editor)->getBounds().toString(), "0 0 512 167");
}

TEST_F (Editor, TheWaveTheDotsAndTheCaptionsAreLive)
{
    const juce::Rectangle wave (311, 55, 196, 70), caption (20, 114, 75, 12);
    auto before = picture();

    // These two fields are set directly, in place of the audio. The picture is painted on request,
    // so no tick is needed to see them.
    rig.processor.lfoOutput = -1;
    rig.processor.inputLevel = 1;
    EXPECT_EQ (picture().getPixelAt (536, 172), paletteRed);
    EXPECT_EQ (picture().getPixelAt (20, 90), juce::Colours::orange);
    EXPECT_EQ (pixelsChanged (before, wave), 0) << "no LFO amount, no movement";

    // Setting paramWaveLfoAmt to 0 has to move the wave, so 0 is an amount and not the neutral
    // position. The window's huge negative value must still give a picture.
    for (const auto& [id, value] : { std::pair (paramWaveLfoAmt, 0.0f), { paramWindow, -1e30f }, { paramPhase, 0.5f } })
    {
        rig.processor.setParameter (id, value);
        // The exchange hands over the previous picture and keeps a new one for the next round, so
        // each parameter is judged by its own change alone.
        EXPECT_GT (pixelsChanged (std::exchange (before, picture()), wave), 200) << id;
    }

    pointAt (knob (paramInputGain));
    EXPECT_GT (pixelsChanged (before, caption), 100) << "the name gives way to the value";
}

TEST_F (Editor, ThePanelIsAsSharpAsItsPathsAtEverySizeAndScale)
{
    const struct
    {
        int width, height;
        float scale;
    } cases[] = { { 819, 268, 1 }, { 819, 268, 2 }, { 512, 167, 2 }, { 819, 268, 1.75f }, { 2048, 670, 1 } };

    for (const auto& [width, height, scale] : cases)
    {
        // Some cases share a size and differ only in scale, so sharpness must depend on the real
        // pixels and not on the editor's width alone.
        editor->setSize (width, height);

        const juce::Rectangle whole ((int) ((float) width * scale), (int) ((float) height * scale));
        const juce::Image shown (juce::Image::RGB, whole.getWidth(), whole.getHeight(), true);
        // A copy is essential: images share their pixels when assigned, and both drawings would
        // land in the same one and always match.
        const auto fromPaths = shown.createCopy();

        juce::Graphics onShown (shown), onPaths (fromPaths);

        for (auto* g : { &onShown, &onPaths })
            g->addTransform (juce::AffineTransform::scale (scale));

        editor->paintEntireComponent (onShown, false);
        Panel().paintFromPaths (onPaths, width);

        // Only these two areas are compared, because the editor also paints its controls and the
        // paths do not.
        const auto wordmark = whole.getProportion<float> ({ 0, 0, 0.35f, 0.2f });
        const auto rightEdge = whole.getProportion<float> ({ 0.96f, 0, 0.04f, 0.85f });

        for (const auto& bare : { wordmark, rightEdge })
            EXPECT_EQ (pixelsDiffering (shown, fromPaths, bare), 0) << width << " at " << scale;
    }
}

TEST_F (Editor, HiddenByTheHostItPaintsNothingAndThenCatchesUp)
{
    // Laid over the whole editor, it is painted along with whatever is repainted beneath it and so
    // counts the frames.
    struct PaintCounter : juce::Component
    {
        void paint (juce::Graphics&) override { ++count; }
        int count = 0;
    } frames;

    const auto frame = NativeWindow::open ("Host");
    frame->show (900, 300);
    open (frame->handle());
    click (button (roleAbout)); // the splash has a timer of its own

    frames.setBounds (editor->getLocalBounds());
    editor->addAndMakeVisible (frames);
    ASSERT_TRUE (eventually ([&] { return frames.count > 1; }));

    input ("windowunmap " + std::to_string ((uintptr_t) frame->handle()));
    tick(); // for the frame that was already asked for
    frames.count = 0;

    // Changes that would normally cause repaints. The last value, 0.25, is the one the knob has to
    // show once the window is back.
    for (const float automated : { 0.0f, 1.0f, 0.25f })
    {
        rig.set ({ { paramMix, automated } });
        tick();
    }

    EXPECT_EQ (frames.count, 0);

    frame->show (900, 300);
    EXPECT_TRUE (eventually ([&] { return knob (paramMix).getValue() == 0.25 && frames.count > 1; }));
    // The editor belongs to the fixture and would outlive the local frame and counter, so it is
    // closed while both still exist.
    editor.reset();
}

TEST_F (Editor, NextAndPreviousWrapAroundTheUserPresets)
{
    const auto step = [&] (int role)
    {
        // Only the role of the button matters to the handler, so a loose one stands in for the
        // arrow on the panel.
        hvPresetButton arrow;
        arrow.role = role;
        static_cast<TarrowerAudioProcessorEditor&> (*editor).buttonClicked (&arrow);
        return rig.processor.getPresetName();
    };

    EXPECT_EQ (step (roleNextPreset), "Error Loading Preset");

    addUserPreset ("a.hvpreset", "A", "0");
    addUserPreset ("b.hvpreset", "B", "0");
    // Initialised from left to right, so the step back comes first and the step forward wraps
    // around the end. The order of the two files is left open, which is why the names are compared
    // unordered.
    const auto last = step (rolePreviousPreset), first = step (roleNextPreset);

    EXPECT_THAT ((std::array { first, last }), testing::UnorderedElementsAre ("A", "B"));
    EXPECT_EQ (step (roleNextPreset), last);
}

TEST_F (Editor, ThePresetMenuNumbersItsItemsLikeItsPaths)
{
    // Covers an extension in capitals, a preset one folder too deep, a folder without presets and
    // a hidden file. The folder still gets an entry, but the hidden and the too deep preset do
    // not.
    addUserPreset ("Bass/deep.HVPRESET", "Deep", "0");
    addUserPreset ("Bass/Further/down.hvpreset", "Too deep", "0");
    addUserPreset ("Empty/notes.txt", "No preset", "0");
    addUserPreset (".hidden.hvpreset", "Hidden", "0");
    addUserPreset ("top.hvpreset", "Top", "0");

    juce::StringArray paths;
    const auto menu = makePresetMenu (rig.processor.userPresetFolder, rig.processor.factoryPresetFolder, paths);
    std::vector<juce::String> items;

    for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
        if (const auto& item = it.getItem(); ! item.isSeparator)
            items.push_back (item.itemID > 3 ? item.text + " in " + juce::File (paths[item.itemID - 4]).getFileName()
                                             : item.text);

    EXPECT_THAT (items, testing::UnorderedElementsAre ("Copy to clipboard", "Paste from clipboard", "Save as...",
                                                       "USER PRESETS:", "Bass", "Deep in deep.HVPRESET", "Empty",
                                                       "Top in top.hvpreset", "FACTORY PRESETS:"));
}
