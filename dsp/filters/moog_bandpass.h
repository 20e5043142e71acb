#pragma once

#include "dsp/filter.h"

/** A narrow band-pass that peaks at 0 dB. Its `q` runs from 0.05 to 0.95, which is a true Q of 3 to 48. */
class hvdsp_filter_moog_bandpass : public hvdsp_filter
{
public:
    void reset() override;
    float process (float x) override;
    void setResonance (float resonance) override;
    void updateCoefficients() override;

protected:
    hvdsp_filter_moog_bandpass();

private:
    float b0 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0;
    float lastOutput = 0, y1 = 0; // y1 is the output before the last
};

/** The base of variants that make up for the energy lost as the band narrows. */
class hvdsp_filter_moog_bandpass_gain_comp : public hvdsp_filter_moog_bandpass
{
protected:
    hvdsp_filter_moog_bandpass_gain_comp() = default;
};

/** "914 BP": the gain rises from 4.1 to 15.4 with the resonance. */
class CVannix_filter_914 : public hvdsp_filter_moog_bandpass_gain_comp
{
public:
    float process (float x) override;
};
