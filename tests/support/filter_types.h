#pragma once

/** The choices of "Filter Type". */
enum FilterType
{
    ladder,
    creakbox,
    biquadLowPass,
    fourPoleHighPass,
    biquadHighPass,
    fourPoleBandPass,
    notch,
    ms20LowPass,
    ms20HighPass,
    narrowBandPass,
    filterpod,
    bypass
};
