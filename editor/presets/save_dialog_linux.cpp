// The desktop's dialog, zenity or kdialog, where there is one. Otherwise a plain window: JUCE's own stand-in is modal.

#include "editor/presets/save_dialog.h"

#include "editor/palette.h"
#include "processor/state/characters.h"

#include <filesystem>

namespace
{
constexpr int saveFlags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles;

/** The clipboard may hold any bytes, and a text editor takes them for UTF-8. */
struct WellFormedInput : juce::TextEditor::InputFilter
{
    juce::String filterNewText (juce::TextEditor&, const juce::String& text) override
    {
        return stringOf (charactersOf (text));
    }
};

/** Reports through the message queue, so that the owner never deletes it from inside one of its own handlers. */
class PlainWindow : public SaveDialog,
                    public juce::DocumentWindow,
                    private juce::FileBrowserListener,
                    private juce::AsyncUpdater
{
public:
    PlainWindow (const juce::File& folder, Callback callback)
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
    void handleAsyncUpdate() override { std::exchange (onChoice, nullptr) (juce::File (chosen)); }

    void fileDoubleClicked (const juce::File&) override { accept(); } // which is also what Return does
    void selectionChanged() override {}
    void fileClicked (const juce::File&, const juce::MouseEvent&) override {}
    void browserRootChanged (const juce::File&) override {}

    juce::WildcardFileFilter filter { pattern(), "*", {} };
    juce::Component content;
    juce::FileBrowserComponent browser;
    juce::TextButton saveButton { "Save" }, cancelButton { "Cancel" };

    Callback onChoice;
    juce::File chosen;
};

class SystemDialog : public SaveDialog
{
public:
    SystemDialog (const juce::File& folder, Callback callback) : chooser (title, folder, pattern())
    {
        // JUCE changes the whole process's directory to tell the dialog where to start.
        std::error_code ignored;
        const auto hostsDirectory = std::filesystem::current_path (ignored);

        chooser.launchAsync (saveFlags, [callback] (const juce::FileChooser& done) { callback (done.getResult()); });

        std::filesystem::current_path (hostsDirectory, ignored);
    }

private:
    juce::FileChooser chooser;
};
} // namespace

std::unique_ptr<SaveDialog> SaveDialog::open (const juce::Component&, const juce::File& folder, Callback callback)
{
    if (juce::FileChooser::isPlatformDialogAvailable())
        return std::make_unique<SystemDialog> (folder, std::move (callback));

    return std::make_unique<PlainWindow> (folder, std::move (callback));
}
