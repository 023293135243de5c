// One figure of the benchmark: how its state is built and the operation
// measured on it. The same scenarios run under Google Benchmark (time) and,
// with --instructions under callgrind, as instruction counts.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestrava::bench {

// The state of one scenario and the operation measured on it.
class Run {
public:
    virtual ~Run() = default;
    virtual void operate() = 0;
    // Brings the state back to what is measured (not timed).
    virtual void reset() {}
};

struct Scenario {
    std::string name;
    std::function<std::unique_ptr<Run>()> prepare;
    benchmark::TimeUnit unit = benchmark::kMicrosecond;
    int repetitions = 5;
    // 0: as many as Google Benchmark chooses.
    int64_t iterations = 0;
    // Operations between two resets; 0: never reset.
    int64_t resetEvery = 0;
    // Operations whose mean is the instruction count.
    int instructionRuns = 1;
};

using Scenarios = std::vector<Scenario>;
using Prepare = std::function<std::unique_ptr<Run>()>;

// A day step: the state is built anew (reset) after a month of days, whose
// mean is the instruction count.
Scenario daysScenario(const std::string& name, Prepare prepare);
// A long operation: once per repetition, in milliseconds.
Scenario longScenario(const std::string& name, Prepare prepare);
// A start-up from nothing, in milliseconds; each run builds its own game.
Scenario startUpScenario(const std::string& name, std::function<void()> startUp);

// A run made of one operation on a state built by a callable.
template <class State, class Operate>
std::unique_ptr<Run> makeRun(std::unique_ptr<State> state, Operate operate) {
    struct Simple : Run {
        Simple(std::unique_ptr<State> s, Operate o) : state(std::move(s)), op(std::move(o)) {}
        void operate() override { op(*state); }
        std::unique_ptr<State> state;
        Operate op;
    };
    return std::make_unique<Simple>(std::move(state), std::move(operate));
}

void addCoreScenarios(Scenarios& scenarios);
void addWindowScenarios(Scenarios& scenarios);
// Saved games with one list at its 16-bit limit: the slowest, run last.
void addLongListScenarios(Scenarios& scenarios);

}  // namespace kestrava::bench
