#pragma once

#include <string>
#include <vector>

/** The text of single_cycle_waves.cpp. */
std::string wavesSource (const std::vector<std::vector<double>>& waves);

/** The text of fuzz_transfer_table.cpp. */
std::string fuzzSource (const std::vector<double>& curve);
