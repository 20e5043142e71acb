/*
 * Registers parameters and keeps the normalised and the real form of each. Setting one form
 * derives the other, and switching the sync derives the real form from the unchanged normalised
 * one. A parameter must be registered before it is set, because the conversions read its kind,
 * range and curve.
 */
#include "processor/parameters/param_manager.h"

namespace
{
hv_lookupTable curveTableFor (int kind, float min, float max)
{
    hv_lookupTable table;

    // These are the kinds whose conversions read a table. A new kind that does so must be added
    // here, or its lookups give 0.
    if (kind == kindDecibel || kind == kindExponential || kind == kindRateOrSync || kind == kindRateOrSyncNormalised)
    {
        table.init();
        table.build (kind == kindDecibel ? curveDecibelToGain : curveExponential, min, max);
    }

    return table;
}
} // namespace

void hv_paramManager::addParameter (int id, const char* name, const char* shortName, const char* unit, float min,
                                    float max, float defaultValue, int kind)
{
    names.add (id, name);
    shortNames.add (id, shortName);
    units.add (id, unit);
    minValues.add (id, min);
    maxValues.add (id, max);
    defaultValues.add (id, defaultValue);
    kinds.add (id, kind);
    randomisable.add (id, true);
    curveTables.add (id, curveTableFor (kind, min, max));
    syncStates.add (id, 0);
    normalisedValues.add (id, 0.0f);
    values.add (id, 0.0f);

    // Must follow the add calls above, whose entries the conversion reads.
    setValue (id, defaultValue);
    normalisedDefaults.add (id, normalisedValues[id]);
}

void hv_paramManager::setNormalisedValue (int id, float normalised)
{
    normalisedValues.set (id, normalised);
    values.set (id, normalisedToValue (id, normalised));
}

// The real value stays as given while the normalised one is limited: 20 in a range of 0..15 is
// kept as 20 beside a 1.
void hv_paramManager::setValue (int id, float value)
{
    values.set (id, value);
    normalisedValues.set (id, valueToNormalised (id, value));
}

void hv_paramManager::setSynced (int id, bool synced)
{
    if (canSync (id))
    {
        // The state goes first, because normalisedToValue reads it.
        syncStates.set (id, synced ? 1 : 0);
        values.set (id, normalisedToValue (id, normalisedValues[id]));
    }
}

bool hv_paramManager::isSynced (int id) const
{
    // setSyncState accepts any kind, so the kind is checked here as well.
    return canSync (id) && syncStates[id] != 0;
}

bool hv_paramManager::canSync (int id) const
{
    const int kind = kinds[id];
    // Relies on the four kinds being neighbours in hv_paramKind.
    return kind >= kindTimeOrSync && kind <= kindRateOrSyncNormalised;
}
