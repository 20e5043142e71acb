#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What JUCE misses about a window that lives inside a host's. All are for the message thread.

/** Whether the component's window, or any around it, has been hidden or minimised. Some hosts do that in place of
    closing an editor, and leave it so for hours. */
bool isWindowHidden (const juce::Component&);

/** Follows `repaint` where there is no OpenGL. On Windows JUCE holds every repaint back for the display's next refresh,
    and on a display that reports none, as under Wine, the first frame would stay for ever. */
void ensureRepaint (const juce::Component&);

/** Call this regularly. JUCE handles X events only when their socket is readable, but whoever waits for a reply from
    the server empties it first, as the OpenGL thread and `isWindowHidden` do. A click would then wait in Xlib's queue
    until the mouse next moved. */
void deliverStrandedInput();
