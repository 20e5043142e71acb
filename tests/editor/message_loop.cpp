/*
 * Runs JUCE's message loop by hand until a marker posted by the caller has come round, so that a
 * test waits for events in their order and not for a fixed time.
 */
#include "tests/editor/message_loop.h"

// Has to be defined before the include, or JUCE leaves out the X11 declarations used below.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "editor/windowing.h"

namespace juce
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages); // how a plug-in's wrapper pumps events too
}

namespace
{
// Takes a reference because a message handler sets the flag during the loop; a copy would never
// change.
void dispatchUntil (const bool& isDone)
{
    while (! isDone)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
}
} // namespace

void handleEvents()
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();

    // Waits until the server has worked through the requests so far, so that the events they cause
    // are already here to be dispatched.
    XSync (display, False);
    deliverStrandedInput();

    bool hasComeRound = false;
    // Queued behind the messages that are already waiting. Capturing a local is sound because the
    // function does not return before the callback has run.
    juce::MessageManager::callAsync ([&] { hasComeRound = true; });
    dispatchUntil (hasComeRound);

    XSync (display, False);
}

void letTimersFire (int periodMs)
{
    bool hasFired = false;
    // The extra millisecond puts this timer behind those of the given period: for 33 ms it falls
    // due after 34.
    juce::Timer::callAfterDelay (periodMs + 1, [&] { hasFired = true; });
    dispatchUntil (hasFired);
}
