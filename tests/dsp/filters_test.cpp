/*
 * Drives filters from outside and judges them by gain in decibels, by the level on which a
 * constant input settles, or by their samples against fixed numbers. Tuned sets one up through a
 * FilterBank; other tests create a filter class directly. The rate in hvdsp_sampleRate is global
 * and outlives a test, so the tests that depend on it set it themselves.
 */
#include "dsp/filters/dc_blocker.h"
#include "processor/chain/filter_bank.h"
#include "processor/parameters/parameter_ids.h"
#include "tests/support/filter_types.h"
#include "tests/support/signals.h"

#include <gmock/gmock.h>

using testing::FloatNear;
using testing::Pointwise;

namespace
{
/** A filter as the plug-in gets it, by its index. */
struct Tuned
{
    // The type is selected first because filter() hands out whichever filter is current when it is
    // called.
    Tuned (FilterType type, float resonance, float cutoff = 1000, float sampleRate = 44100)
    {
        bank.select (type);
        bank.setSampleRate (sampleRate);
        filter().setResonance (resonance);
        filter().setCutoff (cutoff);
    }

    // The reference points into the bank. For a temporary Tuned it therefore lasts only to the end
    // of the full expression, which is long enough to pass it to a measuring function.
    hvdsp_filter& filter() { return bank.current (0); }

    FilterBank bank;
};

// The length has to be at least 1, since the first sample is written unconditionally.
Samples impulse (size_t length)
{
    Samples samples (length);
    samples[0] = 1;
    return samples;
}
} // namespace

TEST (Filters, EachTypeHasItsResponseAtEveryRate)
{
    // Decibels at these frequencies, from each type's transfer function for a cutoff of 1 kHz and half resonance.
    constexpr std::array frequencies { 100, 900, 5000 };

    // Both arrays run in the order of the frequencies above: at 44.1 kHz the ladder gives 1.9 dB
    // at 100 Hz and -79.5 dB at 5000 Hz.
    const struct
    {
        FilterType type;
        std::array<double, 3> at44k, at96k;
    } responses[] = {
        { ladder, { 1.9, -21.8, -79.5 }, { 2.0, -22.2, -79.3 } },
        { creakbox, { 0.1, -15.8, -45.5 }, { 0.1, -15.9, -45.8 } },
        { biquadLowPass, { 0.1, 12.3, -28.4 }, { 0.1, 12.3, -27.8 } },
        { fourPoleHighPass, { -79.9, 9.5, 0.5 }, { -79.9, 9.5, 0.5 } },
        { biquadHighPass, { -39.9, 10.5, 0.3 }, { -39.9, 10.5, 0.3 } },
        { fourPoleBandPass, { -21.2, 9.0, -15.3 }, { -21.2, 9.0, -15.0 } },
        { notch, { 0.0, -7.5, 0.0 }, { 0.0, -7.6, 0.0 } },
        { ms20LowPass, { 0.1, 3.3, -29.8 }, { 0.1, 3.2, -28.6 } },
        { ms20HighPass, { -22.3, 4.7, 0.3 }, { -22.3, 4.1, 0.3 } },
        { narrowBandPass, { -27.0, 6.0, -21.1 }, { -27.0, 6.0, -20.8 } },
        { filterpod, { 4.0, 10.5, -31.4 }, { 4.0, 10.5, -30.8 } },
        { bypass, { 0.0, 0.0, 0.0 }, { 0.0, 0.0, 0.0 } },
    };

    // Twelve types at two rates and three frequencies make 72 measurements, each on a new filter
    // so that no earlier signal rings into it.
    for (const auto& [type, at44k, at96k] : responses)
        for (const auto& [rate, expected] : { std::pair (44100.0f, at44k), std::pair (96000.0f, at96k) })
            for (size_t i = 0; i < frequencies.size(); ++i)
                EXPECT_NEAR (gainDb (Tuned (type, 0.5f, 1000, rate).filter(), frequencies[i], rate), expected[i], 0.1)
                    << filterTypeValueTexts[type] << " at " << rate << ", " << frequencies[i] << " Hz";
}

