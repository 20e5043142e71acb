#include "editor/presets/save_dialog.h"

#include "editor/palette.h"
#include "processor/state/characters.h"
#include "processor/state/preset_document.h"

#include <filesystem>

namespace
{
constexpr auto title = "Save preset as...";
constexpr int saveFlags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles;

#if JUCE_LINUX
constexpr bool dialogWarns = false; // JUCE trims the name after the dialog has looked, so the browser has to ask
#else
constexpr bool dialogWarns = true;
#endif

juce::String pattern()
{
    return juce::String ("*") + presetFileExtension;
}

/** The clipboard may hold any bytes, and a text editor takes them for UTF-8. */
struct WellFormedInput : juce::TextEditor::InputFilter
{
    juce::String filterNewText (juce::TextEditor&, const juce::String& text) override
    {
        return stringOf (charactersOf (text));
    }
};

/** Reports through the message queue, so that the owner never deletes it from inside one of its own handlers. */
class PlainWindow : public juce::DocumentWindow, private juce::FileBrowserListener, private juce::AsyncUpdater
{
public:
    PlainWindow (const juce::File& folder, SaveDialog::Callback callback)
        : DocumentWindow (title, paletteGrey, closeButton), browser (saveFlags, folder, &filter, nullptr),
          onChoice (std::move (callback))
    {
        content.setSize (520, 400);
        browser.setBounds (0, 4, 520, 352);
        saveButton.setBounds (340, 364, 80, 26);
        cancelButton.setBounds (430, 364, 80, 26);

        for (auto* child : std::initializer_list<juce::Component*> { &browser, &saveButton, &cancelButton })
            content.addAndMakeVisible (child);

        // Editing the path would be modal. A path can still be typed in the box for the name.
        browserPart<juce::ComboBox>().setEditableText (false);

        auto& nameBox = browserPart<juce::TextEditor>();
        nameBox.setInputFilter (new WellFormedInput, true);

        browser.addListener (this);
        saveButton.onClick = [this] { accept(); };
        cancelButton.onClick = [this] { closeButtonPressed(); };
        cancelButton.addShortcut (juce::KeyPress (juce::KeyPress::escapeKey));

        setContentNonOwned (&content, true);
        centreWithSize (getWidth(), getHeight());
        setAlwaysOnTop (true);
        setVisible (true);

        if (nameBox.isShowing())
            nameBox.grabKeyboardFocus();
    }

    ~PlainWindow() override { clearContentComponent(); }

private:
    /** The browser has one box for the path and one for the name, and hands out neither. */
    template <typename Type>
    Type& browserPart()
    {
        const auto& parts = browser.getChildren();
        const auto isWanted = [] (juce::Component* part) { return dynamic_cast<Type*> (part) != nullptr; };
        return static_cast<Type&> (**std::find_if (parts.begin(), parts.end(), isWanted));
    }

    void accept()
    {
        if (browser.currentFileIsValid())
        {
            chosen = browser.getSelectedFile (0);
            triggerAsyncUpdate();
        }
    }

    void closeButtonPressed() override { triggerAsyncUpdate(); }
    void handleAsyncUpdate() override { std::exchange (onChoice, nullptr) ({ chosen, false }); }

    void fileDoubleClicked (const juce::File&) override { accept(); } // which is also what Return does
    void selectionChanged() override {}
    void fileClicked (const juce::File&, const juce::MouseEvent&) override {}
    void browserRootChanged (const juce::File&) override {}

    juce::WildcardFileFilter filter { pattern(), "*", {} };
    juce::Component content;
    juce::FileBrowserComponent browser;
    juce::TextButton saveButton { "Save" }, cancelButton { "Cancel" };

    SaveDialog::Callback onChoice;
    juce::File chosen;
};
} // namespace

SaveDialog::SaveDialog (const juce::File& folder, Callback callback)
{
    if (! juce::FileChooser::isPlatformDialogAvailable())
    {
        plainWindow = std::make_unique<PlainWindow> (folder, std::move (callback));
        return;
    }

    // On Linux JUCE changes the whole process's directory to tell the dialog where to start.
    std::error_code ignored;
    const auto hostsDirectory = std::filesystem::current_path (ignored);

    systemDialog = std::make_unique<juce::FileChooser> (title, folder, pattern());
    systemDialog->launchAsync (saveFlags | (dialogWarns ? juce::FileBrowserComponent::warnAboutOverwriting : 0),
                               [callback] (const juce::FileChooser& chooser) {
                                   callback ({ chooser.getResult(), dialogWarns });
                               });

    std::filesystem::current_path (hostsDirectory, ignored);
}
