/*
 * Saves, loads and pastes presets through a Rig, which holds a processor and notes in its told
 * list what the host hears. One half pins the written form down to the byte and shows that values
 * come back exactly, whatever the name. The other half feeds in odd, broken or unreadable input
 * and expects the parameters to stay as they were. Files go into the home folder that inHome
 * names, and a preset takes its name from its file.
 */
#include "processor/state/number_text.h"
#include "tests/support/rig.h"
#include "tools/files.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using testing::EndsWith;
using testing::StartsWith;

namespace
{
// The path is the same for each call, so a test has to load one document before it writes the
// next.
juce::File fileWith (const std::string& content)
{
    writeFile (inHome ("test.hvpreset"), content);
    return juce::String (inHome ("test.hvpreset"));
}
} // namespace

TEST (Presets, TheFileAndTheTextAreExactToTheByte)
{
    Rig rig;
    rig.set ({ { paramGateThreshold, 0.68f } });
    // Just the last extension is dropped, which leaves R&B.old as the name, and the & has to be
    // escaped in the file.
    ASSERT_TRUE (rig.processor.savePresetToFile (juce::String (inHome ("R&B.old.hvpreset"))));

    const auto file = readFile (inHome ("R&B.old.hvpreset"));
    EXPECT_THAT (
        file,
        StartsWith (
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"
            "<TarrowPresetFile pluginVersion=\"1.1.0\" presetName=\"R&amp;B.old\" 0=\"0.80000001192092895508\"\r\n"
            "                  1=\"0.68000000715255737305\" 2=\"0.00000000000000000000\" "
            "3=\"1.00000000000000000000\"\r\n"));
    EXPECT_THAT (file, EndsWith (" 20=\"1.00000000000000000000\"/>\r\n"));

    juce::String text;
    rig.processor.getPresetText (text);
    // The text is the file's element on a single line. Continued lines are indented by 18 blanks,
    // the width of the tag and its blank, so taking away the line break and 17 of them leaves one
    // blank between attributes.
    EXPECT_EQ (text, juce::String (file)
                         .fromFirstOccurrenceOf ("<Tarrow", true, false)
                         .replace ("\r\n" + repeated (" ", 17), "")
                         .trim());
}

TEST (Presets, NumbersAreRoundedAsTheFormatsRequire)
{
    // The exact value ends in ...3125 with the 5 in the 21st place. The tie goes away from zero,
    // to ...313, where rounding to even would give ...312. The negative one below goes from
    // ...9375 to ...938.
    EXPECT_EQ (twentyDecimalText (0x1p-21f), "0.00000047683715820313"); // ...3125, a tie
    EXPECT_EQ (twentyDecimalText (-0x3p-21f), "-0.00000143051147460938");
    EXPECT_EQ (sixDigitText (0.123456789f), "0.123457");
    EXPECT_EQ (sixDigitText (0.00001f), "1e-05");
    EXPECT_EQ (sixDigitText (-3e38f), "-3e+38");
}

TEST (Presets, ASavedOneLoadsExactlyAndTheHostIsTold)
{
    Rig saved, loaded;
    std::minstd_rand random;

    // The generator has its default seed, so each run tests the same values. The smallest possible
    // draw is about 4.7e-10, of which 20 decimals keep 11 significant digits, more than the 9 that
    // bring back a float exactly.
    for (int id = 0; id < numParameters; ++id)
        saved.processor.setParameter (id, (float) random() / (float) random.max());

    const auto file = saved.processor.userPresetFolder.getChildFile ("Mine.hvpreset");
    ASSERT_TRUE (saved.processor.savePresetToFile (file));
    loaded.processor.openPresetFile (file);

    EXPECT_EQ (loaded.values(), saved.values());
    EXPECT_EQ (loaded.processor.getPresetName(), "Mine");
    // One message for each of the 21 parameters, then the one for the display, which has to come
    // last.
    ASSERT_EQ (loaded.told.size(), 22u);
    EXPECT_EQ (loaded.told.back(), "display");
}

