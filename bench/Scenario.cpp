/*
 * Builds the three kinds of scenario from a name and a state-building callable; each factory
 * starts from Scenario's defaults and overrides only what its kind needs.
 */
#include "bench/Scenario.h"

#include "bench/Theater.h"

namespace kestrava::bench {

Scenario daysScenario(const std::string& name, Prepare prepare) {
    Scenario s;
    s.name = name;
    s.prepare = std::move(prepare);
    // The state is reloaded after each month of day steps, and the instruction count covers that
    // same month.
    s.resetEvery = kDaysPerMonth;
    s.instructionRuns = kDaysPerMonth;
    return s;
}

Scenario longScenario(const std::string& name, Prepare prepare) {
    Scenario s;
    s.name = name;
    s.prepare = std::move(prepare);
    s.unit = benchmark::kMillisecond;
    s.iterations = 1;
    s.repetitions = 3;
    return s;
}

Scenario startUpScenario(const std::string& name, std::function<void()> startUp) {
    Scenario s;
    s.name = name;
    s.prepare = [startUp] {
        // The start-up callable itself becomes the run's state, so each operate builds and starts
        // a whole game afresh.
        return makeRun(std::make_unique<std::function<void()>>(startUp), [](std::function<void()>& run) { run(); });
    };
    s.unit = benchmark::kMillisecond;
    return s;
}

}  // namespace kestrava::bench
