#pragma once

#include "dsp/filter.h"
#include "dsp/maths.h"

#include <utility>

/** A second-order section in direct form II whose last feed-forward coefficient is 1. */
struct hvdsp_section2
{
    float process (float x)
    {
        const float w = (d1 * w1 + g * x) + d2 * w2;
        const float y = (e1 * w1 + e0 * w) + w2;

        w2 = std::exchange (w1, w);
        return y;
    }

    float g = 1, d1 = 0, d2 = 0; // input gain and feedback
    float e0 = 0, e1 = 0;        // feed-forward
    float w1 = 0, w2 = 0;
};

/** A second-order all-pass. It turns the phase over at the cutoff, the more abruptly the higher the Q. */
class hvdsp_filter_allpass2 : public hvdsp_filter
{
public:
    hvdsp_filter_allpass2()
    {
        q = 0.707f;
        setCutoff (1000.0f);
    }

    void reset() override { section.w1 = section.w2 = 0; }
    float process (float x) override { return section.process (x); }

    void updateCoefficients() override
    {
        const float t = (cutoff * hvdsp_piFloat) / sampleRate;
        const float c1 = std::exp (-t / q) * (2.0f * std::cos (2.0f * t));
        const float c2 = std::exp (-2.0f * t / q);

        section.d1 = c1;
        section.d2 = -c2;
        section.e0 = c2;
        section.e1 = -c1;
    }

private:
    hvdsp_section2 section;
};
