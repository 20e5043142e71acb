/*
 * Loads the built library as a host does and checks it through the plug-in interface alone: what
 * it announces, its parameters and saved state, and the sound that it renders. Most checks start
 * from a new instance and compare its chunk, or its output in decibels, with a fixed expectation.
 * Chunks are the common thread, as they put the plug-in into a known state and show whether
 * anything disturbed it.
 */
#include "tests/support/sandbox.h"
#include "tests/support/signals.h"
#include "tools/host/demo_loop.h"
#include "tools/host/preset_file.h"

#include <gmock/gmock.h>

#include <clocale>

// None of these has a display.

namespace
{
// The complete state of an untouched instance, with each number as a parameter's index. It is
// compared as a whole, so the order of the tags and the way that numbers are written count too.
const std::string defaultChunk = packChunk (
    "<Root><0>0.8</0><1>0</1><2>0</2><3>1</3><4>0</4><5>0.5</5><6>0.5</6><7>0</7><8>1</8><9>0.5</9><10>0.938752</10>"
    "<11>0.5</11><12>0.5</12><13>0.5</13><14>0</14><15>0.5</15><16>0</16><17>1</17><18>1</18><19>1</19><20>1</20>"
    "<filterType>0</filterType><PresetName>DEFAULT</PresetName></Root>");

// The channels are made differently, so that swapping them would show when the output is compared
// with the input.
Audio stereoNoise()
{
    return { 48000, { noise (4800), noise (4800, 0.1f) } };
}
} // namespace

TEST (Library, AnnouncesItself)
{
    HostedPlugin plugin (PLUGIN_PATH);
    const auto& effect = plugin.effect();

    EXPECT_EQ (effect.uniqueID, CCONST ('H', 'V', 't', '1'));
    EXPECT_EQ (effect.version, 0x10100);
    EXPECT_EQ (effect.flags, effFlagsHasEditor | effFlagsCanReplacing | effFlagsProgramChunks | effFlagsNoSoundInStop);
    EXPECT_EQ (effect.numPrograms, 1);
    EXPECT_EQ (effect.initialDelay, 0);
    EXPECT_EQ (plugin.text (effGetEffectName), "Tarrow");
    EXPECT_EQ (plugin.text (effGetProductString), "Tarrow");
    EXPECT_EQ (plugin.text (effGetVendorString), "Halvorin, Inc.");
    EXPECT_EQ (plugin.dispatch (effGetVendorVersion), 0x10100);
    EXPECT_EQ (plugin.dispatch (effGetPlugCategory), kPlugCategEffect);

    VstPinProperties left {};
    plugin.dispatch (effGetInputProperties, 0, 0, &left);
    EXPECT_EQ (left.flags, 7) << "active, one of a stereo pair, and on a speaker";

    EXPECT_TRUE (std::filesystem::is_directory (userPresetFolder()));
}

TEST (Library, ExportsOnlyItsEntryPoints)
{
    EXPECT_EQ (runCommand ("nm -D --defined-only -j " + inQuotes (PLUGIN_PATH) + " | LC_ALL=C sort").output,
               "VSTPluginMain\nmain\n");
}

TEST (Library, TakesMonoAndStereoOnly)
{
    HostedPlugin plugin (PLUGIN_PATH);

    // Only 1 to 1 and 2 to 2 may be accepted. Six to six is equal but too many, and no inputs at
    // all never equal the outputs tried.
    for (const int inputs : { 0, 1, 2, 6 })
        for (const int outputs : { 1, 2, 6 })
            EXPECT_EQ (plugin.setChannels (inputs, outputs), inputs == outputs && inputs <= 2)
                << inputs << " to " << outputs;
}

TEST (Library, ProcessesUnlessTheHostBypassesIt)
{
    constexpr int setBypass = 44; // as a host sends it, whatever our headers say
    HostedPlugin plugin (PLUGIN_PATH);
    const auto input = stereoNoise();

    plugin.dispatch (setBypass, 0, true);
    // Bypassed audio must come back sample for sample, not just sound alike.
    EXPECT_EQ (plugin.render (input).channels, input.channels);

    plugin.dispatch (setBypass, 0, false);
    const auto output = plugin.render (input);

    for (const size_t channel : { 0, 1 })
    {
        // The output must clearly differ from the input and yet stay within 12 dB of its level,
        // which rules out both silence and a runaway.
        EXPECT_GT (differenceDb (input.channels[channel], output.channels[channel]), -10);
        EXPECT_NEAR (rmsDb (output.channels[channel]), rmsDb (input.channels[channel]), 12);
    }
}

