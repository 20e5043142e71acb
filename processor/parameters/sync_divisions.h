#pragma once

#include <array>

/** The note lengths that a tempo-locked parameter steps through. The whole note appears twice, so that it still has
    a step of its own at the very end of the knob. */
inline constexpr std::array<float, 16> syncDivisionBeats { 0.125f,   1.0f / 6, 0.25f, 1.0f / 3, 0.375f, 0.5f,
                                                           2.0f / 3, 0.75f,    1.0f,  4.0f / 3, 1.5f,   2.0f,
                                                           8.0f / 3, 3.0f,     4.0f,  4.0f };

inline constexpr std::array<const char*, 16> syncDivisionNames { "1/32 ", "1/16T", "1/16 ", "1/8 T", "1/16.", "1/8  ",
                                                                 "1/4 T", "1/8. ", "1/4  ", "1/2 T", "1/4. ", "1/2  ",
                                                                 "1/1 T", "1/2. ", "1/1  ", "1/1  " };

inline constexpr float lastSyncDivision = syncDivisionBeats.size() - 1;
