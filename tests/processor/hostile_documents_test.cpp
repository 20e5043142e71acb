/*
 * Feeds damaged and oversized presets and state chunks to the processor, and checks that it
 * neither stalls nor ends up in a state that it cannot render, describe or save. One test builds
 * documents that are costly to read, the other makes random edits to valid ones. Each document
 * gets its own StallAlarm, while the mutation test keeps one Rig throughout, so accepted damage
 * carries over into later rounds.
 */
#include "tests/support/rig.h"
#include "tools/host/preset_file.h"

#include <csignal>
#include <ctime>

namespace
{
/** Ends the process if this thread computes for far longer than any document needs, which is milliseconds. It counts
    only the time that the thread runs, so a busy machine does not use it up. */
class StallAlarm
{
public:
    // The clock belongs to the thread that constructs the alarm, so this must be the thread that
    // reads the document. The timer fires once, after 10 seconds of computing, and SIGXCPU ends
    // the process by default.
    StallAlarm()
    {
        sigevent ending {};
        ending.sigev_notify = SIGEV_SIGNAL;
        ending.sigev_signo = SIGXCPU;

        const itimerspec limit { {}, { 10, 0 } };
        EXPECT_EQ (timer_create (CLOCK_THREAD_CPUTIME_ID, &ending, &timer), 0);
        timer_settime (timer, 0, &limit, nullptr);
    }

    ~StallAlarm() { timer_delete (timer); }

private:
    timer_t timer {};
};

constexpr const char* fragments[] { "<",    ">",     "/>",       "</",       "\"",        "&",           "&#", "&#x",
                                    "&#0;", "&<a>;", "<a>",      "<!--",     "<?",        "nan",         "-",  "e38",
                                    "\x80", "\xf0",  "\xc0\xbc", "\xff\xfe", "<![CDATA[", "e99999999999" };

// Unlike most of the fragments, these are largely complete pieces of markup or text, meant for
// places where a reader has just finished a tag or a quoted value.
constexpr const char* tokens[] { "<?a?>",
                                 "<?xml v='1'?>",
                                 "<!-- a -->",
                                 "<![CDATA[<]]>",
                                 "<!DOCTYPE a>",
                                 "<a/>",
                                 "<a b='&lt;'>",
                                 "</a>",
                                 "<9>1</9>",
                                 "<PresetName> </PresetName>",
                                 " 9='1'",
                                 "x",
                                 " ",
                                 "\r\n",
                                 "&amp;",
                                 "&#13;",
                                 "&#xd800;",
                                 "&#x0001F3B8;",
                                 "&#1510514;",
                                 "\xe2\x80\x83",
                                 "\xef\xbb\xbf",
                                 "\xf5\xb0\xb1\xb2" };

// Makes one to four edits. It stops early if the text becomes empty, since there would be no
// position left to choose. The generator is passed by reference so that each call continues its
// sequence.
std::string mutated (std::string text, std::mt19937& random)
{
    for (auto edits = 1 + random() % 4; edits > 0 && ! text.empty(); --edits)
    {
        const size_t at = random() % text.size();
        // Found again for each edit, because the one before may have moved everything. With no
        // match, npos + 1 wraps round to 0.
        const size_t seam = text.find_first_of (">\"", at) + 1; // the start, if there is none
        const size_t name = text.find ("Mojo");

        const auto anyToken = [&] { return std::string (tokens[random() % std::size (tokens)]); };

        switch (random() % 8)
        {
            case 0: text[at] = (char) random(); break;
            case 1: text.erase (at, random() % 40); break;
            case 2:
            case 3: text.insert (at, fragments[random() % std::size (fragments)]); break;
            case 4: text.insert (name != text.npos ? name : at, anyToken()); break;
            // Two tokens go in at the same seam, the second in front of the first. With the
            // default, three edits in eight use the seam.
            case 5: text.insert (seam, anyToken()); [[fallthrough]];
            default: text.insert (seam, anyToken());
        }
    }

    return text;
}
} // namespace

