// Puts the DLL's save dialog through one trial, from inside the host, where its windows, threads and messages show.
//
//     save_dialog_trials LIBRARY save
//     save_dialog_trials LIBRARY close UNDER HOW
//
// UNDER is nothing-yet, dialog, bad-path, plain-question, task-question or deaf-box.
// HOW is editor-first, frame-first or on-deactivation.

#include "tests/windows/workstation.h"
#include "tools/files.h"

#include <algorithm>
#include <atomic>
#include <commctrl.h>
#include <filesystem>
#include <set>
#include <tlhelp32.h>
#include <utility>

namespace fs = std::filesystem;

namespace
{
// Points are in the client area of an insert's pane; Insert::click turns them into screen
// positions.
constexpr POINT atPresetName { 409, 16 }, atSave { 567, 237 }, atReplace { 713, 164 }, atGateToggle { 97, 171 };
constexpr int gateActive = 18;

const fs::path userFolder = R"(C:\ProgramData\Halvorin\Tarrower\Presets\User)";

/** The dialog or box that is ready for the user, and has this title if one is given. */
HWND activeDialog (const wchar_t* title = nullptr)
{
    // Each search resumes after the window found last. A dialog with a modal box over it is
    // disabled and so passed over, which makes the box the result.
    for (HWND found = nullptr; (found = FindWindowExW (nullptr, found, L"#32770", title)) != nullptr;)
        if (IsWindowVisible (found) && IsWindowEnabled (found))
            return found;

    return nullptr;
}

bool isAnyDialogLeft()
{
    // Hidden and disabled dialogs count here too, unlike in activeDialog.
    return FindWindowW (L"#32770", nullptr) != nullptr;
}

HWND awaitSaveDialog()
{
    HWND dialog = nullptr;
    // await ends the process on failure, so the handle is never null afterwards.
    await ([&] { return (dialog = activeDialog (L"Save preset as...")) != nullptr; }, "the dialog opens");
    return dialog;
}

HWND awaitBoxOver (HWND dialog)
{
    await ([&] { return ! IsWindowEnabled (dialog) && activeDialog() != nullptr; }, "a box opens");
    return activeDialog();
}

void typeName (HWND dialog, const wchar_t* name)
{
    // Stops at the first visible edit field that accepts the text, since returning FALSE ends the
    // enumeration. It has no captures, so that it can be a callback, and gets the name through the
    // LPARAM.
    const auto fill = [] (HWND child, LPARAM text) WINAPI -> BOOL
    {
        wchar_t type[16];
        GetClassNameW (child, type, (int) std::size (type));
        return ! (lstrcmpiW (type, WC_EDITW) == 0 && IsWindowVisible (child) && SetWindowTextW (child, (LPCWSTR) text));
    };

    EnumChildWindows (dialog, fill, (LPARAM) name);
}

void press (HWND dialog, int button)
{
    // Posted, not sent: a button that opens a modal box would keep a sent message from returning
    // until the box closed.
    PostMessageW (dialog, WM_COMMAND, (WPARAM) button, 0);
}

bool isAbove (HWND upper, HWND lower)
{
    // Climbs from the lower window towards the top of the Z order, and runs out at null if the
    // upper one is not met.
    while (lower != nullptr && lower != upper)
        lower = GetWindow (lower, GW_HWNDPREV);

    return lower != nullptr;
}

std::set<DWORD> runningThreads()
{
    std::set<DWORD> ids;
    // A thread snapshot covers the whole system, whatever process is named, so the loop filters by
    // owner.
    const auto snapshot = CreateToolhelp32Snapshot (TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry {};
    entry.dwSize = sizeof entry;

    for (bool found = Thread32First (snapshot, &entry); found; found = Thread32Next (snapshot, &entry))
        if (entry.th32OwnerProcessID == GetCurrentProcessId())
            ids.insert (entry.th32ThreadID);

    CloseHandle (snapshot);
    return ids;
}

/** Returns the threads that this started. */
std::vector<HANDLE> clickSave (Insert& insert)
{
    // Has to come before the click, as the new threads are found by difference. Any other thread
    // that starts meanwhile is included.
    const auto before = runningThreads();
    insert.click (atSave);

    std::vector<HANDLE> started;

    for (const auto id : runningThreads())
        if (before.count (id) == 0)
            started.push_back (OpenThread (SYNCHRONIZE, FALSE, id));

    return started;
}

bool hasEnded (HANDLE thread)
{
    // A null handle, from a thread that ended before it could be opened, makes the wait fail
    // instead of time out, so it counts as ended.
    return WaitForSingleObject (thread, 0) != WAIT_TIMEOUT;
}

bool isMarkerWaiting()
{
    MSG message;
    // PeekMessageW can return WM_QUIT whatever the filter says, so the type is checked as well.
    // That matters in tryClosing, where a quit is pending too.
    return PeekMessageW (&message, nullptr, WM_APP, WM_APP, PM_NOREMOVE) && message.message == WM_APP;
}

void trySaving (const std::string& library, NativeWindow& frame)
{
    Insert insert (library, frame), neighbour (library, frame, 1);
    const auto hostsDirectory = fs::current_path();
    const auto file = (userFolder / "Night Drive.hvpreset").string();
    // Looks for the name inside the file, so a file that merely exists, such as the "precious" one
    // below, does not count.
    const auto isSaved = [&] { return fs::exists (file) && readFile (file).find ("Night Drive") != std::string::npos; };

    insert.click (atPresetName);
    insert.click (atSave);
    auto dialog = awaitSaveDialog();
    require (fs::current_path() == hostsDirectory, "the host keeps its directory");

    // Raising the frame would cover the dialog, were it not kept above it as an owned window is.
    BringWindowToTop ((HWND) frame.handle());
    require (isAbove (dialog, (HWND) frame.handle()), "the dialog stays above its editor");
    require (! insert.takesKeys() && neighbour.takesKeys(), "only that editor goes without the keyboard");

    SetWindowPos (dialog, nullptr, 830, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER); // off the editors
    // The comma operator clicks first and then reads the parameter. Each further try clicks again.
    await ([&] { return neighbour.click (atGateToggle), neighbour.plugin.getParameter (gateActive) == 0; },
           "another instance takes clicks");
    neighbour.closeEditor();

    typeName (dialog, L"Night Drive");
    press (dialog, IDOK);
    await (isSaved, "the preset is saved in the user folder");
    require (fs::current_path() == hostsDirectory, "the host keeps its directory");

    // The same name again. It is the browser that asks, and the dialog would not close if it asked as well.
    writeFile (file, "precious");
    const auto threads = clickSave (insert);
    dialog = awaitSaveDialog();
    typeName (dialog, L"Night Drive");
    press (dialog, IDOK);
    // A question about replacing the file would keep the dialog's thread alive, and this wait
    // would fail.
    await ([&] { return std::all_of (threads.begin(), threads.end(), hasEnded); }, "the dialog asks nothing");

    // Posted messages leave the queue in order. Once the marker is gone, whatever the dialog's
    // thread posted before it ended has been dispatched, so the file can be checked for an
    // unwanted write.
    PostMessageW (nullptr, WM_APP, 0, 0); // behind the dialog's report
    await (std::not_fn (isMarkerWaiting), "the queue moves on");
    require (readFile (file) == "precious", "nothing is replaced unasked");

    insert.click (atReplace);
    // Checked without waiting: the save must be complete by the time the click has been
    // dispatched.
    require (isSaved(), "REPLACE replaces");
}

/** Shows one window's messages to the filter first, which returns whether it has dealt with them. */
void intercept (HWND window, std::function<bool (UINT, WPARAM)> newFilter)
{
    // A window procedure can't carry captures, so the filter and the original procedure are
    // statics. They are set by the first call alone, so a run can intercept only one window.
    static const auto filter = std::move (newFilter);
    static const auto original = (WNDPROC) GetWindowLongPtrW (window, GWLP_WNDPROC);

    const WNDPROC procedure = [] (HWND target, UINT message, WPARAM wParam, LPARAM lParam) WINAPI
    { return filter (message, wParam) ? 0 : CallWindowProcW (original, target, message, wParam, lParam); };

    SetWindowLongPtrW (window, GWLP_WNDPROC, (LONG_PTR) procedure);
}

// Wine's dialog asks no questions, where the real one may. These stand in for them, on the dialog's thread.
std::atomic<int> answerGiven { 0 };

void CALLBACK askInMessageBox (HWND dialog, UINT, UINT_PTR timer, DWORD)
{
    // The box runs its own message loop, in which a timer left alive would fire again and open
    // more boxes.
    KillTimer (dialog, timer);
    answerGiven = MessageBoxW (dialog, L"Rename it?", L"Question", MB_YESNO);
}

void CALLBACK askInTaskDialog (HWND dialog, UINT, UINT_PTR timer, DWORD)
{
    KillTimer (dialog, timer);
    // Looked up at run time, so the program itself does not import TaskDialog.
    const auto show = (decltype (&TaskDialog)) (void*) GetProcAddress (LoadLibraryW (L"comctl32"), "TaskDialog");

    int button = 0;
    show (dialog, nullptr, L"Question", L"Save elsewhere?", nullptr, TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, nullptr,
          &button);
    answerGiven = button;
}

/** Leaves the dialog in the named state, with a name in it that a careless close would save under. */
void prepareDialog (const std::string& state)
{
    const auto dialog = awaitSaveDialog();
    typeName (dialog, state == "bad-path" ? LR"(nowhere\at\all)" : L"Unwanted");

    if (state == "dialog")
        return;

    if (state == "bad-path")
        press (dialog, IDOK);
    else
        SetTimer (dialog, 1, 0, state == "task-question" ? askInTaskDialog : askInMessageBox);

    const auto box = awaitBoxOver (dialog);

    // Wine is more obliging than Windows has to be: its questions close, and its task dialog obeys WM_COMMAND.
    if (state == "plain-question")
        intercept (box, [] (UINT message, WPARAM) { return message == WM_CLOSE; });
    else if (state != "bad-path")
        intercept (box, [] (UINT message, WPARAM) { return message == WM_CLOSE || message == WM_COMMAND; });
}

void tryClosing (const std::string& library, NativeWindow& frame, const std::string& under, const std::string& how)
{
    const auto window = (HWND) frame.handle();
    // Optional, so that the plugin can be destroyed before the end of the function and the
    // unloading checked.
    std::optional<Insert> insert (std::in_place, library, frame);
    insert->click (atPresetName);

    const auto threads = clickSave (*insert);
    require (! threads.empty(), "the dialog has a thread to watch");

    bool hasClosed = false;

    const auto close = [&]
    {
        // Both messages are queued before the editor closes. If closing has to pump messages while
        // it waits for the dialog, it must not swallow either of them.
        PostMessageW (nullptr, WM_APP, 0, 0);
        PostQuitMessage (0);
        insert->closeEditor();

        // These checks pump nothing first, so closeEditor has to have finished the whole job by
        // the time it returns.
        require (! isAnyDialogLeft(), "the dialog and its boxes are gone");
        require (std::all_of (threads.begin(), threads.end(), hasEnded), "its thread has ended");
        // With frame-first the window no longer exists, and there is nothing left to enable.
        require (! IsWindow (window) || IsWindowEnabled (window), "the host's window is enabled");
        require (isMarkerWaiting(), "the host's message is still waiting");
        require (under.find ("question") == std::string::npos || answerGiven == IDNO, "a question is answered with No");
        hasClosed = true;
    };

    if (under != "nothing-yet")
        prepareDialog (under);

    // Takes the pane, a child of the frame, down with it before the editor is told to close.
    if (how == "frame-first")
        DestroyWindow (window);

    if (how == "on-deactivation")
    {
        intercept (window,
                   [&, isFirst = true] (UINT message, WPARAM wParam) mutable
                   {
                       // Closing can deactivate the frame again, so the exchange lets only the
                       // first deactivation through. The high word of wParam holds the minimised
                       // state and is left out of the comparison.
                       if (message == WM_ACTIVATE && LOWORD (wParam) == WA_INACTIVE && std::exchange (isFirst, false))
                           close();

                       return false;
                   });

        await ([&] { return hasClosed; }, "the dialog takes the focus");
    }
    else
    {
        close();
    }

    insert.reset();
    require (GetModuleHandleA (fs::path (library).filename().string().c_str()) == nullptr, "the library is unloaded");

    // Drains the queue up to the quit. If the queue runs dry first, the quit was lost and the
    // trial fails.
    for (MSG message {}; message.message != WM_QUIT; DispatchMessageW (&message))
        require (PeekMessageW (&message, nullptr, 0, 0, PM_REMOVE), "the host gets its quit");

    // is_empty throws for a missing folder, so the folder must have been made again since main
    // removed it.
    require (fs::is_empty (userFolder), "no file is written");
}
} // namespace

int main (int argc, char** argv)
{
    const std::vector<std::string> arguments (argv + 1, argv + argc);
    // A crash on any thread is reported as a failed expectation, and require ends the process with
    // status 1.
    SetUnhandledExceptionFilter ([] (EXCEPTION_POINTERS*) WINAPI -> LONG { return require (false, "no crash"), 0; });
    // A preset left by an earlier run would satisfy isSaved too early, or make the final check for
    // an empty folder fail.
    fs::remove_all (userFolder);

    const auto frame = NativeWindow::open ("Host");
    // High enough for two inserts, at 270 pixels a row.
    frame->show (820, 540);

    if (arguments.at (1) == "save")
        trySaving (arguments[0], *frame);
    else
        tryClosing (arguments[0], *frame, arguments.at (2), arguments.at (3));

    std::puts ("The trial has passed.");
}
