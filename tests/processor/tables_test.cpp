/*
 * Compares the finished wave and fuzz tables with the designs they come from. The waves are
 * checked by landmarks, extremes, level, sign changes and strongest harmonics, the fuzz curve by
 * its fixed points and by its slope from entry to entry. A table that is changed without its
 * design, or the other way round, fails here.
 */
#include "processor/chain/tables/fuzz_transfer_table.h"
#include "processor/chain/tables/single_cycle_waves.h"
#include "tests/support/signals.h"
#include "tools/table_generator/fuzz_design.h"
#include "tools/table_generator/wave_designs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
// Half a unit in the fourth decimal, so a value passes if it agrees with the design when that is
// rounded to four places.
constexpr double fourDecimals = 0.00005;

int signChangesOf (const float* wave)
{
    int changes = 0;

    // A zero counts as positive here, and the step from the last entry back to the first is not
    // looked at.
    for (int i = 1; i < waveLength; ++i)
        changes += (wave[i - 1] < 0) != (wave[i] < 0);

    return changes;
}

struct Harmonic
{
    int number;
    double amplitude;
};

std::vector<Harmonic> harmonicsByStrength (const float* wave)
{
    std::vector<Harmonic> harmonics;

    for (int number = 1; number <= waveLength / 2; ++number)
        harmonics.push_back ({ number, harmonicOf ({ wave, wave + waveLength }, number) });

    std::sort (harmonics.begin(), harmonics.end(), [] (auto a, auto b) { return a.amplitude > b.amplitude; });
    return harmonics;
}

/** From entry i to the next, as output over input. */
double fuzzSlope (int i)
{
    // An entry covers 1 / 255 of the input, so 255 entries make one unit. A slope of 2 is a rise
    // of about 0.0078 from one entry to the next.
    return (fuzzTransferTable[i + 1] - fuzzTransferTable[i]) * 255.0;
}
} // namespace

TEST (Tables, WavesPassThroughTheirLandmarksAndPeakOnlyWhereDesigned)
{
    for (int j = 0; j < numWaves; ++j)
    {
        SCOPED_TRACE (testing::Message() << "wave " << j);
        const auto& design = waveDesigns[j];
        const float* wave = singleCycleWaves[j];

        for (std::size_t k = 0; k < landmarkIndices.size(); ++k)
            EXPECT_NEAR (wave[landmarkIndices[k]], design.landmarks[k], fourDecimals);

        const float low = wave[design.minimum.index], high = wave[design.maximum.index];
        EXPECT_NEAR (low, design.minimum.value, fourDecimals);
        EXPECT_NEAR (high, design.maximum.value, fourDecimals);
        // Finding a single entry at or below the low point proves both that nothing goes lower and
        // that the minimum is not a plateau.
        EXPECT_EQ (std::count_if (wave, wave + waveLength, [=] (float x) { return x <= low; }), 1);
        EXPECT_EQ (std::count_if (wave, wave + waveLength, [=] (float x) { return x >= high; }), 1);
        // One entry past the cycle, so the tables are a place longer than waveLength.
        EXPECT_EQ (wave[waveLength], 0.0f);
    }
}

TEST (Tables, WavesHaveTheirDesignedLevelAndTimbre)
{
    for (int j = 0; j < numWaves; ++j)
    {
        SCOPED_TRACE (testing::Message() << "wave " << j);
        const auto& design = waveDesigns[j];
        const float* wave = singleCycleWaves[j];

        EXPECT_NEAR (rms ({ wave, wave + waveLength }), design.rms, 0.005);
        EXPECT_EQ (signChangesOf (wave), design.signChanges);
        EXPECT_EQ (std::count (wave, wave + waveLength, 0.0f), 0) << "a zero has no sign";

        const auto harmonics = harmonicsByStrength (wave);

        for (std::size_t rank = 0; rank < design.strongestHarmonics.size(); ++rank)
        {
            EXPECT_EQ (harmonics[rank].number, design.strongestHarmonics[rank]);
            // The lead of 15 percent keeps the order clear, so small changes in a wave cannot swap
            // two ranks.
            EXPECT_GT (harmonics[rank].amplitude, 1.15 * harmonics[rank + 1].amplitude);
        }
    }
}

TEST (Tables, SmoothWavesHaveNoCorners)
{
    for (int j : { 0, 2, 8, 14 })
    {
        const float* wave = singleCycleWaves[j];

        // On a straight line an entry equals the mean of its neighbours, so the distance from it
        // measures how sharply the wave bends there.
        for (int i = 1; i + 1 < waveLength; ++i)
            EXPECT_NEAR (wave[i], (wave[i - 1] + wave[i + 1]) / 2, 0.01) << "wave " << j << ", entry " << i;
    }
}

TEST (Tables, FuzzCurvePassesThroughItsPointsAndNeverFalls)
{
    for (auto [index, value] : fuzzDesign)
        EXPECT_EQ (fuzzTransferTable[index], float (value)) << "entry " << index;

    EXPECT_TRUE (std::is_sorted (fuzzTransferTable, fuzzTransferTable + fuzzTableSize));
}

TEST (Tables, FuzzCurveIsSteepestBesideItsNotchAndSaturatesSmoothly)
{
    const struct
    {
        int from, to;
        double slope, tolerance;
    } stretches[] = {
        { 0, 2, 0.25, 0.05 },     // full negative input
        { 127, 130, 0.8, 0.07 },  // half of it
        { 250, 253, 2.0, 0.06 },  // below the notch
        { 255, 258, 0.34, 0.01 }, // the notch
        { 259, 270, 2.0, 0.06 },  // above it
        { 382, 385, 0.8, 0.07 },  // half of full positive input
    };

    for (auto [from, to, slope, tolerance] : stretches)
        for (int i = from; i < to; ++i)
            EXPECT_NEAR (fuzzSlope (i), slope, tolerance) << "entry " << i;

    // Away from the notch the slope only eases off, and never by a jump.
    const auto expectEasesOff = [] (int inner, int outer)
    {
        EXPECT_LT (fuzzSlope (outer), fuzzSlope (inner) + 0.001) << "entry " << outer;
        EXPECT_GT (fuzzSlope (outer), fuzzSlope (inner) - 0.03) << "entry " << outer;
    };

    for (int i = 250; i > 0; --i)
        expectEasesOff (i, i - 1);

    // The last call takes the slope at 509, which reads entry 510, the far end of the curve.
    for (int i = 270; i < 509; ++i)
        expectEasesOff (i, i + 1);
}
