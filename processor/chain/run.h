#pragma once

#include <array>
#include <cstddef>

inline constexpr std::size_t maxChannels = 2;

template <typename T>
using PerChannel = std::array<T, maxChannels>;

/** A short stretch of one channel, which goes through the chain a stage at a time. Settings hold still for at least a
    run, so a change from another thread is heard at the next one at the soonest. It is never empty. */
struct Run
{
    static constexpr std::size_t maxSize = 64;

    /** Room for a signal that lives no longer than the run. */
    using Scratch = std::array<float, maxSize>;

    /** A run of the same channel and length in other memory. */
    Run in (Scratch& scratch) const { return { channel, scratch.data(), size }; }

    float& operator[] (std::size_t i) const { return samples[i]; }
    float* begin() const { return samples; }
    float* end() const { return samples + size; }

    std::size_t channel;
    float* samples;
    std::size_t size;
};
