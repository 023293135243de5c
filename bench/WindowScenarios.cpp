// Scenarios of the windowed game: every window attached, drawn offscreen.
#include "bench/Scenario.h"

namespace kestrava::bench {

void addWindowScenarios(Scenarios&) {}

}  // namespace kestrava::bench
