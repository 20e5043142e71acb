#include "tools/host/x_errors.h"

#include <X11/Xlib.h>

namespace
{
XErrorHandler xlibsHandler = nullptr;

/** JUCE uses a window manager's atoms without making them, so where there is none it passes None for an atom. */
int handleError (Display* display, XErrorEvent* error)
{
    return error->error_code == BadAtom && error->resourceid == None ? 0 : xlibsHandler (display, error);
}
} // namespace

void forgiveMissingWindowManager()
{
    if (const auto previous = XSetErrorHandler (handleError); previous != handleError)
        xlibsHandler = previous;
}
