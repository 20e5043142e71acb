/*
 * Steps, randomises and snapshots parameters on top of the store. Changes go through setValue or
 * setNormalisedValue, so that the other form is derived each time. Snapshots sit in a list that
 * only grows, so an index from storeMemento stays valid for updateMemento and recallMemento.
 */
#include "processor/parameters/param_manager.h"

void hv_paramManager::incrementValue (int id)
{
    const int kind = kinds[id];
    const bool wraps = kind == kindInteger || kind == kindSyncDivision || kind == kindMidiNote;
    // An integer in 0..4 goes from 4 to 5, which is past the maximum, and so wraps to 0. A linear
    // 3.5 in the same range stops at 4.
    const float next = values[id] + 1.0f;

    if (kind == kindToggle)
        setValue (id, values[id] == 0.0f ? 1.0f : 0.0f);
    else if (next > maxValues[id])
        setValue (id, wraps ? minValues[id] : maxValues[id]);
    else
        setValue (id, next);
}

void hv_paramManager::decrementValue (int id)
{
    const int kind = kinds[id];
    const bool wraps = kind == kindInteger || kind == kindSyncDivision; // notes wrap only on the way up
    const float next = values[id] - 1.0f;

    // A flip has no direction, so both methods share it. The qualified name bypasses an
    // incrementValue that a subclass overrides.
    if (kind == kindToggle)
        hv_paramManager::incrementValue (id);
    else if (next < minValues[id])
        setValue (id, wraps ? maxValues[id] : minValues[id]);
    else
        setValue (id, next);
}

void hv_paramManager::randomise (int id)
{
    if (! randomisable[id])
        return;

    const int kind = kinds[id];
    const bool isWhole = kind == kindInteger || kind == kindMidiNote;
    const bool hasTwoStates = kind == kindToggle || (isWhole && minValues[id] == 0 && maxValues[id] == 1);

    // Fifteen bits divided by their largest value reach both 0 and 1 exactly. Two-state parameters
    // use the lowest bit alone.
    constexpr unsigned largest = 32767;
    const auto draw = random() & largest;
    setNormalisedValue (id, hasTwoStates ? (float) (draw & 1) : (float) draw / largest);
}

int hv_paramManager::storeMemento (const std::set<int>& ids)
{
    auto& memento = mementos.emplace_back();

    for (const int id : ids)
        memento.push_back ({ id, normalisedValues[id] });

    return (int) mementos.size() - 1;
}

void hv_paramManager::updateMemento (int index)
{
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends.
    if ((size_t) index < mementos.size())
        for (auto& entry : mementos[(size_t) index])
            entry.normalised = normalisedValues[entry.id];
}

// A snapshot holds no sync state, so the real value is derived under the one in force at the
// recall.
void hv_paramManager::recallMemento (int index)
{
    if ((size_t) index < mementos.size())
        for (const auto& entry : mementos[(size_t) index])
            setNormalisedValue (entry.id, entry.normalised);
}
