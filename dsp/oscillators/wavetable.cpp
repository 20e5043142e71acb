/*
 * Builds single-cycle tables as sums of sine partials and plays them back at a variable rate. The
 * functions that make a table end in install, which stores the vector and has playStorage point
 * table, tableSize and mask at it. The play calls add an increment, counted in table entries, to
 * phase and pass the sum to readMasked, which leaves the wrapped position in phase. Increments
 * depend on both table size and sample rate, so a change of either means working them out again.
 */
#include "dsp/oscillators/wavetable.h"

#include <optional>

namespace
{
struct Partial
{
    int harmonic;
    double amplitude;
};

using Partials = std::vector<Partial>;

// A stride of 2 up to a highest of 5 yields harmonics 1, 3 and 5. A highest below 1 yields an
// empty list, which generateWaveform turns into silence, whereas nullopt makes it keep the current
// table.
template <typename Amplitude>
Partials series (int highest, int stride, Amplitude amplitudeOf)
{
    Partials partials;

    for (int h = 1; h <= highest; h += stride)
        partials.push_back ({ h, amplitudeOf ((double) h) });

    return partials;
}

std::optional<Partials> partialsOf (int shape, float width, int harmonics)
{
    using Oscillator = hvdsp_oscillator_wavetable;

    switch (shape)
    {
        case Oscillator::sine: return Partials { { 1, 1.0 } };
        case Oscillator::sineWithThird: return Partials { { 1, 1.0 }, { 3, 1.0 / 9 } };
        case Oscillator::sawtooth: return series (harmonics, 1, [] (double h) { return 1 / h; });
        case Oscillator::oddHarmonics: return series (harmonics, 2, [] (double h) { return 1 / (h * h); });

        case Oscillator::pulse:
            // At a width of 50 the amplitudes run 1, 0, -1/3, 0, 1/5, so the even harmonics
            // vanish.
            return series (harmonics, 1, [=] (double h) { return std::sin (h * hvdsp_pi * width * 0.01) * (1 / h); });

        case Oscillator::colouredSine:
            return Partials { { 3, 0.058884 }, { 1, 1.0 },      { 5, 0.011749 }, { 6, 0.004169 },
                              { 7, 0.010471 }, { 8, 0.003311 }, { 10, 0.004169 } };

        default: return std::nullopt;
    }
}

std::vector<float> silentTable (int size)
{
    // The vector starts out as zeros. Keeping at least one entry means that index 0 can be read
    // and that a modulo by the size never divides by zero.
    return std::vector<float> ((size_t) std::max (1, size));
}
} // namespace

hvdsp_oscillator_wavetable::hvdsp_oscillator_wavetable()
{
    // Virtual calls made during construction resolve to this class, so this table lands in
    // ownedTable even if a subclass overrides storage.
    initTable (1);
    hvdsp_oscillator_wavetable::setFrequency (frequency);
}

void hvdsp_oscillator_wavetable::setSampleRate (float newRate)
{
    hvdsp_block::setSampleRate (newRate);
    fmDepth = (float) tableSize * invSampleRate;
    hvdsp_oscillator_wavetable::setFrequency (frequency);
}

void hvdsp_oscillator_wavetable::setFrequency (float hz)
{
    frequency = hz;
    // With 1024 entries, 441 Hz and a rate of 44100 this is 1024 * 441 / 44100 = 10.24 entries a
    // sample.
    phaseIncrement = ((float) tableSize * hz) * invSampleRate;
}

float hvdsp_oscillator_wavetable::process (float fm)
{
    return readMasked ((fm * fmDepth + phaseIncrement) + phase);
}

float hvdsp_oscillator_wavetable::processModulated (float rate, float fm)
{
    return readMasked ((rate * phaseIncrement + fm * fmDepth) + phase);
}

float hvdsp_oscillator_wavetable::processNearest (float rate, float fm)
{
    // Called for its side effects: it advances phase and has readAt record nearest. The
    // interpolated result is dropped.
    hvdsp_oscillator_wavetable::processModulated (rate, fm);
    return nearest;
}

float hvdsp_oscillator_wavetable::tick()
{
    return readMasked (phaseIncrement + phase);
}

void hvdsp_oscillator_wavetable::generateWaveform (int shape, float param, int harmonics)
{
    const auto partials = partialsOf (shape, param, harmonics);

    if (! partials)
        return;

    auto wave = silentTable (tableSize);

    for (const auto& [harmonic, amplitude] : *partials)
        for (size_t i = 0; i < wave.size(); ++i)
            wave[i] += (float) (std::sin (harmonic * ((double) i * hvdsp_twoPi / tableSize)) * amplitude);

    install (std::move (wave));
}

void hvdsp_oscillator_wavetable::buildFromHarmonics (int count, const float* amplitudes)
{
    auto wave = silentTable (tableSize);

    for (int h = 1; h <= count; ++h)
        for (size_t i = 0; i < wave.size(); ++i)
            wave[i] += std::sin ((float) ((double) i * (h * hvdsp_twoPi) / tableSize)) * amplitudes[h - 1];

    install (std::move (wave));
}

void hvdsp_oscillator_wavetable::copyTable (const float* source)
{
    std::copy_n (source, tableSize, table);
}

void hvdsp_oscillator_wavetable::setTablePointer (float* callersTable)
{
    if (callersTable == nullptr)
        return;

    table = callersTable;
    ownsTable = false;
    ownedTable = std::vector<float>();
}

void hvdsp_oscillator_wavetable::setTableSize (int size)
{
    tableSize = std::max (1, size);
    mask = tableSize - 1;
    hvdsp_oscillator_wavetable::setFrequency (frequency);

    // A caller's table is left in place, so it must hold the new number of entries before the next
    // read.
    if (ownsTable)
        install (silentTable (size));
}

void hvdsp_oscillator_wavetable::initTable (int size)
{
    install (silentTable (size));
    phase = frac = 0;
    fmDepth = (float) tableSize * invSampleRate;
}

void hvdsp_oscillator_wavetable::playStorage()
{
    table = storage().data();
    tableSize = (int) storage().size();
    mask = tableSize - 1;
    ownsTable = true;
}

void hvdsp_oscillator_wavetable::install (std::vector<float> newTable)
{
    storage() = std::move (newTable);
    playStorage();
}

float hvdsp_oscillator_wavetable::readMasked (float position)
{
    // Masking matches a modulo only for powers of two. With 8 entries, index 9 becomes 1, and the
    // neighbour of entry 7 is entry 0.
    return readAt (position, [this] (int index) { return index & mask; });
}
