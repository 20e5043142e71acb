/*
 * Sorts and checks the points, gives each a slope, then samples one cubic per gap at whole
 * entries. Cubics that meet at a point use the same slope there, so the line has no kink. Inner
 * slopes come first, because the end slopes are worked out from them.
 */
#include "tools/table_generator/curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace
{
double slopeBetween (Point a, Point b)
{
    return (b.value - a.value) / (b.index - a.index);
}

/** The slope of the parabola through three points, held back where it would overshoot (Steffen, 1990). */
double slopeAtMiddle (Point a, Point b, Point c)
{
    const double in = slopeBetween (a, b), out = slopeBetween (b, c);

    if (in * out <= 0)
        return 0;

    const double parabola = (in * (c.index - b.index) + out * (b.index - a.index)) / (c.index - a.index);
    // With equal gaps and slopes of 0.1 and 3, the parabola gives 1.55, which is cut to 0.2.
    const double limit = 2 * std::min (std::abs (in), std::abs (out));
    return std::clamp (parabola, -limit, limit);
}

/** At either end the curve runs out straight, without a bend. */
std::vector<double> slopesAt (const std::vector<Point>& points)
{
    const auto last = points.size() - 1;
    std::vector<double> slopes (points.size());

    for (std::size_t k = 1; k < last; ++k)
        slopes[k] = slopeAtMiddle (points[k - 1], points[k], points[k + 1]);

    // This makes the second derivative zero at the end: a level neighbour gives 1.5 times the
    // gap's slope.
    slopes[0] = (3 * slopeBetween (points[0], points[1]) - slopes[1]) / 2;
    slopes[last] = (3 * slopeBetween (points[last - 1], points[last]) - slopes[last - 1]) / 2;
    return slopes;
}

/** The cubic that leaves a and reaches b with the given slopes. */
double hermite (Point a, double slopeA, Point b, double slopeB, int index)
{
    const double span = b.index - a.index;
    const double t = (index - a.index) / span, u = 1 - t;
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * u * (slopeA * u - slopeB * t);
}
} // namespace

std::vector<double> curveThrough (std::vector<Point> points)
{
    std::sort (points.begin(), points.end(), [] (Point a, Point b) { return a.index < b.index; });

    const auto shareAnEntry = [] (Point a, Point b) { return a.index == b.index; };

    // The size test guards points[0] against an empty list. Points that share an entry are
    // adjacent only after the sort, and would make slopeBetween divide by zero.
    if (points.size() < 3 || points[0].index != 0
        || std::adjacent_find (points.begin(), points.end(), shareAnEntry) != points.end())
        throw std::invalid_argument ("a curve needs three or more points at different entries, starting at entry 0");

    const auto slopes = slopesAt (points);
    std::vector<double> curve;

    // Each gap leaves its right end to the next one. Points at 0, 4 and 6 give 4 + 2 values, plus
    // the last point.
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
        for (int i = points[k].index; i < points[k + 1].index; ++i)
            curve.push_back (hermite (points[k], slopes[k], points[k + 1], slopes[k + 1], i));

    curve.push_back (points.back().value);
    return curve;
}
