// What the concession and arcade rules push to their windows.
// Each base class is also the null view: every operation does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrava {

// The concessions window frmConcessions.
class ConcessionsView {
public:
    virtual ~ConcessionsView() = default;
};

// The arcade room window frmArcade.
class ArcadeView {
public:
    virtual ~ArcadeView() = default;
};

}  // namespace kestrava
