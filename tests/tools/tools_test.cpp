/*
 * Tests the command-line host and the table generator as separate processes, judging them by
 * status, output and the files they leave. Work happens in the home folder that the sandbox makes
 * for each test, so relative names and ~ lead there. Where the exact samples matter, the same
 * plugin is also run inside the test process for comparison.
 */
#include "tests/support/sandbox.h"
#include "tests/support/signals.h"
#include "tests/support/virtual_display.h"
#include "tools/files.h"
#include "tools/host/preset_file.h"
#include "tools/host/wav_file.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace
{
/** Files are named from the home folder. */
CommandResult host (const std::string& options, const std::string& library = PLUGIN_PATH)
{
    // A bare cd goes to HOME. The options are passed unquoted so that the shell splits them, so a
    // caller has to quote a path that may hold spaces.
    return runCommand ("cd && " + inQuotes (BUILD_DIR "/tarrow_host") + " " + inQuotes (library) + " " + options);
}
} // namespace

TEST (Host, RendersAFileWithAPresetAtATempo)
{
    const Audio input { 44100, { noise (5000) } };
    const auto preset = factoryPresetFiles()[12];
    writeWav (inHome ("in.wav"), input);
    ASSERT_EQ (host ("--in in.wav --out out.wav --tempo 97 --preset " + inQuotes (preset)).status, 0);

    // Renders the same input in this process with the same tempo and preset. The samples are
    // compared without tolerance, so the file must keep them exactly.
    HostedPlugin plugin (PLUGIN_PATH);
    plugin.transport.tempo = 97;
    applyPresetFile (plugin, preset);

    const auto output = readWav (inHome ("out.wav"));
    EXPECT_EQ (output.sampleRate, 44100);
    EXPECT_EQ (output.channels, plugin.render (input).channels);
}

TEST (Host, ReadsIntegerSamplesPastAChunkOfOddLength)
{
    using namespace std::string_literals;
    // The "odd " chunk has one byte of data and one of padding, and a reader that forgets the
    // padding misses "fmt ". The format is 24-bit integer, two channels, 48000 Hz. Bytes 00 00 40
    // are 0x400000, or 4194304 / 8388608 = 0.5, and 00 00 80 is the lowest value, -1. The s suffix
    // keeps the zero bytes in the string.
    writeFile (inHome ("in.wav"), "RIFF\0\0\0\0WAVEodd \1\0\0\0x\0"
                                  "fmt \x10\0\0\0\1\0\2\0\x80\xbb\0\0\0\0\0\0\6\0\x18\0"
                                  "data\6\0\0\0\0\0\x40\0\0\x80"s);

    EXPECT_THAT (readWav (inHome ("in.wav")).channels, testing::ElementsAre (Samples { 0.5f }, Samples { -1 }));
}

TEST (Host, BadInputGetsOneLineAndLeavesNoFile)
{
    writeFile (inHome ("text"), "not audio, not a preset, and not a library");
    writeWav (inHome ("surround.wav"), { 48000, { 6, Samples (10) } });

    for (const auto& result :
         { host ("--out out.wav --in missing.wav"), host ("--out out.wav --in text"),
           host ("--out out.wav --in surround.wav"), host ("--out out.wav --preset text"),
           host ("--out out.wav --tempo fast"), host ("--out out.wav --loud 1"), host ("--out no/out.wav"),
           host ("--out out.wav", "text"), host ("--out out.wav", "/lib/x86_64-linux-gnu/libm.so.6") })
    {
        EXPECT_NE (result.status, 0);
        // The whole output has to be one line with the program's prefix, so a crash message or a
        // second line fails.
        EXPECT_THAT (result.output, testing::MatchesRegex ("tarrow_host: [^\n]+\n"));
    }

    // Only the two inputs may remain: a leftover out.wav would show up here.
    EXPECT_EQ (runCommand ("ls ~").output, "surround.wav\ntext\n");
}

TEST (Host, PlaysWithAWindowOrElseRendersAndSaysWhere)
{
    // The sandbox's DISPLAY leads nowhere, so this first run can't open a window. The level check
    // rules out a silent file.
    EXPECT_THAT (host ("").output, HasSubstr ("Rendered to " + inHome ("tarrow-render.wav")));
    EXPECT_GT (rmsDb (readWav (inHome ("tarrow-render.wav")).channels[0]), -30);

    const VirtualDisplay display (VirtualDisplay::OpenGL::missing);
    writeFile (inHome (".asoundrc"), "pcm.!default { type hw card 99 }"); // keeps the test quiet
    const auto result = host ("--seconds 0.5");

    EXPECT_EQ (result.status, 0) << result.output;
    EXPECT_THAT (result.output, HasSubstr ("The window is open"));
}

TEST (TableGenerator, MakesTheTablesThatAreCommitted)
{
    ASSERT_EQ (runCommand (inQuotes (BUILD_DIR "/tools/table_generator/table_generator") + " ~").status, 0);

    // Compared inside EXPECT_TRUE so that a mismatch prints the name and not two whole files.
    for (const std::string name : { "single_cycle_waves.cpp", "fuzz_transfer_table.cpp" })
        EXPECT_TRUE (readFile (inHome (name)) == readFile (SOURCE_DIR "/processor/chain/tables/" + name)) << name;
}
