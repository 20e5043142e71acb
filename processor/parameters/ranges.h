#pragma once

#include <array>
#include <cstddef>

// Hosts and files can hold values far outside a parameter's range, and the store keeps them as they come.
// These are defined for every float.

/** A NaN becomes `min`. */
constexpr float limitedTo (float value, float min, float max)
{
    return value > max ? max : (value >= min ? value : min);
}

/** Drops the fraction, and saturates where an int would overflow. */
constexpr int wholePart (float value)
{
    constexpr float largest = 2147483520.0f; // the last float below 2^31
    return (int) limitedTo (value, -largest, largest);
}

/** The entry at the whole part of `index`, or at the nearer end of the table. */
template <typename T, std::size_t size>
constexpr const T& entryAt (const std::array<T, size>& table, float index)
{
    return table[(std::size_t) limitedTo (index, 0.0f, (float) (size - 1))];
}
