/*
 * Drives the preset browser the way a user would, with clicks, typed names and the clipboard, and
 * judges it by the loaded sound, the files on disk and the painted pixels. The fixture opens the
 * browser before each test body, and its helpers find rows and buttons inside whichever view is
 * open at that moment. The processor and the user preset folder outlive a closed browser, so tests
 * can reopen it and see what it still knows. The short scripts given to perform() chain clicks,
 * pastes and restores, so that orders of events can be listed in tables. Many tests turn on a
 * two-step action, where one press arms a deletion or an overwriting and a second press carries it
 * out.
 */
#include "processor/state/characters.h"
#include "tests/editor/open_window.h"
#include "tools/host/preset_file.h"

using View = CPresetsView;
using std::filesystem::exists;

namespace
{
class Browser : public OpenWindow
{
protected:
    Browser() { click (button (rolePresetBrowser)); }

    // Looked up afresh on each call, because CLOSE removes the view and reopening brings another.
    // The result is dereferenced unchecked, so the browser must be open.
    View& view() { return *findInside<View> (*editor); }
    // A button is found by its component ID, which must be the decimal text of its enum value.
    void press (View::ButtonId id) { click (*view().findChildWithID (juce::String ((int) id))); }

    void clickRow (int row)
    {
        // The row's position is asked for relative to the list and then turned into screen
        // coordinates, so it follows any scrolling.
        const auto& list = *findInside<juce::ListBox> (view());
        click (list.localAreaToGlobal (list.getRowPosition (row, true)));
    }

    void paste (const std::string& text)
    {
        juce::SystemClipboard::copyTextToClipboard (rawString (text));
        press (View::pasteButton);
    }

    /** Does what each word says, painting in between. A digit is a row, and a word after "paste" is a title. */
    void perform (const std::string& script)
    {
        // An unknown word makes at() throw, so a misspelt script fails instead of being skipped.
        const std::map<std::string, View::ButtonId> buttons { { "USER", View::userButton },
                                                              { "FACTORY", View::factoryButton },
                                                              { "DELETE", View::deleteButton },
                                                              { "confirm", View::commitButton },
                                                              { "CLOSE", View::closeButton } };

        std::istringstream words (script);

        for (std::string word; words >> word; picture())
        {
            // The order of the branches matters: only "paste" takes a second word from the stream.
            // "1 paste Bass DELETE confirm" clicks row 1, pastes a preset titled Bass with a mix
            // of 0.9, then arms and confirms. The title "junk" is pasted as bare text that is no
            // preset, and "restore" sends a host's chunk that holds nothing but parameter 9.
            if (word == "reopen")
                click (button (rolePresetBrowser));
            else if (word == "paste" && words >> word)
                paste (word == "junk" ? word : presetWithMix (word, "0.9"));
            else if (word == "restore")
                restore (rig, packChunk ("<Root><9>0.9</9></Root>"));
            else if (std::isdigit (word[0]))
                clickRow (std::stoi (word));
            else
                press (buttons.at (word));
        }
    }

    /** Gives the keyboard to the plain save window's box for the name. */
    void startTyping()
    {
        // An ASSERT leaves only this helper, so the calling test goes on even after it fails here.
        ASSERT_NE (otherWindow(), nullptr);

        auto& nameBox = *findInside<juce::TextEditor> (*otherWindow());
        click (nameBox);
        // The false means that the box itself must have the focus, not a child of it. Keys sent
        // before that would go elsewhere.
        ASSERT_TRUE (eventually ([&] { return nameBox.hasKeyboardFocus (false); }));
    }

    juce::String name() const { return rig.processor.getPresetName(); }
    float mix() { return rig.processor.getParameter (paramMix); }
    static std::string inFolder (const std::string& fileName) { return userPresetFolder() + "/" + fileName; }

    // The part of the picture where the questions to delete or replace and the failure message
    // appear. Comparing it before and after tells whether one of them is showing.
    const juce::Rectangle<int> panel { 400, 60, 350, 40 };
};
} // namespace

TEST_F (Browser, AFactoryRowLoadsAndLightsUpAndCloseLeaves)
{
    EXPECT_EQ (view().getNumRows(), 22);
    clickRow (2);

    EXPECT_EQ (name(), "03 - RandoTarrow");
    // The list begins at y 16 and its rows are 24 high, so 16 + 2 * 24 + 12 = 76 is the middle of
    // row 2.
    EXPECT_EQ (picture().getPixelAt (280, 16 + 2 * 24 + 12), paletteDarkRed);
    EXPECT_TRUE (eventually ([&] { return knob (paramInputGain).getValue() == 1; }));

    press (View::closeButton);
    EXPECT_EQ (findInside<View> (*editor), nullptr);
}

