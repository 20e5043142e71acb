/*
 * Tries out OpenGL by making a GLX context on a display connection of its own and destroying it
 * again. The answer is yes only if a matching format exists, the context can be made and it
 * renders directly.
 */
#include "editor/opengl_support.h"

#include <GL/glx.h>

namespace
{
bool canCreateContext (Display* display)
{
    // What JUCE is going to ask for.
    constexpr int format[] { GLX_RENDER_TYPE,
                             GLX_RGBA_BIT,
                             GLX_DOUBLEBUFFER,
                             True,
                             GLX_RED_SIZE,
                             8,
                             GLX_GREEN_SIZE,
                             8,
                             GLX_BLUE_SIZE,
                             8,
                             GLX_ALPHA_SIZE,
                             8,
                             GLX_DEPTH_SIZE,
                             16,
                             None };

    int numConfigs = 0;
    // Gives an array that the caller must free with XFree, or null.
    auto* configs = glXChooseFBConfig (display, DefaultScreen (display), format, &numConfigs);

    if (configs == nullptr)
        return false;

    auto* context = numConfigs > 0 ? glXCreateNewContext (display, configs[0], GLX_RGBA_TYPE, nullptr, True) : nullptr;
    XFree (configs);

    if (context == nullptr)
        return false;

    const bool isDirect = glXIsDirect (display, context); // an indirect context has no shaders
    glXDestroyContext (display, context);
    return isDirect;
}
} // namespace

bool canRenderWithOpenGL()
{
    auto* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return false;

    // A refused context is an X error, and the default handler would end the host.
    const auto hostsHandler = XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
    const bool succeeded = canCreateContext (display);
    // Closing the connection first flushes out its pending errors, so they still reach the silent
    // handler. That handler serves the whole process, so the host's must go back afterwards.
    XCloseDisplay (display);
    XSetErrorHandler (hostsHandler);

    return succeeded;
}
