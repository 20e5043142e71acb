#pragma once

#include "dsp/block.h"

/** A block with a cutoff and a resonance. On its own it passes the signal through, which makes it "Bypass".

    The setters do nothing for a value that has not changed, so they are cheap enough to call on every sample. */
class hvdsp_filter : public hvdsp_block
{
public:
    /** Also returns the filter to rest. */
    void setSampleRate (float newRate) override
    {
        hvdsp_block::setSampleRate (newRate);
        reset();
        updateCoefficients();
    }

    /** In Hz, below half the sample rate. */
    virtual void setCutoff (float hz) { change (cutoff, hz); }

    /** In the filter's own unit: a Q for some, a feedback amount for others. */
    virtual void setQ (float value) { change (q, value); }

    virtual float getCutoff() const { return cutoff; }
    virtual float getQ() const { return q; }

    /** 0..1, which each filter maps to its useful range of `q`. */
    virtual void setResonance (float resonance) { setQ (resonance); }

    virtual void updateCoefficients() {}

protected:
    void change (float& setting, float value)
    {
        if (setting != value)
        {
            setting = value;
            updateCoefficients();
        }
    }

    float cutoff = 0, q = 0;
};
