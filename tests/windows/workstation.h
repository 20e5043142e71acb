#pragma once

#include "tools/host/open_editor.h"

#include <optional>
#include <windows.h>

// A Win32 host and its user, for a test to direct.

/** Otherwise says what was expected, and ends the process before a plug-in that has gone wrong can hang it. */
void require (bool condition, const std::string& expectation);

/** Runs the host's message loop until the condition holds, which it requires. */
void await (const std::function<bool()>& condition, const std::string& expectation);

/** One instance of the plug-in, with its editor open in a frame. Several may share the frame, a row each. */
class Insert : private NativeWindow
{
public:
    Insert (const std::string& library, const NativeWindow& frame, int row = 0);
    ~Insert() override;

    /** With the real mouse, in the editor's coordinates. Returns as soon as the release has been dispatched. */
    void click (POINT);

    /** Offers the editor the keyboard, and returns whether it has it. */
    bool takesKeys();

    void openEditor() { editor.emplace (plugin, static_cast<NativeWindow&> (*this)); }
    void closeEditor() { editor.reset(); }

    HostedPlugin plugin;

private:
    void* handle() const override { return pane; }
    void show (int width, int height) override;
    bool handleEvents() override { return true; }

    const HWND pane;
    std::optional<OpenEditor> editor;
};
