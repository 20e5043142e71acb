/*
 * Runs the built library's window inside a small host on a virtual display, with real mouse
 * events, and checks what reaches the screen, the plug-in's parameters and the disk. Because the
 * window draws and answers only while its loop is run, nearly every expectation polls through
 * eventually() or idleUntil(). The gate toggle's pixel serves as a signal: lit means drawn and
 * uncovered, and unlit can mean switched off or hidden by an overlay. Clicks go to fixed screen
 * positions, which hold only for a window of the first size. Later tests cover closing, resizing,
 * scaling and the system's save dialog.
 */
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

// And in the plain save window, in the middle of the screen.
constexpr auto atPathBox = "600 278", atNameBox = "700 603";

const std::string leftClick = "mousedown 1 mouseup 1";

/** The built library's window, open in a host. */
struct ShownWindow
{
    // Returns only once the gate is lit, or a failure is recorded, so the plug-in must come with
    // its gate switched on.
    ShownWindow (const VirtualDisplay& screen, HostedPlugin& plugin) : display (screen), editor (plugin, *window)
    {
        EXPECT_TRUE (eventually ([&] { return isGateLit(); })) << "the window never drew";
    }

    template <typename Condition>
    bool eventually (Condition condition)
    {
        // Runs the editor's loop in slices of 0.03 seconds between looks at the condition. Without
        // that nothing would be painted or clicked.
        return idleUntil ([&] { editor.runFor (0.03); }, condition);
    }

    /** JUCE drops a click if the mouse has left by the time that it looks, so wait for one's result before the next. */
    void click (const std::string& where, const std::string& how = leftClick)
    {
        display.input ("mousemove " + where + " " + how);
    }

    /** The browser or the splash. */
    void openOverlay (const std::string& where)
    {
        // An overlay covers the gate toggle, so the light going out shows that it has opened. This
        // needs the gate to be on beforehand.
        click (where);
        EXPECT_TRUE (eventually ([&] { return ! isGateLit(); }));
    }

    /** A menu or a dialog. */
    void openWindow (const std::string& where, const std::string& how = leftClick)
    {
        // The count is taken before the click, so a window that opens at once is still noticed.
        // Windows under 50 by 50 are left out.
        const int before = display.countWindows (50, 50);
        click (where, how);
        EXPECT_TRUE (eventually ([&] { return display.countWindows (50, 50) > before; }));
    }

    bool isGateLit() const { return display.pixelAt (97, 171) == 0xd63131; }
    // Tells a gate that is switched off from a window that has not been painted yet. Both are
    // unlit.
    bool isGateDrawn() const { return display.pixelAt (97, 171) != 0; } // the host's own window is black
    unsigned long hostsWindow() const { return (unsigned long) window->handle(); }

    const VirtualDisplay& display;
    // Declared before the editor, which is opened inside it. Members are destroyed in reverse, so
    // the editor closes while its parent still exists.
    const std::unique_ptr<NativeWindow> window = NativeWindow::open ("Test");
    OpenEditor editor;
};

using Sizes = std::vector<std::string>;

/** The host's window first, and then the editor's. */
Sizes sizesOn (const VirtualDisplay& display)
{
    Sizes sizes;

    for (const auto& window : display.windows())
        if (window.width > 1) // JUCE has a tiny one for the keyboard
            sizes.push_back (std::to_string (window.width) + " " + std::to_string (window.height));

    return sizes;
}

