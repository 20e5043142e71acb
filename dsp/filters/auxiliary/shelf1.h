#pragma once

#include "dsp/filter.h"

/** A first-order shelf, y = c1 x + c2 x[-1] + c0 y[-1]: one pole and one zero, set apart by the gain.
    The base is the high shelf, which has unity gain at DC. */
class hvdsp_filter_shelf1 : public hvdsp_filter
{
public:
    hvdsp_filter_shelf1() { setCutoff (1000.0f); }

    void reset() override { x1 = y1 = 0; }
    float process (float x) override { return step (x, c2); }
    void updateCoefficients() override;

    void setGainDb (float decibels) { change (gainDb, decibels); }

protected:
    float step (float x, float delayedInputGain);
    float linearGain() const;

    float c0 = 0, c1 = 1, c2 = 0;
    float gainDb = 0, poleFrequency = 0, zeroFrequency = 0;

private:
    float x1 = 0, y1 = 0;
};

/** The low shelf. Here `c0` is the pole and `c2` the zero itself, and the treble stays near unity gain. */
class hvdsp_filter_shelf1_low : public hvdsp_filter_shelf1
{
public:
    hvdsp_filter_shelf1_low() { hvdsp_filter_shelf1_low::updateCoefficients(); }

    float process (float x) override { return step (x, -c2); }
    void updateCoefficients() override;

    /** Enough when only the amount of a boost has changed. */
    void updateZeroOnly();
};
