#pragma once

#include "tools/host/audio.h"

#include <pluginterfaces/vst2.x/aeffectx.h>

#include <functional>
#include <memory>
#include <string>

/** One instance of a VST2 plug-in, loaded from its library the way a workstation would. */
class HostedPlugin
{
public:
    /** Throws std::runtime_error, with a line fit for the user, if the library is not a plug-in. */
    explicit HostedPlugin (const std::string& path);
    ~HostedPlugin();

    HostedPlugin (const HostedPlugin&) = delete;
    HostedPlugin& operator= (const HostedPlugin&) = delete;

    const AEffect& effect() const { return *instance; }
    VstIntPtr dispatch (int opcode, int index = 0, VstIntPtr value = 0, void* pointer = nullptr, float option = 0);

    /** The answer to an opcode that fills in a text. */
    std::string text (int opcode, int index = 0);

    float getParameter (int index) { return instance->getParameter (instance, index); }
    void setParameter (int index, float value) { instance->setParameter (instance, index, value); }

    std::string getChunk();
    void setChunk (std::string chunk);

    /** Returns whether the plug-in accepts. */
    bool setChannels (int numInputs, int numOutputs);

    /** Gets ready for mono or stereo audio like this. Throws if the plug-in will not take it. */
    void prepare (const Audio& format, std::size_t blockSize);

    /** Processes a part of the audio in place, and moves the transport on. */
    void process (Audio&, std::size_t start, std::size_t numFrames);

    /** Prepares, and processes all of it. */
    Audio render (Audio, std::size_t blockSize = 512);

    /** Playing at 120 beats a minute to begin with. It belongs to the thread that processes. */
    VstTimeInfo transport {};

    std::function<void (int width, int height)> onResize;

    /** Hears of automation, gestures and the like. */
    std::function<void (int opcode, int index, float value)> onNotice;

private:
    static VstIntPtr answer (AEffect*, int opcode, int index, VstIntPtr value, void* pointer, float option);

    std::unique_ptr<void, void (*) (void*)> library;
    AEffect* instance = nullptr; // closed through its dispatcher
};