TEST_F (Browser, TheUserListFollowsTheFolderInOrderOfFileName)
{
    press (View::userButton);
    clickRow (0);
    EXPECT_EQ (name(), "Error Loading Preset") << "the row that says that there are none";

    addUserPreset ("notes.txt", "No preset", "0");
    press (View::userButton);
    EXPECT_EQ (view().getNumRows(), 0);

    // File names and titles sort in opposite ways, and the capital B would come before a in plain
    // byte order. Row 1 is therefore "Ay" only if the list goes by file name and ignores case.
    addUserPreset ("a.hvpreset", "Zed", "0.1");
    addUserPreset ("B.hvpreset", "Ay", "0.2");
    // The 200000 nested tags that are never closed still count as a row, and reading them must not
    // bring the list down.
    writeFile (inFolder ("c.hvpreset"), repeated ("<a>", 200000));
    press (View::userButton);
    EXPECT_EQ (view().getNumRows(), 3);

    clickRow (1);
    EXPECT_EQ (name(), "Ay");
    EXPECT_EQ (mix(), 0.2f);
}

TEST_F (Browser, DeleteAsksAndThenRemovesTheFileThatWasClicked)
{
    // Both files have the same title, so only the path of the clicked row can tell them apart.
    const auto first = addUserPreset ("a.hvpreset", "Twin", "0.1"),
               second = addUserPreset ("b.hvpreset", "Twin", "0.2");
    press (View::userButton);

    press (View::deleteButton); // nothing is loaded, so nothing is armed
    press (View::commitButton);
    clickRow (0);
    // Cancelling has to disarm: the commit that follows must find nothing to do.
    press (View::deleteButton);
    press (View::cancelButton);
    press (View::commitButton);
    ASSERT_TRUE (exists (first) && exists (second));

    press (View::deleteButton);
    press (View::commitButton);
    EXPECT_FALSE (exists (first));
    EXPECT_TRUE (exists (second));
    EXPECT_EQ (view().getNumRows(), 1);
}

TEST_F (Browser, ADeletionTakesOnlyTheFileThatWasPickedAndNamed)
{
    const std::pair<const char*, const char*> presets[] {
        { "A", "A" }, { "B", "B" }, { "Bass (backup)", "Bass" }, { "Bass", "Bass" } // rows 0 to 3: file, and title
    };

    // Each script comes with the one file that it should delete, or none. After reopening, the
    // loaded title is all there is to go by: B fits one file and is deleted, but Bass fits two, so
    // nothing is. Clicking a row settles it again. An armed deletion moves with a click on another
    // user row, outlasts a paste or a USER press, and is dropped when a factory preset is loaded
    // or when it is confirmed from the factory list.
    const std::pair<const char*, std::string> cases[] { { "3 CLOSE reopen USER DELETE confirm", "" },
                                                        { "3 CLOSE reopen USER 3 DELETE confirm", "Bass" },
                                                        { "3 DELETE confirm DELETE confirm", "Bass" },
                                                        { "1 paste Bass DELETE confirm", "" },
                                                        { "1 CLOSE reopen USER DELETE confirm", "B" },
                                                        { "1 paste A DELETE USER confirm", "A" },
                                                        { "0 DELETE paste B FACTORY USER confirm", "A" },
                                                        { "0 DELETE 2 confirm", "Bass (backup)" },
                                                        { "0 DELETE FACTORY confirm", "" },
                                                        { "0 DELETE FACTORY 1 USER confirm", "" } };

    for (const auto& [script, deleted] : cases)
    {
        // All four files are written again for each case, since the one before may have deleted
        // some.
        for (const auto& [file, title] : presets)
            addUserPreset (std::string (file) + ".hvpreset", title, "0");

        // Reopening gives each script a new view with no row picked, and every script then begins
        // with a click that sets the loaded sound.
        perform (std::string ("CLOSE reopen USER ") + script);

        for (const auto& [file, title] : presets)
            EXPECT_EQ (exists (inFolder (file) + ".hvpreset"), file != deleted) << file << " after " << script;
    }
}

