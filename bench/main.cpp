// Times mean little from one machine to the next, so the summary gives ratios of times from the same run.

#include "bench/benchmarks.h"

#include <benchmark/benchmark.h>

#include <map>

namespace
{
/** Keeps each benchmark's best repetition, which is the one that the machine's other work disturbed least. */
class RatioReporter : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext (const Context&) override { return true; }

    void ReportRuns (const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration)
            {
                auto& time = best.try_emplace (run.run_name.function_name, run.GetAdjustedCPUTime()).first->second;
                time = std::min (time, run.GetAdjustedCPUTime());
            }
    }

    void Finalize() override
    {
        std::string dearest;

        for (const auto& [name, time] : best)
            if (name.rfind ("pair", 0) == 0 && (dearest.empty() || time > best.at (dearest)))
                dearest = name;

        std::printf ("%-44s %6s %7s\n", "", "ratio", "target");
        print ("default", "yardstick", 3);
        print (dearest, "yardstick", 5.5);
        print ("silence", "default", 1);
        print ("blocks of 32", "default", 1.25);
        print ("frame at 819", "panel at 819", 0.43);
        print ("frame at 2048", "panel at 2048", 0.37);
    }

private:
    void print (const std::string& name, const std::string& base, double target) const
    {
        if (best.count (name) != 0 && best.count (base) != 0)
            std::printf ("%-44s %6.2f %7.2f\n", (name + " / " + base).c_str(), best.at (name) / best.at (base), target);
    }

    std::map<std::string, double> best;
};
} // namespace

int main (int argc, char** argv)
{
    // Many short repetitions in a shuffled order, unless the command line says otherwise.
    std::vector<std::string> defaults { "--benchmark_min_time=0.02", "--benchmark_repetitions=9",
                                        "--benchmark_enable_random_interleaving=true" };
    std::vector<char*> arguments (argv, argv + argc);

    for (auto& option : defaults)
        arguments.insert (arguments.begin() + 1, option.data());

    argc = (int) arguments.size();
    benchmark::Initialize (&argc, arguments.data());
    registerChainBenchmarks();
    registerWindowBenchmarks();

    std::puts ("Measuring, for about a minute.");
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
}