TEST (HostileDocuments, NoneOfTheGreatestSizeStallsTheReader)
{
    std::string attributes;

    // The names differ only after 1000 equal characters, so comparing each pair for duplicates
    // would take some 490 million character comparisons.
    for (int i = 0; i < 990; ++i)
        attributes += " " + std::string (1000, 'a') + std::to_string (i) + "=''";

    const auto preset = [] (const std::string& inside) { return "<TarrowPresetFile 9='1'" + inside; };
    const std::string end = "</TarrowPresetFile>";

    // Five of the six come to about a million characters, such as 174000 * 6 = 1044000. The last
    // is short but has 990 elements with text between them.
    for (const auto& document :
         { preset (" 0='1e" + repeated ("11111 ", 174000) + "'/>"), preset (" 0='" + repeated ("1", 1040000) + "'/>"),
           preset (" presetName='" + repeated ("a&lt;", 208000) + "'/>"), preset (attributes + "/>"),
           preset (">" + repeated ("<![CDATA[a]]>", 80000) + end), preset (">" + repeated ("a<a/>", 990) + end) })
    {
        Rig rig;
        // Declared after the rig, so that setting up the rig does not count towards the limit.
        const StallAlarm alarm;
        rig.processor.applyPresetText (document);
        EXPECT_EQ (rig.processor.getParameter (paramMix), 1) << document.substr (0, 60);
    }
}

/** Mostly for the sanitizers. For a long run, which tries other documents each time round:

        component_tests --gtest_filter='*Mutated*' --gtest_repeat=500 --gtest_shuffle --gtest_random_seed=1 */
TEST (HostileDocuments, MutatedOnesDoNoHarmAndLeaveAProjectThatReopens)
{
    Rig rig, reopened;
    juce::String text;
    rig.processor.loadFactoryPreset (4);
    rig.processor.getPresetText (text);

    const auto chunk = save (rig);
    // Drops the 8 bytes before the chunk's text and the one after it, so that the text can be
    // damaged alone and packed again.
    const auto chunkText = chunk.substr (8, chunk.size() - 9), presetText = text.toStdString();

    const bool isLongRun = GTEST_FLAG_GET (shuffle);
    // A normal run always starts from 7 and so tries the same documents.
    std::mt19937 random (isLongRun ? (unsigned) testing::UnitTest::GetInstance()->random_seed() : 7);
    int numAccepted = 0;

    for (int round = 0; round < 6000; ++round)
    {
        const StallAlarm alarm;
        // Of every eight rounds, four damage the preset text, one the whole chunk with its
        // framing, and three only the chunk's text. The calls below must choose by the same
        // rounds.
        const auto bytes = mutated (round % 2 == 0 ? presetText : round % 8 == 1 ? chunk : chunkText, random);
        // Cleared first, so that if it is set afterwards, this document was accepted.
        rig.processor.uiRefreshFlag = false;

        if (round % 2 == 0)
            rig.processor.applyPresetText (rawString (bytes));
        else
            restore (rig, round % 8 == 1 ? bytes : packChunk (bytes));

        numAccepted += rig.processor.uiRefreshFlag;
        ASSERT_TRUE (isWithinFullScale (rig.render (noise (64)))) << bytes;
        ASSERT_TRUE (rig.processor.getParameterText (round % numParameters).isNotEmpty()) << bytes;

        reopened.processor.uiRefreshFlag = false;
        // Whatever state the document left behind must save to a chunk that a second rig accepts.
        restore (reopened, save (rig));
        ASSERT_TRUE (reopened.processor.uiRefreshFlag) << bytes;
        ASSERT_EQ (reopened.processor.getPresetName(), rig.processor.getPresetName()) << bytes;
    }

    // That is one round in twelve.
    EXPECT_GT (numAccepted, 500) << "too few mutations get past the reader to try what lies behind it";
}