TEST (Library, ShowsItsParametersAndSavesItsStateAlikeInEveryLocale)
{
    const char* const expected[] { "Input Gain=  0dB",     "Gate Threshold=-60dB",
                                   "Wavetable=0.00",       "Window=100%",
                                   "Phase=  0%",           "LFO Rate=1/8. ",
                                   "LFO Skew=0.50",        "Algo Amount=0.00",
                                   "Output Level=  0dB",   "Mix= 50%",
                                   "Frequency=10000Hz",    "Resonance=0.50",
                                   "Freq LFO Amt=0.00",    "Wave LFO Amt=0.00",
                                   "Filter Type=4Pole LP", "Algo Type=Sine Drive",
                                   "LFO Wave=Sine",        "LFO Sync=On",
                                   "Gate Active=On",       "Wavetable Active=On",
                                   "Algorithm Active=On" };

    // The C library looks here for the German locale, so this must be set before setlocale is
    // called.
    setenv ("LOCPATH", BUILD_DIR "/tests", true);

    // German writes a comma in decimals, while everything shown and saved must keep the point. "C"
    // comes last, so later tests find the usual locale again.
    for (const char* locale : { "de_DE", "C" })
    {
        ASSERT_NE (std::setlocale (LC_NUMERIC, locale), nullptr);
        HostedPlugin plugin (PLUGIN_PATH);
        std::vector<std::string> shown;

        for (int index = 0; index < plugin.effect().numParams; ++index)
            shown.push_back (plugin.text (effGetParamName, index) + "=" + plugin.text (effGetParamDisplay, index));

        EXPECT_THAT (shown, testing::ElementsAreArray (expected));
        EXPECT_EQ (plugin.getChunk(), defaultChunk);

        // Parameter 17, the sync, counts as off at 0.4, so the rate changes from a note length to
        // Hz. The 0.499 lies just under the 0.5 that shows as 0.00, hence the minus before a
        // rounded zero.
        plugin.setChunk (packChunk ("<Root><17>0.4</17><12>0.499</12></Root>"));
        EXPECT_EQ (plugin.text (effGetParamDisplay, 5), "1.00Hz");
        EXPECT_EQ (plugin.text (effGetParamDisplay, 12), "-0.00");
    }
}

TEST (Library, IgnoresAutomationThatIsNotFinite)
{
    HostedPlugin plugin (PLUGIN_PATH);

    for (int index = 0; index < plugin.effect().numParams; ++index)
        for (const float bad : { notANumber, infinity })
            plugin.setParameter (index, bad);

    // One comparison covers every parameter, as a single bad value let through would alter the
    // chunk.
    EXPECT_EQ (plugin.getChunk(), defaultChunk);
}

TEST (Library, AFilterRestoredFromAChunkIsAnnouncedAndHeard)
{
    HostedPlugin plugin (PLUGIN_PATH);
    std::vector<std::pair<int, float>> automated;
    // Set before the chunk is restored, as the notice is expected from within that call or not at
    // all.
    plugin.onNotice = [&] (int, int index, float value) { automated.emplace_back (index, value); };

    plugin.setChunk (packChunk ("<Root><9>1</9><19>0</19><20>0</20><filterType>3</filterType></Root>"));

    // Filter type 3 is announced as parameter 14, scaled so that 11 would be 1: 3 / 11 is about
    // 0.27. The other values in the chunk must not be announced.
    EXPECT_THAT (automated, testing::ElementsAre (std::pair (14, 3.0f / 11)));
    // The mix is full and the wavetable and algorithm are off, so no dry signal hides what the
    // filter does to 200 Hz. Only the second half of the 9600 samples is measured, after the
    // filter has settled.
    EXPECT_LT (rmsDb (lastOf (plugin.render ({ 48000, { sine (200, 48000, 9600) } }).channels[0], 4800)), -80);
}

/** These levels are the product's sound: a change to any stage, table or preset shows in them. */
TEST (Library, EveryFactoryPresetKeepsItsSoundAndReopensWithIt)
{
    // In decibels, in the order that factoryPresetFiles() gives. Adding or reordering a preset
    // means changing this table with it.
    constexpr double levels[] {
        -13.50, -19.02, -17.99, -14.25, -18.43, -14.72, -20.66, -19.44, -19.71, -16.76, -20.07,
        -14.86, -12.42, -7.58,  -18.10, -5.87,  -13.93, -15.82, -21.14, -14.44, -10.85, -31.61
    };
    const auto files = factoryPresetFiles();
    const auto loop = makeDemoLoop (120);
    ASSERT_EQ (files.size(), std::size (levels));

    for (size_t i = 0; i < files.size(); ++i)
    {
        SCOPED_TRACE (files[i]);
        HostedPlugin saved (PLUGIN_PATH), reopened (PLUGIN_PATH);
        applyPresetFile (saved, files[i]);
        // The chunk is taken before anything is rendered, so both instances start from the same
        // state.
        reopened.setChunk (saved.getChunk());

        const auto output = saved.render (loop).channels;
        EXPECT_TRUE (isWithinFullScale (output[0]) && isWithinFullScale (output[1]));
        EXPECT_NEAR (rmsDb (output[1]), levels[i], 0.02);
        EXPECT_LT (differenceDb (output[1], reopened.render (loop).channels[1]), -60);
    }
}

TEST (Library, TheBlockSizeDoesNotChangeTheSound)
{
    // Each call uses a new instance, so nothing left over from one rendering can colour the next.
    const auto render = [] (size_t blockSize)
    {
        HostedPlugin plugin (PLUGIN_PATH);
        applyPresetFile (plugin, factoryPresetFiles()[12]); // a sweep that is locked to the tempo
        return plugin.render ({ 44100, { sine (110, 44100, 44100) } }, blockSize).channels[0];
    };

    // Single samples, an odd size that drifts against every regular boundary, and blocks far
    // larger than the reference's 512.
    for (const size_t blockSize : { 1, 63, 4096 })
        EXPECT_LT (differenceDb (render (512), render (blockSize)), -80) << blockSize;
}
