/*
 * Renders short signals through a complete Rig and checks what comes out, along with the LFO
 * output and input level that the processor exposes. The Chain tests pin down how the stages
 * combine, the Tempo tests turn the LFO into a ramp and read its phase back from its value, and
 * the Robustness tests feed in extreme samples, settings and rates. A Rig carries its state from
 * one render to the next, so the order of calls within a test matters.
 */
#include "processor/chain/tables/single_cycle_waves.h"
#include "tests/support/filter_types.h"
#include "tests/support/rig.h"

#include <xmmintrin.h>

namespace
{
constexpr size_t second = 48000;

/** The height of one pulse after a long silence, which the DC blocker passes as it is. */
float pulseThrough (Rig& rig, float height)
{
    // Half a second lets the remains of an earlier render die away, so one Rig can measure several
    // pulses in a row.
    rig.render (Samples (second / 2));
    return rig.render ({ height }).front();
}

/** The LFO as a rising ramp, so that it shows its own phase. */
void useRamp (Rig& rig)
{
    rig.set ({ { paramLfoSkew, 1 } });
    rig.setReal (paramLfoWave, 1);
    rig.set ({ { paramLfoRate, 0.45f } }); // a quarter note
}

double lfoPhase (const Rig& rig)
{
    // An output of -1 is phase 0 and an output of 1 is phase 0.999, so the scale takes the rise to
    // end just short of a full cycle.
    return (rig.processor.lfoOutput + 1.0) / 2 * 0.999;
}
} // namespace

TEST (Chain, AllDryIsTheInputClipped)
{
    Rig rig;
    rig.set ({ { paramMix, 0 }, { paramInputGain, 1 } });
    EXPECT_EQ (rig.render ({ 0.25f, -0.7f, 3, -3 }), (Samples { 0.25f, -0.7f, 1, -1 }));
}

TEST (Chain, GainsActOnTheWetSignalOnly)
{
    Rig rig;
    rig.useOnlyFilter (bypass);
    rig.setReal (paramInputGain, 12);
    rig.setReal (paramOutputLevel, -6);
    rig.setReal (paramMix, 25);

    // The gains of 12 and -6 dB leave 6 dB, a factor of 1.995, on the wet quarter: 0.1 * (0.25 *
    // 1.995 + 0.75) = 0.1249. The level below is 0.1 raised by the full 12 dB, so it is taken
    // before the output level and the mix.
    EXPECT_NEAR (pulseThrough (rig, 0.1f), 0.1 * (0.25 * std::pow (10, 6.0 / 20) + 0.75), 1e-5);
    EXPECT_NEAR (rig.processor.inputLevel, 0.398, 1e-3);
}

TEST (Chain, TheGateShutsBelowItsThreshold)
{
    Rig rig;
    rig.useOnlyFilter (bypass);
    rig.setReal (paramGateThreshold, -20);

    // The peaks are at about -21 and -1 dB, one on each side of the threshold.
    const auto quiet = sine (1000, second, 4800, 0.09f), loud = sine (1000, second, 4800, 0.9f);
    EXPECT_NEAR (rmsDb (rig.render (quiet)), rmsDb (quiet), 0.1);

    rig.set ({ { paramGateActive, 1 } });
    // Only the second half is measured, because the gate takes some time to shut.
    EXPECT_LT (rmsDb (lastOf (rig.render (quiet), 2400)), -100);
    EXPECT_NEAR (rmsDb (rig.render (loud)), rmsDb (loud), 1);
}

