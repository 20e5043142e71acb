/*
 * Checks that the embedded files can be found and used: fonts and drawings by name and first
 * bytes, factory presets by writing them again, and the drawings by parsing them.
 */
#include "editor/look_and_feel.h"
#include "processor/state/preset_document.h"
#include "resources/factory_presets.h"
#include "tests/support/sandbox.h"
#include "tools/files.h"

namespace
{
std::string resource (const char* name)
{
    // Starts at -1 to show that a failed search really sets the size to 0.
    int size = -1;
    const char* data = BinaryData::getNamedResource (name, size);

    if (data == nullptr)
        return "missing, size " + std::to_string (size);

    EXPECT_EQ (data[size], '\0') << name;
    return { data, (size_t) size };
}
} // namespace

TEST (Resources, AreFoundByTheirExactNames)
{
    // The length is given because the text begins with a zero byte and would otherwise be empty.
    const std::string trueType ("\0\1\0\0", 4);

    for (const auto& [name, start] : { std::pair<const char*, std::string> ("bg_svg", "<?xml"),
                                       { "knob_svg", "<?xml" },
                                       { "InterUIMedium_otf", "OTTO" },
                                       { "InterUIBlack_otf", "OTTO" },
                                       { "FuturaBold03_ttf", trueType },
                                       { "FuturaMedium01_ttf", trueType },
                                       { "BG_SVG", "missing, size 0" },
                                       { "", "missing, size 0" },
                                       { nullptr, "missing, size 0" } })
        EXPECT_EQ (resource (name).substr (0, start.size()), start);
}

TEST (Resources, FactoryPresetsAreLaidOutLikeSavedOnes)
{
    for (int index = 0; index < numFactoryPresets; ++index)
    {
        ASSERT_TRUE (writePresetFile (*parseFactoryPreset (index), juce::String (inHome ("copy"))));
        // Equal to the byte, so a factory preset edited by hand has to keep the line breaks,
        // indentation and number of decimals that saving produces.
        EXPECT_EQ (readFile (inHome ("copy")), resource (factoryPresetResourceNames[(size_t) index]));
    }
}

TEST (Resources, ThePanelFillsItsViewBoxExactly)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    const auto panel = parseDrawing (BinaryData::bg_svg, BinaryData::bg_svgSize);

    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (panel->getDrawableBounds().toString(), "0 0 1024 335");
    EXPECT_NE (parseDrawing (BinaryData::knob_svg, BinaryData::knob_svgSize), nullptr);
}
