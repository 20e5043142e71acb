#pragma once

#include <memory>

/** An empty top-level window, for a plug-in to put its editor in. */
class NativeWindow
{
public:
    /** Null if there is no display. */
    static std::unique_ptr<NativeWindow> open (const char* title);

    virtual ~NativeWindow() = default;

    virtual void* handle() const = 0;

    /** Gives the window's inside this size, and shows it. */
    virtual void show (int width, int height) = 0;

    /** Returns false once the user has asked to close the window. */
    virtual bool handleEvents() = 0;
};