TEST (Chain, TheShaperReadsItsWindowOfTheWave)
{
    const struct
    {
        float wavetable, window, phase, input;
        int entry, centre;
    } cases[] = {
        { 0, 99, 0, 1, 0, 137 }, { 2.5f, 50, 10, 3, 27, 97 }, { 8, 50, 76, -1, 72, 2 }, { 14.99f, 5, 0, 0, 6, 6 }
    };

    for (const auto& [wavetable, window, phase, input, entry, centre] : cases)
    {
        Rig rig;
        rig.useOnlyFilter (bypass);
        rig.set ({ { paramWavetableActive, 1 } });
        rig.setReal (paramWavetable, wavetable);
        rig.setReal (paramWindow, window);
        rig.setReal (paramPhase, phase);

        const float* a = singleCycleWaves[(int) wavetable];
        const float* b = singleCycleWaves[(int) wavetable + 1];
        // Wavetable 2.5 is an equal blend of waves 2 and 3. Subtracting the centre's value keeps
        // silence silent, as in the last case, where entry and centre are both 6. At window 50,
        // inputs of 3 and -1 both land 70 entries from their centres, so the input is clipped
        // before the lookup.
        const float expected =
            hvdsp_interpolate (a[entry] - a[centre], b[entry] - b[centre], std::fmod (wavetable, 1.0f));
        EXPECT_NEAR (pulseThrough (rig, input), expected, 1e-4) << wavetable;
    }
}

TEST (Chain, AFilterResumesWhereItWasLeftAndAnUnknownOneIsIgnored)
{
    Rig steady, switched;

    for (auto* rig : { &steady, &switched })
    {
        rig->useOnlyFilter (ladder);
        rig->set ({ { paramResonance, 1 }, { paramFrequency, 0.6f } });
        rig->render (noise (1000));
        rig->render (Samples (second)); // only the ladder's own oscillation is left
    }

    switched.setReal (paramFilterType, bypass);
    switched.render (Samples (1000));
    // Both values are applied in turn. The 0 brings the ladder back and the 1.2 must then change
    // nothing. The steady rig has skipped the 1000 samples spent in bypass, so the two agree only
    // if an unselected filter's state stands still.
    switched.set ({ { paramFilterType, 0 }, { paramFilterType, 1.2f } });

    EXPECT_LT (differenceDb (steady.render (Samples (1000)), switched.render (Samples (1000))), -100);
}

TEST (Tempo, TheLfoLocksToThePlayingTransportWithinEachBlock)
{
    Rig rig;
    useRamp (rig);
    rig.position.setIsPlaying (true);
    rig.position.setBpm (90.0);
    rig.position.setPpqPosition (10.25);

    // At 90 BPM a beat lasts 32000 samples. The last of these 8001 is 8000 after the first, which
    // puts it at beat 10.25 + 0.25 = 10.5, or phase 0.5.
    rig.render (Samples (8001), 8001); // a quarter of a beat, on a transport that has never stood still
    EXPECT_NEAR (lfoPhase (rig), 0.5, 1e-4);
}

TEST (Tempo, AStoppedTransportKeepsTheLfoMovingAtTheLastUsableTempo)
{
    const std::pair<juce::Optional<double>, double> tempos[] = {
        { 60.0, 60 }, { 0.0, 120 }, { -50.0, 90 }, { (double) notANumber, 90 }, { (double) infinity, 90 }, { {}, 90 }
    };

    for (const auto& [reported, used] : tempos)
    {
        Rig rig;
        useRamp (rig);
        rig.position.setBpm (90.0);
        // A single sample is enough to make 90 the last usable tempo, and it hardly moves the
        // phase.
        rig.render ({ 0 });

        rig.position.setBpm (reported);
        rig.render (Samples (second / 4));
        // A quarter of a second at 90 BPM is 90 / 60 / 4 = 0.375 of a beat. A tempo of zero gives
        // 120 and not the earlier 90.
        EXPECT_NEAR (lfoPhase (rig), used / 60 / 4, 1e-3) << reported.orFallback (-1);
    }
}

