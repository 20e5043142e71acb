#pragma once

inline constexpr int fuzzTableSize = 512;

/** The curve of "Rasper": entry i is the output for the input (i - 256) / 255.
    It never falls, is not quite symmetric, and has a crossover notch at zero. */
extern const float fuzzTransferTable[fuzzTableSize];
