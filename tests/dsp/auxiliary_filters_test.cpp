/*
 * Checks the auxiliary filters by their measured behaviour. Most tests hand a filter to
 * expectResponse, which compares its gain in decibels with expected values at chosen frequencies.
 * The all-pass is also compared with an inverted sine, and the multimode filter is tested at its
 * initial cutoff and through its resonance table.
 */
#include "dsp/filters/auxiliary/allpass2.h"
#include "dsp/filters/auxiliary/bilinear.h"
#include "dsp/filters/auxiliary/one_pole.h"
#include "dsp/filters/auxiliary/rbj_multi.h"
#include "dsp/filters/auxiliary/rbj_shelf.h"
#include "dsp/filters/auxiliary/shelf1.h"
#include "dsp/filters/auxiliary/tuned_multimode.h"
#include "dsp/filters/cascade.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

namespace
{
/** Measures a filter with a cutoff of 500 Hz, at two rates. */
void expectResponse (const char* name, hvdsp_filter&& filter,
                     std::initializer_list<std::pair<double, double>> decibelsAt)
{
    // A filter that left the sample rate out of its coefficients would have its corner in the
    // wrong place at one of the two.
    for (const float rate : { 44100.0f, 96000.0f })
    {
        filter.setSampleRate (rate);
        filter.setCutoff (500);

        for (const auto& [hz, expected] : decibelsAt)
            EXPECT_NEAR (gainDb (filter, hz, rate), expected, 0.4) << name << " at " << rate << ", " << hz << " Hz";
    }
}

template <typename Shelf>
Shelf withGain (float gain)
{
    Shelf shelf;
    shelf.setGainDb (gain);
    return shelf;
}

hvdsp_filter_rbj_multi multi (int type)
{
    hvdsp_filter_rbj_multi filter;
    filter.setType (type);
    return filter;
}
} // namespace

TEST (AuxiliaryFilters, LowPassesAndCascadesFallFromTheirCorners)
{
    using OnePole = hvdsp_filter_onepole_tan;

    // One pole loses 10 log10 (1 + (f / fc)^2) dB: 3.0 at the corner, and 10 log10 (17) = 12.3 at
    // 2000 Hz, four times the corner.
    expectResponse ("tan", OnePole(), { { 20, 0 }, { 500, -3 }, { 2000, -12.3 } });
    // The same curve an octave lower: with the cutoff at 500, this filter is expected to be 3 dB
    // down at 250.
    expectResponse ("exp", hvdsp_filter_onepole_exp(), { { 20, 0 }, { 250, -3 }, { 1000, -12.3 } });
    expectResponse ("bilinear", hvdsp_filter_bilinear_low_pass(), { { 20, 0 }, { 500, -3 }, { 2000, -12.3 } });
    // Stages in series add their decibels, so at the corner two give 2 * -3 = -6 and three give
    // -9.
    expectResponse ("two", hvdsp_filter_cascade2<OnePole>(), { { 20, 0 }, { 500, -6 } });
    expectResponse ("three", hvdsp_filter_cascade3<OnePole>(), { { 20, 0 }, { 500, -9 } });
}

TEST (AuxiliaryFilters, ShelvesMoveOneEndOnly)
{
    // A gain of 0 must leave the response flat. The rbj shelves are also checked at the cutoff,
    // where they reach half their gain: 3 dB for 6.
    for (const float gain : { -6.0f, 0.0f, 6.0f })
    {
        SCOPED_TRACE (gain);
        expectResponse ("high", withGain<hvdsp_filter_shelf1> (gain), { { 20, 0 }, { 10000, gain } });
        expectResponse ("low", withGain<hvdsp_filter_shelf1_low> (gain), { { 20, gain }, { 10000, 0 } });
        expectResponse ("rbj high", withGain<hvdsp_filter_rbj_high_shelf> (gain),
                        { { 20, 0 }, { 500, gain / 2 }, { 10000, gain } });
        expectResponse ("rbj low", withGain<hvdsp_filter_rbj_low_shelf> (gain),
                        { { 20, gain }, { 500, gain / 2 }, { 10000, 0 } });
    }
}

TEST (AuxiliaryFilters, TheSwitchableBiquadTakesEachResponse)
{
    // 2000 Hz lies two octaves above the cutoff, and 125 Hz in the next line two below. At 12 dB
    // an octave, both come to about 24 dB.
    expectResponse ("low", multi (0), { { 50, 0 }, { 2000, -24.3 } });
    expectResponse ("high", multi (1), { { 125, -24.2 }, { 5000, 0 } });
    expectResponse ("band", multi (2), { { 50, -16.3 }, { 500, 0 } });
}

TEST (AuxiliaryFilters, TheAllPassKeepsTheLevelAndTurnsThePhaseOverAtItsCutoff)
{
    expectResponse ("all-pass", hvdsp_filter_allpass2(), { { 50, 0 }, { 500, 0 }, { 5000, 0 } });

    // A second-order all-pass turns the phase by half a circle at its cutoff, so this sine should
    // come out inverted. No cutoff is set, which means the initial one has to be 1000 Hz. Only the
    // last 4410 samples are compared, since a Q of 20 rings for a while first.
    hvdsp_filter_allpass2 filter;
    filter.setQ (20);
    const auto inverted = sine (1000, 44100, 44100, -0.5f);
    EXPECT_LT (differenceDb (lastOf (inverted, 4410), lastOf (through (filter, sine (1000, 44100, 44100)), 4410)), -25);
}

TEST (AuxiliaryFilters, TheMultimodeHasThreeOutputsAndPeaksOnItsCutoff)
{
    hvdsp_filter_tuned_multimode filter;
    // Positive when the lows are louder than the highs. Above 60 means a low-pass, which is
    // expected of a new filter, and below -60 a high-pass, expected of mode 3.
    const auto tilt = [&] { return gainDb (filter, 100) - gainDb (filter, 10000); };

    EXPECT_GT (tilt(), 60);
    filter.setMode (1);
    filter.setMode (3);
    EXPECT_LT (tilt(), -60);

    filter.setMode (2);
    filter.setQ (0.9f);
    // The peak must stand 10 dB above the louder of two points about half an octave to either
    // side.
    EXPECT_GT (gainDb (filter, 1000), std::max (gainDb (filter, 700), gainDb (filter, 1400)) + 10);
}

TEST (AuxiliaryFilters, TheMultimodeReadsInsideItsTableAtAnyCutoff)
{
    // The using declaration makes the member accessible to the test.
    struct Multimode : hvdsp_filter_tuned_multimode
    {
        using hvdsp_filter_tuned_multimode::resonanceScale;
    } filter;

    filter.setQ (1);

    // The first pair is spelled out so that the braced ones take its type. The cutoffs include a
    // negative one and NaN, for which the expected scale is the same as for 1 Hz.
    for (const auto& [hz, scale] :
         { std::pair (11025.0f, 0.34943f), { 1.0f, 0.99997f }, { -1e5f, 0.25375f }, { notANumber, 0.99997f } })
    {
        filter.setCutoff (hz);
        EXPECT_NEAR (filter.resonanceScale, scale, 1e-5) << hz;
    }

    // Sorted when read backwards, so the table never rises from front to back.
    EXPECT_TRUE (std::is_sorted (hvdsp_resonanceTable.rbegin(), hvdsp_resonanceTable.rend()));
}
