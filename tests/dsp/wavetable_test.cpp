/*
 * Plays wavetables and checks them by the harmonics of one cycle, by single entries, or just for
 * finite output. The oscillator can fill a table of its own, read one that the caller owns, or, in
 * the multi version, switch between several added tables. oneCycleOf sets the rate and frequency,
 * and these have to survive later changes of table.
 */
#include "dsp/oscillators/wavetable_multi.h"
#include "tests/support/signals.h"

#include <gmock/gmock.h>

using Wavetable = hvdsp_oscillator_wavetable;

namespace
{
// With a table of 1024 entries and 1 Hz, one sample advances by exactly one entry. Other sizes
// need interpolation, hence the wider tolerances in their tests.
constexpr float sampleRate = 1024;

/** At 1 Hz, a second is one cycle. */
Samples oneCycleOf (Wavetable& oscillator)
{
    oscillator.setSampleRate (sampleRate);
    oscillator.setFrequency (1);
    return through (oscillator, Samples ((size_t) sampleRate));
}
} // namespace

TEST (Wavetable, EachWaveformHasItsHarmonics)
{
    // The fourth amplitude is 0 throughout because the waveforms are generated with three
    // harmonics. The last row expects what the row before it left in the table, so these two have
    // to stay together.
    const std::pair<int, std::array<double, 4>> spectra[] = {
        { Wavetable::sine, { 1, 0, 0, 0 } },
        { Wavetable::sawtooth, { 1, 1.0 / 2, 1.0 / 3, 0 } },
        { Wavetable::pulse, { 1, 0, 1.0 / 3, 0 } },
        { Wavetable::oddHarmonics, { 1, 0, 1.0 / 9, 0 } },
        { Wavetable::colouredSine, { 1, 0, 0.058884, 0 } },
        { Wavetable::sineWithThird, { 1, 0, 1.0 / 9, 0 } },
        { 2, { 1, 0, 1.0 / 9, 0 } }, // no such shape: the last table stays
    };

    Wavetable oscillator;
    oscillator.initTable (1024);

    for (const auto& [shape, amplitudes] : spectra)
    {
        oscillator.generateWaveform (shape, 50, 3);
        const auto cycle = oneCycleOf (oscillator);

        // The amplitudes count from 0 but the harmonics from 1, the fundamental.
        for (size_t h = 0; h < amplitudes.size(); ++h)
            EXPECT_NEAR (harmonicOf (cycle, (int) h + 1), amplitudes[h], 1e-5) << "shape " << shape;
    }

    // The first amplitude belongs to the fundamental, so this asks for the second harmonic alone.
    // The array is gone after the statement, so the call has to finish reading it.
    oscillator.buildFromHarmonics (2, Samples { 0, 0.5f }.data());
    EXPECT_NEAR (harmonicOf (oneCycleOf (oscillator), 2), 0.5, 1e-5);
}

TEST (Wavetable, ReadsACallersTableInBothDirections)
{
    // Declared before the oscillator so that it is destroyed after it, since the oscillator is
    // only given a pointer.
    Samples table { 0, 10, 20, 30 };
    Wavetable oscillator;
    oscillator.setTablePointer (table.data());
    oscillator.setTableSize (4);
    oscillator.setSampleRate (8);
    oscillator.setFrequency (1); // half an entry a sample

    // The position goes 0.5, 3.5, 1.5, 3. At 3.5 the value is halfway from 30 to 0. Two entries
    // further is 5.5, which wraps to 1.5, and processNearest drops the fraction to read entry 1.
    // The last call adds -6 to the set 1 Hz, and -5 Hz is 2.5 entries back, to -1, which wraps to
    // entry 3.
    EXPECT_EQ (oscillator.tick(), 5);
    EXPECT_EQ (oscillator.processModulated (6, 0), 15) << "between the last entry and the first";
    EXPECT_EQ (oscillator.processNearest (4, 0), 10);
    EXPECT_EQ (oscillator.process (-6), 30);
}

TEST (Wavetable, TheMultiOscillatorKeepsItsPitchAcrossTablesOfAnySize)
{
    hvdsp_oscillator_wavetable_multi oscillator;
    oscillator.addTable (300);
    oscillator.addTable (777);
    oscillator.selectTable (0);
    oscillator.generateSelectedTable (Wavetable::sine, 0);
    oscillator.selectTable (1);
    oscillator.generateSelectedTable (Wavetable::sawtooth, 0);
    EXPECT_NEAR (harmonicOf (oneCycleOf (oscillator), 2), 0.5, 1e-2);

    oscillator.selectTable (0);
    // There are only tables 0 and 1, so this selection has to be ignored.
    oscillator.selectTable (2);
    EXPECT_EQ (oscillator.getSelectedTable(), 0);
    // The frequency is not set again. The step per sample has to shrink with the table, from 777 /
    // 1024 to 300 / 1024 of an entry, for 1 Hz to stay 1 Hz.
    EXPECT_NEAR (harmonicOf (through (oscillator, Samples ((size_t) sampleRate)), 1), 1, 1e-3);
}

TEST (Wavetable, AddingATableLeavesPlayingTheOneThatWas)
{
    hvdsp_oscillator_wavetable_multi oscillator;
    oscillator.initTable (256);
    oscillator.generateWaveform (Wavetable::sine, 0, 1);
    oscillator.addTable (300);
    EXPECT_NEAR (harmonicOf (oneCycleOf (oscillator), 1), 1, 1e-3);

    oscillator.generateWaveform (Wavetable::sine, 0, 1);
    // Index 0 is the added table of 300 entries; the one made by initTable is not counted in the
    // list.
    oscillator.selectTable (0);
    EXPECT_EQ (oscillator.getTableSize(), 300);
}

/** A double free, a leak or a read outside a table shows under the address sanitizer. */
TEST (Wavetable, NoSequenceOfCallsMisusesMemory)
{
    // The default seed gives the same sequence of calls in every run, so a failure can be
    // repeated.
    std::minstd_rand random;
    // Gives -3 to 16, so zero and negative sizes and indices occur too. The two arrays below have
    // 16 entries to match the largest; raising this range without enlarging them would make the
    // test itself read outside them.
    const auto anySize = [&] { return (int) (random() % 20) - 3; };
    const auto anyFloat = [&] { return Samples { 0, 0.5f, -7, 1e6f, -1e30f, infinity, notANumber }[random() % 7]; };

    Samples callers (16, 0.5f);
    const Samples source (16, 0.25f);
    hvdsp_oscillator_wavetable_multi oscillator;

    const std::function<void()> calls[] = {
        [&] { oscillator.addTable (anySize()); },
        [&] { oscillator.selectTable (anySize()); },
        [&] { oscillator.allocateTable (anySize()); },
        [&] { oscillator.initTable (anySize()); },
        [&] { oscillator.setTableSize (anySize()); },
        [&] { oscillator.setTablePointer (callers.data()); },
        [&] { oscillator.copyTable (source.data()); },
        [&] { oscillator.generateWaveform (anySize(), 30, 4); },
        [&] { oscillator.buildFromHarmonics (anySize(), source.data()); },
        [&] { oscillator.setPhase (anyFloat()); },
        [&] { oscillator.setFrequency (anyFloat()); },
    };

    for (int i = 0; i < 20000; ++i)
    {
        calls[random() % std::size (calls)]();
        // One sum is enough: if any of the three outputs is infinite or not a number, so is the
        // sum.
        ASSERT_TRUE (std::isfinite (oscillator.tick() + oscillator.process (anyFloat())
                                    + oscillator.processNearest (1, anyFloat())));
    }
}
