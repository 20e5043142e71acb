/*
 * Plays tables of any length by wrapping with a modulo instead of a mask, and switches between
 * several of them. The storage override steers the inherited install and playStorage to the
 * selected list entry, or to the base's own table while playsFromList is false.
 */
#include "dsp/oscillators/wavetable_multi.h"

float hvdsp_oscillator_wavetable_resizeable::readWrapped (float position)
{
    // In C++ the remainder keeps the sign of the index, so the size is added before the second
    // modulo. With 6 entries, -1 becomes 5.
    return readAt (position, [size = tableSize] (int index) { return (index % size + size) % size; });
}

float hvdsp_oscillator_wavetable_multi::process (float fm)
{
    return readWrapped ((fm * fmDepth + phaseIncrement) + phase);
}

float hvdsp_oscillator_wavetable_multi::tick()
{
    return readWrapped (phaseIncrement + phase);
}

void hvdsp_oscillator_wavetable_multi::allocateTable (int size)
{
    // The flag has to be set before initTable, which asks storage where to put the new table.
    playsFromList = ! tables.empty();
    initTable (size);
}

void hvdsp_oscillator_wavetable_multi::addTable (int size)
{
    tables.emplace_back ((size_t) std::max (1, size)); // the other tables' samples stay where they are
}

void hvdsp_oscillator_wavetable_multi::selectTable (int index)
{
    if (index < 0 || index >= (int) tables.size())
        return;

    const int previousSize = tableSize;
    selected = index;
    playsFromList = true;
    playStorage();

    // A position past the end of a shorter table restarts at 0. Otherwise playback carries on from
    // the same entry.
    if (phase >= (float) tableSize)
        phase = 0;

    if (tableSize != previousSize)
        setFrequency (frequency);

    fmDepth = (float) tableSize * invSampleRate;
}

void hvdsp_oscillator_wavetable_multi::generateSelectedTable (int shape, float param)
{
    constexpr int harmonics = 128;
    playsFromList = ! tables.empty();
    generateWaveform (shape, param, harmonics);
}

std::vector<float>& hvdsp_oscillator_wavetable_multi::storage()
{
    return playsFromList ? tables[(size_t) selected] : hvdsp_oscillator_wavetable::storage();
}
