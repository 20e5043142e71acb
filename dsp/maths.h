#pragma once

#include <algorithm>
#include <cmath>

inline constexpr double hvdsp_pi = 3.141592653589793;
inline constexpr double hvdsp_twoPi = 6.283185307179586;
inline constexpr float hvdsp_piFloat = 3.14159274f;

/** Added inside a recursion so that it settles above the subnormal range, far below hearing. */
inline constexpr float hvdsp_denormalGuard = 1e-20f;

/** Like std::clamp, but the result is inside the range even for a NaN, so it can safely become an index. */
template <typename Float>
constexpr Float hvdsp_limit (Float x, Float low, Float high)
{
    return std::min (high, std::max (low, x));
}

/** Hard-clips to -1..1. */
constexpr float hvdsp_clip (float x)
{
    return hvdsp_limit (x, -1.0f, 1.0f);
}

inline float hvdsp_finiteOrZero (float x)
{
    return std::isfinite (x) ? x : 0.0f;
}

/** A table position that is safe to convert to an int: one that is not a number, or too large, becomes 0. */
inline float hvdsp_indexable (float position)
{
    return std::abs (position) < 0x1p30f ? position : 0.0f;
}

constexpr float hvdsp_interpolate (float from, float to, float fraction)
{
    return (1.0f - fraction) * from + fraction * to;
}

/** A frequency in radians per sample. */
inline float hvdsp_angularFrequency (float hz, float sampleRate)
{
    return (float) ((double) hz * hvdsp_twoPi / (double) sampleRate);
}

/** The pole of a one-pole section, mapped exponentially. Its corner lies at about half of `hz`. */
inline float hvdsp_exponentialPole (float hz, float invSampleRate)
{
    return std::exp ((float) ((double) hz * -hvdsp_pi * (double) invSampleRate));
}
