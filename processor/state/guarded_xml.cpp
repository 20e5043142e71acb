#include "processor/state/guarded_xml.h"

#include <string>
#include <string_view>

namespace
{
constexpr int maxDepth = 32;
constexpr int maxNames = 10000; // of elements and attributes: JUCE interns each at a cost that grows with their number

/** Walks through a document without recursion and without building anything.
    It accepts only what JUCE's parser reads the same way. */
class Checker
{
public:
    explicit Checker (std::u32string_view document) : rest (document) {}

    bool hasCompleteRoot()
    {
        do
        {
            if (! nextItem() || depth > maxDepth || numNames > maxNames)
                return false;
        } while (numNames == 0 || depth > 0);

        return true;
    }

private:
    bool nextItem()
    {
        if (take (U"<!--"))
            return skipPast (U"-->");

        if (take (U"<?"))
            return skipPast (U"?>");

        if (take (U"<![CDATA["))
            return depth > 0 && skipPast (U"]]>");

        if (take (U"</"))
            return depth-- > 0 && skipPast (U">");

        if (take (U"<"))
            return startTag(); // a DOCTYPE fails here, for want of a name

        return depth > 0 ? textUpTo (U'<') : skipWhile (isSpace);
    }

    bool startTag()
    {
        if (! name())
            return false;

        for (;;)
        {
            skipWhile (isSpace);

            if (take (U"/>"))
                return true;

            if (take (U">"))
            {
                ++depth;
                return true;
            }

            if (! attribute())
                return false;
        }
    }

    bool attribute()
    {
        if (! name())
            return false;

        skipWhile (isSpace);

        if (! take (U"="))
            return false;

        skipWhile (isSpace);

        for (const std::u32string_view quote : { U"\"", U"'" })
            if (take (quote))
                return textUpTo (quote.front()) && take (quote);

        return false;
    }

    bool name()
    {
        ++numNames;
        return skipWhile (isNameCharacter);
    }

    bool textUpTo (char32_t end)
    {
        for (;;)
        {
            skipWhile ([end] (char32_t c) { return c != end && c != U'&'; });

            if (! take (U"&"))
                return ! rest.empty();

            if (! reference())
                return false;
        }
    }

    /** What follows an ampersand. JUCE would parse an unknown entity's name as markup. */
    bool reference()
    {
        if (! take (U"#"))
            return take (U"amp;") || take (U"lt;") || take (U"gt;") || take (U"quot;") || take (U"apos;");

        const int base = take (U"x") ? 16 : 10;
        int code = 0;

        for (int numDigits = 0; numDigits < 7 && ! rest.empty(); ++numDigits)
        {
            const int digit = juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) rest.front());

            if (digit < 0 || digit >= base)
                break;

            code = code * base + digit;
            rest.remove_prefix (1);
        }

        return code > 0 && code <= 0x10ffff && take (U";");
    }

    bool take (std::u32string_view token)
    {
        const bool found = rest.substr (0, token.size()) == token;
        rest.remove_prefix (found ? token.size() : 0);
        return found;
    }

    bool skipPast (std::u32string_view token)
    {
        rest.remove_prefix (std::min (rest.size(), rest.find (token)));
        return take (token);
    }

    /** Returns whether there was anything to skip. */
    template <typename Predicate>
    bool skipWhile (Predicate matches)
    {
        const auto length = (size_t) (std::find_if_not (rest.begin(), rest.end(), matches) - rest.begin());
        rest.remove_prefix (length);
        return length > 0;
    }

    static bool isSpace (char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n'; }

    static bool isNameCharacter (char32_t c)
    {
        return std::u32string_view (U"_-:.").find (c) != std::u32string_view::npos
               || juce::CharacterFunctions::isLetterOrDigit ((juce::juce_wchar) c);
    }

    std::u32string_view rest;
    int depth = 0, numNames = 0;
};
} // namespace

std::unique_ptr<juce::XmlElement> parseGuardedXml (const juce::String& text)
{
    if (text.getNumBytesAsUTF8() > maxXmlSize)
        return nullptr;

    // Decoded first, so that the checker and the parser see the same characters whatever bytes spelled them.
    std::u32string characters;

    for (auto next = text.getCharPointer(); const auto c = next.getAndAdvance();)
        characters += (char32_t) c;

    if (! Checker (characters).hasCompleteRoot())
        return nullptr;

    const std::vector<juce::juce_wchar> checked (characters.c_str(), characters.c_str() + characters.size() + 1);
    return juce::XmlDocument::parse (juce::String (juce::CharPointer_UTF32 (checked.data())));
}

std::unique_ptr<juce::XmlElement> parseGuardedXml (const void* data, size_t numBytes)
{
    if (numBytes > maxXmlSize)
        return nullptr;

    return parseGuardedXml (juce::String::createStringFromData (data, (int) numBytes));
}

std::unique_ptr<juce::XmlElement> parseGuardedXml (const juce::File& file)
{
    // Pipes and devices have no size, and reading one might never end.
    const auto size = file.getSize();
    juce::MemoryBlock bytes;

    if (size <= 0 || size > (juce::int64) maxXmlSize || ! file.loadFileAsData (bytes))
        return nullptr;

    return parseGuardedXml (bytes.getData(), bytes.getSize());
}
