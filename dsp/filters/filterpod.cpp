/*
 * Runs the ladder and the biquad on the same input and scales their sum by 0.707, while
 * updateCoefficients hands both the shared cutoff and a differently scaled q.
 */
#include "dsp/filters/filterpod.h"

void hvdsp_filterpod::reset()
{
    ladder.reset();
    biquad.reset();
}

void hvdsp_filterpod::setSampleRate (float newRate)
{
    hvdsp_block::setSampleRate (newRate);
    hvdsp_setGlobalSampleRate (newRate);

    ladder.setSampleRate (newRate);
    biquad.setSampleRate (newRate);
    updateCoefficients();
}

float hvdsp_filterpod::process (float x)
{
    return (ladder.process (x) + biquad.process (x)) * 0.707f;
}

void hvdsp_filterpod::updateCoefficients()
{
    // A q of 1 gives 9.7, just short of where the ladder oscillates.
    ladder.setParameter (hvdsp_ladder::resonanceId, q * 9.2f + 0.5f);
    biquad.setParameter (hvdsp_biquad::qId, q * 20.0f + 0.5f);
    ladder.setParameter (hvdsp_ladder::cutoffId, cutoff);
    biquad.setParameter (hvdsp_biquad::frequencyId, cutoff);
}
