/*
 * Each sample is taken in by one step that also subtracts the last output, and four more steps
 * then let the two states run on without input. The share of the first state that survives a step
 * comes from feedbackFor, which reads a curve that buildTable fills once at load. Both states
 * carry over from call to call.
 */
#include "dsp/filters/creakbox.h"

#include "dsp/maths.h"

const hvdsp_creakTable hvdsp_creakboxTable = hvdsp_creakCore::buildTable();

namespace
{
// The constants below are floats widened to double. The filter is voiced with exactly these values.

double feedbackFor (double g, double resonance, double hz)
{
    const double brightness = hz * (1.0f / 44100.0f); // at every sample rate

    // The caller holds g to 0.01..0.7, so the position ends at 44.8 and i + 1 stays well inside
    // the 65 entries.
    const double position = g * 64.0;
    const auto i = (size_t) (int) position;
    const auto& table = hvdsp_creakboxTable;
    const double shape = (table[i + 1] - table[i]) * (position - (int) position) + table[i];

    const double k = (resonance * (0.965f - brightness * 0.975f) + shape * (brightness * 0.42f + 0.023f)) * 1.01f;
    // The factor is 0.92 at 0.01 and reaches 1 at 0.05, where the two branches meet without a
    // jump.
    return g < 0.05f ? k * (g + g + 0.9f) : k;
}
} // namespace

double hvdsp_creakCore::process (double g, double r, double x, double fc)
{
    g = hvdsp_limit<double> (g, 0.01f, 0.7f);
    const double damping = 1.0 - feedbackFor (g, hvdsp_limit (r, 0.0, 1.0), fc);

    double chain = ((x - chainState * damping) - lastOutput) * g + chainState;
    double output = chain * g + lastOutput;

    for (int step = 0; step < 4; ++step)
    {
        chain -= (chain * damping) * g;
        output += chain * g;
    }

    chainState = chain;
    lastOutput = output;
    return output;
}

hvdsp_creakTable hvdsp_creakCore::buildTable()
{
    constexpr double nearlyHalfPi = 1.5707963265;
    hvdsp_creakTable table {};

    for (size_t i = 0; i < table.size(); ++i)
    {
        table[i] = (double) i / 64.0;

        for (int pass = 0; pass < 4; ++pass)
            table[i] = std::sin (table[i] * nearlyHalfPi);
    }

    return table;
}
