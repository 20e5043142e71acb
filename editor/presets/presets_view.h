#pragma once

#include "editor/presets/save_dialog.h"
#include "processor/audio_processor.h"

#include <variant>

/** The preset browser, which lies over the whole editor: two tabs, a list of titles, and a row of commands that gives
    way to a question when one needs an answer. Its buttons are transparent and only take the clicks; what the user
    sees of them is painted here. */
class CPresetsView : public juce::Component,
                     public juce::ListBoxModel,
                     public juce::Button::Listener,
                     public juce::TextEditor::Listener
{
public:
    /** The buttons' component IDs. */
    enum ButtonId
    {
        userButton,
        factoryButton,
        copyButton,
        pasteButton,
        saveButton,
        deleteButton,
        closeButton,
        cancelButton,
        commitButton,
        ignoreButton, // has no bounds, so nobody can reach it
        numButtons
    };

    explicit CPresetsView (TarrowerAudioProcessor*);

    void paint (juce::Graphics&) override;
    void resized() override;

    int getNumRows() override { return presetNames.size(); }
    void paintListBoxItem (int rowNumber, juce::Graphics&, int width, int height, bool rowIsSelected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;

    void buttonClicked (juce::Button*) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override { saveTypedName(); }

    void refreshPresetList();

    /** Saves into the user folder and closes the browser. Anything but a plain file name is refused. */
    void savePresetAs (const juce::String& name);

    /** Saves under the name that the save dialog came back with, cut to length and given the extension. Asks first if
        that file exists. */
    void saveChosenFile (const juce::File&);

protected:
    // A save by typed name, for a subclass that offers one. Tarrow uses the dialog.
    std::unique_ptr<juce::TextEditor> nameEditor;
    bool savePending = false;

private:
    enum class ListMode
    {
        user,
        factory
    };

    struct UserPreset
    {
        juce::File file; // empty for a row that has none
        juce::String title;
    };

    struct Replacement
    {
        juce::File file;
        unsigned numSoundsLoaded; // the processor's count: the question is about the sound that was loaded then
    };

    const UserPreset* deletePending() const { return std::get_if<UserPreset> (&question); }
    const Replacement* replacePending() const;

    void showList (ListMode);
    void listUserPresets();
    void openSaveDialog();
    void saveTo (const juce::File&);
    void saveTypedName();
    int rowOfCurrentPreset() const;
    void armDeletion (int row);
    void commit();
    void cancel();
    void close();

    void paintTabs (juce::Graphics&);
    void paintCommands (juce::Graphics&);
    void paintPanel (juce::Graphics&, const juce::String& prompt, const juce::String& subject);
    void paintAnswers (juce::Graphics&, const juce::String& commitText);
    void paintCell (juce::Graphics&, ButtonId, const juce::String& text);
    void paintSeparatorAfter (juce::Graphics&, ButtonId);
    juce::Rectangle<float> boundsOf (ButtonId id) const { return buttons[id].getBounds().toFloat(); }
    float lineThickness() const { return 0.1f * layoutScale; }

    TarrowerAudioProcessor* const processor;
    float layoutScale = 0;

    ListMode listMode = ListMode::factory;
    juce::StringArray presetNames;
    juce::Array<juce::File> presetFiles; // row for row with presetNames, in the user list
    UserPreset picked;                   // the one last clicked or saved: titles need not be unique
    int selectedRow = 0;                 // the one that a deletion was armed on, for the factory list's panel

    // None, a deletion or a replacement. It holds its own file, so nothing can aim it at another meanwhile.
    std::variant<std::monostate, UserPreset, Replacement> question;

    bool saveFailed = false; // shown until the next click
    juce::String clipboardText;

    juce::ListBox listBox;
    std::array<juce::TextButton, numButtons> buttons;
    std::unique_ptr<SaveDialog> saveDialog;
};
