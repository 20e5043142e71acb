#include "tests/support/rig.h"
#include "tools/host/preset_file.h"

namespace
{
std::string save (Rig& rig)
{
    juce::MemoryBlock block ("left over", 9);
    rig.processor.getStateInformation (block);
    return { block.begin(), block.end() };
}

void restore (Rig& rig, const std::string& chunk)
{
    const std::vector<char> exact (chunk.begin(), chunk.end()); // no terminator to hide a read past the end
    rig.processor.setStateInformation (exact.data(), (int) exact.size());
}
} // namespace

TEST (State, EveryChoiceSurvivesSavingAndLoading)
{
    for (const int id : { paramFilterType, paramAlgoType, paramLfoWave })
        for (int choice = 0; choice <= lastChoiceOf (id); ++choice)
        {
            Rig saved, reopened;
            saved.processor.setParameter (id, normalisedChoice (id, choice));
            restore (reopened, save (saved));

            EXPECT_EQ (reopened.processor.paramManager->getChoice (id), choice) << id;
        }
}

TEST (State, AnyNameSurvivesSavingAndLoading)
{
    for (const auto& name : { juce::String(), juce::String::fromUTF8 ("<R&B> \"caf\xc3\xa9\" \xf0\x9f\x8e\xb8\x01"),
                              juce::String::repeatedString ("^", 500000) })
    {
        Rig saved, reopened;
        saved.processor.setPresetName (name);
        restore (reopened, save (saved));

        EXPECT_TRUE (reopened.processor.getPresetName() == name.substring (0, 65536));
    }
}

TEST (State, OnlyWhatTheChunkNamesChanges)
{
    const struct
    {
        const char* children;
        int id; // the one that changes, if any
        float value;
    } cases[] = { { "<9>0.1</9><9>0.25</9>", paramMix, 0.25f },
                  { "<9>junk</9>", paramMix, 0 },
                  { "<9>1.5</9>", paramMix, 1.5f },
                  { "<16>0.3333331</16>", paramLfoWave, 0.3333331f },
                  { "<filterType> 3.9</filterType>", paramFilterType, 3.0f / 11 },
                  { "<filterType>99999999999999999999</filterType>", paramFilterType, 1 },
                  { "<14>1</14><21>1</21><4294967305>1</4294967305>", -1, 0 },
                  { "<Version>2</Version>0.1<9a>1</9a>", -1, 0 },
                  { "<0>nan</0><1>inf</1><2>1e999</2><3>-1e99999999999</3>", -1, 0 } };

    for (const auto& [children, id, value] : cases)
    {
        Rig rig;
        auto expected = rig.values();

        if (id >= 0)
            expected[(size_t) id] = value;

        restore (rig, packChunk (std::string ("<Any>") + children + "</Any>"));
        EXPECT_EQ (rig.values(), expected) << children;
        EXPECT_EQ (rig.told.size(), id == paramFilterType ? 1u : 0u) << "the host hears only of the filter";
    }
}

TEST (State, ADamagedChunkChangesNothing)
{
    const auto good = packChunk ("<Root><9>1</9><PresetName>New</PresetName></Root>");
    const auto withLength = [&] (const char* bytes) { return std::string (good).replace (4, 4, bytes, 4); };

    std::vector<std::string> damaged { "X" + good.substr (1), withLength ("\0\0\0\0"), withLength ("\x20\0\0\x80") };

    for (size_t length = 0; length < good.size() - 1; ++length)
        damaged.push_back (good.substr (0, length));

    Rig rig;
    const auto before = save (rig);
    rig.processor.uiRefreshFlag = false;

    for (const auto& chunk : damaged)
    {
        restore (rig, chunk);
        ASSERT_EQ (save (rig), before) << chunk;
        ASSERT_FALSE (rig.processor.uiRefreshFlag);
    }

    restore (rig, withLength ("\xff\xff\0\0"));
    EXPECT_EQ (rig.processor.getPresetName(), "New") << "a length that is too great is cut to what is there";
}

/** Mostly for the sanitizers. */
TEST (State, MutatedChunksAndPresetsDoNoHarm)
{
    Rig rig;
    juce::String text;
    rig.processor.loadFactoryPreset (4);
    rig.processor.getPresetText (text);

    const std::string originals[] { save (rig), text.toStdString() };
    const char* const fragments[] { "<",   ">",    "/>",    "</",           "\"",       "&",        "&#",
                                    "&#x", "&#0;", "&<a>;", "<a>",          "<!--",     "<?",       "<![CDATA[",
                                    "nan", "-",    "e38",   "e99999999999", "\xc0\xbc", "\xff\xfe", "\xf0" };
    std::minstd_rand random (7);
    int numAccepted = 0;

    for (int round = 0; round < 6000; ++round)
    {
        auto bytes = originals[round % 2];

        for (auto edits = 1 + random() % 3; edits > 0 && ! bytes.empty(); --edits)
        {
            const size_t at = random() % bytes.size();

            switch (random() % 4)
            {
                case 0: bytes[at] = (char) random(); break;
                case 1: bytes.erase (at, random() % 40); break;
                default: bytes.insert (at, fragments[random() % std::size (fragments)]);
            }
        }

        rig.processor.uiRefreshFlag = false;

        if (round % 2 == 0)
            restore (rig, bytes);
        else
            rig.processor.applyPresetText (juce::String::createStringFromData (bytes.data(), (int) bytes.size()));

        numAccepted += rig.processor.uiRefreshFlag;
        ASSERT_TRUE (isWithinFullScale (rig.render (noise (64)))) << round;
        ASSERT_TRUE (rig.processor.getParameterText (round % numParameters).isNotEmpty());
        save (rig);
    }

    EXPECT_GT (numAccepted, 500) << "too few mutations get past the reader to try what lies behind it";
}
