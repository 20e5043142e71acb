/*
 * Converts between a sound, meaning a name and its parameter values, and the XML element that
 * stands for it in files, on the clipboard and among the built-in presets. Values are stored under
 * their index as the attribute's name, so renumbering the parameters would change what existing
 * presets mean. Reading goes through parseGuardedXml, and writing a file goes through a temporary
 * one.
 */
#include "processor/state/preset_document.h"

#include "processor/state/characters.h"
#include "processor/state/guarded_xml.h"
#include "processor/state/number_text.h"
#include "product.h"
#include "resources/factory_presets.h"

namespace
{
constexpr auto nameAttribute = "presetName";

/** Even with every character escaped, a name this long leaves a document small enough to be read back. */
constexpr size_t maxNameLength = maxXmlSize / 16;

bool writeWhole (const juce::File& file, const juce::String& text)
{
    juce::FileOutputStream out (file);

    if (out.failedToOpen())
        return false;

    out << text;
    // Both checks below need the flush: until then, part of the text may still be in the stream's
    // buffer.
    out.flush();

    // A disk that fills up midway makes a short write, which the stream does not count as an error.
    return out.getStatus().wasOk() && file.getSize() == (juce::int64) text.getNumBytesAsUTF8();
}
} // namespace

juce::String asPresetName (const juce::String& text)
{
    // The cut is at 1048576 / 16 = 65536 characters. It is made in UTF-32, so it cannot split one.
    return stringOf (charactersOf (text).substr (0, maxNameLength));
}

void setPresetAttributes (juce::XmlElement& preset, const juce::String& name, const NormalisedValues& values)
{
    preset.setAttribute ("pluginVersion", product::version);
    preset.setAttribute (nameAttribute, name);

    // A float of 0.8 is written as 0.80000001192092895508, which reads back as the same float.
    for (size_t id = 0; id < values.size(); ++id)
        preset.setAttribute (juce::String (id), twentyDecimalText (values[id]));
}

juce::String presetText (const juce::XmlElement& preset)
{
    return preset.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
}

bool writePresetFile (const juce::XmlElement& preset, const juce::File& file)
{
    if (file == juce::File() || file.isDirectory())
        return false;

    juce::XmlElement::TextFormat layout;
    layout.lineWrapLength = 60;
    layout.newLineChars = "\r\n";

    // Written beside the target and moved over it only once complete. The destructor deletes a
    // temporary file that is left behind.
    const juce::TemporaryFile temporary (file);
    return writeWhole (temporary.getFile(), preset.toString (layout)) && temporary.overwriteTargetFileWithTemporary();
}

bool isPreset (const juce::XmlElement& element)
{
    return element.getTagName().equalsIgnoreCase (presetRootTag);
}

juce::String presetTitle (const juce::XmlElement* element)
{
    return element != nullptr ? asPresetName (element->getStringAttribute (nameAttribute)) : juce::String();
}

NormalisedValues presetValues (const juce::XmlElement& preset)
{
    NormalisedValues values {};

    // Numbers are passed on as they were read, without being limited to the range from 0 to 1.
    for (size_t id = 0; id < values.size(); ++id)
        values[id] = readNumber (preset.getStringAttribute (juce::String (id)));

    return values;
}

std::unique_ptr<juce::XmlElement> parseFactoryPreset (int index)
{
    if (! juce::isPositiveAndBelow (index, numFactoryPresets))
        return nullptr;

    int size = 0;
    const char* data = BinaryData::getNamedResource (factoryPresetResourceNames[(size_t) index], size);
    return parseGuardedXml (data, (size_t) size);
}
