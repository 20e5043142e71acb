/*
 * Sets several threads on the same plug-in, or on instances that share globals, so that
 * ThreadSanitizer can see any unguarded access. Each test prepares its data first, and race() then
 * repeats every task 400 times on its own thread. The checks inside the tasks hold for any
 * interleaving, since the order of events is not fixed.
 */
#include "tests/support/rig.h"
#include "tools/host/preset_file.h"

#include <thread>

// These are for ThreadSanitizer above all.

namespace
{
/** Runs each task on a thread of its own, over and over, with the number of the round. */
template <typename... Tasks>
void race (Tasks... tasks)
{
    const auto repeat = [] (auto task)
    {
        for (int round = 0; round < 400; ++round)
            task (round);
    };

    std::thread threads[] { std::thread (repeat, tasks)... };

    // Waiting for all of them here keeps the callers' locals, which the tasks hold by reference,
    // alive long enough.
    for (auto& thread : threads)
        thread.join();
}
} // namespace

TEST (Threads, AHostSavesRestoresAndAutomatesWhileItProcesses)
{
    HostedPlugin plugin (PLUGIN_PATH);
    std::vector<std::string> chunks;

    for (const auto& file : factoryPresetFiles())
    {
        applyPresetFile (plugin, file);
        // Filled before the race begins and only read during it, so the test adds no race of its
        // own.
        chunks.push_back (plugin.getChunk());
    }

    const Audio input { 48000, { noise (256), noise (256) } };
    plugin.prepare (input, 256);

    race (
        [&] (int)
        {
            // Processing overwrites the block, so each round works on a new copy.
            auto block = input;
            plugin.process (block, 0, 256);
            EXPECT_TRUE (isWithinFullScale (block.channels[1]));
        },
        [&] (int round)
        {
            plugin.setChunk (chunks[(size_t) round % chunks.size()]);
            EXPECT_THAT (plugin.getChunk(), testing::HasSubstr (" - "));
        },
        [&] (int round)
        {
            // The values run from 0 to 1 in tenths, round 10 giving 1 and round 11 giving 0 again.
            plugin.setParameter (round % numParameters, (float) (round % 11) / 10);
            EXPECT_NE (plugin.text (effGetParamDisplay, round % numParameters), "");
        });
}

TEST (Threads, TheEditorReadsWhileTheHostRestoresAndProcesses)
{
    Rig rig;
    auto& processor = rig.processor;
    const std::string chunks[] { packChunk ("<Root><PresetName>One</PresetName></Root>"),
                                 packChunk ("<Root><PresetName>Other</PresetName></Root>") };

    race ([&] (int) { rig.render (noise (64)); },
          [&] (int round) { processor.setStateInformation (chunks[round % 2].data(), (int) chunks[round % 2].size()); },
          [&] (int)
          {
              // "DEFAULT" is still possible until the first restore gets through. Anything else
              // would be a name caught half written.
              EXPECT_THAT (processor.getPresetName().toStdString(), testing::AnyOf ("DEFAULT", "One", "Other"));
              EXPECT_LE (processor.lfoOutput * processor.inputLevel, 1.0f);
              processor.uiRefreshFlag.exchange (false);
          });
}

TEST (Threads, InstancesAtDifferentRatesShareTheLibrarysGlobals)
{
    const auto atRate = [] (float rate)
    {
        return [rate] (int round)
        {
            // Every round has its own bank, which leaves the library's globals as the only thing
            // that the threads have in common.
            FilterBank bank;
            bank.setSampleRate (rate);
            bank.select (round % 2 ? 1 : 10); // the creakbox with its table, and the filterpod with its offset
            bank.current (0).setCutoff (1000);
            EXPECT_TRUE (isWithinFullScale (through (bank.current (0), noise (64, 0.1f))));
        };
    };

    race (atRate (44100), atRate (96000));
}
