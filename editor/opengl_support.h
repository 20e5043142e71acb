#pragma once

/** Whether a context fit for drawing components can be had. JUCE takes that for granted, and crashes or shows a blank
    window when it is wrong: over a remote desktop, say, or without a driver. */
bool canRenderWithOpenGL();

/** Call this regularly on the message thread while OpenGL draws. JUCE handles X events only when their socket is
    readable, but the OpenGL thread shares that socket and sometimes empties it first. A click would then wait in
    Xlib's queue until the mouse next moved. */
void deliverStrandedInput();
