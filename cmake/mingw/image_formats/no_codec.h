#pragma once

/** Defines the members of one of JUCE's image formats so that it recognises, reads and writes nothing. */
// clang-format off
#define TARROW_FORMAT_WITHOUT_CODEC(Format, name) \
    Format::Format() = default; \
    Format::~Format() = default; \
    String Format::getFormatName()                                { return name; } \
    bool Format::usesFileExtension (const File&)                  { return false; } \
    bool Format::canUnderstand (InputStream&)                     { return false; } \
    Image Format::decodeImage (InputStream&)                      { return {}; } \
    bool Format::writeImageToStream (const Image&, OutputStream&) { return false; }
// clang-format on