TEST (Tempo, AWildTransportLeavesNoTrace)
{
    for (const auto& [bpm, beats] : { std::pair (1e300, 0.0), { 120.0, 1e308 }, { 120.0, (double) notANumber } })
    {
        Rig rig;
        useRamp (rig);
        rig.position.setIsPlaying (true);
        rig.position.setBpm (bpm);
        rig.position.setPpqPosition (beats);
        rig.render (noise (2000));
        // NaN fails this comparison too.
        EXPECT_LE (std::abs (rig.processor.lfoOutput), 1.001f);

        rig.position.setIsPlaying (false);
        rig.position.setBpm (120.0);
        rig.render ({ 0 });
        const double before = lfoPhase (rig);
        rig.render (Samples (second / 8));
        // An eighth of a second at 120 BPM is a quarter of a beat. Adding 1 before the remainder
        // allows for a wrap: from 0.9 to 0.15 gives 0.25.
        EXPECT_NEAR (std::fmod (lfoPhase (rig) - before + 1, 1), 0.25, 2e-3) << bpm << ", " << beats;
    }
}

TEST (Tempo, AnotherInstancesRateDoesNotChangeTheLfo)
{
    for (const float sync : { 0.0f, 1.0f })
    {
        Rig rig;
        useRamp (rig);
        rig.set ({ { paramLfoSync, sync } });

        if (sync == 0)
            rig.setReal (paramLfoRate, 2);

        // It is created after the first rig is set up and lives through the render. If its rate
        // were shared, the LFO would advance at a quarter of its speed and reach 0.125.
        const Rig other (192000);
        rig.render (Samples (second / 4));
        EXPECT_NEAR (lfoPhase (rig), 0.5, 1e-3);
    }
}

TEST (Chain, ARateChangedWithoutPreparingIsAppliedAndAMissingOneIsIgnored)
{
    Rig prepared (96000), surprised;
    surprised.processor.setRateAndBufferSizeDetails (96000, 512);
    EXPECT_EQ (surprised.render (noise (1000)), prepared.render (noise (1000)));

    surprised.processor.setRateAndBufferSizeDetails (0, 512);
    // The rate of 0 leaves 96000 in force. Neither rig is reset, so this also compares the state
    // carried over from the first render.
    EXPECT_EQ (surprised.render (noise (1000)), prepared.render (noise (1000)));
}

TEST (Robustness, AnInputSampleThatIsNotFiniteCountsAsZero)
{
    for (const float bad : { notANumber, infinity, -infinity })
    {
        auto input = noise (1000);
        input[100] = 0;
        // Each render uses a new Rig, so the three results can be compared sample for sample.
        const auto expected = Rig().render (input);

        input[100] = bad;
        EXPECT_EQ (Rig().render (input), expected) << bad;
    }
}

TEST (Robustness, TheSoundReturnsAfterAnInputThatOverflows)
{
    Rig rig;
    rig.useOnlyFilter (bypass);
    rig.setReal (paramInputGain, 6);
    // These samples are finite, but 6 dB nearly doubles them to about 6e38, beyond the largest
    // float of 3.4e38.
    EXPECT_TRUE (isWithinFullScale (rig.render ({ 3e38f, -3e38f, 3e38f })));

    const auto tone = sine (1000, second, 4800, 0.1f);
    EXPECT_NEAR (rmsDb (rig.render (tone)), rmsDb (tone) + 6, 0.1);
}

