#pragma once

#include "dsp/filters/rbj.h"

#include <cmath>

/** The cookbook's shelves, whose width is a slope instead of a Q. They start flat. */
class hvdsp_filter_rbj_shelf : public hvdsp_filter_rbj
{
public:
    void setGainDb (float decibels) { change (gainDb, decibels); }

    /** 1 is the steepest that does not overshoot. */
    void setSlope (float newSlope) { change (slope, newSlope); }

    /** Computes the terms that both shelves share. */
    void updateCoefficients() override
    {
        A = std::pow (10.0f, gainDb / 40.0f);
        updateAngle();
        beta = std::sqrt ((A * A + 1) / slope - (A - 1) * (A - 1));
    }

protected:
    float gainDb = 0, slope = 1, A = 1, beta = 0;
};

class hvdsp_filter_rbj_high_shelf : public hvdsp_filter_rbj_shelf
{
public:
    hvdsp_filter_rbj_high_shelf() { hvdsp_filter_rbj_high_shelf::updateCoefficients(); }

    void updateCoefficients() override
    {
        hvdsp_filter_rbj_shelf::updateCoefficients();
        setCoefficients (hvdsp_cookbook::highShelf (cosW0, beta * sinW0, A));
    }
};

class hvdsp_filter_rbj_low_shelf : public hvdsp_filter_rbj_shelf
{
public:
    hvdsp_filter_rbj_low_shelf() { hvdsp_filter_rbj_low_shelf::updateCoefficients(); }

    void updateCoefficients() override
    {
        hvdsp_filter_rbj_shelf::updateCoefficients();
        setCoefficients (hvdsp_cookbook::lowShelf (cosW0, beta * sinW0, A));
    }
};
