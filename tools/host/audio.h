#pragma once

#include <cstddef>
#include <vector>

/** A stretch of audio, with all channels of one length. */
struct Audio
{
    std::size_t numFrames() const { return channels.front().size(); }

    double sampleRate;
    std::vector<std::vector<float>> channels;
};
