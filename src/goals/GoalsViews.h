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
    // Shown not modal; the game goes on while it is open.
    virtual void show() {}
    virtual void hide() {}
    // lblTalk: the text of the page, as the player reads it.
    virtual void showTalk(const std::string& /*text*/) {}
    // The settings window's "Show Business Advisor" box (chkTutor) shows
    // this value: 0 unchecked, 1 checked, 2 greyed.
    virtual void showTutorBox(int16_t /*value*/) {}
};

}  // namespace kestrava
