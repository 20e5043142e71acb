#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Three commands, then the presets of two folders, with their sub-folders as sub-menus.
    Item ids count up from 1, so `paths[k]` is the file of item k + 4. */
juce::PopupMenu makePresetMenu (const juce::File& userFolder, const juce::File& factoryFolder,
                                juce::StringArray& paths);
