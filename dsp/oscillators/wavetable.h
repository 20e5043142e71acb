#pragma once

#include "dsp/maths.h"
#include "dsp/oscillators/oscillator.h"

#include <vector>

/** Plays one table, whose size should be a power of two, with linear interpolation and optional FM.

    It starts with a silent table of one entry. Whatever makes a table allocates, so it does not belong on the audio
    thread. Sizes below 1 count as 1. */
class hvdsp_oscillator_wavetable : public hvdsp_oscillator
{
public:
    enum Waveform
    {
        sine = 0,
        sawtooth = 4,
        pulse = 5,
        oddHarmonics = 6, // falling by 12 dB an octave
        sineWithThird = 7,
        colouredSine = 8
    };

    hvdsp_oscillator_wavetable();

    // `table` points into the oscillator's own storage.
    hvdsp_oscillator_wavetable (const hvdsp_oscillator_wavetable&) = delete;
    hvdsp_oscillator_wavetable& operator= (const hvdsp_oscillator_wavetable&) = delete;

    void setSampleRate (float newRate) override;

    /** The input is added to the frequency, in Hz. */
    float process (float fm) override;

    void setFrequency (float hz) override;

    /** `param` is the pulse's width in percent. An unknown shape keeps the current table. */
    virtual void generateWaveform (int shape, float param, int harmonics);

    virtual void copyTable (const float* source);

    /** Plays a table that stays the caller's. It must hold `getTableSize()` entries whenever it is read. */
    virtual void setTablePointer (float* callersTable);

    virtual void setTableSize (int size);
    virtual int getTableSize() const { return tableSize; }
    virtual void buildFromHarmonics (int count, const float* amplitudes);

    /** In table entries. */
    virtual void setPhase (float position) { phase = position; }

    /** `rate` multiplies the frequency. */
    virtual float processModulated (float rate, float fm);

    virtual float tick();

    /** `processModulated` without the interpolation. */
    virtual float processNearest (float rate, float fm);

    /** Starts afresh on a silent table of its own. */
    void initTable (int size);

protected:
    /** Where the table that the oscillator makes is kept. */
    virtual std::vector<float>& storage() { return ownedTable; }

    /** Plays what `storage` holds. */
    void playStorage();

    /** Moves to a position and reads the table there, after `wrap` has brought each index inside it. */
    template <typename Wrap>
    float readAt (float position, Wrap wrap)
    {
        position = hvdsp_indexable (position);
        const auto whole = (int) position;
        const int index = wrap (whole);

        frac = position - (float) whole;
        phase = (float) index + frac;
        nearest = table[index];
        return hvdsp_interpolate (nearest, table[wrap (index + 1)], frac);
    }

    int tableSize = 1, mask = 0;
    float* table = nullptr;
    bool ownsTable = true;
    float phase = 0, frac = 0;
    float phaseIncrement = 0, fmDepth = 0; // in entries a sample, and the same for 1 Hz of FM

private:
    void install (std::vector<float> newTable);
    float readMasked (float position);

    std::vector<float> ownedTable;
    float nearest = 0; // the entry at the last position
};
