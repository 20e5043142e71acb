/*
 * Tries out OpenGL by making a WGL context on a hidden one-pixel window and looking for a function
 * newer than version 1.1. Window, device and context are gone again before the answer is returned.
 */
#include "editor/opengl_support.h"

#include <windows.h>

namespace
{
bool canCreateContext (HDC device)
{
    PIXELFORMATDESCRIPTOR format {};
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.cColorBits = 24;

    // A window's pixel format can be set only once, hence the throwaway window.
    if (! SetPixelFormat (device, ChoosePixelFormat (device, &format), &format))
        return false;

    const auto context = wglCreateContext (device);

    if (context == nullptr)
        return false;

    const auto hostsDevice = wglGetCurrentDC();
    const auto hostsContext = wglGetCurrentContext();

    // Without a driver Windows still makes a context, but one of OpenGL 1.1.
    const bool isModern = wglMakeCurrent (device, context) && wglGetProcAddress ("glGenFramebuffers") != nullptr;

    // Gives this thread back the context it had, or none, before ours is deleted.
    wglMakeCurrent (hostsDevice, hostsContext);
    wglDeleteContext (context);
    return isModern;
}
} // namespace

bool canRenderWithOpenGL()
{
    const auto window = CreateWindowA ("STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);

    if (window == nullptr)
        return false;

    const auto device = GetDC (window);
    const bool succeeded = canCreateContext (device);
    ReleaseDC (window, device);
    DestroyWindow (window);

    return succeeded;
}