TEST_F (Browser, AFileThatArrivesDoesNotMoveAnArmedDeletion)
{
    const auto armed = addUserPreset ("b.hvpreset", "B", "0");
    perform ("USER paste B DELETE");
    const auto question = picture();

    // The newcomer sorts first and pushes b.hvpreset from row 0 to row 1. A deletion remembered by
    // its row number would now take the wrong file.
    const auto newcomer = addUserPreset ("a.hvpreset", "A", "0");
    perform ("USER");
    EXPECT_EQ (pixelsChanged (question, panel), 0);

    perform ("confirm");
    EXPECT_TRUE (exists (newcomer) && ! exists (armed));
}

TEST_F (Browser, LoadingAnotherSoundWithdrawsTheQuestionToReplace)
{
    addUserPreset ("b.hvpreset", "b", "0.2");

    // Row 1 is b.hvpreset, as a.hvpreset sorts before it. Loading any sound withdraws the
    // question, whether by row, paste or host, while junk loads nothing and merely switching lists
    // leaves it standing.
    for (const auto& [script, staysAsked] : { std::pair ("1", false),
                                              { "FACTORY 0", false },
                                              { "paste c", false },
                                              { "restore", false },
                                              { "paste junk FACTORY USER", true } })
    {
        SCOPED_TRACE (script);
        const auto file = addUserPreset ("a.hvpreset", "a", "0.1");
        perform ("USER");
        view().saveChosenFile (juce::String (file));
        const auto question = picture();

        perform (script);
        // Only the leftmost 120 of the panel's 350 pixels are compared, so changes further right
        // do not count.
        EXPECT_EQ (pixelsChanged (question, panel.withWidth (120)) == 0, staysAsked);

        perform ("confirm");
        // The file differs from what was written exactly when the question was still there to be
        // confirmed.
        EXPECT_EQ (readFile (file) != presetWithMix ("a", "0.1"), staysAsked);
    }
}

TEST_F (Browser, NamesThatAreNotUtf8ArePassedOver)
{
    const std::string tail = " va bien merci beaucoup.hvpreset";

    // A stray continuation byte, a lead byte with nothing to lead, two overlong forms and a value
    // beyond Unicode's range. Each is tried in the folder itself and in one below it.
    for (const std::string start : { "\x80", "\xc7", "\xc0\x80", "\xe0\x81\x81\xe0\x81\x81", "\xf5\xb0\xb1\xb2" })
        for (const auto* folder : { "", "Old/" })
            addUserPreset (folder + start + tail, "Unreadable", "0");

    // The literal is split because a hexadecimal escape takes in every hex digit that follows, and
    // "a" is one.
    addUserPreset ("\xc3\x87"
                   "a" + tail,
                   "Readable", "0");

    perform ("CLOSE reopen USER 0");
    EXPECT_EQ (view().getNumRows(), 1);
    EXPECT_EQ (name(), "Readable");

    press (View::saveButton);
    startTyping();
    const auto& files = *findInside<juce::FileBrowserComponent> (*otherWindow())->getDisplayComponent();
    // The file list is filled in the background, so its count means nothing until loading has
    // ended.
    ASSERT_TRUE (eventually ([&] { return ! files.directoryContentsList.isStillLoading(); }));
    EXPECT_EQ (files.directoryContentsList.getNumFiles(), 2) << "the folder and the readable one";

    // The pasted byte is not valid UTF-8 by itself, yet the saved file must get a name that is.
    juce::SystemClipboard::copyTextToClipboard (rawString ("\x80 10"));
    input ("key ctrl+v Return");
    EXPECT_TRUE (eventually ([&] { return otherWindow() == nullptr; }));
    EXPECT_TRUE (exists (inFolder ("\xe2\x82\xac 10.hvpreset")));
}

/** Laying out this many different characters would take JUCE longer than a test is given. */
TEST_F (Browser, AnEndlessTitleDoesNotHoldUpPainting)
{
    // Nine titles, from 0x10000 to 0x90000, each of 65536 different characters. One is deleted
    // below, which leaves eight rows.
    for (char32_t first = 0x10000; first < 0xa0000; first += 0x10000)
    {
        std::u32string title (0x10000, 0);
        std::iota (title.begin(), title.end(), first);
        addUserPreset (std::to_string (first) + ".hvpreset", stringOf (title).toStdString(), "0");
    }

    perform ("USER 0 DELETE confirm");
    EXPECT_EQ (view().getNumRows(), 8);
}

TEST_F (Browser, CopyAndPasteCarryAPresetThroughTheClipboard)
{
    clickRow (4);
    const auto copied = rig.values();
    press (View::copyButton);

    clickRow (0);
    press (View::pasteButton);
    EXPECT_EQ (rig.values(), copied);

    // Text that is no preset must leave the loaded one, and its name, as they were.
    paste ("a shopping list");
    EXPECT_EQ (name(), "05 - Mojo Rising");
}

