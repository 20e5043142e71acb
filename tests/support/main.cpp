#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

/** JUCE never frees the visual that it looks up for an OpenGL window. */
extern "C" __attribute__ ((visibility ("default"))) const char* __lsan_default_suppressions()
{
    return "leak:XGetVisualInfo";
}

int main (int argc, char** argv)
{
    testing::InitGoogleMock (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new Sandbox);
    return RUN_ALL_TESTS();
}
