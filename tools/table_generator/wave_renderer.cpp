/*
 * Draws a wave as a smooth outline plus ringing. The ringing at each of the design's points is
 * first subtracted from the value the outline must reach there. Adding it back after curveThrough
 * then lands the sum on the design's value.
 */
#include "tools/table_generator/wave_renderer.h"

#include <cmath>

namespace
{
constexpr double twoPi = 6.283185307179586;

double ringingAt (const WaveSketch& sketch, int index)
{
    double sum = 0;

    for (const auto& ring : sketch.rings)
    {
        const double distance = index - ring.centre;
        const double envelope = ring.level / std::cosh (distance / ring.width);
        sum += envelope * std::cos (twoPi * ring.harmonic * distance / waveLength);
    }

    return sketch.clipLevel > 0 ? sketch.clipLevel * std::tanh (sum / sketch.clipLevel) : sum;
}

std::vector<Point> fixedPointsOf (const WaveDesign& design)
{
    std::vector<Point> points { design.minimum, design.maximum };

    for (std::size_t k = 0; k < landmarkIndices.size(); ++k)
        points.push_back ({ landmarkIndices[k], design.landmarks[k] });

    return points;
}
} // namespace

std::vector<double> renderWave (const WaveDesign& design, const WaveSketch& sketch)
{
    // This is a copy that gains the design's points. No two points may share an entry, or
    // curveThrough throws.
    auto outline = sketch.outline;

    // At a fixed point the outline supplies whatever the rings leave missing.
    for (const auto& point : fixedPointsOf (design))
        outline.push_back ({ point.index, point.value - ringingAt (sketch, point.index) });

    auto wave = curveThrough (outline);

    // The outline's last point must be at entry waveLength - 1 or later, so that wave[i] exists.
    for (int i = 0; i < waveLength; ++i)
        wave[i] += ringingAt (sketch, i);

    return wave;
}