TEST (Presets, OneSavedUnderANameThatIsNotUtf8LoadsAndSoDoesItsProject)
{
    Rig saved, loaded, reopened;
    const juce::File file (rawString (inHome ("a\xf5\xb0\xb1\xb2.hvpreset")));
    saved.set ({ { paramMix, 0.25f } });
    ASSERT_TRUE (saved.processor.savePresetToFile (file));

    loaded.processor.openPresetFile (file);
    // The project is saved after the preset, since it is saving the preset that gives the
    // processor the name to carry over.
    restore (reopened, save (saved));

    for (auto* rig : { &loaded, &reopened })
    {
        EXPECT_EQ (rig->processor.getPresetName(), saved.processor.getPresetName());
        EXPECT_EQ (rig->processor.getParameter (paramMix), 0.25f);
    }
}

TEST (Presets, AnyCompleteDocumentLoadsWithWhatItLacksAtZero)
{
    // A preset sets all parameters, so those it does not mention go to 0. The documents also show
    // that tag case does not matter, that text behind the root is ignored, and that the first of
    // two equal attributes counts: &#00000050; is the digit 2, so 0.25 wins over the later 1.
    NormalisedValues expected {};
    expected[paramMix] = 0.25f;

    for (const std::string document :
         { "<tarrowpresetfile 9='0.25'/>", "\xef\xbb\xbf<TarrowPresetFile 9 = \"2.5e-1\" ></TarrowPresetFile>",
           "<?xml version=\"1.0\"?><!-- <a> --><TarrowPresetFile x=\"caf\xe9 &#x3c;\" 9=\".25\"/> trailing",
           "<TarrowPresetFile x='&#x0001F3B8;&#X41;&AMP;' 9='0.&#00000050;5' 9='1'/>",
           "\xe2\x80\x83<TarrowPresetFile\v9\xe3\x80\x80=\f'0.25'\xc2\xa0/>" })
    {
        Rig rig;
        rig.processor.openPresetFile (fileWith (document));
        EXPECT_EQ (rig.values(), expected) << document;
        EXPECT_EQ (rig.processor.getPresetName(), "");
    }
}

TEST (Presets, AValueThatIsNotFiniteReachesNeitherTheStoreNorTheHost)
{
    Rig rig;
    rig.processor.applyPresetText (presetWithMix ("Odd", "nan"));

    EXPECT_EQ (rig.processor.getParameter (paramMix), 0.5f);
    EXPECT_THAT (rig.told, testing::Not (testing::Contains (StartsWith ("9="))));
}

TEST (Presets, MalformedOrHostileInputChangesNoParameter)
{
    writeFile (inHome ("secret.dtd"), "<!ENTITY name \"stolen\">");
    const std::string open = "<TarrowPresetFile 9=\"1\">", close = "</TarrowPresetFile>";

    // The overlong bytes stand in a literal of their own, because the a behind them would
    // otherwise be read as another digit of the hex escape.
    const std::string documents[] {
        "",
        "not XML",
        "\xef\xbb\xbf",
        "<Other 9=\"1\"/>",
        "<TarrowPresetFile presetName=\"Cut\" 0=\"0.5\" ",
        "<TarrowPresetFile presetName=\"Cut\" 0=",
        "<TarrowPresetFile presetName=\"&#x",
        "<!DOCTYPE TarrowPresetFile SYSTEM \"secret.dtd\"><TarrowPresetFile presetName=\"&name;\"/>",
        open + repeated ("<a>", 100000) + repeated ("</a>", 100000) + close,
        open + "&" + repeated ("<a>", 100000) + ";" + close,
        open
            + repeated ("\xc0\xbc"
                        "a>",
                        100000)
            + close, // an overlong "<"
        open + "<?a?>x" + close,
        open + "<a>\xe2\x80\x83<!-- --><?a?> x</a>" + close,
        open + "<!-- " + close,
        open + "&#0;" + close,
        "<TarrowPresetFile" + repeated (" a=''", 2000) + "/>",
        open + repeated ("<a/>", 100000) + close,
        open + repeated (" ", 2000000) + close,
    };

    for (const auto& document : documents)
    {
        SCOPED_TRACE (document.substr (0, 60));
        Rig rig;
        const auto before = rig.values();

        // Pasting comes first because it leaves the name alone when it fails, while a file that
        // fails to load replaces the name with the error message.
        rig.processor.applyPresetText (rawString (document));
        EXPECT_EQ (rig.processor.getPresetName(), "DEFAULT");

        rig.processor.openPresetFile (fileWith (document));
        EXPECT_EQ (rig.processor.getPresetName(), "Error Loading Preset");
        EXPECT_EQ (rig.values(), before);
    }
}

