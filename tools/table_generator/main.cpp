// Writes the shaper's waves and the fuzz curve as C++ source. `make tables` runs it on processor/chain/tables.
// Nothing here is random or iterative, so every run gives the same files.

#include "tools/files.h"
#include "tools/table_generator/fuzz_design.h"
#include "tools/table_generator/source_text.h"
#include "tools/table_generator/wave_sketches.h"

#include <iostream>
#include <iterator>
#include <stdexcept>

namespace
{
std::vector<std::vector<double>> makeWaves()
{
    std::vector<std::vector<double>> waves;

    for (int j = 0; j < numWaves; ++j)
    {
        waves.push_back (renderWave (waveDesigns[j], waveSketches[j]));
        waves.back().push_back (0); // the entry after the cycle
    }

    return waves;
}

std::vector<double> makeFuzzCurve()
{
    return curveThrough ({ std::begin (fuzzDesign), std::end (fuzzDesign) });
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2 || *argv[1] == '\0')
    {
        std::cerr << "usage: table_generator <output folder>\n";
        return 2;
    }

    try
    {
        const std::string folder = argv[1];
        writeFile (folder + "/single_cycle_waves.cpp", wavesSource (makeWaves()));
        writeFile (folder + "/fuzz_transfer_table.cpp", fuzzSource (makeFuzzCurve()));
    }
    catch (const std::exception& error)
    {
        std::cerr << "table_generator: " << error.what() << '\n';
        return 1;
    }

    return 0;
}
