#pragma once

#include <array>

/** Hosts automate by these numbers, and saved projects and presets are keyed by them: they can never change. */
enum ParameterId
{
    paramInputGain,
    paramGateThreshold,
    paramWavetable,
    paramWindow,
    paramPhase,
    paramLfoRate,
    paramLfoSkew,
    paramAlgoAmount,
    paramOutputLevel,
    paramMix,
    paramFrequency,
    paramResonance,
    paramFreqLfoAmt,
    paramWaveLfoAmt,
    paramFilterType,
    paramAlgoType,
    paramLfoWave,
    paramLfoSync,
    paramGateActive,
    paramWavetableActive,
    paramAlgorithmActive,
    numParameters
};

using NormalisedValues = std::array<float, numParameters>;

inline constexpr std::array filterTypeValueTexts { "4Pole LP", "3Pole LP", "2Pole LP",  "4Pole HP",
                                                   "2Pole HP", "4Pole BP", "Notch",     "MS20 LP",
                                                   "MS20 HP",  "914 BP",   "Filterpod", "Bypass" };

inline constexpr std::array algoTypeValueTexts { "Tan 1",   "Tan 2",      "Overdrive", "Polydrive",
                                                 "Distort", "Sine Drive", "VariHard",  "Soft Sat",
                                                 "Rasper",  "Hard Clip",  "Cubic" };

inline constexpr std::array lfoWaveValueTexts { "Sine", "Sawtooth", "Pulse", "Random" };

/** The highest index of a parameter that picks from a list, and 0 for every other. */
constexpr int lastChoiceOf (int id)
{
    switch (id)
    {
        case paramFilterType: return (int) filterTypeValueTexts.size() - 1;
        case paramAlgoType: return (int) algoTypeValueTexts.size() - 1;
        case paramLfoWave: return (int) lfoWaveValueTexts.size() - 1;
        default: return 0;
    }
}

/** The normalised value that selects a choice. Choices are found by truncation, so a hair less selects the one before.
 */
constexpr float normalisedChoice (int id, int choice)
{
    return (float) choice / (float) lastChoiceOf (id);
}
