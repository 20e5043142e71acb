/*
 * Carries out what the user does in the browser: switching lists, loading, copying, pasting,
 * saving and deleting. Deleting, and saving over an existing file, happen in two steps: the first
 * click or the dialog stores a question, and commit acts on it or cancel drops it. Saves by
 * dialog, by typed name and by confirmed replacement all end in saveTo, which sets saveFailed and
 * refreshes the list.
 */
#include "editor/presets/preset_files.h"
#include "editor/presets/presets_view.h"
#include "resources/factory_presets.h"

namespace
{
/** A name that would make the whole file name longer than 40 characters is cut to 30. */
juce::String cutToLength (const juce::String& name)
{
    // 31 characters stay as they are, while 32 become 30.
    return name.length() > 31 ? name.substring (0, 30) : name;
}

bool isPlainFileName (const juce::String& name)
{
    // Separators and colons could lead out of the folder, and a leading dot would hide the file
    // from the list on Unix systems.
    return name.isNotEmpty() && ! name.startsWithChar ('.') && ! name.containsAnyOf ("/\\:");
}
} // namespace

void CPresetsView::buttonClicked (juce::Button* button)
{
    saveFailed = false;
    // Painting happens later, once the switch has run, so it shows the new state.
    repaint();

    switch (button->getComponentID().getIntValue())
    {
        case userButton: return showList (ListMode::user);
        case factoryButton: return showList (ListMode::factory);
        case saveButton: return openSaveDialog();
        // Only asks the question; the file goes when commit is clicked.
        case deleteButton: return armDeletion (rowOfCurrentPreset());
        case closeButton: return close();
        case cancelButton: return cancel();
        case commitButton: return commit();
        case ignoreButton: processor->ignoreToggleState = buttons[ignoreButton].getToggleState(); return;

        case copyButton:
            processor->getPresetText (clipboardText);
            return juce::SystemClipboard::copyTextToClipboard (clipboardText);

        case pasteButton:
            clipboardText = juce::SystemClipboard::getTextFromClipboard();
            processor->applyPresetText (clipboardText);
            return processor->updateHostDisplay();
    }
}

void CPresetsView::listBoxItemClicked (int row, const juce::MouseEvent& event)
{
    // Any movement makes it a drag, which loads nothing.
    if (event.getDistanceFromDragStart() > 0)
        return;

    saveFailed = false;

    // With a deletion pending, a click on another row moves the question there as well as loading
    // the preset.
    if (deletePending() != nullptr)
        armDeletion (row);

    if (listMode == ListMode::user)
    {
        // The file is kept along with the title, so that a later deletion can tell twins apart.
        // The "No User Presets" row has no file, and the array then gives an empty one.
        picked = { presetFiles[row], presetNames[row] };
        processor->openPresetFile (picked.file);
    }
    else
    {
        // Factory rows are added in index order, so the row is the preset's index.
        processor->loadFactoryPreset (row);
    }

    repaint();
}

void CPresetsView::showList (ListMode mode)
{
    listMode = mode;
    // The click has already flipped the tab's own state, so both are set outright: clicking the
    // active tab leaves it on. A notification here would call buttonClicked again.
    buttons[userButton].setToggleState (mode == ListMode::user, juce::dontSendNotification);
    buttons[factoryButton].setToggleState (mode == ListMode::factory, juce::dontSendNotification);
    refreshPresetList();
}

void CPresetsView::refreshPresetList()
{
    presetNames.clear();

    if (listMode == ListMode::user)
        listUserPresets();
    else
        for (int index = 0; index < numFactoryPresets; ++index)
            presetNames.add (processor->getFactoryPresetName (index));

    // Has to follow the rebuild, because the list box asks getNumRows for the new count.
    listBox.updateContent();
    repaint();
}

void CPresetsView::listUserPresets()
{
    auto entries = visibleEntriesOf (processor->userPresetFolder);

    // The files share a folder, so this sorts by file name, ignoring case. The titles on show can
    // therefore appear out of order.
    std::sort (entries.begin(), entries.end(),
               [] (const juce::File& a, const juce::File& b)
               { return a.getFullPathName().compareIgnoreCase (b.getFullPathName()) < 0; });

    presetFiles.clear();

    if (entries.isEmpty())
        presetNames.add ("No User Presets");

    for (const auto& entry : entries)
    {
        if (entry.hasFileExtension (presetFileExtension))
        {
            // Both arrays grow together, or a click would open another row's file.
            presetNames.add (readPresetTitle (entry));
            presetFiles.add (entry);
        }
    }
}

