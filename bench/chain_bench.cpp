// What the chain costs, in stereo at 48 kHz. The yardstick is two bare ladder filters.

#include "bench/benchmarks.h"
#include "processor/audio_processor.h"
#include "tools/host/demo_loop.h"

#include <benchmark/benchmark.h>

#include <map>

namespace
{
constexpr float sampleRate = 48000;
// Each timed pass handles this many frames whatever the block size, so the times of two benchmarks
// can be divided directly. It must be a multiple of the block size, or the last block would read
// past it: 4096 is 8 blocks of 512 or 128 blocks of 32.
constexpr int framesPerIteration = 4096;

// Shared by the benchmarks, which only read it. Each channel must hold at least framesPerIteration
// samples.
const Audio loop = makeDemoLoop (120);

void yardstick (benchmark::State& state)
{
    PerChannel<hvdsp_filter_hv_moog> ladders;
    std::array<float, 512> output;

    for (auto& ladder : ladders)
    {
        ladder.setSampleRate (sampleRate);
        ladder.setCutoff (10000);
        ladder.setResonance (0.5f);
    }

    for (auto _ : state)
        for (size_t start = 0; start < framesPerIteration; start += output.size())
            for (size_t channel = 0; channel < maxChannels; ++channel)
            {
                for (size_t i = 0; i < output.size(); ++i)
                    output[i] = ladders[channel].process (loop.channels[channel][start + i]);

                // Nothing else reads the output, so without this the compiler could drop the
                // filtering that is being timed.
                benchmark::DoNotOptimize (output);
            }
}

using Settings = std::map<ParameterId, float>;

// Builds and prepares a fresh processor outside the timed loop, so setup is not counted and no
// state carries over from another benchmark. A level of 0 feeds it digital silence.
void chain (benchmark::State& state, const Settings& settings, int blockSize, float level)
{
    TarrowerAudioProcessor processor;
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);

    for (const auto& [id, value] : settings)
        processor.setParameter (id, value);

    juce::AudioBuffer<float> block (maxChannels, blockSize);
    juce::MidiBuffer midi;

    for (auto _ : state)
        for (int start = 0; start < framesPerIteration; start += blockSize)
        {
            // The block is refilled on each pass because processBlock works in place and leaves
            // its output there. The copy is therefore part of the measured time.
            for (size_t channel = 0; channel < maxChannels; ++channel)
                juce::FloatVectorOperations::copyWithMultiply (block.getWritePointer ((int) channel),
                                                               loop.channels[channel].data() + start, level, blockSize);

            processor.processBlock (block, midi);
        }
}
} // namespace

void registerChainBenchmarks()
{
    // RatioReporter in main.cpp finds results by these exact names. If one is renamed here alone,
    // its ratio silently disappears from the summary.
    benchmark::RegisterBenchmark ("yardstick", yardstick);
    benchmark::RegisterBenchmark ("default", chain, Settings {}, 512, 1.0f);
    benchmark::RegisterBenchmark ("silence", chain, Settings {}, 512, 0.0f);
    benchmark::RegisterBenchmark ("blocks of 32", chain, Settings {}, 32, 1.0f);

    // Covers every filter with every algorithm. Both bounds are inclusive, since lastChoiceOf
    // gives an index and not a count.
    for (int filter = 0; filter <= lastChoiceOf (paramFilterType); ++filter)
        for (int algorithm = 0; algorithm <= lastChoiceOf (paramAlgoType); ++algorithm)
        {
            // A free LFO, and a cutoff low enough that the sweep seldom rests against a limit.
            const Settings swept { { paramFilterType, normalisedChoice (paramFilterType, filter) },
                                   { paramAlgoType, normalisedChoice (paramAlgoType, algorithm) },
                                   { paramAlgoAmount, 0.5f },
                                   { paramFrequency, 0.6f },
                                   { paramFreqLfoAmt, 1.0f },
                                   { paramWaveLfoAmt, 1.0f },
                                   { paramLfoSync, 0.0f },
                                   { paramLfoRate, 0.85f } };

            // The reporter picks the dearest combination among the names that begin with "pair",
            // so the prefix must stay.
            const auto name = std::string ("pair: ") + filterTypeValueTexts[(size_t) filter] + " with "
                              + algoTypeValueTexts[(size_t) algorithm];
            benchmark::RegisterBenchmark (name.c_str(), chain, swept, 512, 1.0f);
        }
}
