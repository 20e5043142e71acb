#pragma once

#include <vector>

/** A table's value at one entry. */
struct Point
{
    int index;
    double value;
};

/** A smooth line through the points, one value for each entry from 0 to the last point.
    It never overshoots: it rises where the points rise, and turns only at a point.
    The points may come in any order. One must be at entry 0, and no two may share an entry. */
std::vector<double> curveThrough (std::vector<Point> points);
