#pragma once

/** The biquad responses of the Audio EQ Cookbook, before they are divided by a0.

    `c` and `s` are the cosine and sine of the centre frequency, `alpha` sets the bandwidth, `A` is the square root
    of the linear gain, and `beta` is a shelf's 2 * sqrt (A) * alpha. Each filter forms these in its own way. */
namespace hvdsp_cookbook
{
struct Coefficients
{
    float b0, b1, b2, a0, a1, a2;
};

/** Most responses share their poles and differ in their zeros. */
constexpr Coefficients withZeros (float b0, float b1, float b2, float c, float alpha)
{
    return { b0, b1, b2, 1 + alpha, -2 * c, 1 - alpha };
}

constexpr Coefficients lowPass (float c, float alpha)
{
    return withZeros ((1 - c) * 0.5f, 1 - c, (1 - c) * 0.5f, c, alpha);
}

constexpr Coefficients highPass (float c, float alpha)
{
    return withZeros ((1 + c) * 0.5f, -1 - c, (1 + c) * 0.5f, c, alpha);
}

/** Peaks at 0 dB. */
constexpr Coefficients bandPass (float c, float alpha)
{
    return withZeros (alpha, 0, -alpha, c, alpha);
}

/** Peaks at a gain of Q. */
constexpr Coefficients bandPassConstantSkirt (float c, float s, float alpha)
{
    return withZeros (s * 0.5f, 0, -s * 0.5f, c, alpha);
}

constexpr Coefficients notch (float c, float alpha)
{
    return withZeros (1, -2 * c, 1, c, alpha);
}

constexpr Coefficients allPass (float c, float alpha)
{
    return withZeros (1 - alpha, -2 * c, 1 + alpha, c, alpha);
}

constexpr Coefficients peaking (float c, float alpha, float A)
{
    return withZeros (1 + alpha * A, -2 * c, 1 - alpha * A, c, alpha / A);
}

constexpr Coefficients lowShelf (float c, float beta, float A)
{
    return { A * ((A + 1) - (A - 1) * c + beta), 2 * A * ((A - 1) - (A + 1) * c), A * ((A + 1) - (A - 1) * c - beta),
             (A + 1) + (A - 1) * c + beta,       -2 * ((A - 1) + (A + 1) * c),    (A + 1) + (A - 1) * c - beta };
}

/** The low shelf mirrored about a quarter of the sample rate. */
constexpr Coefficients highShelf (float c, float beta, float A)
{
    const auto low = lowShelf (-c, beta, A);
    return { low.b0, -low.b1, low.b2, low.a0, -low.a1, low.a2 };
}
} // namespace hvdsp_cookbook
