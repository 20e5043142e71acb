// What the chain costs, in stereo at 48 kHz. Times mean little from one machine to the next, so the summary gives
// ratios to a yardstick measured in the same run: two bare ladder filters.

#include "processor/audio_processor.h"
#include "tools/host/demo_loop.h"

#include <benchmark/benchmark.h>

#include <map>

namespace
{
constexpr float sampleRate = 48000;
constexpr int framesPerIteration = 4096;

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

                benchmark::DoNotOptimize (output);
            }
}

using Settings = std::map<ParameterId, float>;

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
            for (size_t channel = 0; channel < maxChannels; ++channel)
                juce::FloatVectorOperations::copyWithMultiply (block.getWritePointer ((int) channel),
                                                               loop.channels[channel].data() + start, level, blockSize);

            processor.processBlock (block, midi);
        }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark ("yardstick", yardstick);
    benchmark::RegisterBenchmark ("default", chain, Settings {}, 512, 1.0f);
    benchmark::RegisterBenchmark ("silence", chain, Settings {}, 512, 0.0f);
    benchmark::RegisterBenchmark ("blocks of 32", chain, Settings {}, 32, 1.0f);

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

            const auto name = std::string ("pair: ") + filterTypeValueTexts[(size_t) filter] + " with "
                              + algoTypeValueTexts[(size_t) algorithm];
            benchmark::RegisterBenchmark (name.c_str(), chain, swept, 512, 1.0f);
        }
}

/** Keeps each benchmark's best repetition, which is the one that the machine's other work disturbed least. */
class RatioReporter : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext (const Context&) override { return true; }

    void ReportRuns (const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration)
            {
                auto& time = best.try_emplace (run.run_name.function_name, run.GetAdjustedCPUTime()).first->second;
                time = std::min (time, run.GetAdjustedCPUTime());
            }
    }

    void Finalize() override
    {
        std::string dearest;

        for (const auto& [name, time] : best)
            if (name.rfind ("pair", 0) == 0 && (dearest.empty() || time > best.at (dearest)))
                dearest = name;

        std::printf ("%-44s %6s %7s\n", "", "ratio", "target");
        print ("default", "yardstick", 3);
        print (dearest, "yardstick", 5.5);
        print ("silence", "default", 1);
        print ("blocks of 32", "default", 1.25);
    }

private:
    void print (const std::string& name, const std::string& base, double target) const
    {
        if (best.count (name) != 0 && best.count (base) != 0)
            std::printf ("%-44s %6.2f %7.2f\n", (name + " / " + base).c_str(), best.at (name) / best.at (base), target);
    }

    std::map<std::string, double> best;
};
} // namespace

int main (int argc, char** argv)
{
    // Many short repetitions in a shuffled order, unless the command line says otherwise.
    std::vector<std::string> defaults { "--benchmark_min_time=0.02", "--benchmark_repetitions=9",
                                        "--benchmark_enable_random_interleaving=true" };
    std::vector<char*> arguments (argv, argv + argc);

    for (auto& option : defaults)
        arguments.insert (arguments.begin() + 1, option.data());

    argc = (int) arguments.size();
    benchmark::Initialize (&argc, arguments.data());
    registerBenchmarks();

    std::puts ("Measuring, for about a minute.");
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
}
