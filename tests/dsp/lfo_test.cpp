/*
 * Checks the skewed LFO in two ways: through() feeds it phases as input samples, and tick() lets
 * it run at the pitch of a note. A case gets an oscillator of its own, because the random shape
 * remembers its last step and phase.
 */
#include "dsp/oscillators/skewed_lfo.h"
#include "tests/support/signals.h"

#include <gmock/gmock.h>

using Lfo = hvdsp_oscillator_LFO_skewed;

TEST (Lfo, EachShapeFollowsItsSkew)
{
    // The random steps can be written as constants because a new oscillator has to produce the
    // same sequence each time.
    constexpr float firstStep = 0.59942f, secondStep = -0.46066f;

    // A triangle with a skew of 0 behaves as if it were 0.001: it peaks there and is halfway down
    // at 0.001 + 0.999 / 2 = 0.5005. The random shape glides from the previous value until the
    // phase reaches the skew, then holds. A phase that falls back from 1 to 0 starts the glide to
    // the next step.
    const struct
    {
        Lfo::Shape shape;
        float skew;
        Samples phases, expected;
    } cases[] = {
        { Lfo::sine, 0.5f, { 0, 0.25f, 0.75f, 1, -0.25f }, { 0, 1, -1, 0, -1 } },
        { Lfo::sine, 0, { 0.25f, 0.75f }, { 0.3114f, -0.3114f } },
        { Lfo::triangle, 0.5f, { 0, 0.25f, 0.5f, 0.75f, 1, -0.25f }, { -1, 0, 1, 0, -1, -2 } },
        { Lfo::triangle, 0, { 0.001f, 0.5005f }, { 1, 0 } },
        { Lfo::pulse, 0.3f, { 0.29f, 0.31f, 1 }, { 1, -1, -1 } },
        { Lfo::randomSteps,
          0.5f,
          { 0, 0.25f, 0.5f, 1, 0, 0.9f },
          { 0, firstStep / 2, firstStep, firstStep, firstStep, secondStep } },
    };

    for (const auto& [shape, skew, phases, expected] : cases)
    {
        Lfo lfo;
        lfo.setShape (shape);
        lfo.setSkew (skew);
        EXPECT_THAT (through (lfo, phases), testing::Pointwise (testing::FloatNear (1e-4f), expected)) << shape;
    }
}

TEST (Lfo, RunsOnItsOwnAtItsNote)
{
    Lfo lfo;
    lfo.setSkew (0.5f);
    lfo.setUnipolar (true);
    lfo.setNote (81);
    // Note 81 is 880 Hz, so four ticks make one cycle and the fifth value repeats the first.
    // Unipolar output puts the midpoint at 0.5.
    lfo.setSampleRate (880 * 4);

    for (const float expected : { 1.0f, 0.5f, 0.0f, 0.5f, 1.0f })
        EXPECT_NEAR (lfo.tick(), expected, 1e-4);
}

TEST (Lfo, TheSineSurvivesAnyPhaseAndSkew)
{
    // Used both as skews and as phases. One oscillator takes the whole list in turn, so a bad
    // phase must not spoil the samples after it either.
    const Samples wild { 0.3f, 1e9f, -1e30f, 3e38f, infinity, -infinity, notANumber };

    for (const float skew : wild)
    {
        Lfo lfo;
        lfo.setSkew (skew);
        EXPECT_TRUE (isWithinFullScale (through (lfo, wild))) << skew;
    }
}
