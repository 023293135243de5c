// What the staff rules push to the employees window.
// Each base class is also the null view: every operation does nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kestrava {

// The nine face layers from back to front (back hair, torso, head, eye
// sockets, eyes, nose, mouth, glasses, hair): the full path of the picture
// file, or empty for a box that is emptied.
using FaceLayers = std::array<std::string, 9>;

// The employees window frmEmployees.
class EmployeesView {
public:
    virtual ~EmployeesView() = default;

    // lblPosition(p): the position's name, set once at start-up.
    virtual void setPositionCaption(int16_t /*position*/, const std::string& /*caption*/) {}
    // lstPosition: emptied, then filled one entry at a time; the index of an
    // entry is its position number, 0 being "0-None".
    virtual void clearPositionList() {}
    virtual void addPositionEntry(const std::string& /*entry*/) {}
    virtual void selectPosition(int16_t /*index*/) {}

    // Redraw the Positions tab, the staff grid and the Hire tab from the
    // staff manager's current state.
    virtual void updatePositionChart() {}
    virtual void updateEmployeeGrid() {}
    virtual void updateCandidateList() {}

    // Fills the details frame with employee e; lblEmpNum then holds e.
    virtual void showEmployeeDetails(int16_t /*employee*/) {}
    virtual void showFace(const FaceLayers& /*layers*/) {}
    virtual void hideDetails() {}

    // Controls the rules read.
    virtual bool detailsVisible() const { return false; }
    // lblEmpNum: the employee shown in the details frame; 0 before any.
    virtual int16_t shownEmployee() const { return 0; }
    // lstPosition's selected index; -1 when nothing is selected.
    virtual int16_t selectedPosition() const { return -1; }
};

}  // namespace kestrava
