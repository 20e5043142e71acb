#include "editor/windowing.h"

#include <windows.h>

bool isWindowHidden (const juce::Component& component)
{
    const auto window = (HWND) component.getWindowHandle();
    return window != nullptr && (! IsWindowVisible (window) || IsIconic (GetAncestor (window, GA_ROOT)));
}

void deliverStrandedInput() {} // Windows has a queue for each thread
