// What a frame of the window costs without OpenGL. The yardstick is the panel alone, drawn from its paths.

#include "bench/benchmarks.h"
#include "editor/audio_processor_editor.h"
#include "editor/panel.h"

#include <benchmark/benchmark.h>

namespace
{
enum class Subject
{
    frame,
    panel
};

void paint (benchmark::State& state, Subject subject, int width, int height)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    TarrowerAudioProcessor processor;
    TarrowerAudioProcessorEditor editor (processor);
    editor.setSize (width, height);

    const Panel panel;
    const juce::Image screen (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());

    const auto paintOnce = [&]
    {
        juce::Graphics g (screen);

        if (subject == Subject::frame)
            editor.paintEntireComponent (g, false);
        else
            panel.paintFromPaths (g, width);
    };

    paintOnce(); // the first frame makes the panel's picture and the glyphs

    for (auto _ : state)
        paintOnce();
}
} // namespace

void registerWindowBenchmarks()
{
    for (const auto& [width, height] : { std::pair (819, 268), { 2048, 670 } })
    {
        const auto at = " at " + std::to_string (width);
        benchmark::RegisterBenchmark (("frame" + at).c_str(), paint, Subject::frame, width, height);
        benchmark::RegisterBenchmark (("panel" + at).c_str(), paint, Subject::panel, width, height);
    }
}
