#include "tests/support/virtual_display.h"

#include "tests/support/sandbox.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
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

int countBelow (Display* display, Window parent, int minWidth, int minHeight)
{
    Window unused, *children = nullptr;
    unsigned numChildren = 0;
    int count = 0;
    XQueryTree (display, parent, &unused, &unused, &children, &numChildren);

    for (unsigned i = 0; i < numChildren; ++i)
    {
        XWindowAttributes window {};
        XGetWindowAttributes (display, children[i], &window);
        count += window.map_state == IsViewable && window.width >= minWidth && window.height >= minHeight;
        count += countBelow (display, children[i], minWidth, minHeight);
    }

    XFree (children);
    return count;
}
} // namespace

VirtualDisplay::VirtualDisplay (OpenGL openGL)
{
    int ends[2];

    if (pipe (ends) != 0)
        throw std::runtime_error ("no pipe for Xvfb");

    const auto descriptor = std::to_string (ends[1]);
    server = fork();

    if (server == 0)
    {
        prctl (PR_SET_PDEATHSIG, SIGTERM);                  // so that a test that crashes leaves no server behind
        dup2 (open ("/dev/null", O_WRONLY), STDERR_FILENO); // it complains of every display number that is taken
        execlp ("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "1280x900x24", "-noreset",
                openGL == OpenGL::available ? "+extension" : "-extension", "GLX", nullptr);
        _exit (1);
    }

    // Once it is ready the server writes its number, and a line break.
    close (ends[1]);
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
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; }); // without a window manager JUCE raises BadAtom
}

VirtualDisplay::~VirtualDisplay()
{
    kill (server, SIGTERM);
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
    const auto pixel = (uint32_t) XGetPixel (image, 0, 0) & 0xffffff;
    XDestroyImage (image);
    return pixel;
}

int VirtualDisplay::countWindows (int minWidth, int minHeight) const
{
    const auto display = connect();
    return countBelow (display.get(), DefaultRootWindow (display.get()), minWidth, minHeight);
}

PrivatePath::PrivatePath() : original (std::getenv ("PATH"))
{
    std::filesystem::create_directories (inHome ("bin"));
    std::filesystem::create_symlink ("/usr/bin/which", inHome ("bin/which"));
    setenv ("PATH", inHome ("bin").c_str(), true);
}

PrivatePath::~PrivatePath()
{
    setenv ("PATH", original.c_str(), true);
}
