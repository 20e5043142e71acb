/*
 * Packs the plug-in's state into the host's binary block and unpacks it again. Writing builds an
 * XML tree, prints it on one line and puts the magic number and the length in front. Reading
 * checks that header, parses the text and sorts the children by tag into a RestoredState, whose
 * gaps tell the caller what the chunk did not mention.
 */
#include "processor/state/state_chunk.h"

#include "processor/state/guarded_xml.h"
#include "processor/state/number_text.h"

namespace
{
// Written with the low byte first: 0x56, 0x43, 0x32, 0x21 are the letters V, C, 2 and !.
constexpr int magic = 0x21324356; // "VC2!"
constexpr int headerSize = 8;

constexpr auto filterTypeTag = "filterType";
constexpr auto presetNameTag = "PresetName";

/** Six digits turn a third into 0.333333, which would select the choice before. So a step's own text is that step. */
float readValue (int id, const juce::String& text)
{
    // The first and the last choice are not tried and go to readNumber, so a parameter whose last
    // choice is below 2 skips the loop. With a last choice of 3, steps 1 and 2 are compared.
    for (int choice = 1; choice < lastChoiceOf (id); ++choice)
        if (const float step = normalisedChoice (id, choice); text.trim() == sixDigitText (step))
            return step;

    return readNumber (text);
}

std::unique_ptr<juce::XmlElement> unpack (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= headerSize)
        return nullptr;

    juce::MemoryInputStream header (data, headerSize, false);

    if (header.readInt() != magic)
        return nullptr;

    // The stated length is not taken beyond the data: 500 in a chunk of 108 bytes becomes 100. A
    // negative one is refused below.
    const int length = std::min (header.readInt(), sizeInBytes - headerSize);

    if (length <= 0)
        return nullptr;

    const char* text = static_cast<const char*> (data) + headerSize;
    // Ends at the first zero, so it makes no difference whether the length counts the terminator.
    return parseGuardedXml (text, (size_t) (std::find (text, text + length, '\0') - text));
}
} // namespace

void writeStateChunk (const NormalisedValues& values, int filterType, const juce::String& presetName,
                      juce::MemoryBlock& destination)
{
    juce::XmlElement root ("Root");

    for (size_t id = 0; id < values.size(); ++id)
        root.createNewChildElement (juce::String (id))->addTextElement (sixDigitText (values[id]));

    // The filter type is stored as a whole number of its own, and reading uses this one: a
    // numbered child with the id paramFilterType is passed over.
    root.createNewChildElement (filterTypeTag)->addTextElement (juce::String (filterType));
    root.createNewChildElement (presetNameTag)->addTextElement (presetName);

    // Packed here because AudioProcessor::copyXmlToBinary would put a declaration in front.
    const auto text = root.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());

    // With false, the stream replaces what the block held instead of appending to it.
    juce::MemoryOutputStream out (destination, false);
    out.writeInt (magic);
    out.writeInt ((int) text.getNumBytesAsUTF8());
    out.writeString (text); // with its zero
}

std::optional<RestoredState> readStateChunk (const void* data, int sizeInBytes)
{
    const auto root = unpack (data, sizeInBytes);

    if (root == nullptr)
        return std::nullopt;

    RestoredState state;

    for (const auto* child : root->getChildIterator())
    {
        const auto& tag = child->getTagName();
        const auto text = child->getAllSubText();
        // Text between the children appears as an element with an empty tag, and containsOnly is
        // true for an empty string, hence the first test.
        const bool isNumber = tag.isNotEmpty() && tag.containsOnly ("0123456789");

        if (tag == filterTypeTag)
            state.filterType = readInteger (text);
        else if (tag == presetNameTag)
            state.presetName = text;
        else if (const int id = readInteger (tag); isNumber && id != paramFilterType)
            state.values.push_back ({ id, readValue (id, text) });
    }

    return state;
}
