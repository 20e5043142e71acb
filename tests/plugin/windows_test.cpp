#include "tests/support/sandbox.h"
#include "tests/support/signals.h"
#include "tests/support/virtual_display.h"
#include "tools/files.h"
#include "tools/host/demo_loop.h"
#include "tools/host/preset_file.h"
#include "tools/host/wav_file.h"

#include <gmock/gmock.h>

#include <future>
#include <sstream>
#include <thread>

using testing::HasSubstr;
using OpenGL = VirtualDisplay::OpenGL;

namespace
{
const std::string dll = SOURCE_DIR "/dist/windows-x86/Tarrow.dll";
const std::string wineFolder = SOURCE_DIR "/build/wine";

/** The DLL that is shipped, in the stand-in host, under Wine. `make test-windows` prepares all three. */
class Windows : public testing::Test
{
protected:
    explicit Windows (OpenGL openGL = OpenGL::available) : display (openGL)
    {
        loop.channels[0].resize (48000);
        loop.channels[1].resize (48000);
        writeWav (inHome ("in.wav"), loop);
    }

    ~Windows() override
    {
        runCommand ("WINEPREFIX=" + inQuotes (wineFolder + "/prefix") + " /usr/lib/wine/wineserver --kill");
    }

    /** Files are named from the home folder. Its output goes to a file, since Wine's server would hold a pipe open. */
    static std::string runProgram (const std::string& program, const std::string& options)
    {
        const auto result =
            runCommand ("cd && log=$(mktemp -p .) && " + inQuotes (wineFolder + "/wine") + " "
                        + inQuotes (SOURCE_DIR "/build/windows/" + program) + " " + inQuotes ("Z:" + dll) + " "
                        + options + " >$log 2>&1; status=$?; cat $log; exit $status");
        EXPECT_EQ (result.status, 0) << result.output;
        return result.output;
    }

    static std::string host (const std::string& options)
    {
        return runProgram ("tarrow_host.exe", "--in in.wav " + options);
    }

    static void expectToPass (const std::string& trial)
    {
        SCOPED_TRACE (trial);
        EXPECT_THAT (runProgram ("save_dialog_trials.exe", trial), HasSubstr ("The trial has passed"));
    }

    static bool eventually (const std::function<bool()>& condition)
    {
        return idleUntil ([] { std::this_thread::sleep_for (std::chrono::milliseconds (200)); }, condition);
    }

    /** Opens the window for the checks, and then closes it as a user would. */
    void withTheWindowOpen (const std::function<void()>& checks)
    {
        auto run = std::async (std::launch::async, host, "");
        const auto hasEnded = [&]
        { return run.wait_for (std::chrono::milliseconds (200)) == std::future_status::ready; };

        checks();
        EXPECT_TRUE (idleUntil ([&] { display.askWindowsToClose(); }, hasEnded));
        EXPECT_THAT (run.get(), HasSubstr ("The window is open"));
    }

    const VirtualDisplay display;
    Audio loop = makeDemoLoop (120);
};

class WindowsWithoutOpenGL : public Windows
{
protected:
    // Wine's own Direct3D, which JUCE starts to learn of the display's refresh, would need OpenGL too.
    WindowsWithoutOpenGL() : Windows (OpenGL::missing) { setenv ("WINE_D3D_CONFIG", "renderer=no3d", true); }
    ~WindowsWithoutOpenGL() override { unsetenv ("WINE_D3D_CONFIG"); }
};

std::vector<std::string> wordsFromHeaders (const std::string& sedScript)
{
    std::istringstream words (
        runCommand ("i686-w64-mingw32-objdump -p " + inQuotes (dll) + " | sed -n " + inQuotes (sedScript)).output);
    return { std::istream_iterator<std::string> (words), {} };
}
} // namespace

TEST (WindowsDll, IsStrippedAndStandsAlone)
{
    EXPECT_THAT (wordsFromHeaders (R"(/Ordinal\/Name Pointer. Table/,/^$/s/^\s*\[ *[0-9]*\] //p)"),
                 testing::ElementsAre ("VSTPluginMain", "main"));

    const auto imports = wordsFromHeaders (R"(s/.*DLL Name: \(.*\)\..*/\L\1/p)");
    EXPECT_THAT (imports, testing::Contains ("kernel32"));
    EXPECT_THAT (imports, testing::IsSubsetOf ({ "advapi32", "comdlg32", "dxgi", "gdi32", "imm32", "kernel32", "msvcrt",
                                                 "ole32", "oleaut32", "opengl32", "shell32", "shlwapi", "user32",
                                                 "version", "wininet", "winmm", "ws2_32", "wsock32" }));

    EXPECT_THAT (runCommand ("i686-w64-mingw32-nm " + inQuotes (dll)).output, HasSubstr ("no symbols"));
}

