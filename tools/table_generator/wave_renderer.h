#pragma once

#include "tools/table_generator/wave_designs.h"

#include <vector>

/** A resonance: a cosine that peaks at its centre and dies away to both sides. */
struct Ring
{
    double centre;   // in entries
    double harmonic; // its pitch, in periods per cycle; need not be whole
    double level;    // at the centre; negative for a trough
    double width;    // entries from the centre to where the level is down to 65 %
};

/** How a wave gets from one of its design's points to the next: a drawn outline with resonances on top. */
struct WaveSketch
{
    std::vector<Point> outline;
    std::vector<Ring> rings {};
    double clipLevel = 0; // the sum of the rings saturates softly at this level; 0 leaves it clean
};

/** One cycle of the sketch, passing exactly through the design's landmarks, minimum and maximum. */
std::vector<double> renderWave (const WaveDesign& design, const WaveSketch& sketch);
