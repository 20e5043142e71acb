#pragma once

#include <gtest/gtest.h>

#include <filesystem>

/** Gives every test an empty home folder and no display, so that none can touch the user's presets or screen. */
class Sandbox : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override;
    void OnTestEnd (const testing::TestInfo&) override;
};

/** A path in the test's home folder. */
std::string inHome (const std::string& name);

std::string userPresetFolder();

/** The factory presets' files, in order. */
std::vector<std::string> factoryPresetFiles();

struct CommandResult
{
    int status;
    std::string output; // both streams
};

CommandResult runCommand (const std::string& command);

/** For the shell. */
std::string inQuotes (const std::string& word);
