// The system's dialog, on a thread of its own. JUCE's FileChooser will not do inside a host: its dialog has no owner,
// and while it closes it dispatches the host's messages, one of which may unload the plug-in.

#include "editor/presets/save_dialog.h"

#include <windows.h>

#include <commctrl.h>
#include <shobjidl.h>
#include <wrl/client.h>

namespace
{
using Microsoft::WRL::ComPtr;

/** A window of no size that owns the dialog, and is itself owned by the host's window around the editor. That keeps
    the dialog above the editor. And it is this window that the dialog disables, not the host's, which may hold other
    editors too. It lives on the dialog's thread, and dismisses the dialog from there once `closing` is raised. */
class Anchor
{
public:
    Anchor (HWND editor, const std::atomic<bool>& closingFlag) : closing (closingFlag)
    {
        const auto frame = GetAncestor (editor, GA_ROOT);
        RECT place;

        if (frame == nullptr || ! GetWindowRect (editor, &place))
            return;

        window = CreateWindowExW (WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, place.left, place.top, 0, 0, frame,
                                  nullptr, nullptr, nullptr);

        // Ownership joins the two threads' input, and the dialog would then wait for the host whenever the focus moved.
        // A host that closed the editor on losing the focus would be waiting for the dialog.
        AttachThreadInput (GetCurrentThreadId(), GetWindowThreadProcessId (frame, nullptr), FALSE);
    }

    ~Anchor() { DestroyWindow (window); }

    /** Returns whether the user chose a file. Shows nothing if the editor's window has gone already. */
    bool show (IFileDialog& dialog)
    {
        if (window == nullptr || closing)
            return false;

        ShowWindow (window, SW_SHOWNA);

        // A timer is served by whichever modal loop is running, be it the dialog's, a box's or a menu's.
        return SetTimer (window, (UINT_PTR) this, 15, onTimer) != 0 && dialog.Show (window) == S_OK;
    }

private:
    static void CALLBACK onTimer (HWND, UINT, UINT_PTR id, DWORD)
    {
        if (auto& anchor = *(Anchor*) id; anchor.closing)
            anchor.dismissInnermost();
    }

    /** A timer fires only when no posted message is waiting, so a window that is still there has ignored the last
        request, and gets a firmer one. */
    void dismissInnermost()
    {
        EndMenu();

        const auto target = innermostDialog();
        numRefusals = target == std::exchange (lastTarget, target) ? numRefusals + 1 : 0;

        if (target != nullptr && numRefusals == 0)
        {
            PostMessageW (target, WM_CLOSE, 0, 0);
        }
        else if (target != nullptr && numRefusals == 1 && GetWindow (target, GW_OWNER) != window)
        {
            // A question with no Cancel. The first is No to a task dialog, and the second to a message box.
            PostMessageW (target, TDM_CLICK_BUTTON, IDNO, 0);
            PostMessageW (target, WM_COMMAND, IDNO, 0);
        }
        else if (numRefusals > 1)
        {
            PostQuitMessage (0); // ends any modal loop, and on this thread alone
        }
    }

    /** The dialog, or the box that has disabled it. Null while neither is on show. */
    HWND innermostDialog() const
    {
        for (HWND found = nullptr; (found = FindWindowExW (nullptr, found, dialogClass, nullptr)) != nullptr;)
            if (IsWindowVisible (found) && IsWindowEnabled (found) && owns (found))
                return found;

        return nullptr;
    }

    bool owns (HWND other) const
    {
        while (other != nullptr && other != window)
            other = GetWindow (other, GW_OWNER);

        return other != nullptr;
    }

    static constexpr auto dialogClass = L"#32770";

    const std::atomic<bool>& closing;
    HWND window = nullptr, lastTarget = nullptr;
    int numRefusals = 0;

    JUCE_DECLARE_NON_COPYABLE (Anchor)
};

juce::File resultOf (IFileDialog& dialog)
{
    ComPtr<IShellItem> item;
    wchar_t* path = nullptr;

    if (FAILED (dialog.GetResult (&item)) || FAILED (item->GetDisplayName (SIGDN_FILESYSPATH, &path)))
        return {};

    const juce::File file (path);
    CoTaskMemFree (path);
    return file;
}

class SystemDialog : public SaveDialog, private juce::AsyncUpdater
{
public:
    SystemDialog (HWND editorWindow, const juce::File& folder, Callback callback)
        : editor (editorWindow), folderPath (folder.getFullPathName().toWideCharPointer()),
          onChoice (std::move (callback))
    {
        EnableWindow (editor, FALSE); // modal to this editor alone, keyboard included
        thread = CreateThread (nullptr, 0, run, this, 0, nullptr);

        if (thread == nullptr)
            triggerAsyncUpdate();
    }

    ~SystemDialog() override
    {
        if (thread != nullptr)
            endThread();

        cancelPendingUpdate();
        EnableWindow (editor, TRUE);
    }

private:
    /** Returns only when it has ended, since the host may unload the plug-in next. */
    void endThread()
    {
        closing = true;

        // A closing dialog may send its owners a message and wait for the answer. What was posted stays in the queue.
        MSG unused;

        while (MsgWaitForMultipleObjectsEx (1, &thread, INFINITE, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE)
               == WAIT_OBJECT_0 + 1)
            PeekMessageW (&unused, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);

        CloseHandle (thread);
    }

    static DWORD WINAPI run (void* argument)
    {
        auto& self = *static_cast<SystemDialog*> (argument);

        if (SUCCEEDED (CoInitializeEx (nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)))
        {
            self.chosen = self.ask();
            CoUninitialize();
        }

        self.triggerAsyncUpdate();
        return 0;
    }

    juce::File ask() const
    {
        ComPtr<IFileSaveDialog> dialog;

        if (FAILED (CoCreateInstance (CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS (&dialog))))
            return {};

        const auto types = pattern();
        const COMDLG_FILTERSPEC filter { types.toWideCharPointer(), types.toWideCharPointer() };

        dialog->SetOptions (FOS_NOCHANGEDIR | FOS_PATHMUSTEXIST | FOS_NOREADONLYRETURN);
        dialog->SetTitle (juce::String (title).toWideCharPointer());
        dialog->SetFileTypes (1, &filter);
        dialog->SetDefaultExtension (juce::String (presetFileExtension).substring (1).toWideCharPointer());

        if (ComPtr<IShellItem> folder;
            SUCCEEDED (SHCreateItemFromParsingName (folderPath.c_str(), nullptr, IID_PPV_ARGS (&folder))))
            dialog->SetFolder (folder.Get());

        return Anchor (editor, closing).show (*dialog.Get()) ? resultOf (*dialog.Get()) : juce::File();
    }

    void handleAsyncUpdate() override { std::exchange (onChoice, nullptr) (juce::File (chosen)); }

    const HWND editor;
    const std::wstring folderPath;
    Callback onChoice;

    HANDLE thread = nullptr;
    std::atomic<bool> closing { false };
    juce::File chosen; // the thread's, until it triggers the update
};
} // namespace

std::unique_ptr<SaveDialog> SaveDialog::open (const juce::Component& opener, const juce::File& folder,
                                              Callback callback)
{
    return std::make_unique<SystemDialog> ((HWND) opener.getWindowHandle(), folder, std::move (callback));
}
