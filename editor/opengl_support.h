#pragma once

/** Whether a context fit for drawing components can be had. JUCE takes that for granted, and crashes or shows a blank
    window when it is wrong: over a remote desktop, say, or without a driver. */
bool canRenderWithOpenGL();
