// Answers for X11 through JUCE's own display connection; the macro must precede the first JUCE
// header for Xlib's names to be declared.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "editor/windowing.h"

#include <juce_events/native/juce_linux_EventLoopInternal.h>

bool isWindowHidden (const juce::Component& component)
{
    const auto window = (Window) component.getWindowHandle();

    if (window == None)
        return false;

    XWindowAttributes attributes {};
    XGetWindowAttributes (juce::XWindowSystem::getInstance()->getDisplay(), window, &attributes);
    // A mapped window inside an unmapped one is not viewable either, so this covers the host's
    // windows too.
    return attributes.map_state != IsViewable;
}

void ensureRepaint (const juce::Component&) {} // here JUCE goes by a timer

void deliverStrandedInput()
{
    if (auto* display = juce::XWindowSystem::getInstance()->getDisplay())
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (ConnectionNumber (display));
}