TEST (Filters, AConstantInputSettlesAtTheDesignedGain)
{
    const struct
    {
        FilterType type;
        float resonance, input, output;
    } cases[] = { { ladder, 0, 0.25f, 0.5f },    { ladder, 0, 0.6f, 0.99f },      { ladder, 0.5f, 0.25f, 0.2884f },
                  { creakbox, 0, 0.25f, 0.25f }, { creakbox, 1, 0.25f, 0.25f },   { ms20LowPass, 0.5f, 1, 1 },
                  { ms20HighPass, 0.5f, 1, 0 },  { filterpod, 0, 0.25f, 0.4935f } };

    for (const auto& [type, resonance, input, output] : cases)
        EXPECT_NEAR (settledOn (Tuned (type, resonance).filter(), input), output, 1e-4) << filterTypeValueTexts[type];
}

TEST (Filters, NewOnesStartWithTheirReferenceSamples)
{
    // The rvalue reference lets a temporary filter be passed in directly. Inside, the parameter
    // has a name and is an ordinary lvalue again.
    const auto expectStart = [] (hvdsp_block&& filter, const Samples& input, const Samples& expected)
    { EXPECT_THAT (through (filter, input), Pointwise (FloatNear (1e-6f), expected)); };

    // A step decays by a factor of 0.995 per sample: 0.995 squared is 0.990025, and its cube is
    // 0.98507488.
    expectStart (hvdsp_filter_dc_blocker(), { 1, 1, 1, 1 }, { 1, 0.995f, 0.990025f, 0.98507488f });
    // The second output of an impulse is the second feedforward coefficient plus 1.785148 times
    // the first output, here about 0.01729.
    expectStart (hvdsp_filter_rbj_low_pass(), { 1, 0 }, { 0.00456832f, 0.00913663f + 1.785148f * 0.00456832f });
    expectStart (hvdsp_filter_rbj_high_pass(), { 1, 0 }, { 0.8971424f, -1.794285f + 1.785148f * 0.8971424f });
    expectStart (hvdsp_filter_rbj_notch(), { 1 }, { 0.9017108f });
    expectStart (hvdsp_filter_rbj_band_pass(), { 1 }, { 0.09828921f });
    expectStart (CVannix_filter_914(), { 1 }, { 0.0372347f });
    expectStart (hvdsp_filter_ms20_lp(), { 1, 1, 1, 1 }, { 0.0044363f, 0.0209997f, 0.0508168f, 0.0900626f });
    // Here std::move only casts the reference to fit the parameter; nothing is moved out of the
    // bank. The first sample equals that of the line above, and resonance shows from the second
    // on, 0.0216892 against 0.0209997.
    expectStart (std::move (Tuned (ms20LowPass, 1).filter()), { 1, 1, 1, 1 },
                 { 0.0044363f, 0.0216892f, 0.0553831f, 0.105379f });
}

TEST (Filters, FullResonanceMapsToEachTypesOwnQ)
{
    // Indexed by the value of FilterType, so the order here has to follow the enum.
    constexpr float expected[] { 4.2f, 1, 11, 13, 11, 8, 4.2f, 2.5f, 2.5f, 0.95f, 1, 1 };

    for (int type = ladder; type <= bypass; ++type)
        EXPECT_FLOAT_EQ (Tuned ((FilterType) type, 1).filter().getQ(), expected[type])
            << filterTypeValueTexts[(size_t) type];
}

TEST (Filters, TheLadderOscillatesAtFullResonanceWhereItsRelativesRingOut)
{
    // The impulse runs for two seconds at 44.1 kHz, and only the last 4410 samples, a tenth of a
    // second, are measured. By then a filter that merely rings has died away.
    const auto tailDb = [] (FilterType type, float resonance)
    { return rmsDb (lastOf (through (Tuned (type, resonance).filter(), impulse (88200)), 4410)); };

    // A sine with a peak of 0.27 has an RMS of about 0.191, or -14.4 dB.
    EXPECT_NEAR (tailDb (ladder, 1), decibels (0.27 / std::sqrt (2)), 0.5);
    EXPECT_LT (tailDb (ladder, 0.9f), -100);
    EXPECT_LT (tailDb (filterpod, 1), -100);
    EXPECT_LT (tailDb (creakbox, 1), -100);
}

// The comparison relies on noise() giving the same samples on every call. A reset that lost the
// resonance of 0.7 would change the second run just as leftover signal would.
TEST (Filters, ResetForgetsTheSignalAndKeepsTheTuning)
{
    for (int type = ladder; type <= bypass; ++type)
    {
        Tuned tuned ((FilterType) type, 0.7f);
        const auto fresh = through (tuned.filter(), noise (500));
        tuned.filter().reset();
        EXPECT_THAT (through (tuned.filter(), noise (500)), Pointwise (FloatNear (1e-6f), fresh)) << type;
    }
}

