#pragma once

#include "dsp/block.h"

/** A one-pole lag with separate rise and fall times. Times are in seconds, and 0 follows at once. */
class hvdsp_smoother_lag_processor : public hvdsp_block
{
public:
    hvdsp_smoother_lag_processor();

    /** Keeps the value, so a change of rate makes nothing jump. */
    void setSampleRate (float newRate) override;

    float process (float target) override
    {
        setTarget (target);
        return tick();
    }

    virtual void setAttackTime (float seconds);
    virtual void setReleaseTime (float seconds);

    /** The number of samples that one step stands for. */
    virtual void setUpdateInterval (int numSamples);

    virtual void setTarget (float value) { offsetTarget = value + offset; }

    /** Jumps to a value without smoothing. */
    virtual void setValue (float value) { offsetTarget = offsetValue = value + offset; }

    /** One step towards the target. */
    virtual float tick() { return step (offsetTarget > offsetValue ? attackCoeff : releaseCoeff); }

    virtual float getValue() const { return offsetValue - offset; }

    virtual void updateCoefficients();

    /** Fills the coefficients with the increments of a linear ramp instead, for a subclass that steps that way. */
    void updateLinearRates();

protected:
    float step (float coeff)
    {
        const float next = (offsetValue - offsetTarget) * coeff + offsetTarget;

        if (next != offsetValue) // once it has settled, skipping the store frees each step from waiting for the last
            offsetValue = next;

        return next - offset;
    }

    float coefficientFor (float seconds) const;

    /** Keeps the recursion clear of subnormals. It also rounds every value to about 5e-7, which is part of the sound.
     */
    static constexpr float offset = 5.0f;

    float attackTime = 0.005f, releaseTime = 0.005f;
    int updateInterval = 1;
    float attackCoeff = 0, releaseCoeff = 0;
    float offsetValue = offset, offsetTarget = offset;
};

/** The same lag with one time for both directions. */
class hvdsp_smoother : public hvdsp_smoother_lag_processor
{
public:
    float process (float target) override
    {
        offsetTarget = target + offset;
        return step (attackCoeff);
    }

    float tick() override { return step (attackCoeff); }
    void updateCoefficients() override { attackCoeff = coefficientFor (attackTime); }

    virtual void setTime (float seconds) { setAttackTime (seconds); }
};
