/*
 * Names the built-in presets as embedded resources. The position in the list is the index that
 * parseFactoryPreset takes, so inserting or moving an entry changes which preset an index loads.
 */
#pragma once

#include "BinaryData.h"

#include <array>

/** For `BinaryData::getNamedResource`, in the order in which the browser lists them. */
inline constexpr std::array factoryPresetResourceNames {
    "_01__Sawdown_Filter_Mower_hvpreset",
    "_02__Stuttertown_hvpreset",
    "_03__RandoTarrow_hvpreset",
    "_04__Wah_Drop_hvpreset",
    "_05__Mojo_Rising_hvpreset",
    "_06__Notch_Of_Doom_hvpreset",
    "_07__Hipass_Paint_Stripper_hvpreset",
    "_08__Filterfun_hvpreset",
    "_09__Slightly_Hairy_hvpreset",
    "_10__Full_Metal_hvpreset",
    "_11__Misery_Loves_Company_hvpreset",
    "_12__Big_Band_hvpreset",
    "_13__Wubwubwubwub_hvpreset",
    "_14__Dotted_Drop_hvpreset",
    "_15__SelfGating_hvpreset",
    "_16__Resonant_Pulse_hvpreset",
    "_17__Broken_Speaker_hvpreset",
    "_18__The_Wheels_Of_Industry_hvpreset",
    "_19__Mr__Crispy_hvpreset",
    "_20__Acid_Express_hvpreset",
    "_21__Squarify_hvpreset",
    "_22__Shortwave_hvpreset",
};

/* The array takes its size from its entries, so this follows by itself: 22 names make 0 to 21 the
   valid indices. */
inline constexpr int numFactoryPresets = (int) factoryPresetResourceNames.size();