TEST_F (Windows, AnnouncesItselfAndMakesTheSharedPresetFolder)
{
    const auto shared = wineFolder + "/prefix/drive_c/ProgramData/Halvorin";
    std::filesystem::remove_all (shared);

    EXPECT_THAT (host ("--out out.wav"),
                 HasSubstr ("Tarrow by Halvorin, Inc. (id 48567431, version 10100, flags 231, 21 parameters)"));
    EXPECT_TRUE (std::filesystem::is_directory (shared + "/Tarrower/Presets/User"));
}

TEST_F (Windows, AStateChunkMovesBothWays)
{
    HostedPlugin source (PLUGIN_PATH), returned (PLUGIN_PATH);
    applyPresetFile (source, factoryPresetFiles()[4]);
    source.setParameter (4, 0.00001f); // written with an exponent, which the two C libraries spell differently
    writeFile (inHome ("from-linux"), source.getChunk());

    host ("--load-state from-linux --out out.wav --save-state from-windows");
    EXPECT_EQ (readFile (inHome ("from-windows")), source.getChunk());

    returned.setChunk (readFile (inHome ("from-windows")));
    EXPECT_LT (differenceDb (returned.render (loop).channels[0], readWav (inHome ("out.wav")).channels[0]), -60);
}

/** The two maths libraries differ in the last bit of a cosine. In a narrow, low biquad that is a slight detuning, worth
    up to -74 dB in these presets; the others stay below -110. A real fault, such as a wrong choice, is far above -60.
 */
TEST_F (Windows, RendersTheFactoryPresetsAsLinuxDoes)
{
    const auto files = factoryPresetFiles();
    const auto outputOf = [] (size_t i) { return std::to_string (i) + ".wav"; };

    const auto renderEveryFourth = [&] (size_t first)
    {
        for (size_t i = first; i < files.size(); i += 4)
            host ("--preset " + inQuotes ("Z:" + files[i]) + " --out " + outputOf (i));
    };

    host ("--out out.wav"); // starts Wine's server before the others race to
    std::vector<std::future<void>> renders;

    for (size_t first = 0; first < 4; ++first)
        renders.push_back (std::async (std::launch::async, renderEveryFourth, first));

    renders.clear();

    for (size_t i = 0; i < files.size(); ++i)
    {
        HostedPlugin plugin (PLUGIN_PATH);
        applyPresetFile (plugin, files[i]);
        const auto expected = plugin.render (loop), actual = readWav (inHome (outputOf (i)));

        ASSERT_EQ (actual.numFrames(), expected.numFrames());
        const double difference = differenceDb (expected.channels[1], actual.channels[1]);
        std::printf ("%7.1f dB  %s\n", difference, std::filesystem::path (files[i]).stem().c_str());
        EXPECT_LT (difference, -60);
    }
}

TEST_F (Windows, ItsWindowOpensAndCloses)
{
    // One is the host's. The other, which Wine keeps off screen, is the editor's OpenGL surface.
    withTheWindowOpen ([&] { EXPECT_TRUE (eventually ([&] { return display.countWindows (819, 268) >= 2; })); });
}

TEST_F (WindowsWithoutOpenGL, ItsWindowDrawsAndFollowsAClick)
{
    // The gate's switch, moved by the frame that Wine draws around the host's window.
    const auto isGateLit = [&] { return display.pixelAt (100, 193) == 0xd63131; };

    withTheWindowOpen (
        [&]
        {
            ASSERT_TRUE (eventually (isGateLit)) << "the window never drew";
            display.input ("mousemove 100 193 click 1");
            EXPECT_TRUE (eventually (std::not_fn (isGateLit))) << "it drew only its first frame";
        });
}

TEST_F (WindowsWithoutOpenGL, TheSaveDialogStaysWithItsEditorAndSaves)
{
    expectToPass ("save");
}

TEST_F (WindowsWithoutOpenGL, ClosesAndUnloadsUnderTheSaveDialog)
{
    for (const std::string trial :
         { "nothing-yet editor-first", "nothing-yet frame-first", "nothing-yet on-deactivation", "dialog editor-first",
           "dialog frame-first", "bad-path editor-first", "bad-path frame-first", "plain-question editor-first",
           "task-question editor-first", "deaf-box editor-first" })
        expectToPass ("close " + trial);
}
