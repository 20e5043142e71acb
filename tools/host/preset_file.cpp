/*
 * Reads a preset's attributes by plain text search and passes them on, first each parameter's
 * value and then the name, wrapped as a state chunk.
 */
#include "tools/host/preset_file.h"

#include "tools/files.h"

#include <cstdint>
#include <stdexcept>

namespace
{
/** Still escaped, and empty if it is missing. */
std::string attribute (const std::string& xml, const std::string& name)
{
    // The space and the quote keep index 1 from matching inside 11="...".
    const auto opening = " " + name + "=\"";
    const auto at = xml.find (opening);

    if (at == std::string::npos)
        return {};

    const auto start = at + opening.size();
    return xml.substr (start, xml.find ('"', start) - start);
}
} // namespace

std::string packChunk (const std::string& xml)
{
    // The length leaves out the closing zero: "<a/>" counts 4 in a chunk of 13 bytes.
    const auto length = (uint32_t) xml.size();
    return "VC2!" + std::string ((const char*) &length, sizeof length) + xml + '\0';
}

void applyPresetFile (HostedPlugin& plugin, const std::string& path)
{
    const auto xml = readFile (path);

    if (xml.find ("/>", xml.find ("<TarrowPresetFile")) == std::string::npos)
        throw std::runtime_error (path + " is not a Tarrow preset");

    // A parameter that the file does not mention is set to 0, since atof gives 0 for empty text.
    for (int index = 0; index < plugin.effect().numParams; ++index)
        plugin.setParameter (index, (float) std::atof (attribute (xml, std::to_string (index)).c_str()));

    // The name is still escaped, so it can go straight into the new XML.
    plugin.setChunk (packChunk ("<Root><PresetName>" + attribute (xml, "presetName") + "</PresetName></Root>"));
}
