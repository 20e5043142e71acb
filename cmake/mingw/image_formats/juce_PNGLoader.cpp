/*
 * Defines JUCE's PNG format as one that recognises, decodes and writes nothing.
 */
#include "no_codec.h"

namespace juce
{
TARROW_FORMAT_WITHOUT_CODEC (PNGImageFormat, "PNG")
}
