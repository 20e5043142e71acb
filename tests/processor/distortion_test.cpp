/*
 * Runs single samples through a new Distortion and compares them with known points on each
 * algorithm's curve. It also covers types outside the list and inputs close to zero.
 */
#include "processor/chain/distortion.h"
#include "processor/parameters/parameter_ids.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
/** Once the amount has glided into place. */
float distorted (int type, float amount, float x)
{
    Distortion stage;
    stage.setSampleRate (1); // so slow that the glide is over within a sample

    // The stage works in place, so x is both its input and its result.
    stage.process ({ 0, &x, 1 }, true, type, amount);
    return x;
}
} // namespace

TEST (Distortion, EachAlgorithmHasItsCurve)
{
    const struct
    {
        float gentle, gentleNegative; // no amount, at 0.5 and -0.5
        float full;                   // full amount, at 1
    } curves[] = { { 0.46212f, -0.46212f, 1 },          { 0.48771f, -0.539f, 1 },
                   { 0.649f, -0.649f, 14.763f },        { 0.5f, -0.5f, 45 },
                   { 0.33333f, -0.33333f, 85.0f / 86 }, { 0.50623f, -0.50623f, 0.30902f },
                   { 0.5f, -0.5f, 0.98673f },           { 0.39673f, -0.49492f, 1 },
                   { 0.72136f, -0.70351f, 0.98073f },   { 0.5f, -0.5f, 0.20824f },
                   { 0.45833f, -0.45833f, -333233 } };

    // Rows are matched to types by position, so a new algorithm needs its row at the same index.
    static_assert (std::size (curves) == algoTypeValueTexts.size());

    for (int type = 0; type < (int) std::size (curves); ++type)
    {
        SCOPED_TRACE (algoTypeValueTexts[(size_t) type]);
        const auto& [gentle, gentleNegative, full] = curves[type];

        EXPECT_NEAR (distorted (type, 0, 0.5f), gentle, 1e-4);
        EXPECT_NEAR (distorted (type, 0, -0.5f), gentleNegative, 1e-4);
        // The tolerance is relative because the results run from 0.2 to -333233. For the fifth
        // curve, x / (1 + |x|) driven by 85, an input clipped to 1 gives 85 / 86, while 3 would
        // give 255 / 256.
        EXPECT_NEAR (distorted (type, 1, 3), full, 1e-4 * std::abs (full)) << "the input is clipped first";
        // Type 8 alone has a small offset at silence.
        EXPECT_NEAR (distorted (type, 1, 0), type == 8 ? 0.001333f : 0, 1e-9);
    }
}

TEST (Distortion, AnUnknownTypeOnlyClips)
{
    // The valid types are 0 to 10, so these are the nearest values outside.
    for (const int type : { -1, 11 })
    {
        EXPECT_EQ (distorted (type, 1, 0.3f), 0.3f);
        EXPECT_EQ (distorted (type, 1, -3), -1);
    }
}

TEST (Distortion, VariHardStaysNearZeroBelowTheRangeOfItsPower)
{
    // All four inputs must give the same tiny value, whatever their size.
    for (const float x : { 1e-3f, 1e-15f, 1e-17f, 1e-37f })
        EXPECT_NEAR (distorted (6, 0, -x), -3.9855e-16f, 1e-19) << x;
}
