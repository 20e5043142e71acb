/*
 * Holds plugin editors in child windows of a frame, and pumps messages until an expectation is met
 * or two minutes have passed. Clicks are real input: the system queues them, the pump dispatches
 * them, and a shared count of button releases tells a click when it may return. The waiting
 * therefore belongs on the thread that owns the windows.
 */
#include "tests/windows/workstation.h"

#include <cstdio>

namespace
{
constexpr int rowHeight = 270;
int numClicksDispatched = 0;
} // namespace

void require (bool condition, const std::string& expectation)
{
    if (condition)
        return;

    std::printf ("Expected: %s\n", expectation.c_str());
    // TerminateProcess flushes no buffers and runs no destructors, so the message has to be
    // written out first.
    std::fflush (stdout);
    TerminateProcess (GetCurrentProcess(), 1);
}

void await (const std::function<bool()>& condition, const std::string& expectation)
{
    // The condition is tested before each message is taken, so one that already holds leaves the
    // queue untouched.
    for (const auto started = GetTickCount(); ! condition();)
    {
        // Unsigned subtraction stays right when the tick count wraps round to 0.
        require (GetTickCount() - started < 120'000, expectation);

        // Input goes first, since on a slow machine the editor's timers can keep the queue full.
        if (MSG message; PeekMessageW (&message, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT)
                         || PeekMessageW (&message, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage (&message);
            DispatchMessageW (&message);
            // Counted after the dispatch, so the editor's handler has returned by the time click
            // sees the change.
            numClicksDispatched += message.message == WM_LBUTTONUP;
        }
        else
        {
            Sleep (1);
        }
    }
}

Insert::Insert (const std::string& library, const NativeWindow& frame, int row)
    : plugin (library), pane (CreateWindowW (L"STATIC", L"", WS_CHILD | WS_CLIPCHILDREN, 0, row * rowHeight, 0, 0,
                                             (HWND) frame.handle(), nullptr, nullptr, nullptr))
{
    openEditor();
}

Insert::~Insert()
{
    closeEditor();
    DestroyWindow (pane);
}

void Insert::show (int width, int height)
{
    SetWindowPos (pane, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW);
}

bool Insert::takesKeys()
{
    // A disabled window can't take the focus, so the check below then fails.
    SetFocus (GetWindow (pane, GW_CHILD));
    return IsChild (pane, GetFocus());
}

void Insert::click (POINT place)
{
    ClientToScreen (pane, &place);
    SetCursorPos (place.x, place.y);

    const int before = numClicksDispatched;
    mouse_event (MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event (MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    await ([&] { return numClicksDispatched > before; }, "the click reaches the editor");
}