TEST (Presets, AMissingFileAFolderAndAPipeDoNotLoad)
{
    // Opening a pipe for reading normally waits until someone writes to it, so a loader that did
    // not look at the kind of file first would hang here.
    ASSERT_EQ (mkfifo (inHome ("pipe").c_str(), 0600), 0);

    for (const char* name : { "missing", ".config", "pipe" })
    {
        Rig rig;
        rig.processor.openPresetFile (juce::String (inHome (name)));
        EXPECT_EQ (rig.processor.getPresetName(), "Error Loading Preset") << name;
    }
}

TEST (Presets, AFailedSaveKeepsTheNameAndTheOldFile)
{
    Rig rig;
    const auto existing = fileWith ("precious");

    EXPECT_FALSE (rig.processor.savePresetToFile (juce::String (inHome ("no/such/folder.hvpreset"))));
    EXPECT_FALSE (rig.processor.savePresetToFile (rig.processor.userPresetFolder));

    // As if the disk filled up part of the way through.
    rlimit usual {};
    getrlimit (RLIMIT_FSIZE, &usual);
    const rlimit tight { 100, usual.rlim_max };
    // By default this signal ends the process. Ignored, it lets the write beyond 100 bytes fail
    // with an error that the save can report.
    std::signal (SIGXFSZ, SIG_IGN);
    setrlimit (RLIMIT_FSIZE, &tight);
    const bool saved = rig.processor.savePresetToFile (existing);
    // Put back before the checks, as the limit holds for the whole process and would also cut off
    // files written later. That works because the hard limit was left as it was.
    setrlimit (RLIMIT_FSIZE, &usual);

    EXPECT_FALSE (saved);
    EXPECT_EQ (existing.loadFileAsString(), "precious");
    // A temporary file left over from the failed save would make this 2.
    EXPECT_EQ (existing.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1);
    EXPECT_EQ (rig.processor.getPresetName(), "DEFAULT");
}

TEST (Presets, TheFactoryPresetsLoadByIndexAndNoOtherIndexDoes)
{
    Rig rig;
    const auto files = factoryPresetFiles();
    ASSERT_EQ (files.size(), 22u);

    for (int index = 0; index < 22; ++index)
    {
        const auto title = juce::File (files[(size_t) index]).getFileNameWithoutExtension();
        rig.processor.loadFactoryPreset (index);

        EXPECT_EQ (rig.processor.getPresetName(), title);
        EXPECT_EQ (rig.processor.getFactoryPresetName (index), title);
    }

    // Read after the loop, so it belongs to the last preset, index 21.
    EXPECT_EQ (rig.processor.getParameter (paramWaveLfoAmt), 0.8181818f);
    rig.told.clear();

    for (const int index : { -1, 22 })
    {
        rig.processor.loadFactoryPreset (index);
        EXPECT_EQ (rig.processor.getFactoryPresetName (index), "");
    }

    EXPECT_THAT (rig.told, testing::IsEmpty());
}
