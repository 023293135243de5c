// What the staff rules push to the employees window.
// Each base class is also the null view: every operation does nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/GameShape.h"

namespace kestrava {

// The nine face layers from back to front (back hair, torso, head, eye
// sockets, eyes, nose, mouth, glasses, hair): the full path of the picture
// file, or empty for a box that is emptied.
using FaceLayers = std::array<std::string, 9>;

// One row of the Positions tab, as its labels show it (the position's name
// is the label start-up set).
struct PositionChartRow {
    std::string employee, payRate, seniority, experience, experienceTip, sickDays, paid;
    bool operator==(const PositionChartRow&) const = default;
};

// The Positions tab: the rows of positions 1..7 (index 0 is position 1),
// the totals row and the minimum wage.
struct PositionChart {
    std::array<PositionChartRow, kPositions> rows;
    std::string totalPayRate, totalSick, totalPaid, minWage;
};

// One row of the staff grid grdEmps: its ten cells, left to right.
using StaffGridRow = std::array<std::string, 10>;

// One applicant row of the Hire tab.
struct ApplicantRow {
    std::string name, experience, reliability, ambition, training;
    // Background of the experience cell, 0xBBGGRR.
    uint32_t experienceColour = 0xFFFFFF;
    bool operator==(const ApplicantRow&) const = default;
};

// The values of the details frame, beside their captions.
struct EmployeeDetails {
    std::string name, experience, reliability, ambition, job;
    std::string daysEmployed, daysWorked, daysSick, totalPaid, seniority, anger;
    bool operator==(const EmployeeDetails&) const = default;
};

// The employees window frmEmployees.
class EmployeesView {
public:
    // Staff grid columns, in twips; every column is aligned left-top.
    static constexpr int kGridWidths[10] = {1700, 570, 1140, 1140, 345, 345, 345, 1140, 1020, 1065};
    // Experience cell of an applicant whose position is vacant, and of any other.
    static constexpr uint32_t kVacantColour = 0xC0C0FF;
    static constexpr uint32_t kApplicantColour = 0xFFFFFF;

    virtual ~EmployeesView() = default;

    // lblPosition(p): the position's name, set once at start-up.
    virtual void setPositionCaption(int16_t /*position*/, const std::string& /*caption*/) {}
    // lstPosition: emptied, then filled one entry at a time; the index of an
    // entry is its position number, 0 being "0-None".
    virtual void clearPositionList() {}
    virtual void addPositionEntry(const std::string& /*entry*/) {}
    virtual void selectPosition(int16_t /*index*/) {}

    // The Positions tab.
    virtual void updatePositionChart(const PositionChart& /*chart*/) {}
    // The staff grid, rebuilt whole: the header row first, then one row per
    // employee in list order; the header is fixed once an employee follows.
    virtual void updateEmployeeGrid(const std::vector<StaffGridRow>& /*rows*/) {}
    // The Hire tab: applicants 1..10 at most; the rows after them are
    // emptied and lose their "Hire" button.
    virtual void updateCandidateList(const std::vector<ApplicantRow>& /*rows*/) {}

    // The details frame shown, and filled with employee e (lblEmpNum then holds e).
    virtual void showDetails() {}
    virtual void showEmployeeDetails(int16_t /*employee*/, const EmployeeDetails& /*details*/) {}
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
