/*
 * Counts allocations and locks by wrapping the functions behind them, then runs the processor and
 * compares the counts before and after. A wrapper notes the call through record and passes it on
 * unchanged. The counters belong to one thread, so work on other threads does not show.
 */
#include "tests/support/rig.h"

// The linker sends every allocation and every lock in the test program through here.

namespace
{
thread_local size_t numCalls = 0, numBytes = 0;

// Must not allocate or lock itself, or it would call itself without end. Freed memory is not
// subtracted, so the bytes are the sum of all requests.
void record (size_t size)
{
    ++numCalls;
    numBytes += size;
}
} // namespace

// clang-format off
#define COUNT(Result, name, parameters, arguments, size) \
    extern "C" Result __real_##name parameters; \
    extern "C" Result __wrap_##name parameters { record (size); return __real_##name arguments; }

COUNT (void*, malloc, (size_t n), (n), n)
COUNT (void*, calloc, (size_t n, size_t each), (n, each), n * each)
COUNT (void*, realloc, (void* p, size_t n), (p, n), n)
COUNT (void*, _Znwm, (size_t n), (n), n) // operator new
COUNT (void*, _Znam, (size_t n), (n), n) // operator new[]
COUNT (int, pthread_mutex_lock, (pthread_mutex_t* mutex), (mutex), 0)
// clang-format on

TEST (RealTime, ProcessingAndAutomationNeverAllocateOrLock)
{
    Rig rig;
    juce::AudioBuffer<float> block (2, 300);
    juce::MidiBuffer midi;
    std::minstd_rand random;
    rig.processor.setPlayConfigDetails (2, 2, 96000, 300); // the first block has a new rate to apply

    // Taken after the setup, which may allocate. From here to the check, nothing but the
    // processor's work should run.
    const size_t before = numCalls;

    for (int i = 0; i < 500; ++i)
    {
        for (int id = 0; id < numParameters; ++id)
            rig.processor.setParameter (id, (float) (random() % 101) / 100);

        for (int channel = 0; channel < 2; ++channel)
            juce::FloatVectorOperations::fill (block.getWritePointer (channel), i % 2 ? 0.3f : -0.3f, 300);

        rig.processor.processBlock (block, midi);
    }

    EXPECT_EQ (numCalls, before);
}

TEST (RealTime, AProcessorIsSmall)
{
    const size_t before = numBytes;
    const auto processor = std::make_unique<TarrowerAudioProcessor>();

    EXPECT_GT (numBytes - before, sizeof *processor) << "the count works";
    EXPECT_LT (numBytes - before, 256u * 1024);
}
