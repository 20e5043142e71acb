#pragma once

#include "processor/state/preset_document.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Asks where to save a preset, without blocking. Deleting it closes it, and then nothing is called back.

    It never enters JUCE's modal state, which makes the VST wrapper keep the editor alive after the host has taken its
    window away. Nor does it warn of a file that exists: the name may yet be changed, so the browser has to ask. */
class SaveDialog
{
public:
    /** The file is empty if the user cancelled. May delete the dialog. */
    using Callback = std::function<void (const juce::File&)>;

    static std::unique_ptr<SaveDialog> open (const juce::Component& opener, const juce::File& folder, Callback);

    virtual ~SaveDialog() = default;

protected:
    static constexpr auto title = "Save preset as...";
    static juce::String pattern() { return juce::String ("*") + presetFileExtension; }
};
