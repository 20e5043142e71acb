#pragma once

#include "processor/state/guarded_xml.h"
#include "processor/state/preset_document.h"

/** The files and folders directly inside a folder, hidden ones aside, in the file system's order. */
inline juce::Array<juce::File> visibleEntriesOf (const juce::File& folder)
{
    if (! folder.isDirectory())
        return {};

    return folder.findChildFiles (juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles, false);
}

/** Empty for a file that does not parse. */
inline juce::String readPresetTitle (const juce::File& file)
{
    return presetTitle (parseGuardedXml (file).get());
}

/** Not made with getChildFile, which would take a name that starts with "~" for somebody's home folder. */
inline juce::File presetFileIn (const juce::File& folder, const juce::String& name)
{
    return juce::File::addTrailingSeparator (folder.getFullPathName()) + name + presetFileExtension;
}
