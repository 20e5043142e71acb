/*
 * Synthesises a loop sample by sample: on each eighth of the riff a bass note and a noise hat
 * sound, with a kick or snare on every other one, mixed into two channels. Only the random
 * generator carries over from one eighth to the next, and its default seed makes the noise
 * repeatable.
 */
#include "tools/host/demo_loop.h"

#include <array>
#include <cmath>
#include <random>

namespace
{
constexpr double twoPi = 6.283185307179586;

// Each voice is a function of the seconds since it was struck.

double kick (double t)
{
    // The pitch is the slope of the phase, so it falls from 48 + 3 * 35 = 153 Hz towards 48 Hz.
    return std::sin (twoPi * (48 * t + 3 * (1 - std::exp (-35 * t)))) * std::exp (-12 * t);
}

double snare (double t, double noise)
{
    return (0.7 * noise + 0.5 * std::sin (twoPi * 185 * t)) * std::exp (-22 * t);
}

double bass (double t, double hz)
{
    double saw = 0;

    for (int harmonic = 1; harmonic <= 12; ++harmonic)
        saw += std::sin (twoPi * hz * harmonic * t) / harmonic;

    return saw * std::exp (-6 * t);
}
} // namespace

Audio makeDemoLoop (double bpm)
{
    constexpr std::array riff { 0, 0, 12, 0, 3, 0, 10, 7, 0, 0, 12, 0, 5, 3, -2, -5 }; // eighths, in semitones from A1

    Audio loop { 48000, { {}, {} } };
    const double eighth = 30 / bpm;
    // At 120 BPM an eighth lasts 0.25 s, or 12000 frames.
    const auto framesPerEighth = (int) (eighth * loop.sampleRate);
    std::minstd_rand random;

    for (size_t step = 0; step < riff.size(); ++step)
    {
        for (int frame = 0; frame < framesPerEighth; ++frame)
        {
            const double t = frame / loop.sampleRate;
            const double noise = (double) random() / random.max() * 2 - 1;

            const double drum = step % 4 == 0 ? kick (t) : step % 4 == 2 ? snare (t, noise) : 0;
            const double centre = 0.35 * drum + 0.2 * bass (t, 55 * std::pow (2.0, riff[step] / 12.0));
            const double hat = 0.1 * noise * std::exp (-70 * t);
            // Falls to zero over the last 5 ms of the eighth, so that the cut to the next note
            // does not click.
            const double fade = std::min (1.0, (eighth - t) * 200);

            loop.channels[0].push_back ((float) (fade * (centre + hat * (step % 2 ? 1.0 : 0.3))));
            loop.channels[1].push_back ((float) (fade * (centre + hat * (step % 2 ? 0.3 : 1.0))));
        }
    }

    return loop;
}
