#pragma once

#include "dsp/filter.h"
#include "dsp/filters/cookbook.h"

/** A cookbook biquad in direct form I; subclasses choose the response.
    Its bandwidth term is sinh (1 / 2Q) where the cookbook has 1 / 2Q, so low settings of Q are a little softer. */
class hvdsp_filter_rbj : public hvdsp_filter
{
public:
    void reset() override;
    float process (float x) override;

    /** A bypass lasts until the coefficients are next updated. */
    void setBypass (bool bypass) override;

    void setResonance (float resonance) override { setQ (10.0f * resonance + 1.0f); }

    /** Computes the terms that the responses share. */
    void updateCoefficients() override;

    /** `process` without the protection against subnormals. */
    virtual float processNoOffset (float x);

protected:
    hvdsp_filter_rbj();

    void updateAngle();
    void setCoefficients (const hvdsp_cookbook::Coefficients&);

    float a1 = 0, a2 = 0, b0 = 1, b1 = 0, b2 = 0;
    float w0 = 0, cosW0 = 1, sinW0 = 0, alpha = 0;

private:
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    float denormalOffset = 1e-12f;
    float damping = 0, dampingQ = 0; // the sinh and the Q that it belongs to, kept while only the cutoff sweeps
};

/** "2Pole LP" */
class hvdsp_filter_rbj_low_pass : public hvdsp_filter_rbj
{
public:
    hvdsp_filter_rbj_low_pass() { hvdsp_filter_rbj_low_pass::updateCoefficients(); }
    void updateCoefficients() override;
};

/** "2Pole HP" */
class hvdsp_filter_rbj_high_pass : public hvdsp_filter_rbj
{
public:
    hvdsp_filter_rbj_high_pass() { hvdsp_filter_rbj_high_pass::updateCoefficients(); }
    void updateCoefficients() override;
};

/** "Notch" */
class hvdsp_filter_rbj_notch : public hvdsp_filter_rbj
{
public:
    hvdsp_filter_rbj_notch() { hvdsp_filter_rbj_notch::updateCoefficients(); }
    void setResonance (float resonance) override { setQ (4.0f * resonance + 0.2f); }
    void updateCoefficients() override;
};

/** Peaks at 0 dB. */
class hvdsp_filter_rbj_band_pass : public hvdsp_filter_rbj
{
public:
    hvdsp_filter_rbj_band_pass() { hvdsp_filter_rbj_band_pass::updateCoefficients(); }
    void setResonance (float resonance) override { setQ (7.0f * resonance + 1.0f); }
    void updateCoefficients() override;
};
