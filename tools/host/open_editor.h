#pragma once

#include "tools/host/hosted_plugin.h"
#include "tools/host/native_window.h"

#include <chrono>
#include <stdexcept>
#include <thread>

/** Keeps a plug-in's editor open in a window, which follows its size, for as long as it lives. */
class OpenEditor
{
public:
    OpenEditor (HostedPlugin& owner, NativeWindow& frame) : plugin (owner), window (frame)
    {
        ERect* bounds = nullptr;

        if (plugin.dispatch (effEditGetRect, 0, 0, &bounds) == 0)
            throw std::runtime_error ("the plug-in has no window");

        window.show (bounds->right - bounds->left, bounds->bottom - bounds->top);
        plugin.onResize = [this] (int width, int height) { window.show (width, height); };
        plugin.dispatch (effEditOpen, 0, 0, window.handle());
    }

    ~OpenEditor()
    {
        plugin.dispatch (effEditClose);
        plugin.onResize = nullptr;
    }

    /** Returns false, and early, if the user closes the window. */
    bool runFor (double seconds)
    {
        using Clock = std::chrono::steady_clock;

        for (const auto start = Clock::now(); std::chrono::duration<double> (Clock::now() - start).count() < seconds;)
        {
            if (! window.handleEvents())
                return false;

            plugin.dispatch (effEditIdle);
            std::this_thread::sleep_for (std::chrono::milliseconds (4));
        }

        return true;
    }

private:
    HostedPlugin& plugin;
    NativeWindow& window;
};
