#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

/** An X server of the test's own, so that tests with a mouse and a clipboard can run side by side. */
class VirtualDisplay
{
public:
    enum class OpenGL
    {
        available,
        missing
    };

    struct Window
    {
        unsigned long id, parent;
        int width, height;
    };

    explicit VirtualDisplay (OpenGL);
    ~VirtualDisplay();

    /** Makes real mouse and key events, from xdotool's commands. The server has them when it returns. */
    void input (const std::string& commands) const;

    /** As 0xRRGGBB. */
    uint32_t pixelAt (int x, int y) const;

    /** Those that are on show, each before the ones inside it. */
    std::vector<Window> windows() const;
    int countWindows (int minWidth, int minHeight) const;

    /** As the buttons on their frames would. */
    void askWindowsToClose() const;

private:
    int server = 0;
};

/** Calls `idle` until the condition holds. The limit is generous, since it is reached only when a test fails. */
template <typename Idle, typename Condition>
bool idleUntil (Idle idle, Condition condition)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds (120);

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
