// JUCE takes every file name for UTF-8, and overruns the heap on one that is not. So the linker sends its calls of
// readdir and getcwd here, where such names are kept from it: among the presets, in the save window, and in the folders
// that it searches for fonts.

#include <juce_core/juce_core.h>

#include <cerrno>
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
extern "C" char* __real_getcwd (char*, size_t);

extern "C" dirent* __wrap_readdir (DIR* folder)
{
    for (;;)
        if (auto* entry = __real_readdir (folder); entry == nullptr || isUtf8 (entry->d_name))
            return entry;
}

/** JUCE copes with a working directory that cannot be told, as it must with one that was deleted. */
extern "C" char* __wrap_getcwd (char* buffer, size_t size)
{
    if (auto* path = __real_getcwd (buffer, size); path == nullptr || isUtf8 (path))
        return path;

    errno = EILSEQ;
    return nullptr;
}
