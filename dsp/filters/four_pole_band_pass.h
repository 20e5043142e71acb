#pragma once

#include "dsp/filters/rbj.h"

/** The base of band-passes that make up for the energy lost as the band narrows. */
class hvdsp_filter_rbj_band_pass_gain_comp : public hvdsp_filter_rbj_band_pass
{
protected:
    hvdsp_filter_rbj_band_pass_gain_comp() = default;
};

/** "4Pole BP". Despite the name it is a single biquad, with a gain that rises from 1.24 to 7.9 with the resonance. */
class CVannix_filter_4PBPF : public hvdsp_filter_rbj_band_pass_gain_comp
{
public:
    float process (float x) override
    {
        const float y = hvdsp_filter_rbj::process (x);
        return (((q - 0.8f) * 0.2f + 1.2f) * y) * ((q - 1.0f) * 0.285f + 1.0f);
    }
};
