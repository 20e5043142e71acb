#pragma once
#pragma GCC system_header

// JUCE looks for the VST2 interface under this path, and FST supplies it. FST leaves some constants as placeholders;
// without their real values a host's bypass is ignored and updateHostDisplay reaches nobody. They are enumerators, so
// each name is pointed at one of our own.
//
// JUCE includes this inside a namespace, so it must not include a standard header.

#define FST_DONT_DEPRECATE_UNKNOWN
#include <pluginterfaces/fst/aeffectx.h>

constexpr int tarrow_effSetBypass = 44;
constexpr int tarrow_effGetTailSize = 52;
constexpr int tarrow_effKeysRequired = 57;
constexpr auto tarrow_audioMasterIOChanged = AudioMasterOpcodesX (13);
constexpr auto tarrow_audioMasterUpdateDisplay = AudioMasterOpcodesX (42);
constexpr int tarrow_kVstPinIsActive = 1;
constexpr int tarrow_kVstPinIsStereo = 2;
constexpr int tarrow_kVstPinUseSpeaker = 4;

#define effSetBypass tarrow_effSetBypass
#define effGetTailSize tarrow_effGetTailSize
#define effKeysRequired tarrow_effKeysRequired
#define audioMasterIOChanged tarrow_audioMasterIOChanged
#define audioMasterUpdateDisplay tarrow_audioMasterUpdateDisplay
#define kVstPinIsActive tarrow_kVstPinIsActive
#define kVstPinIsStereo tarrow_kVstPinIsStereo
#define kVstPinUseSpeaker tarrow_kVstPinUseSpeaker
