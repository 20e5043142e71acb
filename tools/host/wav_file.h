#pragma once

#include "tools/host/audio.h"

#include <string>

// Both throw std::runtime_error, with a line fit for the user.

/** Reads integer samples of 8 to 32 bits, and floating-point ones. */
Audio readWav (const std::string& path);

/** Writes 32-bit floats. */
void writeWav (const std::string& path, const Audio&);