void expectAWorkingWindow (OpenGL openGL)
{
    const VirtualDisplay display (openGL);

    // The first window makes JUCE list the user's fonts, whatever their files are called.
    std::filesystem::create_directory (inHome (".fonts"));
    writeFile (inHome (".fonts/\x80 a name that is not UTF-8 at all.ttf"), "");

    HostedPlugin plugin (PLUGIN_PATH);
    std::set<int> notices;
    plugin.onNotice = [&] (int opcode, int, float) { notices.insert (opcode); };

    ShownWindow shown (display, plugin);
    // The host's window and the editor's make two, and the third is there only with OpenGL.
    EXPECT_EQ (display.countWindows (819, 268), openGL == OpenGL::available ? 3 : 2)
        << "OpenGL draws in a window of its own";

    // Dragging up by 50 pixels takes the mix from its default 0.5 to 0.7, which makes 250 pixels
    // the whole range. The two dashes keep -50 from being read as an option.
    shown.click (atMixKnob, "mousedown 1 mousemove_relative -- 0 -50 mouseup 1");
    EXPECT_TRUE (shown.eventually ([&] { return plugin.getParameter (9) == 0.7f; }));

    shown.click (atGateToggle);
    EXPECT_TRUE (shown.eventually ([&] { return ! shown.isGateLit(); }));
    // The host turns the gate on again, and the window has to follow without a click.
    plugin.setParameter (18, 1);
    EXPECT_TRUE (shown.eventually ([&] { return shown.isGateLit(); }));

    // The change arrives while the window is hidden, when nothing can be painted. Once shown again
    // it must present the new state, not the last picture.
    display.input ("windowunmap " + std::to_string (shown.hostsWindow()));
    plugin.setParameter (18, 0);
    shown.editor.runFor (0.03);
    shown.window->show (819, 268);
    EXPECT_TRUE (shown.eventually ([&] { return ! shown.isGateLit() && shown.isGateDrawn(); })) << "after hiding";
    plugin.setParameter (18, 1);
    EXPECT_TRUE (shown.eventually ([&] { return shown.isGateLit(); }));

    constexpr int ioChanged = 13, updateDisplay = 42; // as a host knows them, whatever our headers say
    shown.openOverlay (atPresetName);
    shown.click (atSecondRow);
    EXPECT_TRUE (shown.eventually ([&] { return notices.count (updateDisplay) != 0; }));
    // A set sorts by opcode, so this is the order of the numbers and not of events. Any further
    // kind of notice would fail it as well.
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
    // With no button to press this only moves the mouse there, and it stays for all the clicks.
    shown.click (atGateToggle, "");

    for (int click = 0; click < 150; ++click)
    {
        // The gate starts on, so click 0 must give 0, click 1 must give 1, and so on.
        const auto expected = (float) (click % 2);
        // The mouse works on another thread while this one keeps the window running. The future's
        // destructor waits for that thread, so the button is up again before the next round
        // presses it.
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
        // The two instances swap places every round, so each is opened both behind and in front.
        OpenEditor behind (round % 2 ? first : second, *frame);
        // From nothing in round 0 up to 0.055 seconds in round 11.
        behind.runFor (round * 0.005); // at first not even long enough to draw

        // Closes first at the end of the round, before the editor behind it and that one's frame.
        const ShownWindow shown (display, round % 2 ? second : first);
    }

    EXPECT_EQ (display.countWindows (50, 50), 0);
}