void CPresetsView::openSaveDialog()
{
    // Drops a question that is still open, so it cannot be answered after the dialog.
    cancel();
    setEnabled (false); // the browser covers the editor, so nothing takes clicks until the dialog is answered

    saveDialog = SaveDialog::open (*this, processor->userPresetFolder,
                                   [this] (const juce::File& chosen)
                                   {
                                       setEnabled (true);
                                       saveChosenFile (chosen);
                                       // Comes last, so that nothing here runs once the dialog and
                                       // what it owns are gone.
                                       saveDialog.reset();
                                   });
}

void CPresetsView::saveChosenFile (const juce::File& chosen)
{
    // An empty File means that nothing was chosen.
    if (chosen == juce::File())
        return;

    // The name is cut before the check below, since the shortened name is the one that could
    // overwrite a file. A typed "take.txt" becomes "take" with the preset extension.
    const auto file = presetFileIn (chosen.getParentDirectory(), cutToLength (chosen.getFileNameWithoutExtension()));

    if (file.existsAsFile())
        question = Replacement { file, processor->numSoundsLoaded };
    else
        saveTo (file);

    repaint();
}

void CPresetsView::saveTo (const juce::File& file)
{
    saveFailed = ! processor->savePresetToFile (file);

    if (saveFailed)
        return;

    // Reached only after a successful save. Picking the new file lets DELETE find it even if
    // another preset has the same title.
    picked = { file, processor->getPresetName() };
    refreshPresetList();
    processor->updateHostDisplay();
}

void CPresetsView::saveTypedName()
{
    if (nameEditor != nullptr)
        savePresetAs (nameEditor->getText());
}

void CPresetsView::savePresetAs (const juce::String& name)
{
    // Unlike the dialog's route, this one does not ask before it replaces a file.
    if (isPlainFileName (name))
        saveTo (presetFileIn (processor->userPresetFolder, name));
    else
        saveFailed = true;

    // Covers a refused name as well as a failed write. The browser stays open to show the error.
    if (saveFailed)
        return repaint();

    savePending = false;
    close();
}

/** Only a row that carries the current title can be deleted: the one that was picked, even if that has gone and left a
    twin, or else the only one. Gives -1 if that leaves none. */
int CPresetsView::rowOfCurrentPreset() const
{
    // Without files the only row is the placeholder, which must not match a preset of that title.
    if (listMode != ListMode::user || presetFiles.isEmpty())
        return -1;

    const auto title = processor->getPresetName();

    // Gives -1 if the picked file has left the list, and does not go on to search by title.
    if (picked.file != juce::File() && picked.title == title)
        return presetFiles.indexOf (picked.file);

    // With two rows called "Pad" and neither picked, the count is 2 and the answer -1.
    return std::count (presetNames.begin(), presetNames.end(), title) == 1 ? presetNames.indexOf (title) : -1;
}

void CPresetsView::armDeletion (int row)
{
    // No row qualifies, so the question stays as it was.
    if (row < 0)
        return;

    selectedRow = row;
    // A factory row gets an empty file, as there is nothing on disk to delete.
    question = UserPreset { listMode == ListMode::user ? presetFiles[row] : juce::File(), presetNames[row] };
}

/** Loading another sound withdraws the question, whether a click, a paste or the host does it. */
const CPresetsView::Replacement* CPresetsView::replacePending() const
{
    const auto* replacement = std::get_if<Replacement> (&question);
    // Asked at a count of 7, the question is void once the count is 8: the panel disappears and
    // commit saves nothing.
    return replacement != nullptr && replacement->numSoundsLoaded == processor->numSoundsLoaded ? replacement : nullptr;
}

void CPresetsView::commit()
{
    if (const auto* deletion = deletePending())
    {
        if (listMode == ListMode::user)
            deletion->file.deleteFile();

        // Reads the folder again, so a file that could not be deleted stays in the list.
        refreshPresetList();
    }
    else if (const auto* replacement = replacePending())
    {
        saveTo (replacement->file);
    }
    else if (savePending)
    {
        saveTypedName();
    }

    // Cleared last, because `deletion` and `replacement` point into it, and saveTo works on a
    // reference to the file inside.
    question = {};
}

void CPresetsView::cancel()
{
    question = {};

    // The exchange clears the flag and tells whether it was set. The text editor only leaves the
    // view; nameEditor still owns it.
    if (std::exchange (savePending, false) && nameEditor != nullptr)
        removeChildComponent (nameEditor.get());
}

/** The editor still owns the browser, and deletes it later. */
void CPresetsView::close()
{
    if (auto* parent = getParentComponent())
        parent->removeChildComponent (this);
}
