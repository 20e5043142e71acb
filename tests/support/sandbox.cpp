/*
 * Each test gets a new home directory, made before it starts and deleted after it ends, and one
 * file-wide string carries its path to the helpers that build paths from it. Those helpers are
 * meaningful only once a test has started. Shell commands inherit the changed HOME and DISPLAY.
 */
#include "tests/support/sandbox.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fs = std::filesystem;

namespace
{
std::string home;
}

void Sandbox::OnTestStart (const testing::TestInfo&)
{
    home = fs::temp_directory_path() / "tarrow-test-XXXXXX";

    // Overwrites the six X's in place, so `home` then holds the real path.
    if (mkdtemp (home.data()) == nullptr)
        std::abort();

    setenv ("HOME", home.c_str(), true);
    setenv ("DISPLAY", "/no/display", true); // were it unset, JUCE would attach to :0
}

void Sandbox::OnTestEnd (const testing::TestInfo&)
{
    std::error_code ignored;
    fs::remove_all (home, ignored);
}

std::string inHome (const std::string& name)
{
    return home + "/" + name;
}

std::string userPresetFolder()
{
    return inHome (".config/Halvorin/Tarrower/Presets/User");
}

std::vector<std::string> factoryPresetFiles()
{
    std::vector<std::string> files;

    for (const auto& entry : fs::directory_iterator (SOURCE_DIR "/resources/presets"))
        files.push_back (entry.path());

    std::sort (files.begin(), files.end());
    return files;
}

CommandResult runCommand (const std::string& command)
{
    auto* pipe = popen (("(" + command + ") 2>&1").c_str(), "r");
    std::string output;

    for (int c; (c = std::fgetc (pipe)) != EOF;)
        output += (char) c;

    // The status is in wait format, not a plain exit code: exit 1 arrives as 256.
    return { pclose (pipe), output };
}

std::string inQuotes (const std::string& word)
{
    std::string result = "'";

    // A quote closes the string, adds an escaped quote and reopens it, so it's becomes 'it'\''s'.
    for (const char c : word)
        result += c == '\'' ? "'\\''" : std::string (1, c);

    return result + "'";
}
