// What the goal and advisor rules push to their windows.
// Each base class is also the null view: every operation does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrava {

// The goal list and status box of the start window.
class GoalListView {
public:
    virtual ~GoalListView() = default;
    // lstGoals: emptied, then filled one name at a time ("Free Play" first).
    virtual void clearGoals() {}
    virtual void addGoal(const std::string& /*name*/) {}
    // txtStatus: the text replaces the loading log shown there.
    virtual void showStatus(const std::string& /*text*/) {}
};

// The advisor window frmTutor.
class TutorView {
public:
    virtual ~TutorView() = default;
};

}  // namespace kestrava
