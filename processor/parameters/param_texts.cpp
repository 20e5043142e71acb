/*
 * Turns values into text for display and reads typed text back. getValueText and
 * getTextForNormalisedValue lead to formatValueText, where genericText picks the format by kind
 * and sync state and copyText cuts the result to the buffer. A subclass that overrides
 * getValueText also changes getValueTextNoBlanks, but not the other texts. In the opposite
 * direction, parseValueText takes a division name or a number and limits the result to the
 * parameter's range.
 */
#include "processor/parameters/param_manager.h"
#include "processor/parameters/ranges.h"
#include "processor/parameters/sync_divisions.h"
#include "processor/parameters/text.h"

#include <charconv>
#include <cmath>

namespace
{
constexpr std::array<const char*, 12> noteNames { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

std::string withoutBlanks (std::string_view text)
{
    std::string result (text);
    result.erase (std::remove (result.begin(), result.end(), ' '), result.end());
    return result;
}

/** The divisions as one would type them. The repeated last one needs no entry. */
const auto syncDivisionParseNames = []
{
    std::array<std::string, syncDivisionNames.size() - 1> typed;
    // Dropping only the end keeps each position equal to its index in syncDivisionNames, which
    // divisionIndexFromText relies on.
    std::transform (syncDivisionNames.begin(), syncDivisionNames.end() - 1, typed.begin(), withoutBlanks);
    return typed;
}();

/** Fewer decimals the larger the value. */
std::string magnitudeText (float value)
{
    // 0.5 gets three decimals, 5 gets two, 50 one and 500 none. Negative values count as below 1
    // and get three.
    return fixedText (value, 4, value < 1 ? 3 : value < 10 ? 2 : value < 100 ? 1 : 0);
}

/** Note 60 is "C3". */
std::string noteText (int note)
{
    // A remainder takes the sign of the note in C++, so 12 is added to keep the index within
    // 0..11: -1 gives 11.
    return noteNames[(size_t) (note % 12 + 12) % 12] + std::to_string (note / 12 - 2);
}

std::string divisionText (float index)
{
    return entryAt (syncDivisionNames, index);
}

/** sscanf's "%10f", but with a decimal point in every locale. */
bool readFloat (std::string_view text, float& value)
{
    // For blank text the search gives npos, and the minimum then strips the whole text instead of
    // running past its end.
    text.remove_prefix (std::min (text.size(), text.find_first_not_of (" \t\n\v\f\r")));
    text = text.substr (0, 10);

    // from_chars refuses a leading plus, which sscanf accepts. "+-5" keeps its plus and so fails,
    // instead of being read as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix (1);

    double number = 0;
    const auto [end, error] = std::from_chars (text.data(), text.data() + text.size(), number);

    // from_chars also accepts "nan", which is refused here before `value` is touched. Text after
    // the number is ignored, so "12 Hz" reads as 12.
    if (error == std::errc::invalid_argument || std::isnan (number))
        return false;

    // Ten characters leave a double's range only by their exponent, so its sign says in which direction.
    if (error == std::errc::result_out_of_range)
    {
        // The search skips the first character, which may be the number's own sign: "-1e-999"
        // becomes -0 and "-1e999" minus infinity. from_chars leaves `number` unchanged in this
        // case, so it has to be set here.
        const bool isTiny = std::find (text.data() + 1, end, '-') != end;
        number = std::copysign (isTiny ? 0 : HUGE_VAL, text[0] == '-' ? -1 : 1);
    }

    value = (float) number;
    return true;
}
} // namespace

void hv_paramManager::getNameText (int id, char* dest, int maxLen) const
{
    copyText (dest, maxLen <= 8 ? shortNames[id] : names[id], maxLen);
}

void hv_paramManager::getUnitText (int id, char* dest, int maxLen) const
{
    const int kind = kinds[id];

    // Comes first because a synced value is shown as a division, which has no unit. The four kinds
    // that can sync ignore their registered unit.
    if (isSynced (id))
        copyText (dest, "", maxLen);
    else if (kind == kindTimeOrSync || kind == kindTimeOrSyncNormalised)
        copyText (dest, maxLen >= 5 ? "msec" : "ms", maxLen);
    else if (kind == kindRateOrSync || kind == kindRateOrSyncNormalised)
        copyText (dest, "Hz", maxLen);
    else
        copyText (dest, units[id], maxLen);
}

void hv_paramManager::getValueText (int id, char* dest, int maxLen) const
{
    formatValueText (id, dest, values[id], maxLen);
}

void hv_paramManager::getValueTextNoBlanks (int id, char* dest, int maxLen) const
{
    // The buffer starts as zeros, so an override of getValueText that writes nothing yields an
    // empty text. Blanks go after the cut, so the result can be shorter than maxLen even if more
    // text existed.
    std::vector<char> text ((size_t) std::max (0, maxLen) + 1);
    getValueText (id, text.data(), maxLen);
    copyText (dest, withoutBlanks (text.data()), maxLen);
}

void hv_paramManager::formatValueText (int id, char* dest, float value, int maxLen) const
{
    // Here `maxLen` counts the closing zero, hence one less: 8 leaves room for 7 characters.
    copyText (dest, genericText (id, value), maxLen - 1);
}

void hv_paramManager::getTextForNormalisedValue (int id, char* dest, float normalised) const
{
    formatValueText (id, dest, normalisedToValue (id, normalised), 8);
}

void hv_paramManager::getNormalisedValueText (int id, char* dest) const
{
    // Six decimals make "0.500000", exactly 8 characters.
    copyText (dest, fixedText (normalisedValues[id], 0, 6), 8);
}

void hv_paramManager::formatMilliseconds (char* dest, float ms, int maxLen) const
{
    copyText (dest, ms >= 1000 ? fixedText (ms * 0.001f, 4, 3) : fixedText (ms, 3, 0), maxLen);
}

void hv_paramManager::getStepTexts (int id, std::vector<std::string>& texts) const
{
    if (kinds[id] != kindInteger)
        return;

    texts.clear();

    // Both ends are listed, so 0..4 gives five texts. wholePart saturates below the largest int,
    // so the increment cannot overflow.
    for (int step = wholePart (minValues[id]); step <= wholePart (maxValues[id]); ++step)
        texts.push_back (std::to_string (step));
}

// `value` must hold a number before the call: a failed read leaves it alone, and it is then
// limited all the same. Toggles are not read from text and give false.
bool hv_paramManager::parseValueText (int id, const char* text, float* value) const
{
    const int kind = kinds[id];
    bool wasRead = false;

    // Only these kinds have a division index as their real value. The two Normalised kinds hold a
    // 0..1 position, so they are read as numbers even when synced.
    if (kind == kindSyncDivision || ((kind == kindTimeOrSync || kind == kindRateOrSync) && isSynced (id)))
    {
        int index = 0;
        wasRead = divisionIndexFromText (text, &index);

        if (wasRead)
            *value = (float) index;
    }
    else if (kind != kindToggle)
    {
        wasRead = readFloat (text, *value);
    }

    *value = limitedToRange (id, *value);
    return wasRead;
}

bool hv_paramManager::divisionIndexFromText (const char* text, int* index) const
{
    // Only the first six characters count, including any blanks among them. The match is exact, so
    // upper and lower case differ.
    const auto typed = withoutBlanks (std::string_view (text).substr (0, 6));
    const auto match = std::find (syncDivisionParseNames.begin(), syncDivisionParseNames.end(), typed);

    if (match == syncDivisionParseNames.end())
        return false;

    *index = (int) (match - syncDivisionParseNames.begin());
    return true;
}

std::string hv_paramManager::genericText (int id, float v) const
{
    const bool synced = isSynced (id);
    // `n` is limited to 0..1 while `v` comes as given, and entryAt limits the indices made from
    // either.
    const float n = valueToNormalised (id, v);

    switch (kinds[id])
    {
        case kindToggle: return toggleText (v);
        case kindInteger: return fixedText (wholePart (v), 4, 0);
        case kindMidiNote: return noteText (wholePart (v));
        case kindSyncDivision: return divisionText (n * lastSyncDivision);
        case kindTimeOrSync: return synced ? divisionText (v) : fixedText (v, 4, 0);
        case kindRateOrSync: return synced ? divisionText (v) : magnitudeText (v);
        case kindRateOrSyncNormalised: return synced ? divisionText ((1.0f - n) * lastSyncDivision) : magnitudeText (v);

        // `v` is a 0..1 position for this kind, so it is spread before printing: 0.25 in a range
        // of 0..1000 shows 250.
        case kindTimeOrSyncNormalised:
            return synced ? divisionText (n * lastSyncDivision) : fixedText (spreadOverRange (id, v), 4, 0);

        case kindLinearAutoPrecision:
        case kindExponential: return magnitudeText (v);

        default: return fixedText (v, 4, 0);
    }
}