TEST (Window, ClosesAndUnloadsWithAnythingOpen)
{
    const VirtualDisplay display (OpenGL::available);
    const PrivatePath path;

    // Two steps, as the save button is inside the browser and can be clicked only when that is
    // open.
    const auto save = [] (ShownWindow& shown)
    {
        shown.openOverlay (atPresetName);
        shown.openWindow (atSave);
    };

    // A path box that could be edited would hold the keyboard in a modal editor, and drop no list.
    const std::pair<const char*, std::function<void (ShownWindow&)>> cases[] {
        { "a menu", [] (auto& shown) { shown.openWindow (atFilterMenu); } },
        { "the splash", [] (auto& shown) { shown.openOverlay (atAbout); } },
        { "the browser", [] (auto& shown) { shown.openOverlay (atPresetName); } },
        { "the save window", save },
        { "its path box", [&] (auto& shown) { save (shown), shown.openWindow (atPathBox); } },
        { "its name box's menu",
          [&] (auto& shown) { save (shown), shown.openWindow (atNameBox, leftClick + " mousedown 3"); } }
    };

    for (const auto& [name, openIt] : cases)
    {
        SCOPED_TRACE (name);
        // Held by pointer so that it can be unloaded before the last check.
        auto plugin = std::make_unique<HostedPlugin> (PLUGIN_PATH);

        {
            // The inner block closes the window while the menu, overlay or dialog is still open,
            // and the plug-in itself stays loaded until after that.
            ShownWindow shown (display, *plugin);
            openIt (shown);
        }

        // The editor is gone, so there is no loop left to run while waiting.
        EXPECT_TRUE (idleUntil ([] {}, [&] { return display.countWindows (50, 50) == 0; }))
            << "something is left on the screen";

        plugin.reset();
        // RTLD_NOLOAD gives a handle only if the library is already in memory and never loads it,
        // so null proves that it has gone.
        EXPECT_EQ (dlopen (PLUGIN_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library is still loaded";
    }
}

TEST (Window, ASizeThatTheHostForcesIsBroughtWithinTheLimits)
{
    const VirtualDisplay display (OpenGL::missing);
    HostedPlugin plugin (PLUGIN_PATH);

    // The shape stays close to 819 by 268, about 3.06 to 1. A height of 200 therefore allows a
    // width of 611, and a width of 900 a height of 294. The extremes stop at 512 by 167 and at
    // 2048 by 670.
    for (const auto& [forced, allowed] : { std::pair ("1200 200", "611 200"),
                                           { "100 60", "512 167" },
                                           { "3000 3000", "2048 670" },
                                           { "900 800", "900 294" } })
    {
        SCOPED_TRACE (forced);

        {
            const auto frame = NativeWindow::open ("Host");
            OpenEditor editor (plugin, *frame);
            const auto idle = [&] { editor.runFor (0.03); };

            ASSERT_TRUE (idleUntil (idle, [&] { return display.pixelAt (4, 4) != 0; })) << "the window never drew";
            // The last window listed is the editor's, and it is resized directly, without asking
            // the plug-in.
            display.input ("windowsize " + std::to_string (display.windows().back().id) + " " + forced);

            // Two equal entries: the host's window must end up the same size as the editor's. The
            // size is captured by a name of its own because lambdas could not capture structured
            // bindings before C++20.
            EXPECT_TRUE (idleUntil (idle, [&, size = allowed] { return sizesOn (display) == Sizes (2, size); }))
                << testing::PrintToString (sizesOn (display));
        }

        const auto frame = NativeWindow::open ("Host");
        const OpenEditor reopened (plugin, *frame);
        // The first entry is the host's window, which must have the corrected size as soon as the
        // editor is open.
        EXPECT_EQ (sizesOn (display).front(), allowed);
    }
}

TEST (Window, KeepsItsSizeThroughReopeningAtAnyScale)
{
    const VirtualDisplay display (OpenGL::missing);
    HostedPlugin plugin (PLUGIN_PATH);

    // Sizes are 819 by 268 times the scale, rounded up: 819 * 1.75 = 1433.25 gives 1434. Ending at
    // 1 shows that the earlier scales left nothing behind.
    for (const auto& [scale, size] :
         { std::pair (1.75f, "1434 469"), { 1.1f, "901 295" }, { 1.25f, "1024 335" }, { 1.0f, "819 268" } })
    {
        constexpr int vendorsOpcode = 0x50726553, contentScale = 0x41654373; // "PreS" and "AeCs"
        plugin.dispatch (effVendorSpecific, vendorsOpcode, contentScale, nullptr, scale);

        // Rounding that built up would make the window grow a little with each opening, so one is
        // not enough.
        for (int opening = 0; opening < 3; ++opening)
        {
            const auto frame = NativeWindow::open ("Host");
            OpenEditor editor (plugin, *frame);

            ASSERT_TRUE (idleUntil ([&] { editor.runFor (0.03); }, [&] { return display.pixelAt (4, 4) != 0; }));
            EXPECT_EQ (sizesOn (display), Sizes (2, size)) << "at " << scale << ", opening " << opening;
        }
    }
}

TEST (Window, SavesThroughTheSystemsDialogAndLeavesTheHostsDirectoryAlone)
{
    const VirtualDisplay display (OpenGL::missing);
    const PrivatePath path;

    // Puts a script in place of the dialog program that answers at once with a path in whichever
    // directory it was started in. The quotes keep a blank at the end of the name.
    const auto willAnswer = [] (const std::string& name) // a user who is quick about it
    {
        writeFile (inHome ("bin/zenity"), "#!/bin/sh\necho \"$PWD/" + name + "\"\n");
        std::filesystem::permissions (inHome ("bin/zenity"), std::filesystem::perms::owner_all);
    };

    const auto before = std::filesystem::current_path();
    const auto directory = inHome ("\x80 a project from an old archive");
    std::filesystem::create_directory (directory);
    // The whole process moves here, as a host might, to a directory whose name is not UTF-8. It is
    // changed back below, before anything else depends on it.
    std::filesystem::current_path (directory);

    HostedPlugin plugin (PLUGIN_PATH);
    ShownWindow shown (display, plugin);
    shown.openOverlay (atPresetName);
    willAnswer ("Chosen.txt");
    shown.click (atSave);

    // The answer ended in .txt, and the preset must still be saved with its own ending.
    const auto saved = userPresetFolder() + "/Chosen.hvpreset";
    EXPECT_TRUE (shown.eventually ([&] { return std::filesystem::exists (saved); }));
    // Compares the directories themselves rather than their paths, so the odd name need not be
    // read back.
    EXPECT_TRUE (std::filesystem::equivalent (".", directory));
    std::filesystem::current_path (before);

    // With a blank at its end the name is new to the dialog, which has nothing to warn of.
    willAnswer ("Chosen.hvpreset ");
    writeFile (saved, "precious");
    // Taken while no question is showing, so that any change of this pixel reveals the panel.
    const auto withoutPanel = display.pixelAt (600, 49);
    shown.click (atSave);

    EXPECT_TRUE (shown.eventually ([&] { return display.pixelAt (600, 49) != withoutPanel; })) << "no question";
    // The question alone must not touch the file, which keeps its contents until someone confirms.
    EXPECT_EQ (readFile (saved), "precious");
}
