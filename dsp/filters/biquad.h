#pragma once

#include "dsp/filters/cookbook.h"
#include "dsp/sample_rate.h"

/** The biquad section of the filterpod: any cookbook response, in direct form I. It starts at the process-wide rate. */
class hvdsp_biquad
{
public:
    /** Of Q, slope and bandwidth, the one that was changed last sets the width. */
    enum ParameterId
    {
        frequencyId = 200, // Hz
        qId = 201,
        typeId = 210, // a Type
        gainId = 212, // dB, for the peak and the shelves
        slopeId = 213,
        bandwidthId = 214 // octaves
    };

    enum Type
    {
        lowPass,
        highPass,
        bandPassConstantSkirt,
        notch,
        peaking,
        allPass,
        bandPass,
        lowShelf,
        highShelf
    };

    hvdsp_biquad();

    void reset();

    /** Retunes without touching the state. */
    void setSampleRate (float sampleRate);

    void setParameter (int id, float value);
    float process (float x);

private:
    enum class AlphaMode
    {
        bandwidth,
        q,
        slope
    };

    void setWidth (AlphaMode mode, float& setting, float value);
    void updateCoefficients();
    float alphaFor (float w0, float sinW0) const;
    hvdsp_cookbook::Coefficients responseFor (float cosW0, float sinW0, float alpha) const;

    float invSampleRate = hvdsp_invSampleRate;
    float frequency = 1000.0f, gainDb = 0, gain = 1, bandwidth = 0, q = 1, slope = 0;
    int type = lowPass;
    AlphaMode alphaMode = AlphaMode::q;

    hvdsp_cookbook::Coefficients coefficients {};
    float invA0 = 1;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};
