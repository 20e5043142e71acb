/*
 * Defines the plug-in's fixed set of parameters and the texts for their current values. The
 * constructor walks a constant table and registers each row with the base class, which does all
 * the storing and converting. Texts for the stored value pass through valueText, which looks at
 * the id first and at the kind second. The choice lists come from the same arrays that set the
 * ranges in the table, so adding a choice extends both.
 */
#include "processor/parameters/parameter_set.h"

#include "processor/parameters/sync_divisions.h"
#include "processor/parameters/text.h"

namespace
{
// The constructor unpacks the fields by position, so their order must match both the rows below
// and the names in its loop. Swapping two of the same type would still compile.
struct Definition
{
    ParameterId id;
    const char *name, *shortName, *unit;
    float min, max, defaultValue;
    hv_paramKind kind;
};

// clang-format off
constexpr Definition definitions[numParameters]
{
    { paramInputGain,       "Input Gain",       "In Gain",   "dB", -60,   15,     0,     kindDecibel },
    { paramGateThreshold,   "Gate Threshold",   "Gate",      "dB", -60,   0,      -60,   kindDecibel },
    { paramWavetable,       "Wavetable",        "Wave",      "",   0,     14.99f, 0,     kindLinear },
    { paramWindow,          "Window",           "Window",    "%",  5,     100,    100,   kindPercent },
    { paramPhase,           "Phase",            "Phase",     "%",  0,     100,    0,     kindPercent },
    { paramLfoRate,         "LFO Rate",         "LFORate",   "Hz", 0.01f, 100,    1,     kindRateOrSync },
    { paramLfoSkew,         "LFO Skew",         "LFOShape",  "",   0,     1,      0.5f,  kindLinear },
    { paramAlgoAmount,      "Algo Amount",      "Algo Amt",  "",   0,     1,      0,     kindLinear },
    { paramOutputLevel,     "Output Level",     "Output",    "dB", -60,   0,      0,     kindDecibel },
    { paramMix,             "Mix",              "Mix",       "%",  0,     100,    50,    kindPercent },
    { paramFrequency,       "Frequency",        "Freq",      "Hz", 20,    15000,  10000, kindExponential },
    { paramResonance,       "Resonance",        "Res",       "",   0,     1,      0.5f,  kindLinear },
    { paramFreqLfoAmt,      "Freq LFO Amt",     "FreqMod",   "",   -1,    1,      0,     kindLinear },
    { paramWaveLfoAmt,      "Wave LFO Amt",     "WaveMod",   "",   -1,    1,      0,     kindLinear },
    { paramFilterType,      "Filter Type",      "Filter",    "",   0, lastChoiceOf (paramFilterType), 0, kindLinear },
    { paramAlgoType,        "Algo Type",        "Algo Type", "",   0, lastChoiceOf (paramAlgoType),   5, kindLinear },
    { paramLfoWave,         "LFO Wave",         "LFO Wave",  "",   0, lastChoiceOf (paramLfoWave),    0, kindLinear },
    { paramLfoSync,         "LFO Sync",         "LFO Sync",  "",   0,     1,      1,     kindToggle },
    { paramGateActive,      "Gate Active",      "GateOn",    "",   0,     1,      1,     kindToggle },
    { paramWavetableActive, "Wavetable Active", "WaveOn",    "",   0,     1,      1,     kindToggle },
    { paramAlgorithmActive, "Algorithm Active", "AlgoOn",    "",   0,     1,      1,     kindToggle },
};
// clang-format on
} // namespace

TarrowerParameterManager::TarrowerParameterManager()
{
    // A new ParameterId needs its own row: a missing one would be filled with zeros, giving id 0
    // and null names. Registering leaves every sync state at 0 although the LFO Sync toggle
    // defaults to 1, so the LFO rate counts in Hz until its sync state is set.
    for (const auto& [id, name, shortName, unit, min, max, defaultValue, kind] : definitions)
        addParameter (id, name, shortName, unit, min, max, defaultValue, kind);
}

// Covers the stored value only. formatValueText and getTextForNormalisedValue keep the generic
// format, so a filter type reads as a name here and as a number there.
void TarrowerParameterManager::getValueText (int id, char* dest, int maxLen) const
{
    if (id >= 0 && id < numParameters)
        copyText (dest, valueText (id), maxLen);
}

NormalisedValues TarrowerParameterManager::getNormalisedValues() const
{
    NormalisedValues all {};

    // The ids run from 0 without gaps, so each doubles as the array index. Values are copied as
    // stored and may lie outside 0..1.
    for (int id = 0; id < numParameters; ++id)
        all[(size_t) id] = getNormalisedValue (id);

    return all;
}

std::string TarrowerParameterManager::valueText (int id) const
{
    const float value = getValue (id);
    // entryAt drops the fraction and limits the index. A filter type at 0.5 gives 0.5 * 11 = 5.5
    // and so entry 5, "4Pole BP", while the last entry needs a full 1. For parameters without a
    // list this is 0 and goes unused.
    const float choice = getNormalisedValue (id) * (float) lastChoiceOf (id);

    // The lists are registered as kindLinear, so they must be caught by id before the switch on
    // the kind prints them as numbers with decimals.
    switch (id)
    {
        case paramFilterType: return entryAt (filterTypeValueTexts, choice);
        case paramAlgoType: return entryAt (algoTypeValueTexts, choice);
        case paramLfoWave: return entryAt (lfoWaveValueTexts, choice);
        // The same stored value is a division index when synced and a rate in Hz otherwise.
        case paramLfoRate: return isSynced (id) ? entryAt (syncDivisionNames, value) : fixedText (value, 3, 2);
    }

    switch (getKind (id))
    {
        case kindToggle: return toggleText (value);
        case kindLinear: return fixedText (value, 3, 2);
        default: return fixedText (value, 3, 0); // whole decibels, percent and hertz
    }
}
