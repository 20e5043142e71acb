/*
 * Checks the names and codes compiled in for the AAX wrapper, and that configuring the build with
 * a wrong SDK path stops with a readable message.
 */
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

// Two steps are needed, because # does not expand its argument. SPELLED alone would give the name
// of the macro instead of its value.
#define TEXT_OF(macro) SPELLED (macro)
#define SPELLED(tokens) #tokens

/** This file is compiled with the definitions that JUCE's wrappers are given. */
TEST (Identity, TheAaxWrapperWouldAnnounceTheSameProduct)
{
    EXPECT_STREQ (JucePlugin_Name, "Tarrow");
    EXPECT_STREQ (JucePlugin_Desc, "Tarrow");
    EXPECT_STREQ (JucePlugin_Manufacturer, "Halvorin, Inc.");
    EXPECT_STREQ (TEXT_OF (JucePlugin_AAXIdentifier), "com.halvorin.tarrow");
    EXPECT_EQ (JucePlugin_AAXManufacturerCode, 0x48615672); // HaVr
    EXPECT_EQ (JucePlugin_AAXProductId, 0x48567431);        // HVt1
    EXPECT_EQ (JucePlugin_AAXCategory, 64);
    EXPECT_EQ (JucePlugin_VersionCode, 0x10100);
}

TEST (Identity, AWrongPathToTheAaxSdkIsAClearError)
{
    const auto result =
        runCommand ("cmake -G Ninja -S " + inQuotes (SOURCE_DIR) + " -B ~/build -DTARROW_AAX_SDK_DIR=/nowhere");

    EXPECT_NE (result.status, 0);
    EXPECT_THAT (result.output, testing::HasSubstr ("is not an AAX SDK"));
}
