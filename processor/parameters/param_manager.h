#pragma once

#include "processor/parameters/id_map.h"
#include "processor/parameters/lookup_table.h"
#include "processor/parameters/relaxed.h"

#include <random>
#include <set>
#include <string>
#include <vector>

/** A parameter's kind alone decides its conversions and its generic text. */
enum hv_paramKind
{
    kindLinear,
    kindToggle,
    kindPercent,             // processed as a fraction
    kindLinearAutoPrecision, // shown with more decimals the smaller it is
    kindExponential,
    kindDecibel, // processed as a gain, which is 0 at the bottom of the range
    kindInteger,
    kindSyncDivision,         // processed as a length in beats
    kindTimeOrSync,           // milliseconds, or a length in beats when synced
    kindRateOrSync,           // Hz, or cycles a beat when synced
    kindTimeOrSyncNormalised, // as the two above, but the real value is the normalised one
    kindRateOrSyncNormalised,
    kindMidiNote
};

/** Holds a set of parameters by id, each in three forms: normalised (0..1, for hosts, knobs and files), real (in the
    parameter's unit) and processing (what the DSP consumes).

    A subclass registers its parameters in its constructor. From then on any thread may get and set values, without
    a lock or an allocation. Values outside the range are stored as they come. An unknown id reads as zero and
    ignores writes. Texts, mementos and randomising are not for the audio thread. */
class hv_paramManager
{
public:
    struct mementoEntry
    {
        int id;
        float normalised;
    };

    using MementoList = std::vector<std::vector<mementoEntry>>;

    /** Mementos that are kept apart from a store. */
    struct paramMemento
    {
        virtual ~paramMemento() = default;
        MementoList mementos;
    };

    virtual ~hv_paramManager() = default;

    // The store

    virtual void addParameter (int id, const char* name, const char* shortName, const char* unit, float min, float max,
                               float defaultValue, int kind);

    virtual int getNumParameters() const { return normalisedValues.size(); }
    virtual std::string getName (int id) const { return names[id]; }
    virtual int getKind (int id) const { return kinds[id]; }
    virtual float getMinValue (int id) const { return minValues[id]; }
    virtual float getMaxValue (int id) const { return maxValues[id]; }
    virtual float getDefaultValue (int id) const { return defaultValues[id]; }
    virtual bool queryFlag() const { return false; }

    /** Where the default puts a knob. It is the same place whether or not the parameter follows the tempo. */
    float getNormalisedDefault (int id) const { return normalisedDefaults[id]; }

    virtual float getNormalisedValue (int id) const { return normalisedValues[id]; }
    virtual float getParameter (int id) const { return normalisedValues[id]; }
    virtual float getValue (int id) const { return values[id]; }
    virtual void setNormalisedValue (int id, float normalised);
    virtual void setValue (int id, float value);

    /** Switches a kind that can follow the tempo. The normalised value stays and the real value is derived anew. */
    virtual void setSynced (int id, bool synced);
    virtual bool isSynced (int id) const;

    /** The bare state, for any kind. Setting it derives nothing. */
    virtual void setSyncState (int id, int state) { syncStates.set (id, state); }
    virtual int getSyncState (int id) const { return syncStates[id]; }

    // Conversions

    virtual float normalisedToValue (int id, float normalised) const;

    /** Always within 0..1. */
    virtual float valueToNormalised (int id, float value) const;

    virtual float valueToProcessValue (int id, float value) const;
    virtual float getProcessValue (int id) const;

    /** The processing value with `offset` added to the normalised one. */
    virtual float getModulatedProcessValue (int id, float offset) const;

    // Texts. They are cut to fit and always end in a zero. Unless it says otherwise, `dest` holds maxLen + 1 bytes.

    /** The short name if there is room for no more than 8 characters. */
    virtual void getNameText (int id, char* dest, int maxLen) const;
    virtual void getUnitText (int id, char* dest, int maxLen) const;
    virtual void getValueText (int id, char* dest, int maxLen) const;
    virtual void getValueTextNoBlanks (int id, char* dest, int maxLen) const;
    virtual void formatValueText (int id, char* dest, float value, int maxLen) const;    // dest holds maxLen bytes
    virtual void getTextForNormalisedValue (int id, char* dest, float normalised) const; // dest holds 8 bytes
    virtual void getNormalisedValueText (int id, char* dest) const;                      // dest holds 9 bytes

    /** In seconds from 1000 ms on. No unit is added. */
    virtual void formatMilliseconds (char* dest, float ms, int maxLen) const;

    /** Lists the steps of an integer parameter. For other kinds `texts` is left alone. */
    virtual void getStepTexts (int id, std::vector<std::string>& texts) const;

    /** Returns whether the text could be read. Either way `value` ends up inside the parameter's range. */
    virtual bool parseValueText (int id, const char* text, float* value) const;
    virtual bool divisionIndexFromText (const char* text, int* index) const;

    // Stepping, randomising and mementos

    /** By one unit of the real value. Toggles flip, lists wrap around and the rest stop at their ends. */
    virtual void incrementValue (int id);
    virtual void decrementValue (int id);

    virtual void setRandomisable (int id, bool canChange) { randomisable.set (id, canChange); }
    virtual bool isRandomisable (int id) const { return randomisable[id]; }
    virtual void randomise (int id);

    /** Takes a snapshot of some normalised values and returns its index. Any other index is ignored below. */
    virtual int storeMemento (const std::set<int>& ids);
    virtual void updateMemento (int index);
    virtual void recallMemento (int index);

private:
    bool canSync (int id) const;
    float spreadOverRange (int id, float normalised) const;
    float positionInRange (int id, float value) const;
    float limitedToRange (int id, float value) const;
    std::string genericText (int id, float value) const;

    MementoList mementos;
    IdMap<Relaxed<float>> normalisedValues, values;
    IdMap<float> minValues, maxValues, defaultValues, normalisedDefaults;
    IdMap<std::string> names, shortNames, units;
    IdMap<int> kinds;
    IdMap<hv_lookupTable> curveTables;
    IdMap<Relaxed<int>> syncStates;
    IdMap<Relaxed<bool>> randomisable;
    std::minstd_rand random;
};
