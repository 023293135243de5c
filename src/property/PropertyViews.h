// What the building, bank and graph rules push to their windows.
// Each base class is also the null view: every operation does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrava {

// The building window frmBuilding.
class BuildingView {
public:
    virtual ~BuildingView() = default;
};

// The loans window frmLoans.
class LoansView {
public:
    virtual ~LoansView() = default;
};

// The funds-graph window frmGraphs.
class GraphView {
public:
    virtual ~GraphView() = default;
    // The day step redraws the graph only while the window is on screen.
    virtual bool isVisible() const { return false; }
};

}  // namespace kestrava
