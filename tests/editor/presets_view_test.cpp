#include "tests/editor/open_window.h"

using View = CPresetsView;
using std::filesystem::exists;

namespace
{
class Browser : public OpenWindow
{
protected:
    Browser() { click (button (rolePresetBrowser)); }

    View& view() { return *findInside<View> (*editor); }
    void press (View::ButtonId id) { click (*view().findChildWithID (juce::String ((int) id))); }

    void clickRow (int row)
    {
        const auto& list = *findInside<juce::ListBox> (view());
        click (list.localAreaToGlobal (list.getRowPosition (row, true)));
    }

    juce::String name() const { return rig.processor.getPresetName(); }
    float mix() { return rig.processor.getParameter (paramMix); }
    static std::string inFolder (const std::string& fileName) { return userPresetFolder() + "/" + fileName; }

    const juce::Rectangle<int> panel { 400, 60, 350, 40 };
};
} // namespace

TEST_F (Browser, AFactoryRowLoadsAndLightsUpAndCloseLeaves)
{
    EXPECT_EQ (view().getNumRows(), 22);
    clickRow (2);

    EXPECT_EQ (name(), "03 - RandoTarrow");
    EXPECT_EQ (picture().getPixelAt (280, 16 + 2 * 24 + 12), paletteDarkRed);
    EXPECT_EQ (knob (paramInputGain).getValue(), 1);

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

    addUserPreset ("a.hvpreset", "Zed", "0.1");
    addUserPreset ("B.hvpreset", "Ay", "0.2");
    writeFile (inFolder ("c.hvpreset"), juce::String::repeatedString ("<a>", 200000).toStdString());
    press (View::userButton);
    EXPECT_EQ (view().getNumRows(), 3);

    clickRow (1);
    EXPECT_EQ (name(), "Ay");
    EXPECT_EQ (mix(), 0.2f);
}

TEST_F (Browser, DeleteAsksAndThenRemovesTheFileThatWasClicked)
{
    const auto first = addUserPreset ("a.hvpreset", "Twin", "0.1"),
               second = addUserPreset ("b.hvpreset", "Twin", "0.2");
    press (View::userButton);

    press (View::deleteButton); // nothing is loaded, so nothing is armed
    press (View::commitButton);
    clickRow (0);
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

TEST_F (Browser, CopyAndPasteCarryAPresetThroughTheClipboard)
{
    clickRow (4);
    const auto copied = rig.values();
    press (View::copyButton);

    clickRow (0);
    press (View::pasteButton);
    EXPECT_EQ (rig.values(), copied);

    juce::SystemClipboard::copyTextToClipboard ("a shopping list");
    press (View::pasteButton);
    EXPECT_EQ (name(), "05 - Mojo Rising");
}

TEST_F (Browser, SaveWorksWithoutASystemDialog)
{
    press (View::userButton);
    press (View::saveButton);
    ASSERT_NE (otherWindow(), nullptr);

    press (View::closeButton);
    ASSERT_NE (findInside<View> (*editor), nullptr) << "the editor takes no clicks meanwhile";

    click (*findInside<juce::TextEditor> (*otherWindow()));
    input ("type mine.txt");
    input ("key Return");

    ASSERT_TRUE (eventually ([&] { return otherWindow() == nullptr; }));
    EXPECT_TRUE (exists (inFolder ("mine.hvpreset")));
    EXPECT_EQ (name(), "mine");
    EXPECT_EQ (picture().getPixelAt (280, 16 + 12), paletteDarkRed);

    press (View::saveButton);
    ASSERT_NE (otherWindow(), nullptr);
    editor.reset();
    EXPECT_EQ (otherWindow(), nullptr) << "the dialog closes with the editor";
}

TEST_F (Browser, AFileThatTheDialogDidNotWarnAboutIsNotOverwrittenUnasked)
{
    const std::string thirty (30, 'x');

    const struct
    {
        std::string typed, target;
        bool dialogWarns, asks;
    } cases[] = { { "a.hvpreset", "a.hvpreset", true, false },
                  { "b.hvpreset", "b.hvpreset", false, true },
                  { "~c.txt", "~c.hvpreset", true, true },
                  { thirty + "1.hvpreset", thirty + "1.hvpreset", true, false },
                  { thirty + "12.hvpreset", thirty + ".hvpreset", true, true } };

    for (const auto& [typed, target, dialogWarns, asks] : cases)
    {
        SCOPED_TRACE (typed);
        const auto file = addUserPreset (target, "Precious", "0");
        const auto isIntact = [&] { return readFile (file) == presetWithMix ("Precious", "0"); };
        const SaveDialog::Choice choice { juce::String (inFolder (typed)), dialogWarns };

        view().saveChosenFile (choice);
        press (View::cancelButton);
        press (View::commitButton);
        EXPECT_EQ (isIntact(), asks);

        view().saveChosenFile (choice);
        press (View::commitButton);
        EXPECT_FALSE (isIntact());
    }
}

TEST_F (Browser, AFailedSaveSaysSoAndKeepsTheName)
{
    const auto before = picture();
    view().saveChosenFile ({ juce::String (inHome ("no/such/folder")), true });

    EXPECT_EQ (name(), "DEFAULT");
    EXPECT_GT (pixelsChanged (before, panel), 200);

    press (View::copyButton);
    EXPECT_EQ (pixelsChanged (before, panel), 0);
}

TEST_F (Browser, ATypedNameCannotLeaveTheUserFolder)
{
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

    editor->addAndMakeVisible (typing);

    for (const auto& bad : { std::string ("../x"), std::string ("..\\x"), inHome ("x"), std::string() })
        typing.enter (bad);

    EXPECT_EQ (juce::File (inHome ("")).findChildFiles (juce::File::findFiles, true, "*.hvpreset").size(), 0);
    EXPECT_EQ (name(), "DEFAULT");

    typing.enter ("Night Drive");
    EXPECT_TRUE (exists (inFolder ("Night Drive.hvpreset")));
    EXPECT_EQ (name(), "Night Drive");
    EXPECT_EQ (typing.getParentComponent(), nullptr);
}
