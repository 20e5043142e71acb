#include "processor/state/guarded_xml.h"

#include "processor/state/characters.h"

#include <set>

namespace
{
constexpr int maxDepth = 32;
constexpr int maxNames = 1000; // of elements and attributes: each costs JUCE more than the one before. We write 24

constexpr char32_t lastCharacter = 0x10ffff, replacementCharacter = 0xfffd;

constexpr std::pair<std::u32string_view, char32_t> entities[] {
    { U"amp", U'&' }, { U"lt", U'<' }, { U"gt", U'>' }, { U"quot", U'"' }, { U"apos", U'\'' }
};

using Element = std::unique_ptr<juce::XmlElement>;

/** Unicode's white space, whatever locale the host has set. */
bool isSpace (char32_t c)
{
    return (c >= U'\t' && c <= U'\r') || (c >= 0x2000 && c <= 0x200a)
           || std::u32string_view (U" \x85\xa0\x1680\x180e\x2028\x2029\x202f\x205f\x3000").find (c)
                  != std::u32string_view::npos;
}

/** A name may start with a digit, as ours do. */
bool isNameCharacter (char32_t c)
{
    return std::u32string_view (U"_-:.").find (c) != std::u32string_view::npos
           || juce::CharacterFunctions::isLetterOrDigit ((juce::juce_wchar) c);
}

/** Reads a document in one pass, never stepping back. Text is kept just as it stands, blanks and line breaks too. */
class Reader
{
public:
    explicit Reader (std::u32string_view document) : rest (document) {}

    /** Whatever follows the root element is not looked at. */
    Element root()
    {
        for (;;)
        {
            takeWhile (isSpace);

            if (take (U"<!--"))
                takeThrough (U"-->");
            else if (take (U"<?"))
                takeThrough (U"?>");
            else
                return element (1);
        }
    }

private:
    Element element (int depth)
    {
        const auto tag = take (U"<") ? name() : std::u32string_view(); // a DOCTYPE fails here, for want of a name

        if (tag.empty() || depth > maxDepth)
            return nullptr;

        auto result = std::make_unique<juce::XmlElement> (stringOf (tag));

        if (attributes (*result) && (take (U"/>") || (take (U">") && content (*result, depth))))
            return result;

        return nullptr;
    }

    bool attributes (juce::XmlElement& owner)
    {
        for (std::set<std::u32string_view> seen;;)
        {
            takeWhile (isSpace);
            const auto key = name();

            if (key.empty())
                return true;

            const auto value = attributeValue();

            if (! value)
                return false;

            if (seen.insert (key).second) // of two with one name, the first counts
                owner.setAttribute (stringOf (key), stringOf (*value));
        }
    }

    std::optional<std::u32string> attributeValue()
    {
        takeWhile (isSpace);

        if (! take (U"="))
            return std::nullopt;

        takeWhile (isSpace);

        for (const std::u32string_view quote : { U"\"", U"'" })
            if (std::u32string value; take (quote))
                return textUpTo (quote.front(), value) && take (quote) ? std::optional (value) : std::nullopt;

        return std::nullopt;
    }

    /** All that follows a start tag, through to the end tag. */
    bool content (juce::XmlElement& parent, int depth)
    {
        std::vector<Element> children;

        for (;;)
        {
            std::u32string text;

            if (! textUpToTag (text))
                return false;

            if (! text.empty())
                children.emplace_back (juce::XmlElement::createTextElement (stringOf (text)));

            if (take (U"</"))
                break;

            if (children.emplace_back (element (depth + 1)) == nullptr)
                return false;
        }

        // From the back, because appending a child walks past all the others.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            parent.prependChildElement (child->release());

        takeWhile ([] (char32_t c) { return c != U'>'; });
        return take (U">");
    }

    bool textUpToTag (std::u32string& text)
    {
        while (textUpTo (U'<', text))
        {
            if (take (U"<!--"))
                takeThrough (U"-->");
            else if (take (U"<![CDATA["))
                text += takeThrough (U"]]>");
            else
                return true;
        }

        return false;
    }

    bool textUpTo (char32_t end, std::u32string& text)
    {
        for (;;)
        {
            text += takeWhile ([end] (char32_t c) { return c != end && c != U'&'; });

            if (! take (U"&"))
                return ! rest.empty();

            text += take (U"#") ? numberedCharacter() : namedCharacter();

            if (text.back() == 0 || ! take (U";"))
                return false;
        }
    }

    /** 0 if there is none. One beyond Unicode is replaced, since that is no reason to lose a project's settings. */
    char32_t numberedCharacter()
    {
        const auto digitValue = [] (char32_t c)
        { return (char32_t) juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) c); };

        const char32_t base = take (U"x") ? 16 : 10;
        char32_t code = 0;

        for (const auto digit : takeWhile ([&] (char32_t c) { return digitValue (c) < base; }))
            code = std::min<char32_t> (code * base + digitValue (digit), lastCharacter + 1);

        return code > lastCharacter ? replacementCharacter : code;
    }

    /** 0 if there is none. */
    char32_t namedCharacter()
    {
        for (const auto& [entity, character] : entities)
            if (take (entity))
                return character;

        return 0;
    }

    /** Empty if there is none, or if it is one too many. */
    std::u32string_view name()
    {
        const auto token = numNames < maxNames ? takeWhile (isNameCharacter) : std::u32string_view();
        numNames += ! token.empty();
        return token;
    }

    /** Letters match in either case. */
    bool take (std::u32string_view token)
    {
        const auto lower = [] (char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; };
        const auto next = rest.substr (0, token.size());
        const bool found = std::equal (token.begin(), token.end(), next.begin(), next.end(),
                                       [&] (char32_t a, char32_t b) { return lower (a) == lower (b); });

        takeFirst (found ? token.size() : 0);
        return found;
    }

    /** Gives what comes before the token. If that never comes, nothing is left, and so the document fails. */
    std::u32string_view takeThrough (std::u32string_view token)
    {
        const auto before = takeFirst (rest.find (token));
        take (token);
        return before;
    }

    template <typename Predicate>
    std::u32string_view takeWhile (Predicate matches)
    {
        return takeFirst ((size_t) (std::find_if_not (rest.begin(), rest.end(), matches) - rest.begin()));
    }

    std::u32string_view takeFirst (size_t count)
    {
        const auto first = rest.substr (0, count);
        rest.remove_prefix (first.size());
        return first;
    }

    std::u32string_view rest;
    int numNames = 0;
};
} // namespace

std::unique_ptr<juce::XmlElement> parseGuardedXml (const juce::String& text)
{
    return parseGuardedXml (text.toRawUTF8(), std::strlen (text.toRawUTF8()));
}

std::unique_ptr<juce::XmlElement> parseGuardedXml (const void* data, size_t numBytes)
{
    if (numBytes > maxXmlSize)
        return nullptr;

    // A copy, for its terminator: JUCE looks at the byte after a byte-order mark whether there is one or not.
    const std::string bytes (static_cast<const char*> (data), numBytes);
    return Reader (charactersOf (juce::String::createStringFromData (bytes.c_str(), (int) numBytes))).root();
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
