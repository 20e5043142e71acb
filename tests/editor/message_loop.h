#pragma once

// For tests that are JUCE's message thread themselves. Both go by the order of events, however slow the machine.

/** Handles every event that the X server has had so far, and the messages that those post. What the handlers ask of
    the server has been done when it returns. */
void handleEvents();

/** Goes on until every timer of up to this period has fired. JUCE fires them in the order in which they fall due. */
void letTimersFire (int periodMs);
