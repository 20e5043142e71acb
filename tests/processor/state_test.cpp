/*
 * Checks what a project remembers: a processor's state is packed into a chunk by save and handed
 * to another by restore, which must then agree with the first. Unlike a preset, a chunk changes
 * just the parameters it names. Hand-made chunks from packChunk show how odd content is read and
 * that a damaged chunk leaves the state alone.
 */
#include "processor/state/state_chunk.h"
#include "tests/support/rig.h"
#include "tools/host/preset_file.h"

#include <sys/mman.h>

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
    // The last valid code point, four bytes long. A name is cut to 65536 characters, not bytes, so
    // 262144 bytes of it remain.
    const std::string awkward = "<R&B> \"caf\xc3\xa9\" \xf0\x9f\x8e\xb8\x01\r\n", last = "\xf4\x8f\xbf\xbf";

    const std::pair<std::string, std::string> cases[] {
        { "", "" },
        { " ", " " },
        { awkward, awkward },
        { repeated (last, 200000), repeated (last, 65536) },
        { "a\xf5\xb0\xb1\xb2", "a\xc3\xb5\xc2\xb0\xc2\xb1\xc2\xb2" }, // not UTF-8, so Windows-1252
        { "\x80 cut \xf0", "\xe2\x82\xac cut \xc3\xb0" },
    };

    for (const auto& [given, kept] : cases)
    {
        SCOPED_TRACE (given.substr (0, 20));
        Rig saved, reopened, pasted;
        saved.processor.setPresetName (rawString (given));
        saved.set ({ { paramMix, 0.25f } });
        restore (reopened, save (saved));

        juce::String text;
        saved.processor.getPresetText (text);
        pasted.processor.applyPresetText (text);

        for (auto* rig : { &reopened, &pasted })
        {
            // Compared inside EXPECT_TRUE so that a failure does not print the longest name in
            // full.
            EXPECT_TRUE (rig->processor.getPresetName().toStdString() == kept);
            EXPECT_EQ (rig->processor.getParameter (paramMix), 0.25f);
        }
    }
}

TEST (State, OnlyWhatTheChunkNamesChanges)
{
    // Of two equal children the last counts, and the text of a value is gathered across comments,
    // CDATA and nested tags: &#53; is the digit 5, which makes 0.25. A filter type is cut to a
    // whole choice, 3.9 to 3 of 11, and limited to the last. The id 4294967305 is 2^32 + 9 and
    // would turn into 9 if it were held in 32 bits.
    const struct
    {
        const char* children;
        int id; // the one that changes, if any
        float value;
    } cases[] = { { "<9>0.1</9><9>0.25</9>", paramMix, 0.25f },
                  { "<9>junk</9>", paramMix, 0 },
                  { "<9>1.5</9>", paramMix, 1.5f },
                  { "<9>0.25</9><PresetName>&#1510514;</PresetName>", paramMix, 0.25f },
                  { "<9><!-- a -->0.<![CDATA[2]]><a>&#53;</a></9>", paramMix, 0.25f },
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

TEST (State, AChunkThatIsOnlyAByteOrderMarkIsNotReadPastItsEnd)
{
    // It ends where the memory does, so one byte too many is a crash with or without a sanitizer.
    const auto pageSize = (size_t) getpagesize();
    auto* pages = (char*) mmap (nullptr, 2 * pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // Touching the second page now ends the program, so the chunk is placed to finish on the last
    // byte of the first.
    ASSERT_EQ (mprotect (pages + pageSize, pageSize, PROT_NONE), 0);

    for (const char* mark : { "\xef\xbb\xbf", "\xff\xfe", "\xfe\xff" })
    {
        const auto chunk = packChunk (mark);
        // Without the last byte of the chunk, the mark itself is the end of the data.
        const auto size = chunk.size() - 1;
        chunk.copy (pages + pageSize - size, size);
        EXPECT_FALSE (readStateChunk (pages + pageSize - size, (int) size));
    }

    munmap (pages, 2 * pageSize);
}

TEST (State, ADamagedChunkChangesNothing)
{
    const auto good = packChunk ("<Root><9>1</9><PresetName>New</PresetName></Root>");
    // Bytes 4 to 7 hold the length, lowest byte first. The count of 4 is needed because the bytes
    // contain zeros. The second damaged length has its top bit set, so it is negative as a signed
    // number.
    const auto withLength = [&] (const char* bytes) { return std::string (good).replace (4, 4, bytes, 4); };

    std::vector<std::string> damaged { "X" + good.substr (1), withLength ("\0\0\0\0"), withLength ("\x20\0\0\x80"),
                                       packChunk ("<Root><?a?>x</Root>") };

    // Stops short of the chunk that lacks just its last byte, which is not counted as damaged.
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
