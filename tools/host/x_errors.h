#pragma once

/** Lets the one X error pass that JUCE raises on a display without a window manager. Any other still ends the
    process, as it would in a workstation that keeps Xlib's own handler. */
void forgiveMissingWindowManager();
