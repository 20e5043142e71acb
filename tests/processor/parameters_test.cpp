/*
 * Checks the parameter store from the outside: how it converts a normalised position to a shown
 * and to a processing value, writes and reads texts, and steps, randomises and recalls values. Two
 * stores serve the tests. AllKinds holds one made-up parameter for each kind, so a table row can
 * use the kind as the id, while TarrowerParameterManager brings the real set of 21. The tests
 * build their own stores, so none depends on what another one changed.
 */
#include "processor/parameters/parameter_set.h"
#include "tests/support/signals.h"

#include <gmock/gmock.h>

namespace
{
/** One parameter of every kind, with the kind as its id. */
struct AllKinds : hv_paramManager
{
    explicit AllKinds (bool synced = false)
    {
        // Added from the highest id down, so a store that took the order of adding for the id
        // would fail. Each starts at its minimum.
        for (int kind = kindMidiNote; kind >= kindLinear; --kind)
        {
            const auto [min, max] = kind == kindDecibel  ? std::pair (-60.0f, 0.0f)
                                    : kind == kindToggle ? std::pair (0.0f, 1.0f)
                                                         : std::pair (1.0f, 100.0f);
            addParameter (kind, "A long name", "Short", "unit", min, max, min, kind);
            setSynced (kind, synced);
        }
    }
};

template <typename Write>
std::string written (Write write)
{
    // A writer that leaves the buffer alone gives 31 times #, and one that forgets to end its text
    // shows # behind it. The zero in the last place ends the string in both cases.
    std::array<char, 32> text;
    text.fill ('#');
    write (text.data());
    text.back() = '\0';
    return text.data();
}
} // namespace

TEST (Parameters, EachKindConvertsAndReadsInItsOwnWay)
{
    // Stepped kinds do not come back to 0.5. Integer: 1 + 0.5 * 99 = 50.5 becomes 51, and (51 - 1)
    // / 99 = 50 / 99. Division: 0.5 * 15 = 7.5 becomes 7, so 7 / 15. A synced rate counts from the
    // other end, so 7 gives 8 / 15, and its processing value is the inverse of the time's: 1 /
    // 0.75 = 4 / 3. Exponential gives sqrt (1 * 100) = 10, and -30 dB is 10^(-30 / 20) = 0.031623.
    const struct
    {
        hv_paramKind kind;
        bool synced;
        float real, processing, backToNormalised; // at a normalised 0.5
        const char *text, *unit;
    } cases[] = {
        { kindLinear, false, 50.5f, 50.5f, 0.5f, "  50", "unit" },
        { kindToggle, false, 0, 0, 0, "Off", "unit" },
        { kindPercent, false, 50.5f, 0.505f, 0.5f, "  50", "unit" },
        { kindLinearAutoPrecision, false, 50.5f, 50.5f, 0.5f, "50.5", "unit" },
        { kindExponential, false, 10, 10, 0.5f, "10.0", "unit" },
        { kindDecibel, false, -30, 0.031623f, 0.5f, " -30", "unit" },
        { kindInteger, false, 51, 51, 50.0f / 99, "  51", "unit" },
        { kindSyncDivision, false, 7, 0.75f, 7.0f / 15, "1/8. ", "unit" },
        { kindTimeOrSync, false, 50.5f, 50.5f, 0.5f, "  50", "msec" },
        { kindTimeOrSync, true, 7, 0.75f, 7.0f / 15, "1/8. ", "" },
        { kindRateOrSync, false, 10, 10, 0.5f, "10.0", "Hz" },
        { kindRateOrSync, true, 7, 4.0f / 3, 8.0f / 15, "1/8. ", "" },
        { kindTimeOrSyncNormalised, false, 0.5f, 50.5f, 0.5f, "  50", "msec" },
        { kindTimeOrSyncNormalised, true, 0.5f, 0.75f, 0.5f, "1/8. ", "" },
        { kindRateOrSyncNormalised, false, 0.5f, 10, 0.5f, "0.500", "Hz" },
        { kindRateOrSyncNormalised, true, 0.5f, 4.0f / 3, 0.5f, "1/8. ", "" },
        { kindMidiNote, true, 51, 51, 50.0f / 99, "D#2", "unit" },
    };

    for (const auto& expected : cases)
    {
        const int id = expected.kind;
        SCOPED_TRACE (testing::Message() << "kind " << id << (expected.synced ? ", synced" : ""));

        AllKinds store (expected.synced);
        // Has to run before the value is set: the offset is the distance from the stored default
        // to 0.5, so modulation alone must reach the same result.
        EXPECT_NEAR (store.getModulatedProcessValue (id, 0.5f - store.getNormalisedValue (id)), expected.processing,
                     1e-4);

        store.setNormalisedValue (id, 0.5f);
        EXPECT_NEAR (store.getValue (id), expected.real, 1e-4);
        EXPECT_NEAR (store.getProcessValue (id), expected.processing, 1e-4);
        EXPECT_NEAR (store.valueToNormalised (id, expected.real), expected.backToNormalised, 1e-6);
        EXPECT_EQ (written ([&] (char* text) { store.getValueText (id, text, 12); }), expected.text);
        EXPECT_EQ (written ([&] (char* text) { store.getUnitText (id, text, 12); }), expected.unit);
    }
}

