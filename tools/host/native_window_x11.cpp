/*
 * Provides a top-level X11 window on a display connection of its own. show() fixes the size and
 * maps the window, and handleEvents() drains the events that have arrived, acting only on the
 * window manager's request to close.
 */
#include "tools/host/native_window.h"

#include "tools/host/x_errors.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
class X11Window : public NativeWindow
{
public:
    // Takes over the connection, which is closed with the object.
    X11Window (Display* connection, const char* title)
        : display (connection, XCloseDisplay),
          window (XCreateSimpleWindow (connection, DefaultRootWindow (connection), 0, 0, 1, 1, 0, 0, 0)),
          closeRequest (XInternAtom (connection, "WM_DELETE_WINDOW", False))
    {
        XStoreName (connection, window, title);
        // Asks for a message when the user closes the window. Otherwise the window manager may
        // simply cut the connection.
        XSetWMProtocols (connection, window, &closeRequest, 1);
    }

    void* handle() const override { return (void*) window; }

    void show (int width, int height) override
    {
        XSizeHints fixedSize {}; // it is the editor's own corner that resizes
        // Equal minimum and maximum keep the user from resizing the frame. They are renewed before
        // the resize, so that the old limits do not stand in its way.
        fixedSize.flags = PMinSize | PMaxSize;
        fixedSize.min_width = fixedSize.max_width = width;
        fixedSize.min_height = fixedSize.max_height = height;

        XSetWMNormalHints (display.get(), window, &fixedSize);
        XResizeWindow (display.get(), window, (unsigned) width, (unsigned) height);
        XMapWindow (display.get(), window);
        // Makes sure the server has the window before its handle goes to the editor, which may use
        // another connection.
        XSync (display.get(), False);
    }

    bool handleEvents() override
    {
        // XNextEvent would block on an empty queue, so XPending is asked first; it also sends off
        // waiting requests.
        for (XEvent event; XPending (display.get()) > 0;)
        {
            XNextEvent (display.get(), &event);

            if (event.type == ClientMessage && (Atom) event.xclient.data.l[0] == closeRequest)
                return false;
        }

        return true;
    }

private:
    std::unique_ptr<Display, int (*) (Display*)> display; // the window goes with the connection
    Window window;
    Atom closeRequest;
};
} // namespace

std::unique_ptr<NativeWindow> NativeWindow::open (const char* title)
{
    auto* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return nullptr;

    forgiveMissingWindowManager();
    return std::make_unique<X11Window> (display, title);
}
