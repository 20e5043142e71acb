#pragma once

#include "dsp/filter.h"

#include <array>

using hvdsp_creakTable = std::array<double, 65>;

/** Shapes the feedback that the creakbox keeps at no resonance, over the normalised cutoff 0..1.
    It is filled when the library loads and only read afterwards, so every thread can share it. */
extern const hvdsp_creakTable hvdsp_creakboxTable;

/** The creakbox's recurrence: two states, stepped five times a sample, in double precision. */
class hvdsp_creakCore
{
public:
    void reset() { lastOutput = chainState = 0; }

    /** `g` is the cutoff over the sample rate, `r` the resonance 0..1 and `fc` the cutoff in Hz. */
    double process (double g, double r, double x, double fc);

    static hvdsp_creakTable buildTable();

private:
    double lastOutput = 0, chainState = 0;
};

/** "3Pole LP": a resonant low-pass with unity gain at DC. It closes no further than 1% of the sample rate. */
class hvdsp_filter_creakbox : public hvdsp_filter
{
public:
    hvdsp_filter_creakbox() { hvdsp_filter_creakbox::setCutoff (1000.0f); }

    void reset() override { core.reset(); }
    float process (float x) override { return (float) core.process (normCutoff, q, x + inputOffset, cutoff); }

    /** This is also where a new sample rate takes effect. */
    void setCutoff (float hz) override
    {
        hvdsp_filter::setCutoff (hz);
        normCutoff = hz * invSampleRate;
    }

private:
    static constexpr float inputOffset = 1e-12f; // keeps the states clear of subnormals

    hvdsp_creakCore core;
    float normCutoff = 0;
};
