// A stand-in for a workstation, for trying and testing the plug-in. It is not shipped.

#include "tools/files.h"
#include "tools/host/demo_loop.h"
#include "tools/host/open_editor.h"
#include "tools/host/player.h"
#include "tools/host/preset_file.h"
#include "tools/host/wav_file.h"

#include <cstdio>
#include <filesystem>
#include <map>

namespace
{
// Options looks names up in this text, so a new option needs a line here, with two spaces before
// its name and one after, or it is refused.
constexpr auto usage = R"(usage: tarrow_host LIBRARY [options]

Plays audio through the plug-in with its window open.

  --in FILE          a WAV file, in place of the built-in loop
  --out FILE         render to this WAV file instead of playing
  --preset FILE      apply a .hvpreset file first
  --tempo BPM        the transport's tempo, 20 to 999 (120)
  --seconds N        close the window after this long
  --load-state FILE  restore a state chunk first
  --save-state FILE  save the state chunk afterwards
)";

// Keeps the command line's name and value pairs as text. Names are checked on construction, but
// numbers only when number() asks for them. The pointers that find() returns are valid as long as
// the object lives.
class Options
{
public:
    Options (char** argument, char** end)
    {
        // Stepping by two cannot jump past the end, because a name without a value throws first.
        for (; argument != end; argument += 2)
        {
            const std::string name = argument[0];

            // The spaces make only a whole name match: "--in" is found, "--i" is not.
            if (name.rfind ("--", 0) != 0 || std::string (usage).find ("  " + name + " ") == std::string::npos)
                throw std::runtime_error ("unknown option " + name);

            if (argument + 1 == end)
                throw std::runtime_error (name + " needs a value");

            // An option given twice keeps its last value.
            values[name] = argument[1];
        }
    }

    const std::string* find (const std::string& name) const
    {
        const auto found = values.find (name);
        return found != values.end() ? &found->second : nullptr;
    }

    double number (const std::string& name, double min, double max, double fallback) const
    {
        const auto* text = find (name);

        if (text == nullptr)
            return fallback;

        char* end = nullptr;
        const double value = std::strtod (text->c_str(), &end);

        // Text left over after the number is refused, as in "120x". The range test is negated so
        // that NaN, which fails every comparison, is refused too.
        if (*end != '\0' || ! (value >= min && value <= max))
            throw std::runtime_error (*text + " is no value for " + name);

        return value;
    }

private:
    std::map<std::string, std::string> values;
};

/** What is playing or was rendered. */
void describe (HostedPlugin& plugin)
{
    const auto& effect = plugin.effect();

    std::printf ("%s by %s (id %08x, version %x, flags %x, %d parameters)\n", plugin.text (effGetEffectName).c_str(),
                 plugin.text (effGetVendorString).c_str(), effect.uniqueID, effect.version, (int) effect.flags,
                 effect.numParams);
}

void renderTo (const std::string& path, HostedPlugin& plugin, const Audio& audio)
{
    writeWav (path, plugin.render (audio));
    describe (plugin);
    std::printf ("Rendered to %s\n", std::filesystem::absolute (path).string().c_str());
}

// Numbers and audio are read before the plug-in is loaded, so a mistake there is reported without
// running any of its code.
void run (const std::string& library, const Options& options)
{
    const double tempo = options.number ("--tempo", 20, 999, 120);
    const double seconds = options.number ("--seconds", 0, 1e9, 1e9);
    // The tempo shapes the built-in loop, but a WAV file plays at its own speed and only the
    // transport follows the option.
    const auto audio = options.find ("--in") ? readWav (*options.find ("--in")) : makeDemoLoop (tempo);

    HostedPlugin plugin (library);
    // Has to be set before a Player exists, as its thread uses the transport from then on.
    plugin.transport.tempo = tempo;

    if (const auto* path = options.find ("--load-state"))
        plugin.setChunk (readFile (*path));

    // Comes after the state, so that the preset's values and name win over the restored ones.
    if (const auto* path = options.find ("--preset"))
        applyPresetFile (plugin, *path);

    if (const auto* path = options.find ("--out"))
    {
        renderTo (*path, plugin, audio);
    }
    else if (const auto window = NativeWindow::open ("Tarrow"))
    {
        // Destruction runs in reverse: the editor closes first, while audio still plays, then the
        // Player joins its thread, and the window goes last.
        const Player player (plugin, audio, Player::Output::soundCard);
        OpenEditor editor (plugin, *window);
        describe (plugin);
        std::puts ("The window is open. Close it to stop.");
        editor.runFor (seconds);
    }
    else
    {
        std::puts ("There is no display for a window.");
        renderTo ("tarrow-render.wav", plugin, audio);
    }

    // Any Player has been joined by now, so the state is not fetched while another thread is
    // processing.
    if (const auto* path = options.find ("--save-state"))
        writeFile (*path, plugin.getChunk());
}
} // namespace

int main (int argc, char** argv)
{
    // The library has to come first, so an option in its place, such as --help, also ends here.
    if (argc < 2 || argv[1][0] == '-')
    {
        std::fputs (usage, stderr);
        return 2;
    }

    // Unbuffered, so that a program reading the output through a pipe sees each line while the
    // window is still open.
    std::setvbuf (stdout, nullptr, _IONBF, 0);

    try
    {
        run (argv[1], Options (argv + 2, argv + argc));
        return 0;
    }
    catch (const std::exception& error)
    {
        std::fprintf (stderr, "tarrow_host: %s\n", error.what());
        return 1;
    }
}
