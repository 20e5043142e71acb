/*
 * Fills tables with gain, frequency and fade curves, and reads them by linear interpolation at a
 * position of 0..1. `init` comes before `build`, which works in place, so a point can keep its old
 * value. If the allocation fails, `build` does nothing and `lookup` returns 0. `invertCurve` goes
 * from a value back to its position, for two of the curves.
 */
#include "processor/parameters/lookup_table.h"

#include "processor/parameters/ranges.h"

#include <cmath>
#include <new>

// Every gain and frequency is read from these curves, so their mix of single and double precision is part of the sound.

namespace
{
constexpr double pi = 3.141592653589793;

float gainPoint (int i, int last, float minDb, float maxDb)
{
    const float lowest = std::pow (10.0f, minDb / 20.0f);
    const float logRatio = std::log (std::pow (10.0f, maxDb / 20.0f) / lowest);
    // Equal steps of `i` are equal steps in decibels: halfway from -20 to 20 dB is 0.1 * sqrt
    // (100) = 1.
    return std::exp (((float) i * logRatio) / (float) last) * lowest;
}

float crossfadePoint (float t, float direction)
{
    // This runs from -pi/4 to pi/4, so direction -1 falls from 1 through 0.707 to 0 and direction
    // 1 mirrors it, with their squares adding up to 1.
    const auto x = (float) ((double) (t - 0.5f) * (pi / 2));
    return (float) ((double) (std::cos (x) + direction * std::sin (x)) * 0.7071067811865476);
}

float curvePoint (int code, int i, int last, float a, float b, float current)
{
    const float t = (float) i / (float) last;
    const auto sineQuarter = [t] { return (float) std::sin (t * pi * 0.5); };

    switch (code)
    {
        case curveExponential: return (float) (std::pow (2.0, t * std::log ((double) (b / a)) / std::log (2.0)) * a);
        case curveLogTaper: return i == 0 ? 0.0f : (float) ((std::log10 (t * 0.9 + 0.1) + 1) * (b == 0 ? 1.0f : b));
        // The first point keeps its value, 0 in a fresh table, so the bottom is silence and not
        // `a` decibels.
        case curveDecibelToGain: return i == 0 ? current : gainPoint (i, last, a, b);
        case curveCosMinusSin: return crossfadePoint (t, -1);
        case curveCosPlusSin: return crossfadePoint (t, 1);
        case curveDecibelScale: return limitedTo ((float) (std::log10 ((double) t) * 20 / (a * b) + 1), 0, 1);
        case curveSineHalfCycle: return (float) std::sin ((t - 0.5f) * pi);
        case curveSineQuarter: return sineQuarter();
        case curveCosineQuarter: return (float) std::cos (t * pi * 0.5);
        case curveSineSquaredQuarter: return sineQuarter() * sineQuarter();
        default: return current;
    }
}
} // namespace

void hv_lookupTable::init()
{
    size = numPoints;
    values = allocateTableValues();
}

void hv_lookupTable::build (int code, float a, float b)
{
    if (values == nullptr)
        return;

    for (int i = 0; i < size; ++i)
        values[i] = curvePoint (code, i, size - 1, a, b, values[i]);

    // Position 1 makes `lookup` read one entry past the last point, so that entry repeats it.
    values[size] = values[size - 1];
}

float hv_lookupTable::lookup (float position) const
{
    if (values == nullptr)
        return 0;

    const float x = (float) (size - 1) * limitedTo (position, 0, 1);
    const auto i = (int) x;
    const float fraction = x - (float) i;
    return (float) ((1.0 - fraction) * values[i] + (double) (fraction * values[i + 1]));
}

std::unique_ptr<float[]> allocateTableValues()
{
    return std::unique_ptr<float[]> (new (std::nothrow) float[hv_lookupTable::numPoints + 1]());
}

float invertCurve (float x, float min, float max, int mode)
{
    switch (mode)
    {
        // Solves x = min * (max / min)^t for t: between 20 and 2000, 200 gives 0.5.
        case 0: return (float) (std::log ((double) (x / min)) / std::log ((double) (max / min)));
        case curveLogTaper - curveExponential: return (std::pow (10.0f, x / max - 1.0f) - 0.1f) / 0.9f;
        default: return -999.9f;
    }
}
