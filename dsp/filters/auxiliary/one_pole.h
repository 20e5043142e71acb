#pragma once

#include "dsp/filter.h"
#include "dsp/maths.h"

#include <utility>

/** A one-pole low-pass, prewarped so that it is 3 dB down exactly at the cutoff. */
class hvdsp_filter_onepole_tan : public hvdsp_filter
{
public:
    hvdsp_filter_onepole_tan() { setCutoff (1000.0f); }

    void reset() override { x1 = y1 = 0; }

    void setSampleRate (float newRate) override
    {
        hvdsp_block::setSampleRate (newRate);
        piOverRate = (float) (hvdsp_pi / (double) newRate);
        updateCoefficients();
    }

    float process (float x) override
    {
        y1 = (x + std::exchange (x1, x)) * ((1.0f + a) * 0.5f) - a * y1 + hvdsp_denormalGuard;
        return y1;
    }

    void updateCoefficients() override
    {
        const float warped = std::tan (piOverRate * cutoff);
        a = (warped - 1.0f) / (warped + 1.0f);
    }

private:
    float piOverRate = (float) (hvdsp_pi / (double) sampleRate);
    float a = 0, x1 = 0, y1 = 0;
};

/** A one-pole low-pass with a zero at half the sample rate. It is 3 dB down at about half the cutoff. */
class hvdsp_filter_onepole_exp : public hvdsp_filter
{
public:
    hvdsp_filter_onepole_exp() { setCutoff (1000.0f); }

    void reset() override { x1 = y1 = 0; }

    float process (float x) override
    {
        y1 = b0 * x + b1 * std::exchange (x1, x) + p * y1 + hvdsp_denormalGuard;
        return y1;
    }

    void updateCoefficients() override
    {
        p = hvdsp_exponentialPole (cutoff, invSampleRate);
        b0 = b1 = (1.0f - p) * 0.5f;
    }

private:
    float p = 0, b0 = 0, b1 = 0, x1 = 0, y1 = 0;
};