TEST (Parameters, GainsAndFrequenciesAreExactToTheBit)
{
    // Compared without tolerance, so a change in the order of the arithmetic that moves the last
    // bit fails. The frequency curve is geometric: its middle is sqrt (20 * 15000) = 547.72.
    const std::tuple<ParameterId, float, float> cases[] = {
        { paramInputGain, 0, 0 },          { paramInputGain, 0.8f, 1.0000086f },
        { paramInputGain, 1, 5.6234136f }, { paramOutputLevel, 1, 1.0000001f },
        { paramFrequency, 0, 20 },         { paramFrequency, 0.5f, 547.7254f },
        { paramFrequency, 1, 15000 }
    };

    TarrowerParameterManager params;

    for (const auto& [id, normalised, expected] : cases)
    {
        params.setNormalisedValue (id, normalised);
        EXPECT_EQ (params.getProcessValue (id), expected) << id << " at " << normalised;
    }
}

TEST (Parameters, EveryCurveRunsBetweenItsEnds)
{
    // Lookups at -5 and 5 are held at the ends. The decibel curve has 10^(5 / 20) = 1.7783 in the
    // middle, since 5 is halfway from 2 to 8, but it starts at 0 and not at 10^(2 / 20) = 1.2589.
    const struct
    {
        int code;
        float start, middle, end; // for a = 2 and b = 8
    } curves[] = { { curveExponential, 2, 4, 8 },
                   { curveLogTaper, 0, 5.9229f, 8 },
                   { curveDecibelToGain, 0, 1.7783f, 2.5119f },
                   { curveCosMinusSin, 1, 0.7071f, 0 },
                   { curveCosPlusSin, 0, 0.7071f, 1 },
                   { curveDecibelScale, 0, 0.6237f, 1 },
                   { curveSineHalfCycle, -1, 0, 1 },
                   { curveSineQuarter, 0, 0.7071f, 1 },
                   { curveCosineQuarter, 1, 0.7071f, 0 },
                   { curveSineSquaredQuarter, 0, 0.5f, 1 },
                   { 805, 0, 0, 0 } };

    for (const auto& [code, start, middle, end] : curves)
    {
        hv_lookupTable table;
        table.init();
        table.build (code, 2, 8);

        EXPECT_THAT ((Samples { table.lookup (-5), table.lookup (0.5f), table.lookup (5) }),
                     testing::Pointwise (testing::FloatNear (1e-4f), Samples { start, middle, end }))
            << code;
    }

    // Goes back through the middle of the log taper above. With 12 as the last argument the result
    // is -999.9, which is no position, so a caller has to check for it.
    EXPECT_NEAR (invertCurve (5.9229f, 2, 8, 10), 0.5f, 1e-4);
    EXPECT_EQ (invertCurve (4, 2, 8, 12), -999.9f);
}

