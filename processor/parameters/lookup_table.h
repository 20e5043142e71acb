#pragma once

#include <memory>

/** The curves that a table can hold, over a position t of 0..1. `a` and `b` are the arguments of `build`. */
enum hv_curveCode
{
    curveExponential = 800,       // from a to b
    curveLogTaper = 810,          // from 0 to b, fast at first
    curveDecibelToGain = 812,     // the gains of a..b dB, but silence at t = 0
    curveCosMinusSin = 820,       // the falling half of an equal-power crossfade
    curveCosPlusSin = 821,        // the rising half
    curveDecibelScale = 830,      // the height of the gain t on a meter that spans a * b dB
    curveSineHalfCycle = 840,     // from -1 to 1
    curveSineQuarter = 842,       // from 0 to 1
    curveCosineQuarter = 843,     // from 1 to 0
    curveSineSquaredQuarter = 845 // from 0 to 1, flat at both ends
};

/** A curve sampled once, so that reading it costs no transcendental function. */
struct hv_lookupTable
{
    static constexpr int numPoints = 1024;

    void init();

    /** An unknown code leaves the points as they are. */
    void build (int code, float a, float b);

    /** Interpolates at a position, which is limited to 0..1. A table without a buffer gives 0. */
    float lookup (float position) const;

    int size = 0;
    std::unique_ptr<float[]> values; // `size` points, then the last one again to interpolate towards
};

/** A table's buffer, filled with zeros, or null if there is no memory. */
std::unique_ptr<float[]> allocateTableValues();

/** The position at which a curve reaches `x`. `mode` is the curve's code minus 800; only the exponential and the
    log taper have an inverse, and every other mode gives -999.9. */
float invertCurve (float x, float min, float max, int mode);
