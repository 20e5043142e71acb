#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Asks where to save a preset, without blocking. Deleting it closes it, and then nothing is called back.

    It is the system's dialog where there is one, and otherwise a plain window. JUCE's own stand-in is modal, and a
    modal window makes the VST wrapper keep the editor alive after the host has taken its window away. */
class SaveDialog
{
public:
    struct Choice
    {
        juce::File file;           // empty if the user cancelled
        bool mayOverwrite = false; // the dialog has already warned, should this very file exist
    };

    /** May delete the dialog. */
    using Callback = std::function<void (const Choice&)>;

    SaveDialog (const juce::File& folder, Callback);

private:
    std::unique_ptr<juce::FileChooser> systemDialog;
    std::unique_ptr<juce::DocumentWindow> plainWindow;
};
