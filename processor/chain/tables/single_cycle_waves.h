#pragma once

inline constexpr int numWaves = 16;

/** Entries in one cycle of a wave. */
inline constexpr int waveLength = 279;

/** The waves that the shaper bends the signal through, in the order of the "Wavetable" knob.
    Each is one cycle within about ±1.07, followed by a zero. */
extern const float singleCycleWaves[numWaves][waveLength + 1];
