// JUCE takes every name in a folder for UTF-8, and overruns the heap on one that is not. So the linker sends its calls
// of readdir here, where such names are passed over: among the presets, in the save window and in the font folders.

#include <juce_core/juce_core.h>

#include <dirent.h>

namespace
{
/** isValidString alone lets through a character that is spelled with more bytes than it needs. */
bool isUtf8 (const char* name)
{
    using Utf8 = juce::CharPointer_UTF8;
    const size_t numBytes = std::strlen (name);

    return Utf8::isValidString (name, (int) numBytes) && Utf8::getBytesRequiredFor (Utf8 (name)) == numBytes;
}
} // namespace

extern "C" dirent* __real_readdir (DIR*);

extern "C" dirent* __wrap_readdir (DIR* folder)
{
    for (;;)
        if (auto* entry = __real_readdir (folder); entry == nullptr || isUtf8 (entry->d_name))
            return entry;
}
