#pragma once

#include <string>

// Both throw std::runtime_error, with a line fit for the user.

std::string readFile (const std::string& path);

/** The file appears whole or not at all. */
void writeFile (const std::string& path, const std::string& bytes);