TEST_F (Browser, SaveWorksWithoutASystemDialog)
{
    press (View::userButton);
    press (View::saveButton);
    ASSERT_NE (otherWindow(), nullptr);

    // The save window is modal, so this press must not close the browser beneath it.
    press (View::closeButton);
    ASSERT_NE (findInside<View> (*editor), nullptr) << "the editor takes no clicks meanwhile";

    startTyping();
    input ("type mine.txt");
    input ("key Return");

    ASSERT_TRUE (eventually ([&] { return otherWindow() == nullptr; }));
    // The typed .txt ending is replaced, not added to.
    EXPECT_TRUE (exists (inFolder ("mine.hvpreset")));
    EXPECT_EQ (name(), "mine");
    EXPECT_EQ (picture().getPixelAt (280, 16 + 12), paletteDarkRed);

    press (View::saveButton);
    ASSERT_NE (otherWindow(), nullptr);
    // The editor goes while its dialog is still open. Nothing after this may use view(), which
    // looks inside the editor.
    editor.reset();
    EXPECT_EQ (otherWindow(), nullptr) << "the dialog closes with the editor";
}

TEST_F (Browser, AFileIsNotOverwrittenUnaskedHoweverItsNameWasTyped)
{
    const std::string thirty (30, 'x');

    // The typed name, and the existing file that it really leads to. The ending is put right, 31
    // characters before it are kept, and 32 are cut back to the first 30.
    const std::pair<std::string, std::string> cases[] { { "a.hvpreset", "a.hvpreset" },
                                                        { "~c.txt", "~c.hvpreset" },
                                                        { thirty + "1.hvpreset", thirty + "1.hvpreset" },
                                                        { thirty + "12.hvpreset", thirty + ".hvpreset" } };

    for (const auto& [typed, target] : cases)
    {
        SCOPED_TRACE (typed);
        const auto file = addUserPreset (target, "Precious", "0");
        const auto isIntact = [&] { return readFile (file) == presetWithMix ("Precious", "0"); };
        // The path is handed over as typed, so the view must work out the final name before it
        // looks for a file to ask about.
        const juce::File choice (inFolder (typed));

        view().saveChosenFile (choice);
        press (View::cancelButton);
        press (View::commitButton);
        EXPECT_TRUE (isIntact());

        view().saveChosenFile (choice);
        press (View::commitButton);
        EXPECT_FALSE (isIntact());
    }
}

TEST_F (Browser, AFailedSaveSaysSoAndKeepsTheName)
{
    const auto before = picture();
    view().saveChosenFile (juce::String (inHome ("no/such/folder")));

    EXPECT_EQ (name(), "DEFAULT");
    EXPECT_GT (pixelsChanged (before, panel), 200);

    // The next action clears the message, and the panel must then match the first picture exactly.
    press (View::copyButton);
    EXPECT_EQ (pixelsChanged (before, panel), 0);
}

TEST_F (Browser, ATypedNameCannotLeaveTheUserFolder)
{
    // Deriving from the view gives access to its name box and its handler for Return, so names can
    // be entered without the keyboard.
    struct TypingView : View
    {
        using View::View;

        void enter (const juce::String& text)
        {
            nameEditor = std::make_unique<juce::TextEditor>();
            nameEditor->setText (text);
            textEditorReturnKeyPressed (*nameEditor);
        }
    } typing (&rig.processor);

    // The editor does not own a child that is added by reference. This one lives on the stack and
    // goes before the fixture's editor does.
    editor->addAndMakeVisible (typing);

    // A way up with either kind of slash, an absolute path, and nothing at all.
    for (const auto& bad : { std::string ("../x"), std::string ("..\\x"), inHome ("x"), std::string() })
        typing.enter (bad);

    // The search covers the whole home folder and everything below it, so a preset that strayed
    // would be found, as would one saved under a repaired name.
    EXPECT_EQ (juce::File (inHome ("")).findChildFiles (juce::File::findFiles, true, "*.hvpreset").size(), 0);
    EXPECT_EQ (name(), "DEFAULT");

    typing.enter ("Night Drive");
    EXPECT_TRUE (exists (inFolder ("Night Drive.hvpreset")));
    EXPECT_EQ (name(), "Night Drive");
    // A successful save makes the view take itself off its parent.
    EXPECT_EQ (typing.getParentComponent(), nullptr);
}
