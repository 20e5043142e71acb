#pragma once

#include "tools/host/hosted_plugin.h"

#include <atomic>
#include <thread>

/** Loops audio through a plug-in on a thread of its own, for as long as it lives. Without a sound card it keeps time
    by the clock, so the plug-in's window still moves. */
class Player
{
public:
    enum class Output
    {
        soundCard,
        none
    };

    Player (HostedPlugin&, Audio loop, Output);
    ~Player();

private:
    void run (Output);

    HostedPlugin& plugin;
    const Audio loop;
    std::atomic<bool> shouldStop { false };
    std::thread thread;
};
