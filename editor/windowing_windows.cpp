/*
 * Answers the same questions with Win32 calls.
 */
#include "editor/windowing.h"

#include <windows.h>

bool isWindowHidden (const juce::Component& component)
{
    const auto window = (HWND) component.getWindowHandle();
    // Visibility already takes in the parents, but IsIconic looks at one window alone, so the
    // outermost is asked.
    return window != nullptr && (! IsWindowVisible (window) || IsIconic (GetAncestor (window, GA_ROOT)));
}

void ensureRepaint (const juce::Component& component)
{
    if (const auto window = (HWND) component.getWindowHandle())
        InvalidateRect (window, nullptr, FALSE);
}

void deliverStrandedInput() {} // Windows has a queue for each thread
