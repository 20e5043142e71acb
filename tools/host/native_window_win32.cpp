/*
 * Provides a top-level Win32 window that its user cannot resize, with messages handled only while
 * the caller is in handleEvents(). A request to close becomes a quit message, on which
 * handleEvents() returns false; the window itself lasts until its object is destroyed.
 */
#include "tools/host/native_window.h"

#include <windows.h>

namespace
{
// There is no sizing border, and WS_CLIPCHILDREN keeps the frame from painting over the editor
// inside it.
constexpr DWORD style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

LRESULT CALLBACK handleMessage (HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_CLOSE)
        return DefWindowProcA (window, message, wParam, lParam);

    PostQuitMessage (0); // the editor has to close before the window does
    return 0;
}

class Win32Window : public NativeWindow
{
public:
    explicit Win32Window (HWND created) : window (created) {}
    ~Win32Window() override { DestroyWindow (window); }

    void* handle() const override { return window; }

    void show (int width, int height) override
    {
        RECT frame { 0, 0, width, height };
        // Turns the inside size into the outer one. Left and top become negative, hence the
        // subtractions below.
        AdjustWindowRect (&frame, style, FALSE);
        SetWindowPos (window, HWND_TOP, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                      SWP_NOMOVE | SWP_SHOWWINDOW);
    }

    bool handleEvents() override
    {
        // On a slow machine the editor's timers can keep the queue full, and the caller needs its turn too.
        const auto started = GetTickCount();

        // The null window takes in messages for all of this thread's windows, the editor's
        // included. The unsigned difference stays right when the tick count wraps round.
        for (MSG message; GetTickCount() - started < 50 && PeekMessageA (&message, nullptr, 0, 0, PM_REMOVE);)
        {
            if (message.message == WM_QUIT)
                return false;

            TranslateMessage (&message);
            DispatchMessageA (&message);
        }

        return true;
    }

private:
    HWND window;
};
} // namespace

std::unique_ptr<NativeWindow> NativeWindow::open (const char* title)
{
    WNDCLASSA type {};
    type.lpfnWndProc = handleMessage;
    type.lpszClassName = "TarrowHost";
    // On a second call this fails because the class exists already, and the window is created from
    // that one.
    RegisterClassA (&type);

    // Without WS_VISIBLE the window stays hidden until show() gives it a real size.
    const auto window =
        CreateWindowA (type.lpszClassName, title, style, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    return window != nullptr ? std::make_unique<Win32Window> (window) : nullptr;
}
