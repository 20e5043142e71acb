/*
 * Compares the smoothers with the exponential curve they should follow, and with the limits that
 * float precision sets on them.
 */
#include "dsp/smoother.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

TEST (Smoothers, ReachOneTimeConstantInTheirTimeAtAnyRateAndInterval)
{
    for (const auto& [rate, interval] : { std::pair (44100, 1), { 96000, 1 }, { 48000, 4 } })
    {
        hvdsp_smoother smoother;
        smoother.setTime (0.01f);
        smoother.setUpdateInterval (interval);
        smoother.setSampleRate ((float) rate);

        // Ten milliseconds is 441 calls at 44.1 kHz, but only 120 at 48 kHz with an interval of 4,
        // since one call then stands for four samples. One time constant covers 1 - 1/e, about
        // 0.632 of the way.
        EXPECT_NEAR (through (smoother, Samples ((size_t) (rate / 100 / interval), 1)).back(), 1 - std::exp (-1), 1e-4);
    }
}

TEST (Smoothers, RoundToTheSpacingNearTheirOffset)
{
    hvdsp_smoother smoother;
    EXPECT_NEAR (smoother.process (1), 0.0045247f, 5e-8);
    // Floats near 278 are about 0.0000305 apart. Once the gap is down to 0.0034, a step of
    // 0.0045247 times the gap is about half that spacing and rounds away, so the value stops
    // short.
    EXPECT_NEAR (settledOn (smoother, 278), 277.9966f, 1e-4);

    smoother.setValue (1e-9f);
    EXPECT_EQ (smoother.tick(), 0);
}

TEST (Smoothers, APeakFollowerRisesAtOnceAndFallsSlowly)
{
    hvdsp_smoother_lag_processor follower;
    follower.setAttackTime (0);
    follower.setReleaseTime (0.5f);

    EXPECT_NEAR (follower.process (0.8f), 0.8000002f, 1e-7);
    follower.setSampleRate (44100);
    // Half a second of silence is one release time, leaving about 0.8 / e = 0.294. The level also
    // has to survive the change of sample rate before it.
    EXPECT_NEAR (through (follower, Samples (22050)).back(), 0.29428f, 1e-4);
}
