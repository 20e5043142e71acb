#pragma once

#include "dsp/filters/rbj.h"

/** A biquad whose response can be switched. */
class hvdsp_filter_rbj_multi : public hvdsp_filter_rbj
{
public:
    enum ResponseType
    {
        lowPass,
        highPass,
        bandPass
    };

    hvdsp_filter_rbj_multi() { hvdsp_filter_rbj_multi::updateCoefficients(); }

    /** A new type starts from rest. An unknown one keeps the last coefficients. */
    void setType (int type)
    {
        if (type != responseType)
        {
            responseType = type;
            reset();
            updateCoefficients();
        }
    }

    void updateCoefficients() override
    {
        hvdsp_filter_rbj::updateCoefficients();

        switch (responseType)
        {
            case lowPass: return setCoefficients (hvdsp_cookbook::lowPass (cosW0, alpha));
            case highPass: return setCoefficients (hvdsp_cookbook::highPass (cosW0, alpha));
            case bandPass: return setCoefficients (hvdsp_cookbook::bandPass (cosW0, alpha));
        }
    }

private:
    int responseType = lowPass;
};