TEST (Parameters, ValuesFarOutOfRangeAreKeptAndStayHarmless)
{
    // The largest values are close to the limit of a float, about 3.4e38, so multiplying by a
    // range of 99 overflows to infinity, and infinity minus infinity would be NaN. An infinite
    // result passes here, NaN does not.
    for (const bool synced : { false, true })
        for (const float wild : { -3e38f, -0.1f, 1.25f, 1e10f, 3e38f })
        {
            AllKinds store (synced);

            for (int id = 0; id < store.getNumParameters(); ++id)
            {
                store.setNormalisedValue (id, wild);
                EXPECT_EQ (store.getNormalisedValue (id), wild);
                EXPECT_FALSE (std::isnan (store.getProcessValue (id))) << id;
                EXPECT_THAT (written ([&] (char* text) { store.getValueText (id, text, 8); }),
                             testing::SizeIs (testing::Lt (8)));
            }
        }
}

TEST (Parameters, AnUnknownIdReadsAsZeroAndIsNeverCreated)
{
    TarrowerParameterManager params;

    // The real ids run from 0 to 20, so these two lie just outside. The # shows that the text
    // buffer was not touched.
    for (const int id : { -1, 21 })
    {
        params.setNormalisedValue (id, 0.7f);
        params.setValue (id, 3);
        params.randomise (id);

        EXPECT_EQ (params.getNormalisedValue (id), 0);
        EXPECT_EQ (params.getProcessValue (id), 0);
        EXPECT_EQ (params.getName (id), "");
        EXPECT_EQ (written ([&] (char* text) { params.getValueText (id, text, 12); }).front(), '#');
    }

    EXPECT_EQ (params.getNumParameters(), 21);
}

TEST (Parameters, TextsFitTheirRoom)
{
    const TarrowerParameterManager params;

    // For a name the room counts letters without the closing zero. At 8 the gate threshold goes by
    // a shorter name, at 9 by the longer one, cut to fit.
    EXPECT_EQ (written ([&] (char* text) { params.getNameText (paramAlgoType, text, 8); }), "Algo Typ");
    EXPECT_EQ (written ([&] (char* text) { params.getNameText (paramGateThreshold, text, 8); }), "Gate");
    EXPECT_EQ (written ([&] (char* text) { params.getNameText (paramGateThreshold, text, 9); }), "Gate Thre");
    EXPECT_EQ (written ([&] (char* text) { params.getValueTextNoBlanks (paramAlgoType, text, 12); }), "SineDrive");
    EXPECT_EQ (written ([&] (char* text) { params.getNormalisedValueText (paramMix, text); }), "0.500000");
    EXPECT_EQ (written ([&] (char* text) { params.getTextForNormalisedValue (paramFrequency, text, 0.5f); }), " 548");
    EXPECT_EQ (written ([&] (char* text) { params.formatValueText (paramFrequency, text, -3, 5); }), "-3.0");
    EXPECT_EQ (written ([&] (char* text) { params.formatMilliseconds (text, 1500, 8); }), "1.500");
    EXPECT_EQ (written ([&] (char* text) { params.formatMilliseconds (text, 25, 8); }), " 25");

    std::vector<std::string> steps { "untouched" };
    // Goes first, while the list still has its old entry to lose. The integer kind then replaces
    // that entry with its own 100.
    AllKinds().getStepTexts (kindLinear, steps);
    EXPECT_THAT (steps, testing::ElementsAre ("untouched"));
    AllKinds().getStepTexts (kindInteger, steps);
    EXPECT_EQ (steps.size(), 100u);
    EXPECT_EQ (steps.front() + ".." + steps.back(), "1..100");
}

