/*
 * Converts a parameter between its normalised, real and processing forms, choosing the formula by
 * kind and, for kinds that can follow the tempo, by the sync state. The store calls
 * normalisedToValue or valueToNormalised whenever one form is set, while the processing form is
 * worked out anew at each request. Nothing here writes to the store, so a modulated value leaves
 * the knob where it was.
 */
#include "processor/parameters/param_manager.h"
#include "processor/parameters/ranges.h"
#include "processor/parameters/sync_divisions.h"

#include <cmath>

namespace
{
// Truncates and limits the index, so 3.7 reads entry 3. The synced rate cases divide by the
// result, so a length of 0 in the table would make a rate infinite.
float beatsOf (float division)
{
    return entryAt (syncDivisionBeats, division);
}
} // namespace

float hv_paramManager::normalisedToValue (int id, float n) const
{
    switch (kinds[id])
    {
        case kindToggle: return n > 0.5f ? 1.0f : 0.0f;
        case kindExponential: return curveTables[id].lookup (n);
        case kindSyncDivision: return std::floor (n * 0.99f * lastSyncDivision);
        case kindTimeOrSync: return isSynced (id) ? std::floor (n * lastSyncDivision) : spreadOverRange (id, n);

        case kindRateOrSync: // reversed, so that the knob turns towards faster in both modes
            return isSynced (id) ? std::floor ((1.0f - n) * lastSyncDivision) : curveTables[id].lookup (n);

        case kindTimeOrSyncNormalised:
        case kindRateOrSyncNormalised: return n;

        // Rounds to the nearest step, halves upwards: 0.4 in a range of 0..4 gives 1.6, which
        // becomes 2.
        case kindInteger:
        case kindMidiNote: return std::floor (spreadOverRange (id, n) + 0.5f);

        default: return spreadOverRange (id, n);
    }
}

float hv_paramManager::valueToNormalised (int id, float v) const
{
    // Mode 0 is the exponential, the curve that these kinds have in `curveTables`.
    const auto onCurve = [&] { return invertCurve (v, minValues[id], maxValues[id], 0); };

    const auto unlimited = [&]
    {
        switch (kinds[id])
        {
            case kindExponential: return onCurve();
            case kindSyncDivision: return v / lastSyncDivision;
            case kindTimeOrSync: return isSynced (id) ? v / lastSyncDivision : positionInRange (id, v);
            case kindRateOrSync: return isSynced (id) ? 1.0f - v / lastSyncDivision : onCurve();

            case kindToggle:
            case kindTimeOrSyncNormalised:
            case kindRateOrSyncNormalised: return v;

            default: return positionInRange (id, v);
        }
    };

    // This also catches a NaN: if min equals max, a value at that point makes 0 / 0 in
    // positionInRange, and limitedTo turns it into 0.
    return limitedTo (unlimited(), 0, 1);
}

float hv_paramManager::valueToProcessValue (int id, float v) const
{
    switch (kinds[id])
    {
        case kindPercent: return limitedToRange (id, v) * 0.01f;
        // In a range of -60..15, 0 dB is read at 60 / 75 = 0.8 of the table.
        case kindDecibel: return curveTables[id].lookup (positionInRange (id, v));
        case kindSyncDivision: return beatsOf (v);
        case kindTimeOrSync: return isSynced (id) ? beatsOf (v) : v;
        case kindRateOrSync: return isSynced (id) ? 1.0f / beatsOf (v) : v;
        // The real value of this kind is still a 0..1 position, so the range or the division list
        // is applied only here.
        case kindTimeOrSyncNormalised: return isSynced (id) ? beatsOf (v * lastSyncDivision) : spreadOverRange (id, v);

        case kindRateOrSyncNormalised:
            return isSynced (id) ? 1.0f / beatsOf ((1.0f - v) * lastSyncDivision) : curveTables[id].lookup (v);

        default: return limitedToRange (id, v);
    }
}

float hv_paramManager::getProcessValue (int id) const
{
    if (kinds[id] == kindDecibel) // straight from the knob: a detour through decibels would round differently
        return curveTables[id].lookup (normalisedValues[id]);

    return valueToProcessValue (id, values[id]);
}

float hv_paramManager::getModulatedProcessValue (int id, float offset) const
{
    // Limiting the sum first keeps modulation inside the range: 0.8 + 0.5 becomes 1. Going through
    // the real value then makes stepped kinds step under modulation too.
    const float normalised = limitedTo (normalisedValues[id] + offset, 0, 1);
    return valueToProcessValue (id, normalisedToValue (id, normalised));
}

float hv_paramManager::spreadOverRange (int id, float normalised) const
{
    return (maxValues[id] - minValues[id]) * normalised + minValues[id];
}

float hv_paramManager::positionInRange (int id, float value) const
{
    // The result is not limited: -75 in a range of -60..15 gives -0.2. Callers leave that to
    // limitedTo or to the table's own limit.
    return (value - minValues[id]) / (maxValues[id] - minValues[id]);
}

float hv_paramManager::limitedToRange (int id, float value) const
{
    return limitedTo (value, minValues[id], maxValues[id]);
}
