/*
 * Builds the preset menu: commands first, then a section for each folder. The sections and their
 * sub-menus append to one shared `paths`, whose growing size supplies the item ids, so a chosen id
 * leads back to its file whatever sub-menu it was in.
 */
#include "editor/presets/preset_menu.h"

#include "editor/presets/preset_files.h"

namespace
{
constexpr std::array commands { "Copy to clipboard", "Paste from clipboard", "Save as..." };

void addIfPreset (juce::PopupMenu& menu, const juce::File& file, juce::StringArray& paths)
{
    if (file.hasFileExtension (presetFileExtension))
    {
        paths.add (file.getFullPathName());
        // The path is already added, so the first preset gets 3 + 1 = 4. Swapping the two lines
        // would give it the id of the last command.
        menu.addItem ((int) commands.size() + paths.size(), readPresetTitle (file));
    }
}

void addSection (juce::PopupMenu& menu, const char* header, const juce::File& folder, juce::StringArray& paths)
{
    menu.addSeparator();
    menu.addSectionHeader (header);

    for (const auto& entry : visibleEntriesOf (folder))
    {
        if (! entry.isDirectory())
        {
            addIfPreset (menu, entry, paths);
            continue;
        }

        // A sub-folder goes by its name without an extension, and is looked up again under that name.
        const auto title = entry.getFileNameWithoutExtension();

        // The "./" keeps a name that starts with "~" from being taken for a home folder.
        if (const auto subFolder = folder.getChildFile ("./" + title); subFolder.exists())
        {
            juce::PopupMenu subMenu;

            for (const auto& file : visibleEntriesOf (subFolder))
                addIfPreset (subMenu, file, paths);

            menu.addSubMenu (title, subMenu);
        }
    }
}
} // namespace

juce::PopupMenu makePresetMenu (const juce::File& userFolder, const juce::File& factoryFolder, juce::StringArray& paths)
{
    juce::PopupMenu menu;
    paths.clear();

    // The ids come out as 1, 2 and 3 because the menu is still empty here.
    for (const char* command : commands)
        menu.addItem (menu.getNumItems() + 1, command);

    addSection (menu, "USER PRESETS:", userFolder, paths);
    addSection (menu, "FACTORY PRESETS:", factoryFolder, paths);
    return menu;
}
