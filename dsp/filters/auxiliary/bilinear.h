#pragma once

#include "dsp/filter.h"

/** The base of sections made by the prewarped bilinear transform, with coefficients in double precision.
    On its own it passes the signal through. */
class hvdsp_filter_bilinear : public hvdsp_filter
{
public:
    hvdsp_filter_bilinear();

    void reset() override;
    float process (float x) override;
    void setBypass (bool bypass) override;

    /** Computes `wc` and `K`. */
    void updateCoefficients() override;

    /** Moves the pole to the cutoff and leaves the zeros where they are. */
    void updatePoleOnly();

protected:
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double wc = 0, K = 0; // the analogue corner in radians a second, and the transform's constant

private:
    float y1 = 0, y2 = 0, x1 = 0, x2 = 0;
};

/** A first-order low-pass. */
class hvdsp_filter_bilinear_low_pass : public hvdsp_filter_bilinear
{
public:
    hvdsp_filter_bilinear_low_pass() { hvdsp_filter_bilinear_low_pass::updateCoefficients(); }
    void updateCoefficients() override;
};
