#pragma once

#include "dsp/maths.h"
#include "processor/chain/tables/fuzz_transfer_table.h"

#include <cstdint>
#include <cstring>
#include <limits>

/** The distortions. Each is made for an amount of 0..1, and then maps samples of -1..1.
    Some go far beyond full scale; the clip ahead of the filter is the rest of their character.
    Every constant, and every step into double precision, is part of the sound. */
namespace curves
{
struct Tan1
{
    explicit Tan1 (float amount) : gain (amount * 39 + 1) {}
    float operator() (float x) const { return std::tanh (gain * x); }

    float gain;
};

/** tanh, with the exponent of its negative half replaced. */
inline float lopsidedTanh (float x, float negativeExponent)
{
    const float rising = std::exp (x);
    return (rising - std::exp (negativeExponent)) / (std::exp (-x) + rising);
}

/** Saturates upwards and runs away downwards. */
struct Tan2
{
    explicit Tan2 (float amount) : gain (amount * 39 + 1) {}

    float operator() (float x) const
    {
        const float g = gain * x;
        return lopsidedTanh (g, (float) (-g * 1.2));
    }

    float gain;
};

struct Overdrive
{
    explicit Overdrive (float amount) : k (std::max (0.1f, 1.0f / std::atan (1.1f - amount))) {}
    float operator() (float x) const { return std::atan (k * x) * k; }

    float k;
};

/** Plain gain, but for the rounding of going down and up again. */
struct Polydrive
{
    explicit Polydrive (float amount) : gain (amount * 44 + 1), inverse ((float) (1.0 / gain)) {}
    float operator() (float x) const { return ((gain * x) * inverse) * gain; }

    float gain, inverse;
};

struct Distort
{
    explicit Distort (float amount) : gain (amount * 84 + 1) {}

    float operator() (float x) const
    {
        const float y = gain * x;
        return y / (std::abs (y) + 1);
    }

    float gain;
};

/** Keeps full scale at full scale up to a quarter of a cycle, and folds from there on. */
struct SineDrive
{
    explicit SineDrive (float amount)
        : k ((float) (((amount * 100 + 1) / 10) * hvdsp_pi)),
          normaliser ((float) (1.0 / std::sin (hvdsp_limit (k, 0.1f, hvdsp_piFloat / 2))))
    {
    }

    float operator() (float x) const { return std::sin (k * x) * normaliser; }

    float k, normaliser;
};

/** The twentieth root of atan (y^20), a hard knee. The errors of the approximate power are what make it rough. */
struct VariHard
{
    explicit VariHard (float amount) : gain (amount * 8 + 1) {}

    float operator() (float x) const
    {
        const float y = gain * x;
        const double sign = (y > 0) - (y < 0);
        return (float) (sign * fastPow (singleAtan (fastPow (std::abs (y), 20.0)), 0.05));
    }

    /** Scales the upper half of the double's bit pattern, which is nearly its logarithm. Underflow gives 0. */
    static double fastPow (double base, double exponent)
    {
        constexpr int32_t one = 1072632447;

        uint64_t bits = 0;
        std::memcpy (&bits, &base, sizeof bits);

        const double scaled = (double) ((int32_t) (bits >> 32) - one) * exponent + one;
        bits = (uint64_t) (int32_t) std::max (0.0, scaled) << 32;

        double result = 0;
        std::memcpy (&result, &bits, sizeof result);
        return result;
    }

    /** atanf of `p` rounded to a float. Around |y| = 0.01 that float is subnormal and would be flushed to silence, so
        it is rounded in double instead; that small, it is its own arc tangent. */
    static double singleAtan (double p)
    {
        if (p < std::numeric_limits<float>::min())
            return std::rint (p * 0x1p149) * 0x1p-149;

        return std::atan ((float) p);
    }

    float gain;
};

struct SoftSat
{
    explicit SoftSat (float amount) : gain (amount * 47 + 1) {}

    float operator() (float x) const
    {
        const auto k = (float) ((gain * x) * 0.686306);
        const auto asymmetry = (float) (1.0 + std::exp ((float) (std::sqrt (std::abs (k)) * -0.75)));
        return hvdsp_clip (lopsidedTanh (k, -(asymmetry * k)));
    }

    float gain;
};

struct Rasper
{
    explicit Rasper (float amount) : gain (amount * 31.415926536 + 1.0) {}

    float operator() (float x) const
    {
        const float position = hvdsp_clip ((float) (gain * x)) * 255 + 256;
        const auto i = (int) position;
        const float weight = position - (float) i;
        const float next = i + 1 < fuzzTableSize ? fuzzTransferTable[i + 1] : 0.0f;
        return (float) ((1.0 - weight) * fuzzTransferTable[i] + (double) (weight * next));
    }

    double gain;
};

struct HardClip
{
    explicit HardClip (float amount)
    {
        const auto t = (float) (amount * 0.98);
        ceiling = 1 - t;
        makeUp = (double) (t * t * t * 10) + 1.0;
    }

    float operator() (float x) const { return hvdsp_clip ((float) (makeUp * hvdsp_limit (x, -ceiling, ceiling))); }

    float ceiling;
    double makeUp;
};

/** A soft clipper that is driven past its turning point, where it flips over. */
struct Cubic
{
    explicit Cubic (float amount) : gain (std::pow (10.0f, amount + amount)) {}

    float operator() (float x) const
    {
        const float g = gain * x;
        return (float) (g - (g * g * g) / 3.0);
    }

    float gain;
};
} // namespace curves
