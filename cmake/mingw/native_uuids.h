#pragma once

// For 32-bit MinGW JUCE replaces __uuidof with a template of its own, which juce_gui_basics does not compile with.
// Nothing else that we build looks at this macro.

#include <juce_core/system/juce_TargetPlatform.h>

#undef JUCE_32BIT
