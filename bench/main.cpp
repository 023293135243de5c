// The benchmark program. Without arguments of its own it runs every scenario
// under Google Benchmark and prints, per scenario, the median, minimum and
// maximum over its repetitions. With "--instructions[=regex]" it runs each
// scenario's operation under callgrind's client requests instead, for
// bench/run.sh --instructions to turn into instruction counts.
#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <string_view>

#include "bench/Scenario.h"
#include "ui/Twips.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define KESTRAVA_CALLGRIND 1
#else
#define KESTRAVA_CALLGRIND 0
#endif

namespace kestrava::bench {
namespace {

double smallest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double largest(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void registerScenario(const Scenario& scenario) {
    auto* registered = benchmark::RegisterBenchmark(scenario.name.c_str(), [scenario](benchmark::State& state) {
        auto run = scenario.prepare();
        int64_t done = 0;
        for (auto _ : state) {
            run->operate();
            if (scenario.resetEvery > 0 && ++done % scenario.resetEvery == 0) {
                state.PauseTiming();
                run->reset();
                state.ResumeTiming();
            }
        }
    });
    registered->Unit(scenario.unit)
        ->Repetitions(scenario.repetitions)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", smallest)
        ->ComputeStatistics("max", largest);
    if (scenario.iterations > 0) registered->Iterations(scenario.iterations);
}

// One callgrind dump per scenario, named "<scenario> x<runs>".
int countInstructions(const Scenarios& scenarios, const std::string& filter) {
#if KESTRAVA_CALLGRIND
    if (!RUNNING_ON_VALGRIND) {
        std::fprintf(stderr, "Run this under callgrind: bench/run.sh --instructions\n");
        return 2;
    }
    const std::regex wanted(filter.empty() ? "." : filter);
    for (const Scenario& scenario : scenarios) {
        if (!std::regex_search(scenario.name, wanted)) continue;
        auto run = scenario.prepare();
        CALLGRIND_ZERO_STATS;
        for (int i = 0; i < scenario.instructionRuns; ++i) run->operate();
        const std::string label = scenario.name + " x" + std::to_string(scenario.instructionRuns);
        CALLGRIND_DUMP_STATS_AT(label.c_str());
    }
    return 0;
#else
    (void)scenarios;
    (void)filter;
    std::fprintf(stderr, "Built without valgrind's headers: install valgrind and build again\n");
    return 2;
#endif
}

}  // namespace
}  // namespace kestrava::bench

int main(int argc, char** argv) {
    using namespace kestrava::bench;
    // The windowed scenarios draw offscreen unless another platform is asked for.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kestrava::ui::installFonts();  // as the program does
    Scenarios scenarios;
    addCoreScenarios(scenarios);
    addWindowScenarios(scenarios);
    addLongListScenarios(scenarios);

    constexpr std::string_view kInstructions = "--instructions";
    if (argc >= 2 && std::string_view(argv[1]).starts_with(kInstructions)) {
        std::string_view filter = std::string_view(argv[1]).substr(kInstructions.size());
        if (filter.starts_with("=")) filter.remove_prefix(1);
        return countInstructions(scenarios, std::string(filter));
    }
    for (const Scenario& scenario : scenarios) registerScenario(scenario);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
