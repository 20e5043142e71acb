#pragma once

#include <atomic>

inline constexpr float hvdsp_defaultSampleRate = 44100.0f;

/** The rate that was last applied anywhere in the process. It is a starting value only: instances may run at
    different rates, so whatever has been told its own rate keeps to that. */
inline std::atomic<float> hvdsp_sampleRate { hvdsp_defaultSampleRate };
inline std::atomic<float> hvdsp_invSampleRate { 1.0f / hvdsp_defaultSampleRate };

inline void hvdsp_setGlobalSampleRate (float sampleRate)
{
    hvdsp_sampleRate.store (sampleRate, std::memory_order_relaxed);
    hvdsp_invSampleRate.store (1.0f / sampleRate, std::memory_order_relaxed);
}
