#include "processor/chain/distortion.h"

#include "processor/chain/distortion_curves.h"

namespace
{
struct Unchanged
{
    explicit Unchanged (float) {}
    float operator() (float x) const { return x; }
};

/** Making a curve can cost more than using it, so one is kept for as long as the amount stays the same. */
template <typename Curve>
void apply (Run signal, Run amounts)
{
    Curve curve (amounts[0]);

    for (std::size_t i = 0; i < signal.size; ++i)
    {
        if (i > 0 && amounts[i] != amounts[i - 1])
            curve = Curve (amounts[i]);

        signal[i] = curve (hvdsp_clip (signal[i]));
    }
}

using namespace curves;

/** In the order of "Algo Type". */
constexpr std::array algorithms { &apply<Tan1>,    &apply<Tan2>,      &apply<Overdrive>, &apply<Polydrive>,
                                  &apply<Distort>, &apply<SineDrive>, &apply<VariHard>,  &apply<SoftSat>,
                                  &apply<Rasper>,  &apply<HardClip>,  &apply<Cubic> };
} // namespace

void Distortion::setSampleRate (float sampleRate)
{
    for (auto& smoother : algoAmountSmoothers)
        smoother.setSampleRate (sampleRate);
}

void Distortion::process (Run signal, bool isOn, int type, float algoAmount)
{
    if (! isOn)
        return;

    Run::Scratch scratch;
    const Run amounts = signal.in (scratch);

    for (float& amount : amounts)
        amount = algoAmountSmoothers[signal.channel].process (algoAmount);

    const auto index = (std::size_t) type;
    const auto algorithm = index < algorithms.size() ? algorithms[index] : &apply<Unchanged>;
    algorithm (signal, amounts);
}
