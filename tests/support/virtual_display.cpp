/*
 * Runs an Xvfb process for a test, and inspects and drives the windows on it. The constructor
 * learns the display number through a pipe and puts it in DISPLAY, which is how the later
 * connections and child programs find the server. Each query opens a connection of its own and
 * closes it on return, which also ends any grab it holds. PrivatePath is separate: it swaps PATH
 * for a folder in the test's home.
 */
#include "tests/support/virtual_display.h"

#include "tests/support/sandbox.h"
#include "tools/host/x_errors.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using Connection = std::unique_ptr<Display, int (*) (Display*)>;

Connection connect()
{
    return { XOpenDisplay (nullptr), XCloseDisplay };
}

void listBelow (Display* display, Window parent, std::vector<VirtualDisplay::Window>& windows)
{
    Window unused, *children = nullptr;
    unsigned numChildren = 0;
    XQueryTree (display, parent, &unused, &unused, &children, &numChildren);

    for (unsigned i = 0; i < numChildren; ++i)
    {
        // Zeroed, so that a window whose attributes can't be read counts as unmapped and is left
        // out.
        XWindowAttributes window {};
        XGetWindowAttributes (display, children[i], &window);

        if (window.map_state == IsViewable)
            windows.push_back ({ children[i], parent, window.width, window.height });

        // The parent was added before this call, which gives the order of outer before inner.
        listBelow (display, children[i], windows);
    }

    XFree (children);
}
} // namespace

VirtualDisplay::VirtualDisplay (OpenGL openGL)
{
    int ends[2];

    if (pipe (ends) != 0)
        throw std::runtime_error ("no pipe for Xvfb");

    // The child inherits the write end under the same number, so the number can be passed as an
    // argument.
    const auto descriptor = std::to_string (ends[1]);
    server = fork();

    if (server == 0)
    {
        prctl (PR_SET_PDEATHSIG, SIGTERM);                  // so that a test that crashes leaves no server behind
        dup2 (open ("/dev/null", O_WRONLY), STDERR_FILENO); // it complains of every display number that is taken
        execlp ("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "1280x900x24", "-noreset",
                openGL == OpenGL::available ? "+extension" : "-extension", "GLX", nullptr);
        // Reached only if Xvfb could not be run. _exit skips the exit handlers that the child has
        // copied from the test process.
        _exit (1);
    }

    // Once it is ready the server writes its number, and a line break.
    close (ends[1]);
    // The parent has closed its own write end, so a server that dies gives end of file instead of
    // a read that blocks for ever. The name then stays ":", while display 7 gives ":7".
    std::string name = ":";

    for (char c; read (ends[0], &c, 1) == 1 && c != '\n';)
        name += c;

    close (ends[0]);

    if (name == ":")
        throw std::runtime_error ("Xvfb did not start");

    setenv ("DISPLAY", name.c_str(), true);

    // Mesa leaks a little each time that it is unloaded, which would hide leaks of our own. So it stays.
    if (openGL == OpenGL::available)
        for (const char* library : { "libGL.so.1", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so" })
            dlopen (library, RTLD_LAZY | RTLD_NODELETE);

    XInitThreads();
    forgiveMissingWindowManager();
}

VirtualDisplay::~VirtualDisplay()
{
    kill (server, SIGTERM);
    // Reaps the child, so that the server is gone when the destructor returns.
    waitpid (server, nullptr, 0);
}

void VirtualDisplay::input (const std::string& commands) const
{
    const auto result = runCommand ("/usr/bin/xdotool " + commands);
    EXPECT_EQ (result.status, 0) << result.output;
}

uint32_t VirtualDisplay::pixelAt (int x, int y) const
{
    const auto display = connect();
    auto* image = XGetImage (display.get(), DefaultRootWindow (display.get()), x, y, 1, 1, AllPlanes, ZPixmap);
    // The mask keeps the low 24 bits, the colour, and drops whatever is above them.
    const auto pixel = (uint32_t) XGetPixel (image, 0, 0) & 0xffffff;
    XDestroyImage (image);
    return pixel;
}

std::vector<VirtualDisplay::Window> VirtualDisplay::windows() const
{
    const auto display = connect();
    XGrabServer (display.get()); // so that none goes while it is looked at

    std::vector<Window> shown;
    listBelow (display.get(), DefaultRootWindow (display.get()), shown);
    return shown;
}

int VirtualDisplay::countWindows (int minWidth, int minHeight) const
{
    const auto shown = windows();
    return (int) std::count_if (shown.begin(), shown.end(),
                                [=] (auto& window) { return window.width >= minWidth && window.height >= minHeight; });
}

void VirtualDisplay::askWindowsToClose() const
{
    const auto display = connect();
    XGrabServer (display.get());

    XEvent request {};
    request.xclient.type = ClientMessage;
    // One event serves for every window; only its window field changes in the loop.
    request.xclient.message_type = XInternAtom (display.get(), "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = (long) XInternAtom (display.get(), "WM_DELETE_WINDOW", False);

    std::vector<Window> shown;
    listBelow (display.get(), DefaultRootWindow (display.get()), shown);

    for (const auto& window : shown)
    {
        request.xclient.window = window.id;

        // Only children of the root are asked, as the windows inside them are not closed on their
        // own. With an empty event mask the message goes to the client that created the window.
        if (window.parent == DefaultRootWindow (display.get()))
            XSendEvent (display.get(), window.id, False, NoEventMask, &request);
    }
}

PrivatePath::PrivatePath() : original (std::getenv ("PATH"))
{
    // PATH will hold this folder alone, so `which` is linked into it to stay available. The link
    // must not exist yet, or this throws, so a test can make only one of these in its home.
    std::filesystem::create_directories (inHome ("bin"));
    std::filesystem::create_symlink ("/usr/bin/which", inHome ("bin/which"));
    setenv ("PATH", inHome ("bin").c_str(), true);
}

PrivatePath::~PrivatePath()
{
    setenv ("PATH", original.c_str(), true);
}
