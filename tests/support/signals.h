/*
 * Makes test signals, sends them through a DSP block and measures what comes out, mostly as levels
 * in decibels. Signals are passed by value as vectors of floats, so a caller's input survives the
 * in-place processing. A block keeps its state from one call to the next, so measurements that
 * share a block also share its history.
 */
#pragma once

#include "dsp/block.h"
#include "dsp/maths.h"

#include <complex>
#include <limits>
#include <random>
#include <vector>

using Samples = std::vector<float>;

inline constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
inline constexpr float infinity = std::numeric_limits<float>::infinity();

inline Samples sine (double hz, double sampleRate, size_t length, float level = 0.5f)
{
    Samples samples (length);

    for (size_t i = 0; i < length; ++i)
        samples[i] = level * (float) std::sin (hvdsp_twoPi * hz * (double) i / sampleRate);

    return samples;
}

inline Samples noise (size_t length, float level = 0.5f)
{
    std::minstd_rand random;
    Samples samples (length);

    /* The remainder is 0 to 2000, which maps to -1 to 1 before scaling: 500 gives -0.5. The
       generator has its default seed, so every call yields the same sequence. */
    for (float& x : samples)
        x = level * ((float) (random() % 2001) / 1000 - 1);

    return samples;
}

inline Samples lastOf (const Samples& samples, size_t length)
{
    /* The length must not exceed the size of the signal, or the range would start before its
       beginning. */
    return { samples.end() - (std::ptrdiff_t) length, samples.end() };
}

inline double decibels (double gain)
{
    return 20 * std::log10 (gain);
}

inline double rms (const Samples& samples)
{
    double sum = 0;

    for (const double x : samples)
        sum += x * x;

    return std::sqrt (sum / (double) samples.size());
}

inline double rmsDb (const Samples& samples)
{
    return decibels (rms (samples));
}

/** The level of the difference, relative to the first signal. */
inline double differenceDb (const Samples& reference, Samples other)
{
    /* The second signal may be shorter but not longer, since at() throws past the end of the
       reference. */
    for (size_t i = 0; i < other.size(); ++i)
        other[i] -= reference.at (i);

    return rmsDb (other) - rmsDb (reference);
}

/** False for a NaN too. */
inline bool isWithinFullScale (const Samples& samples)
{
    return std::all_of (samples.begin(), samples.end(), [] (float x) { return std::abs (x) <= 1; });
}

inline Samples through (hvdsp_block& block, Samples samples)
{
    block.processBuffer (samples.data(), samples.data(), (int) samples.size());
    return samples;
}

/** Measured with a sine that is too quiet to clip, after half a second of settling. */
inline double gainDb (hvdsp_block& block, double hz, double sampleRate = 44100)
{
    /* One second of input. The output's level is taken from its second half alone, which leaves
       out the block's transient. */
    const auto input = sine (hz, sampleRate, (size_t) sampleRate, 0.01f);
    return rmsDb (lastOf (through (block, input), input.size() / 2)) - rmsDb (input);
}

inline float settledOn (hvdsp_block& block, float input)
{
    return through (block, Samples (44100, input)).back();
}

/** The amplitude of one harmonic of a signal that is a single cycle. */
inline double harmonicOf (const Samples& cycle, int number)
{
    std::complex<double> sum;

    for (size_t i = 0; i < cycle.size(); ++i)
        sum += (double) cycle[i] * std::polar (1.0, hvdsp_twoPi * number * (double) i / (double) cycle.size());

    /* A cosine of amplitude A sums to A * size / 2 at its own harmonic, hence the factor 2. For
       harmonic 0 that would double the mean. */
    return 2 * std::abs (sum) / (double) cycle.size();
}
