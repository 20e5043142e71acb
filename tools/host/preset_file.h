#pragma once

#include "tools/host/hosted_plugin.h"

/** Wraps one line of XML the way Tarrow's state chunk does. */
std::string packChunk (const std::string& xml);

/** Applies a preset file from outside, with what VST2 offers: the values as automation and the name as a chunk.
    Throws std::runtime_error if the file is not a preset. */
void applyPresetFile (HostedPlugin&, const std::string& path);
