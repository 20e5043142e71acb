/*
 * Turns a gain and a cutoff into a pole and a zero for a first-order shelf. Both shelves share one
 * recursion and differ in which frequency the gain moves.
 */
#include "dsp/filters/auxiliary/shelf1.h"

#include "dsp/maths.h"

#include <utility>

void hvdsp_filter_shelf1::updateCoefficients()
{
    // A boost moves the pole up and a cut moves the zero up. For a cutoff of 1000 Hz, +20 dB puts
    // the pole at 10000 Hz, and -20 dB puts the zero there.
    poleFrequency = gainDb > 0 ? linearGain() * cutoff : cutoff;
    zeroFrequency = gainDb > 0 ? cutoff : cutoff / linearGain();

    const float pole = hvdsp_exponentialPole (poleFrequency, invSampleRate);
    const float zero = hvdsp_exponentialPole (zeroFrequency, invSampleRate);
    const float k = (1.0f - pole) / (zero - 1.0f);

    c0 = pole;
    c1 = -k;
    c2 = k * zero;
}

float hvdsp_filter_shelf1::step (float x, float delayedInputGain)
{
    y1 = c1 * x + delayedInputGain * std::exchange (x1, x) + c0 * y1 + hvdsp_denormalGuard;
    return y1;
}

float hvdsp_filter_shelf1::linearGain() const
{
    return std::pow (10.0f, gainDb * 0.05f);
}

void hvdsp_filter_shelf1_low::updateCoefficients()
{
    // This must come first, because it also sets the poleFrequency used below. c1 keeps the 1 that
    // the flat base constructor gave it.
    updateZeroOnly();
    c0 = hvdsp_exponentialPole (poleFrequency, invSampleRate);
}

void hvdsp_filter_shelf1_low::updateZeroOnly()
{
    poleFrequency = gainDb >= 0 ? cutoff : cutoff / linearGain();
    zeroFrequency = gainDb >= 0 ? linearGain() * cutoff : cutoff;
    c2 = hvdsp_exponentialPole (zeroFrequency, invSampleRate);
}
