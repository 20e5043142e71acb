#include "tests/support/sandbox.h"
#include "tests/support/virtual_display.h"
#include "tools/files.h"
#include "tools/host/demo_loop.h"
#include "tools/host/open_editor.h"
#include "tools/host/player.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <future>

namespace
{
using OpenGL = VirtualDisplay::OpenGL;

// Where things are in a window of the first size, at the top left of the screen.
constexpr auto atMixKnob = "752 171", atGateToggle = "97 171", atFilterMenu = "408 247", atAbout = "760 15",
               atPresetName = "409 16", atSecondRow = "150 52", atSave = "567 237";

/** The built library's window, open in a host. */
struct ShownWindow
{
    ShownWindow (const VirtualDisplay& screen, HostedPlugin& plugin) : display (screen), editor (plugin, *window)
    {
        EXPECT_TRUE (eventually ([&] { return isGateLit(); })) << "the window never drew";
    }

    template <typename Condition>
    bool eventually (Condition condition)
    {
        return idleUntil ([&] { editor.runFor (0.03); }, condition);
    }

    void input (const std::string& where, const std::string& what)
    {
        for (const auto& command : { "mousemove " + where, what })
        {
            display.input (command);
            editor.runFor (0.1);
        }
    }

    void click (const std::string& where) { input (where, "click 1"); }
    bool isGateLit() const { return display.pixelAt (97, 171) == 0xd63131; }

    const VirtualDisplay& display;
    const std::unique_ptr<NativeWindow> window = NativeWindow::open ("Test");
    OpenEditor editor;
};

void expectAWorkingWindow (OpenGL openGL)
{
    const VirtualDisplay display (openGL);
    HostedPlugin plugin (PLUGIN_PATH);
    std::set<int> notices;
    plugin.onNotice = [&] (int opcode, int, float) { notices.insert (opcode); };

    ShownWindow shown (display, plugin);
    EXPECT_EQ (display.countWindows (819, 268), openGL == OpenGL::available ? 3 : 2)
        << "OpenGL draws in a window of its own";

    shown.input (atMixKnob, "mousedown 1 mousemove_relative -- 0 -50 mouseup 1");
    EXPECT_TRUE (shown.eventually ([&] { return plugin.getParameter (9) == 0.7f; }));

    shown.click (atGateToggle);
    EXPECT_TRUE (shown.eventually ([&] { return ! shown.isGateLit(); }));
    plugin.setParameter (18, 1);
    EXPECT_TRUE (shown.eventually ([&] { return shown.isGateLit(); }));

    constexpr int ioChanged = 13, updateDisplay = 42; // as a host knows them, whatever our headers say
    shown.click (atPresetName);
    shown.click (atSecondRow);
    EXPECT_TRUE (shown.eventually ([&] { return notices.count (updateDisplay) != 0; }));
    EXPECT_THAT (notices, testing::ElementsAre (audioMasterAutomate, ioChanged, updateDisplay, audioMasterBeginEdit,
                                                audioMasterEndEdit));
    EXPECT_THAT (plugin.getChunk(), testing::HasSubstr ("02 - Stuttertown"));
}
} // namespace

TEST (Window, WorksWithOpenGL)
{
    expectAWorkingWindow (OpenGL::available);
}

TEST (Window, WorksWithoutOpenGL)
{
    expectAWorkingWindow (OpenGL::missing);
}

/** About one click in twenty arrives while the OpenGL thread is reading from the display. */
TEST (Window, AnswersEveryClickOfAMouseThatHoldsStill)
{
    const VirtualDisplay display (OpenGL::available);
    HostedPlugin plugin (PLUGIN_PATH);
    ShownWindow shown (display, plugin);
    shown.input (atGateToggle, "sleep 0.1");

    for (int click = 0; click < 150; ++click)
    {
        const auto expected = (float) (click % 2);
        auto mouse = std::async (std::launch::async, [&] { display.input ("mousedown 1 sleep 0.05 mouseup 1"); });
        ASSERT_TRUE (shown.eventually ([&] { return plugin.getParameter (18) == expected; })) << "click " << click;
    }
}

TEST (Window, OpensAndClosesAgainAndAgainWhileTwoInstancesPlay)
{
    const VirtualDisplay display (OpenGL::available);
    HostedPlugin first (PLUGIN_PATH), second (PLUGIN_PATH);
    const Player one (first, makeDemoLoop (240), Player::Output::none),
        two (second, makeDemoLoop (200), Player::Output::none);

    for (int round = 0; round < 12; ++round)
    {
        const auto frame = NativeWindow::open ("Behind");
        OpenEditor behind (round % 2 ? first : second, *frame);
        behind.runFor (round * 0.005); // at first not even long enough to draw

        const ShownWindow shown (display, round % 2 ? second : first);
    }

    EXPECT_EQ (display.countWindows (50, 50), 0);
}

TEST (Window, ClosesAndUnloadsWithAnythingOpen)
{
    const VirtualDisplay display (OpenGL::available);
    const PrivatePath path;

    const std::pair<std::vector<const char*>, bool> cases[] = { { { atFilterMenu }, true },
                                                                { { atAbout }, false },
                                                                { { atPresetName }, false },
                                                                { { atPresetName, atSave }, true } };

    for (const auto& [clicks, opensAWindow] : cases)
    {
        SCOPED_TRACE (clicks.back());
        auto plugin = std::make_unique<HostedPlugin> (PLUGIN_PATH);

        {
            ShownWindow shown (display, *plugin);

            for (const char* where : clicks)
                shown.click (where);

            const auto hasOpened = [&, ownWindow = opensAWindow]
            { return ownWindow ? display.countWindows (50, 50) > 3 : ! shown.isGateLit(); };
            ASSERT_TRUE (shown.eventually (hasOpened));
        }

        EXPECT_TRUE (idleUntil ([] {}, [&] { return display.countWindows (50, 50) == 0; }))
            << "something is left on the screen";

        plugin.reset();
        EXPECT_EQ (dlopen (PLUGIN_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library is still loaded";
    }
}

TEST (Window, SavesThroughTheSystemsDialogAndLeavesTheHostsDirectoryAlone)
{
    const VirtualDisplay display (OpenGL::missing);
    const PrivatePath path;
    writeFile (inHome ("bin/zenity"), "#!/bin/sh\necho \"$PWD/Chosen.txt\"\n"); // a user who is quick to answer
    std::filesystem::permissions (inHome ("bin/zenity"), std::filesystem::perms::owner_all);

    const auto directory = std::filesystem::current_path();
    HostedPlugin plugin (PLUGIN_PATH);
    ShownWindow shown (display, plugin);
    shown.click (atPresetName);
    shown.click (atSave);

    EXPECT_TRUE (shown.eventually ([] { return std::filesystem::exists (userPresetFolder() + "/Chosen.hvpreset"); }));
    EXPECT_EQ (std::filesystem::current_path(), directory);
}
