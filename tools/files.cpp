/*
 * Reads and writes whole files as raw bytes and reports failure by exception. A regular file is
 * replaced by renaming a finished draft over it, so a failed write leaves the old contents alone.
 */
#include "tools/files.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

std::string readFile (const std::string& path)
{
    std::ifstream in (path, std::ios::binary);

    // Opening a directory can succeed on Linux, so it is ruled out separately.
    if (! in || fs::is_directory (path))
        throw std::runtime_error ("cannot read " + path);

    return { std::istreambuf_iterator<char> (in), {} };
}

void writeFile (const std::string& path, const std::string& bytes)
{
    // A device or a pipe is written as it is: renaming over one would destroy it.
    const bool inPlace = fs::exists (path) && ! fs::is_regular_file (path);
    const auto draft = inPlace ? path : path + ".part";

    std::ofstream out (draft, std::ios::binary);
    out << bytes;
    // Closing flushes the buffer, so a full disk shows in the stream's state before the rename.
    out.close();

    std::error_code error;

    if (out && ! inPlace)
        fs::rename (draft, path, error);

    if (! out || error)
    {
        if (! inPlace)
            fs::remove (draft, error);

        throw std::runtime_error ("cannot write " + path);
    }
}