TEST (Filters, AFilterpodKeepsItsTuningWhenAnotherTakesADifferentRate)
{
    Tuned first (filterpod, 0.5f, 500, 48000);
    hvdsp_filterpod second;
    second.setSampleRate (96000);
    EXPECT_EQ (hvdsp_sampleRate, 96000);
    EXPECT_EQ (hvdsp_invSampleRate, 1.0f / 96000);

    // The cutoff is changed while the global rate is 96000, so coefficients worked out from that
    // rate instead of the filter's own 48000 would be wrong. The disturbed run comes before the
    // reference filter is built, because building that one sets a rate again.
    first.filter().setCutoff (1000);
    const auto disturbed = through (first.filter(), noise (2000));
    EXPECT_LT (differenceDb (through (Tuned (filterpod, 0.5f, 1000, 48000).filter(), noise (2000)), disturbed), -120);
}

TEST (Filters, ABiquadsBypassLastsUntilItIsRetuned)
{
    hvdsp_filter_rbj_low_pass filter;
    filter.setBypass (true);
    // Setting the cutoff that is already there must not count as retuning, so the noise still has
    // to pass unchanged, bit for bit.
    filter.setCutoff (filter.getCutoff());
    EXPECT_EQ (through (filter, noise (10)), noise (10));

    filter.setCutoff (500);
    // Two poles fall by about 40 dB per decade, and 5000 Hz is one decade above 500 Hz.
    EXPECT_LT (gainDb (filter, 5000), -39);
}

TEST (Filters, TheFilterpodsBiquadHasEveryCookbookResponse)
{
    hvdsp_setGlobalSampleRate (44100);

    const struct
    {
        hvdsp_biquad::Type type;
        // A Q of 2 is 6 dB at the centre of the low-pass, high-pass and constant-skirt types. The
        // shelves are also at 6 dB there, but because that is half of their 12 dB gain.
        double below, at, above; // dB at 50, 1000 and 15000 Hz, for a Q of 2 and 12 dB of gain
    } responses[] = { { hvdsp_biquad::lowPass, 0, 6, -56.2 },
                      { hvdsp_biquad::highPass, -52, 6, 0 },
                      { hvdsp_biquad::bandPassConstantSkirt, -26, 6, -28.1 },
                      { hvdsp_biquad::peaking, 0, 12, 0 },
                      { hvdsp_biquad::allPass, 0, 0, 0 },
                      { hvdsp_biquad::bandPass, -32, 0, -34.1 },
                      { hvdsp_biquad::lowShelf, 12, 6, 0 },
                      { hvdsp_biquad::highShelf, 0, 6, 12 } };

    struct Biquad : hvdsp_block, hvdsp_biquad
    {
        // The qualified name is needed: a plain process (x) would find this override and call
        // itself without end.
        float process (float x) override { return hvdsp_biquad::process (x); }
    } biquad;

    biquad.setParameter (hvdsp_biquad::qId, 2);
    biquad.setParameter (hvdsp_biquad::gainId, 12);

    for (const auto& [type, below, at, above] : responses)
    {
        SCOPED_TRACE (type);
        // The fraction shows that the type is cut down to a whole number and not rounded: a value
        // of 2.7 has to select type 2.
        biquad.setParameter (hvdsp_biquad::typeId, (float) type + 0.7f);

        EXPECT_NEAR (gainDb (biquad, 50), below, 0.2);
        EXPECT_NEAR (gainDb (biquad, 1000), at, 0.2);
        EXPECT_NEAR (gainDb (biquad, 15000), above, 0.2);
    }

    // The biquad is still the high shelf of the last row, so the slope is tested on that.
    biquad.setParameter (hvdsp_biquad::slopeId, 1);
    EXPECT_NEAR (gainDb (biquad, 4000), 11.9, 0.1) << "a slope of 1 does not overshoot";

    biquad.setParameter (hvdsp_biquad::typeId, hvdsp_biquad::notch);
    // Two octaves around 1000 Hz reach from 500 to 2000 Hz, so the lower -3 dB point is at 500 Hz.
    biquad.setParameter (hvdsp_biquad::bandwidthId, 2);
    EXPECT_LT (gainDb (biquad, 1000), -60);
    EXPECT_NEAR (gainDb (biquad, 500), -3, 0.1) << "two octaves wide";
}
