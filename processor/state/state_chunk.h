#pragma once

#include "processor/parameters/parameter_ids.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

// The block that a host keeps in its project: "VC2!", the length of the text, one line of XML, and a zero.
//
//     <Root><0>0.8</0> ... <20>1</20><filterType>7</filterType><PresetName>DEFAULT</PresetName></Root>

void writeStateChunk (const NormalisedValues& values, int filterType, const juce::String& presetName,
                      juce::MemoryBlock& destination);

/** What a chunk holds. Whatever it leaves out is to keep its current value. */
struct RestoredState
{
    struct Value
    {
        int id;
        float normalised;
    };

    std::vector<Value> values; // in the chunk's order, and without the filter type
    std::optional<int> filterType;
    std::optional<juce::String> presetName;
};

/** Gives nothing for a damaged chunk. */
std::optional<RestoredState> readStateChunk (const void* data, int sizeInBytes);
