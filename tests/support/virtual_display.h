#pragma once

#include <chrono>
#include <cstdint>
#include <string>

/** An X server of the test's own, so that tests with a mouse and a clipboard can run side by side. */
class VirtualDisplay
{
public:
    enum class OpenGL
    {
        available,
        missing
    };

    explicit VirtualDisplay (OpenGL);
    ~VirtualDisplay();

    /** Makes real mouse and key events, from xdotool's commands. */
    void input (const std::string& commands) const;

    /** As 0xRRGGBB. */
    uint32_t pixelAt (int x, int y) const;

    /** How many windows of at least this size are on show, those inside others too. */
    int countWindows (int minWidth, int minHeight) const;

private:
    int server = 0;
};

/** Calls `idle` until the condition holds. The limit is generous, since it is reached only when a test fails. */
template <typename Idle, typename Condition>
bool idleUntil (Idle idle, Condition condition)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds (30);

    while (! condition())
    {
        if (std::chrono::steady_clock::now() > limit)
            return false;

        idle();
    }

    return true;
}

/** Hides zenity and kdialog from JUCE while it lives. Programs put in the home folder's bin/ are found instead. */
class PrivatePath
{
public:
    PrivatePath();
    ~PrivatePath();

private:
    std::string original;
};