TEST (Robustness, AFilterThatRunsAwayComesBack)
{
    Rig rig;
    rig.useOnlyFilter (narrowBandPass);
    rig.set ({ { paramResonance, 1 }, { paramFreqLfoAmt, 1 }, { paramLfoSync, 0 }, { paramLfoSkew, 0.35f } });
    rig.setReal (paramLfoWave, 2);
    rig.setReal (paramLfoRate, 95.9f);
    rig.setReal (paramFrequency, 877);

    const auto wild = rig.render (noise (4 * second));
    EXPECT_TRUE (isWithinFullScale (wild));

    // A full-scale sample followed by an exact zero is taken as the mark of an overflow. Without
    // one the rest of the test would prove nothing about recovery, hence the ASSERT.
    const auto isOverflow = [] (float before, float after) { return std::abs (before) == 1 && after == 0; };
    ASSERT_NE (std::adjacent_find (wild.begin(), wild.end(), isOverflow), wild.end())
        << "these settings no longer pump the filter until it overflows";

    rig.set ({ { paramResonance, 0 }, { paramFreqLfoAmt, 0.5f } });
    const auto tone = sine (877, second, second, 0.1f);
    // The tone sits at the filter's own frequency, where its gain is 4.1118. The peak of about
    // 0.41 stays clear of clipping, and the first half second is left out for settling.
    EXPECT_NEAR (rmsDb (lastOf (rig.render (tone), second / 2)), rmsDb (tone) + decibels (4.1118), 0.2);
}

TEST (Robustness, NoFilterExplodesAtALowSampleRate)
{
    for (int type = 0; type <= bypass; ++type)
        for (const double rate : { 8000, 22050 })
        {
            Rig rig;
            rig.useOnlyFilter (type);
            rig.set ({ { paramFrequency, 1 }, { paramResonance, 0 } });
            rig.render (Samples (4800)); // the cutoff is at 15 kHz when the rate drops

            // Half of either rate, 4000 or 11025 Hz, lies below the cutoff that was valid a moment
            // ago.
            rig.processor.setRateAndBufferSizeDetails (rate, 512);
            EXPECT_LT (rmsDb (rig.render (noise (4000, 0.01f))), -30)
                << filterTypeValueTexts[(size_t) type] << " at " << rate;
        }
}

TEST (Robustness, AContinuousValueOutOfRangeSoundsLikeTheEndOfTheRange)
{
    const auto renderWith = [] (int id, float value)
    {
        Rig rig;
        rig.set ({ { paramFreqLfoAmt, 0.6f },
                   { paramWaveLfoAmt, 0.6f },
                   { paramWavetable, 0.5f },
                   { paramFrequency, 0.6f } });
        rig.setReal (paramFilterType, biquadLowPass);
        rig.processor.setParameter (id, value);
        return rig.render (noise (2000));
    };

    // This relies on the continuous parameters having consecutive ids between these two. A value
    // of -0.1 must match 0 exactly, and 1.5 must match 1.
    for (int id = paramInputGain; id <= paramWaveLfoAmt; ++id)
        for (const float wild : { -0.1f, -3e38f, 1.5f, 3e38f })
            EXPECT_EQ (renderWith (id, wild), renderWith (id, wild < 0 ? 0 : 1)) << id << " at " << wild;
}

TEST (Robustness, SubnormalsAreFlushedInsideABlockOnly)
{
    Rig rig;
    rig.useOnlyFilter (ms20LowPass);
    rig.set ({ { paramWavetableActive, 1 } }); // which turns the dither into true silence
    rig.render (noise (1000));

    // The exception flags are masked out because ordinary arithmetic sets them. What remains, such
    // as the flushing and rounding modes, must be handed back to the caller unchanged.
    const auto modeBefore = _mm_getcsr() & ~_MM_EXCEPT_MASK;
    EXPECT_EQ (std::fpclassify (rig.render (Samples (second)).back()), FP_ZERO);
    EXPECT_EQ (_mm_getcsr() & ~_MM_EXCEPT_MASK, modeBefore);
}

TEST (Robustness, FlushingDoesNotSilenceVariHardsQuietRange)
{
    Rig rig;
    rig.useOnlyFilter (bypass);
    rig.set ({ { paramAlgorithmActive, 1 } });
    rig.setReal (paramAlgoType, 6);

    // A pulse flushed to zero would miss by at least 0.007, 70 times the tolerance.
    for (const float x : { 0.007f, 0.01f, -0.012f })
        EXPECT_NEAR (pulseThrough (rig, x), x, 1e-4);
}
