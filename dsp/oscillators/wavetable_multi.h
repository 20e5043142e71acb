#pragma once

#include "dsp/oscillators/wavetable.h"

/** The base of oscillators whose tables may have any size. */
class hvdsp_oscillator_wavetable_resizeable : public hvdsp_oscillator_wavetable
{
protected:
    hvdsp_oscillator_wavetable_resizeable() = default;

    float readWrapped (float position);
};

/** Plays one of a list of tables. An inherited operation that makes a table replaces the one that is playing. */
class hvdsp_oscillator_wavetable_multi : public hvdsp_oscillator_wavetable_resizeable
{
public:
    float process (float fm) override;
    float tick() override;

    /** Replaces the selected table with a silent one, and starts from its beginning. */
    virtual void allocateTable (int size);

    /** Appends a silent table. Whatever is playing goes on playing. */
    virtual void addTable (int size);

    /** An index that names no table changes nothing. */
    virtual void selectTable (int index);

    virtual int getSelectedTable() const { return selected; }
    virtual void generateSelectedTable (int shape, float param);

private:
    std::vector<float>& storage() override;

    std::vector<std::vector<float>> tables;
    int selected = 0;
    bool playsFromList = false; // false until one of `tables` is selected or remade
};