TEST (Parameters, TypedTextIsReadAndLimited)
{
    // Reading ends after 10 characters: 00000000255 gives 25, while 255 would be limited to 100.
    // Unreadable text still changes the value, because the 500 already there is limited to the
    // range, to 100 or, for the toggle, to 1.
    const struct
    {
        hv_paramKind kind;
        const char* text;
        bool isRead;
        float value; // from 500
    } cases[] = { { kindLinear, " +12.5 Hz", true, 12.5f },
                  { kindLinear, "-3", true, 1 },
                  { kindLinear, "0000000025", true, 25 },
                  { kindLinear, "00000000255", true, 25 },
                  { kindLinear, "1e999", true, 100 },
                  { kindLinear, "-1e999", true, 1 },
                  { kindLinear, "50e-999", true, 1 },
                  { kindLinear, "abc", false, 100 },
                  { kindToggle, "0", false, 1 },
                  { kindRateOrSync, "1/8 T", true, 3 },
                  { kindRateOrSync, "1/4   x", true, 8 },
                  { kindSyncDivision, "1/1", true, 14 },
                  { kindSyncDivision, "1/16T.", false, 100 } };

    for (const auto& [kind, text, isRead, expected] : cases)
    {
        float value = 500;
        EXPECT_EQ (AllKinds (true).parseValueText (kind, text, &value), isRead) << text;
        EXPECT_EQ (value, expected) << text;
    }
}

TEST (Parameters, SteppingStopsOrWrapsByKind)
{
    // Linear stops at both ends, integer wraps from 100 up to 1, and division from 1 down to 100.
    // The note kind wraps upwards but stops at 1 on the way down. A toggle at 0.3 goes to 0 in
    // both directions.
    const struct
    {
        hv_paramKind kind;
        float from, up, down;
    } cases[] = { { kindLinear, 99.5f, 100, 98.5f }, { kindLinear, 1, 2, 1 },     { kindToggle, 0, 1, 1 },
                  { kindToggle, 0.3f, 0, 0 },        { kindInteger, 100, 1, 99 }, { kindSyncDivision, 1, 2, 100 },
                  { kindMidiNote, 100, 1, 99 },      { kindMidiNote, 1, 2, 1 } };

    AllKinds store;

    for (const auto& [kind, from, up, down] : cases)
    {
        store.setValue (kind, from);
        store.incrementValue (kind);
        EXPECT_EQ (store.getValue (kind), up) << kind;

        store.setValue (kind, from);
        store.decrementValue (kind);
        EXPECT_EQ (store.getValue (kind), down) << kind;
    }
}

TEST (Parameters, RandomisingCoversTheRangeOfWhatItMayTouch)
{
    TarrowerParameterManager params;
    params.setRandomisable (paramMix, false);
    std::map<int, std::set<float>> seen;

    // If the draws are spread evenly, 100 of them miss the lowest tenth with a chance of 0.9^100,
    // about 0.00003. The sets are sorted, so the first and last entries are the least and greatest
    // draw.
    for (int i = 0; i < 100; ++i)
        for (const int id : { paramMix, paramLfoSync, paramPhase })
        {
            params.randomise (id);
            seen[id].insert (params.getNormalisedValue (id));
        }

    EXPECT_THAT (seen[paramMix], testing::ElementsAre (0.5f));
    EXPECT_THAT (seen[paramLfoSync], testing::ElementsAre (0, 1));
    EXPECT_NEAR (*seen[paramPhase].begin(), 0.05, 0.05);
    EXPECT_NEAR (*seen[paramPhase].rbegin(), 0.95, 0.05);
}

TEST (Parameters, AMementoRecallsItsOwnParametersAsLastUpdated)
{
    TarrowerParameterManager params;
    // The first holds mix 50, the second mix 50 and phase 0. The update gives the second mix 25
    // while phase is still 0. Recalling the first then leaves phase at 75, the unknown 7 does
    // nothing, and the second brings 25 and 0.
    const int first = params.storeMemento ({ paramMix });
    const int second = params.storeMemento ({ paramMix, paramPhase });

    params.setValue (paramMix, 25);
    params.updateMemento (second);
    params.setValue (paramPhase, 75);

    params.recallMemento (first);
    params.recallMemento (7);
    EXPECT_EQ (std::pair (params.getValue (paramMix), params.getValue (paramPhase)), std::pair (50.0f, 75.0f));

    params.recallMemento (second);
    EXPECT_EQ (std::pair (params.getValue (paramMix), params.getValue (paramPhase)), std::pair (25.0f, 0.0f));
}
