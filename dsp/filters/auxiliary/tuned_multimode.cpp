/*
 * Filters through four equal one-pole stages inside a feedback loop and mixes the taps between
 * them into three responses. The cutoff sets a tuning, which steers the stages and also picks the
 * feedback scale from a table built at compile time. So a new cutoff has to refresh the resonance
 * too, and setCutoff ends by calling setQ.
 */
#include "dsp/filters/auxiliary/tuned_multimode.h"

#include "dsp/maths.h"

#include <utility>

namespace
{
/** The loop gain at the edge of oscillation is almost linear in the tuning, so a polynomial through its known
    points stays smooth. The table holds the reciprocal. */
constexpr std::array<float, 199> buildResonanceTable()
{
    struct Point
    {
        double index, value;
    };

    constexpr Point points[] { { 0, 0.99997 },   { 49, 0.64639 },  { 99, 0.44888 }, { 139, 0.34946 },
                               { 140, 0.34741 }, { 149, 0.32977 }, { 198, 0.25375 } };

    std::array<float, 199> table {};

    for (size_t i = 0; i < table.size(); ++i)
    {
        double loopGain = 0;

        for (const auto& point : points)
        {
            // Lagrange interpolation: each term equals its point's loop gain at that point's index
            // and 0 at the others. At i = 49 only 1 / 0.64639 is left, and the table gets 0.64639
            // back.
            double term = 1.0 / point.value;

            for (const auto& other : points)
                if (other.index != point.index)
                    term *= ((double) i - other.index) / (point.index - other.index);

            loopGain += term;
        }

        table[i] = (float) (1.0 / loopGain);
    }

    return table;
}
} // namespace

const std::array<float, 199> hvdsp_resonanceTable = buildResonanceTable();

void hvdsp_filter_tuned_multimode::reset()
{
    outputs = {};
    stages = {};
    feedback = 0;
}

float hvdsp_filter_tuned_multimode::process (float x)
{
    const float k = hvdsp_limit (tuning, -0.999f, 0.999f); // the polynomial overshoots the stable range at its ends

    std::array<float, 5> taps { x - feedback + hvdsp_denormalGuard };

    for (size_t n = 0; n < stages.size(); ++n)
    {
        // Each stage has its pole at -k, hence the limit on k above, and passes DC at unity gain.
        const float state = taps[n] + k * (taps[n] - stages[n]);
        taps[n + 1] = 0.5f * (state + std::exchange (stages[n], state));
    }

    feedback = 4.0f * hvdsp_clip (taps[4] * resonanceScale); // the clip bounds an oscillation

    outputs[lowPass] = taps[4];
    // The weights of both mixes sum to 0, so a steady input, which makes all taps equal, cancels
    // out.
    outputs[highPass] = taps[0] - 4.0f * taps[1] + 6.0f * taps[2] - 4.0f * taps[3] + taps[4];
    outputs[bandPass] = 4.0f * (taps[2] - 2.0f * taps[3] + taps[4]);
    return outputs[selectedOutput];
}

void hvdsp_filter_tuned_multimode::setCutoff (float hz)
{
    cutoff = hz;

    // The cutoff as a fraction of half the sample rate. 12 kHz at 48 kHz gives 0.5 and a tuning of
    // about 0.404.
    const float x = (hz + hz) * invSampleRate;
    tuning = (3.2937f * x - (0.69346f * (x * x * x) + 0.59515f * (x * x))) - 1.0072f;
    setQ (q);
}

void hvdsp_filter_tuned_multimode::setQ (float value)
{
    q = value;

    const float position = hvdsp_clip (tuning) * 99.0f;
    // The cap keeps i + 1 inside the table: a position of 99 reads entries 197 and 198 with a
    // fraction of 1. A tuning of 0.404 gives a position of about 40.0 and so starts at entry 139.
    const float below = std::min (std::floor (position), 98.0f);
    const auto i = (size_t) (99.0f + below);

    resonanceScale = hvdsp_interpolate (hvdsp_resonanceTable[i], hvdsp_resonanceTable[i + 1], position - below) * q;
}

void hvdsp_filter_tuned_multimode::setMode (int mode)
{
    if (mode >= 0 && mode < numModes)
        selectedOutput = (size_t) mode;
}
