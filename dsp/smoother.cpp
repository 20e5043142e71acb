/*
 * Turns the attack and release times into the coefficients that the header's step function
 * applies. The setters recompute through the virtual updateCoefficients, so a subclass can derive
 * them differently.
 */
#include "dsp/smoother.h"

#include <cmath>

hvdsp_smoother_lag_processor::hvdsp_smoother_lag_processor()
{
    hvdsp_smoother_lag_processor::updateCoefficients();
}

void hvdsp_smoother_lag_processor::setSampleRate (float newRate)
{
    hvdsp_block::setSampleRate (newRate);
    reset();
    updateCoefficients();
}

void hvdsp_smoother_lag_processor::setAttackTime (float seconds)
{
    attackTime = seconds;
    updateCoefficients();
}

void hvdsp_smoother_lag_processor::setReleaseTime (float seconds)
{
    releaseTime = seconds;
    updateCoefficients();
}

void hvdsp_smoother_lag_processor::setUpdateInterval (int numSamples)
{
    updateInterval = numSamples;
    updateCoefficients();
}

void hvdsp_smoother_lag_processor::updateCoefficients()
{
    attackCoeff = coefficientFor (attackTime);
    releaseCoeff = coefficientFor (releaseTime);
}

void hvdsp_smoother_lag_processor::updateLinearRates()
{
    const auto rateFor = [this] (float seconds)
    {
        constexpr float instant = 100000.0f;
        // A time of 0.01 s at 44100 Hz with an interval of 1 takes 441 steps, so each increment is
        // 1/441. Zero or less gets a fixed large increment instead of a division by zero.
        return seconds > 0 ? 1.0f / ((seconds * sampleRate) / (float) updateInterval) : instant;
    };

    attackCoeff = rateFor (attackTime);
    releaseCoeff = rateFor (releaseTime);
}

float hvdsp_smoother_lag_processor::coefficientFor (float seconds) const
{
    const float steps = (seconds / (float) updateInterval) * sampleRate;
    // The default 0.005 s at 44100 Hz makes 220.5 steps and a coefficient of about 0.9955. After
    // that many steps, 1/e of the distance, about 37%, remains.
    return std::exp (-1.0f / steps); // no steps at all gives exp (-inf), which is 0
}
