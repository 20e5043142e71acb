/*
 * Converts between WAV files and Audio, with the whole file in memory. readWav() finds the format
 * and data chunks, checks them and decodes the samples to float; writeWav() nests chunks around
 * 32-bit float samples. Values are copied to and from the bytes just as they lie in memory.
 */
#include "tools/host/wav_file.h"

#include "tools/files.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

// WAV is little-endian, and so is every machine that Tarrow runs on.

namespace
{
enum Encoding : uint16_t
{
    integers = 1,
    floats = 3,
    extensible = 0xfffe
};

// Mirrors the first 16 bytes of a "fmt " chunk. The fields fall on their natural boundaries, so no
// padding gets in between.
struct Format
{
    uint16_t encoding, numChannels;
    uint32_t sampleRate, bytesPerSecond;
    uint16_t bytesPerFrame, bitsPerSample;
};

/** What is missing of the value reads as zero. */
template <typename T>
T valueAt (std::string_view bytes, size_t offset)
{
    T value {};
    // The offset is clamped because copy() throws when it lies beyond the end.
    bytes.copy ((char*) &value, sizeof value, std::min (offset, bytes.size()));
    return value;
}

template <typename T>
std::string bytesOf (const T& value)
{
    return { (const char*) &value, sizeof value };
}

std::string_view findChunk (std::string_view file, std::string_view id)
{
    // The first 12 bytes are "RIFF", a size and "WAVE".
    for (size_t at = 12; at + 8 <= file.size();)
    {
        // A size that reaches beyond the file is cut to what is there.
        const auto body = file.substr (at + 8, valueAt<uint32_t> (file, at + 4));

        if (file.substr (at, 4) == id)
            return body;

        // Chunks start at even offsets, so a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + body.size() + body.size() % 2;
    }

    return {};
}

// Adds no padding byte, so bodies must have an even size, as the 18 bytes of format and 4 per
// sample do.
std::string makeChunk (const char* id, const std::string& body)
{
    return id + bytesOf ((uint32_t) body.size()) + body;
}

float decode (std::string_view sample, bool isFloat)
{
    if (isFloat)
        return sample.size() == 8 ? (float) valueAt<double> (sample, 0) : valueAt<float> (sample, 0);

    // Flipping the top bit turns the 8-bit midpoint, 0x80, into 0.
    const uint32_t offset = sample.size() == 1 ? 0x80000000 : 0; // only 8-bit samples are unsigned
    // Moves the sample to the top of the word, which puts its sign in place: 16-bit 0x4000 becomes
    // 0x40000000, and so 0.5. The width must be 1 to 4 bytes, as readWav() checks.
    const uint32_t bits = valueAt<uint32_t> (sample, 0) << (32 - 8 * sample.size());
    return (float) (int32_t) (bits ^ offset) * 0x1p-31f;
}
} // namespace

Audio readWav (const std::string& path)
{
    const auto file = readFile (path);
    const auto header = findChunk (file, "fmt "), data = findChunk (file, "data");

    const auto format = valueAt<Format> (header, 0);
    // In the extensible form the real encoding opens the subformat field, at byte 24.
    const auto encoding = format.encoding == extensible ? valueAt<uint16_t> (header, 24) : format.encoding;
    const size_t width = format.bitsPerSample / 8;

    const bool isWav = file.size() >= 12 && file.compare (0, 4, "RIFF") == 0 && file.compare (8, 4, "WAVE") == 0;
    const bool isKnown =
        encoding == floats ? width == 4 || width == 8 : encoding == integers && width >= 1 && width <= 4;

    // Asking for at least one whole frame means that the Audio has a channel and is not empty.
    if (! isWav || ! isKnown || format.numChannels == 0 || format.sampleRate == 0
        || data.size() < width * format.numChannels)
        throw std::runtime_error (path + " is not WAV audio");

    Audio audio { (double) format.sampleRate, {} };
    audio.channels.resize (format.numChannels);
    // Drops an incomplete last frame: 10 bytes of 16-bit stereo give 2 frames, or 4 samples.
    const size_t numSamples = data.size() / (width * format.numChannels) * format.numChannels;

    for (size_t i = 0; i < numSamples; ++i)
        audio.channels[i % format.numChannels].push_back (decode (data.substr (i * width, width), encoding == floats));

    return audio;
}

void writeWav (const std::string& path, const Audio& audio)
{
    const auto numChannels = (uint16_t) audio.channels.size();
    const auto rate = (uint32_t) audio.sampleRate;
    const auto bytesPerFrame = (uint16_t) (numChannels * sizeof (float));
    const Format format { floats, numChannels, rate, rate * bytesPerFrame, bytesPerFrame, 32 };

    std::string data;

    for (size_t i = 0; i < audio.numFrames(); ++i)
        for (const auto& channel : audio.channels)
            data += bytesOf (channel[i]);

    // Formats other than integer PCM carry the size of an extension, here zero.
    const auto noExtension = bytesOf (uint16_t {});
    writeFile (path, makeChunk ("RIFF", "WAVE" + makeChunk ("fmt ", bytesOf (format) + noExtension)
                                            + makeChunk ("data", data)));
}
