#include "processor/chain/wave_shaper.h"

#include "processor/chain/wave_blend.h"

namespace
{
constexpr float cycleLength = waveLength - 1;

/** A window starts inside the cycle and is at most a cycle long, so one wrap is enough. Positions are truncated, not
    interpolated: the steps are the shaper's grit. */
int entryAt (float position)
{
    return (int) (position > cycleLength ? position - cycleLength : position);
}
} // namespace

void WaveShaper::setSampleRate (float sampleRate)
{
    for (std::size_t channel = 0; channel < maxChannels; ++channel)
    {
        windowSmoothers[channel].setSampleRate (sampleRate);
        phaseSmoothers[channel].setSampleRate (sampleRate);
    }
}

void WaveShaper::startBlock (const Settings& settings)
{
    windowTarget = (float) windowFraction (settings.window) * cycleLength;
    phaseOffsetTarget = settings.phase * cycleLength;
    waveLfoAmount = settings.waveLfoAmount;
}

void WaveShaper::process (Run signal, Run lfo, bool isOn, float wavetable)
{
    auto& windowSmoother = windowSmoothers[signal.channel];
    auto& phaseSmoother = phaseSmoothers[signal.channel];

    for (std::size_t i = 0; i < signal.size; ++i)
    {
        const float width = windowSmoother.process (windowTarget);
        const float start = phaseSmoother.process (phaseOffsetTarget);

        if (isOn)
        {
            const WaveBlend wave (wavetable, waveLfoAmount, lfo[i]);
            const float t = hvdsp_limit ((1.0f - signal[i]) * 0.5f, 0.0f, 1.0f);
            signal[i] = wave[entryAt (t * width + start)] - wave[entryAt (0.5f * width + start)];
        }
    }
}
