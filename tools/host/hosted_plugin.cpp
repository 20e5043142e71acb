/*
 * Loads a VST2 library, gets an AEffect from its entry point and drives it through that struct's
 * function pointers, while answer() takes the calls that come back. The two directions meet in
 * resvd1, which leads from the effect to its HostedPlugin, and in transport, which process()
 * advances and the plug-in gets a pointer to. prepare() has to come before process(), since it
 * settles channels, rate and block size and switches processing on; render() does both.
 */
#include "tools/host/hosted_plugin.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace
{
// clang-format off
#ifdef _WIN32
void* openLibrary (const std::string& path)        { return LoadLibraryA (path.c_str()); }
void closeLibrary (void* library)                  { FreeLibrary ((HMODULE) library); }
void* findSymbol (void* library, const char* name) { return (void*) GetProcAddress ((HMODULE) library, name); }
std::string whyNot (const std::string& path)       { return path + ": error " + std::to_string (GetLastError()); }
#else
// RTLD_NOW makes a missing symbol fail here, where it can be reported, and not in the middle of a
// later call.
void* openLibrary (const std::string& path)        { return dlopen (path.c_str(), RTLD_NOW | RTLD_LOCAL); }
void closeLibrary (void* library)                  { dlclose (library); }
void* findSymbol (void* library, const char* name) { return dlsym (library, name); }
std::string whyNot (const std::string&)            { return dlerror(); }
#endif
// clang-format on

/** A VstSpeakerArrangement, which ends in an array of no length, with room for its speakers. */
struct Speakers
{
    explicit Speakers (int count) : numChannels (count)
    {
        type = count == 1 ? kSpeakerArrMono : count == 2 ? kSpeakerArrStereo : kSpeakerArrUserDefined;
    }

    // These must stay first and in this order, because setChannels() passes the struct's address
    // where a VstSpeakerArrangement is expected.
    int type, numChannels;
    std::array<VstSpeakerProperties, 8> speakers {};
};
} // namespace

// The path is made absolute because dlopen looks for a bare file name in the system's library
// directories, not in the current one.
HostedPlugin::HostedPlugin (const std::string& path)
    : library (openLibrary (std::filesystem::absolute (path).string()), closeLibrary)
{
    if (library == nullptr)
        throw std::runtime_error ("cannot load " + whyNot (path));

    // The plug-in may call answer() from inside its entry point, before resvd1 is set, so answer()
    // has to cope without a HostedPlugin.
    if (auto* entry = (AEffect * (*) (audioMasterCallback)) findSymbol (library.get(), "VSTPluginMain"))
        instance = entry (answer);

    if (instance == nullptr || instance->magic != kEffectMagic)
        throw std::runtime_error (path + " is not a VST2 plug-in");

    transport.tempo = 120;
    transport.flags = kVstTransportPlaying | kVstTempoValid | kVstPpqPosValid;

    // Set before effOpen, so that calls made while opening already find this object.
    instance->resvd1 = (VstIntPtr) this; // the field that is the host's to use
    dispatch (effOpen);
}

HostedPlugin::~HostedPlugin()
{
    // Processing is switched off before the plug-in closes. The library member is released after
    // this body, so the plug-in's code is still loaded for both calls.
    dispatch (effMainsChanged, 0, false);
    dispatch (effClose);
}

VstIntPtr HostedPlugin::dispatch (int opcode, int index, VstIntPtr value, void* pointer, float option)
{
    return instance->dispatcher (instance, opcode, index, value, pointer, option);
}

std::string HostedPlugin::text (int opcode, int index)
{
    // Zeroed, so an opcode that the plug-in ignores gives an empty string.
    std::array<char, 256> buffer {};
    dispatch (opcode, index, 0, buffer.data());
    return buffer.data();
}

std::string HostedPlugin::getChunk()
{
    char* data = nullptr;
    const auto size = dispatch (effGetChunk, 0, 0, &data);
    // The bytes belong to the plug-in, so they are copied at once. The returned size marks the
    // end, and zeros inside the chunk survive.
    return { data, data + size };
}

void HostedPlugin::setChunk (std::string chunk)
{
    dispatch (effSetChunk, 0, (VstIntPtr) chunk.size(), chunk.data());
}

bool HostedPlugin::setChannels (int numInputs, int numOutputs)
{
    Speakers inputs (numInputs), outputs (numOutputs);
    // The inputs travel in the integer argument and the outputs in the pointer.
    return dispatch (effSetSpeakerArrangement, 0, (VstIntPtr) &inputs, &outputs) != 0;
}

void HostedPlugin::prepare (const Audio& format, std::size_t blockSize)
{
    const auto numChannels = (int) format.channels.size();
    // VST2 expects the layout, rate and block size to change only while processing is off. If this
    // throws, it stays off.
    dispatch (effMainsChanged, 0, false);

    // The limit of two also protects process(), which has room for just two channel pointers.
    if (numChannels > 2 || ! setChannels (numChannels, numChannels))
        throw std::runtime_error ("the plug-in does not take " + std::to_string (numChannels) + " channels");

    transport.sampleRate = format.sampleRate;
    dispatch (effSetSampleRate, 0, 0, nullptr, (float) format.sampleRate);
    dispatch (effSetBlockSize, 0, (VstIntPtr) blockSize);
    dispatch (effMainsChanged, 0, true);
}

void HostedPlugin::process (Audio& audio, std::size_t start, std::size_t numFrames)
{
    // For mono, front and back are the same channel, so both pointers are equal. Inputs and
    // outputs share the buffers, which is what makes the processing in place.
    std::array<float*, 2> channels { audio.channels.front().data() + start, audio.channels.back().data() + start };
    instance->processReplacing (instance, channels.data(), channels.data(), (int) numFrames);

    if (transport.flags & kVstTransportPlaying)
    {
        transport.samplePos += (double) numFrames;
        // In quarter notes: 512 frames at 48000 Hz and 120 BPM add 512 / 48000 * 120 / 60, about
        // 0.0213.
        transport.ppqPos += (double) numFrames / transport.sampleRate * transport.tempo / 60;
    }
}

Audio HostedPlugin::render (Audio audio, std::size_t blockSize)
{
    prepare (audio, blockSize);

    // The last block may be shorter: 1200 frames go as 512, 512 and 176.
    for (std::size_t start = 0; start < audio.numFrames(); start += blockSize)
        process (audio, start, std::min (blockSize, audio.numFrames() - start));

    return audio;
}

// Runs on whichever thread the plug-in calls from, and so do onResize and onNotice.
VstIntPtr HostedPlugin::answer (AEffect* effect, int opcode, int index, VstIntPtr value, void* pointer, float option)
{
    auto* self = effect != nullptr ? (HostedPlugin*) effect->resvd1 : nullptr;

    switch (opcode)
    {
        case audioMasterVersion: return kVstVersion;
        case audioMasterCanDo: return std::string_view ((const char*) pointer) == "sizeWindow";
        case audioMasterGetCurrentProcessLevel: return kVstProcessLevelUnknown;
        case audioMasterGetTime: return self != nullptr ? (VstIntPtr) &self->transport : 0;
    }

    if (self == nullptr)
        return 0;

    // For a resize, index is the width and value the height. Without an onResize it goes to
    // onNotice like other opcodes.
    if (opcode == audioMasterSizeWindow && self->onResize)
        self->onResize (index, (int) value);
    else if (self->onNotice)
        self->onNotice (opcode, index, option);

    return opcode == audioMasterSizeWindow;
}
