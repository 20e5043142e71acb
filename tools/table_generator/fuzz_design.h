#pragma once

#include "tools/table_generator/curve.h"

/** The points that the fuzz curve is drawn through. The two halves differ on purpose: that adds even harmonics. */
// clang-format off
inline constexpr Point fuzzDesign[] = {
    // The negative half, from saturation up to a slope of 2 (output over input).
    {   0, -0.988682 }, {   1, -0.987793 }, {   4, -0.984550 }, {  12, -0.973600 }, {  32, -0.939727 },
    {  64, -0.876845 }, {  96, -0.799950 }, { 128, -0.705182 }, { 160, -0.585544 }, { 192, -0.431714 },
    { 224, -0.231045 }, { 250, -0.034680 }, { 253, -0.011187 }, { 254, -0.003420 },

    // The crossover notch: the slope drops to 0.34, so that a dying note sputters.
    { 255,  0.000000 }, { 256,  0.001333 }, { 257,  0.002665 }, { 258,  0.003998 },

    // The positive half, from a slope of 2 up to a flat top.
    { 259,  0.010531 }, { 260,  0.018500 }, { 270,  0.098500 }, { 288,  0.236449 }, { 320,  0.448938 },
    { 352,  0.606625 }, { 384,  0.722957 }, { 416,  0.812374 }, { 448,  0.882956 }, { 480,  0.940057 },
    { 509,  0.979600 }, { 510,  0.980730 }, { 511,  0.980730 },
};
// clang-format on
