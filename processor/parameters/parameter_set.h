#pragma once

#include "processor/parameters/param_manager.h"
#include "processor/parameters/parameter_ids.h"
#include "processor/parameters/ranges.h"

/** Tarrow's parameters and their texts. */
class TarrowerParameterManager final : public hv_paramManager
{
public:
    TarrowerParameterManager();

    /** Writes nothing for an unknown id. */
    void getValueText (int id, char* dest, int maxLen) const override;

    bool isOn (int id) const { return getNormalisedValue (id) > 0.5f; }

    /** Lies outside the list if the normalised value is far enough outside 0..1. */
    int getChoice (int id) const { return wholePart (getValue (id)); }

    float getLimitedNormalisedValue (int id) const { return limitedTo (getNormalisedValue (id), 0, 1); }

    NormalisedValues getNormalisedValues() const;

private:
    std::string valueText (int id) const;
};
