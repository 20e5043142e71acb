#pragma once

#include "dsp/block.h"

#include <cmath>

/** A block with a pitch. */
class hvdsp_oscillator : public hvdsp_block
{
public:
    virtual void setFrequency (float hz) { frequency = hz; }
    virtual float getFrequency() const { return frequency; }

    /** A MIDI note number: 69 is 440 Hz. */
    virtual void setNote (int note) { setNote ((float) note); }
    virtual void setNote (float note) { setFrequency (440.0f * std::pow (2.0f, (note - 69.0f) / 12.0f)); }

protected:
    float frequency = 440.0f;
};
