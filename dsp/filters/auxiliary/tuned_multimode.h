#pragma once

#include "dsp/filter.h"

#include <array>
#include <cstddef>

/** The feedback that brings the multimode filter to the edge of oscillation, for a tuning of -1..1. */
extern const std::array<float, 199> hvdsp_resonanceTable;

/** A four-pole cascade with low-pass, high-pass and band-pass outputs. A polynomial keeps its peak on the cutoff,
    and a table keeps a given `q`, 0..1, equally resonant across the range. */
class hvdsp_filter_tuned_multimode : public hvdsp_filter
{
public:
    enum Mode
    {
        lowPass,
        highPass,
        bandPass,
        numModes
    };

    hvdsp_filter_tuned_multimode() { hvdsp_filter_tuned_multimode::setCutoff (1000.0f); }

    void reset() override;
    float process (float x) override;
    void setCutoff (float hz) override;
    void setQ (float value) override;
    void updateCoefficients() override { setCutoff (cutoff); }

    /** An unknown mode keeps the current output. */
    void setMode (int mode);

protected:
    float tuning = 0, resonanceScale = 0;

private:
    std::array<float, numModes> outputs {};
    std::array<float, 4> stages {};
    float feedback = 0;
    std::size_t selectedOutput = lowPass;
};
