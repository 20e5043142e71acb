/*
 * Feeds a loop through the plug-in in fixed blocks on a thread of its own. The constructor
 * prepares the plug-in and starts run(), which copies a block, has it processed in place and
 * passes it to the sound card, until the destructor raises shouldStop and joins. The card sets the
 * pace by making writes wait; without one, the clock does.
 */
#include "tools/host/player.h"

#include <chrono>
#include <cstdio>

#ifdef __linux__
#include <alsa/asoundlib.h>
#endif

namespace
{
constexpr size_t blockSize = 512;

#ifdef __linux__
// Replaces ALSA's default handler, which prints to stderr.
void keepQuiet (const char*, int, const char*, int, const char*, ...) {}

class SoundCard
{
public:
    bool open (const Audio& format)
    {
        snd_lib_error_set_handler (keepQuiet);

        snd_pcm_t* opened = nullptr;

        if (snd_pcm_open (&opened, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0)
            return false;

        // Owned before the parameters are tried, so the device is closed even if they are refused.
        device.reset (opened);
        constexpr unsigned latencyInMicroseconds = 60000;
        // The true lets ALSA resample when the card lacks the loop's rate.
        return snd_pcm_set_params (opened, SND_PCM_FORMAT_FLOAT, SND_PCM_ACCESS_RW_INTERLEAVED,
                                   (unsigned) format.channels.size(), (unsigned) format.sampleRate, true,
                                   latencyInMicroseconds)
               >= 0;
    }

    /** Waits until the card has room. Returns false once it is gone for good. */
    bool play (const Audio& block)
    {
        interleaved.clear();

        // Stereo goes out as left 0, right 0, left 1, right 1.
        for (size_t i = 0; i < block.numFrames(); ++i)
            for (const auto& channel : block.channels)
                interleaved.push_back (channel[i]);

        // A negative result is an error such as an underrun. If ALSA recovers, playing goes on
        // with the next block and this one is not sent again.
        const auto written = snd_pcm_writei (device.get(), interleaved.data(), block.numFrames());
        return written >= 0 || snd_pcm_recover (device.get(), (int) written, true) >= 0;
    }

private:
    std::unique_ptr<snd_pcm_t, int (*) (snd_pcm_t*)> device { nullptr, snd_pcm_close };
    std::vector<float> interleaved;
};
#else
/** The Windows build of the host is there for the tests, which nobody listens to. */
struct SoundCard
{
    // Makes run() go by the clock.
    bool open (const Audio&) { return false; }
    bool play (const Audio&) { return false; }
};
#endif
} // namespace

Player::Player (HostedPlugin& pluginToPlay, Audio audio, Output output)
    : plugin (pluginToPlay), loop (std::move (audio))
{
    // Done before the thread starts, so a refusal throws to the caller with no thread left to
    // join.
    plugin.prepare (loop, blockSize);
    thread = std::thread (&Player::run, this, output);
}

Player::~Player()
{
    // The flag is read once a block, so the join waits for the block in hand.
    shouldStop = true;
    thread.join();
}

void Player::run (Output output)
{
    SoundCard card;
    bool isAudible = output == Output::soundCard && card.open (loop);

    if (output == Output::soundCard && ! isAudible)
        std::puts ("No audio device: playing silently.");

    Audio block { loop.sampleRate, { loop.channels.size(), std::vector<float> (blockSize) } };

    // Blocks run across the loop's end without a gap. With 1000 frames, the second block takes 512
    // to 999 and then 0 to 23, and the third starts at 24.
    for (size_t position = 0; ! shouldStop; position = (position + blockSize) % loop.numFrames())
    {
        const auto started = std::chrono::steady_clock::now();

        for (size_t channel = 0; channel < loop.channels.size(); ++channel)
            for (size_t i = 0; i < blockSize; ++i)
                block.channels[channel][i] = loop.channels[channel][(position + i) % loop.numFrames()];

        plugin.process (block, 0, blockSize);
        // Once the card fails this stays false, and the clock takes over for good.
        isAudible = isAudible && card.play (block);

        // Counted from the block's start, so processing time is not added: 512 frames at 48000 Hz
        // last about 10.7 ms.
        if (! isAudible)
            std::this_thread::sleep_until (started + std::chrono::duration<double> (blockSize / loop.sampleRate));
    }
}
