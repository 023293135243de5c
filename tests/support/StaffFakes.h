// A recording employees window and a Game fixture with a known staff tuning.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/Fakes.h"

namespace kestrava::test {

// Keeps everything the window is given in public fields for a test to read back. The calls that
// replace a whole part (chart, grid, candidates, showing or hiding the details) also append a name
// to calls, in order. Captions, the position list, the selection and the face are stored without
// an entry in calls.
class RecordingEmployeesView : public EmployeesView {
public:
    void setPositionCaption(int16_t p, const std::string& caption) override { captions[p] = caption; }
    void clearPositionList() override { positionList.clear(); }
    void addPositionEntry(const std::string& entry) override { positionList.push_back(entry); }
    void selectPosition(int16_t index) override { selected = index; }
    void updatePositionChart(const PositionChart& newChart) override {
        calls.push_back("chart");
        chart = newChart;
    }
    void updateEmployeeGrid(const std::vector<StaffGridRow>& rows) override {
        calls.push_back("grid");
        grid = rows;
    }
    void updateCandidateList(const std::vector<ApplicantRow>& rows) override {
        calls.push_back("candidates");
        applicants = rows;
    }
    void showDetails() override {
        calls.push_back("show details");
        visible = true;
    }
    void showEmployeeDetails(int16_t e, const EmployeeDetails& shownDetails) override {
        // The entry carries the employee number, so showing employee 3 records "details 3".
        calls.push_back("details " + std::to_string(e));
        shown = e;
        details = shownDetails;
    }
    void showFace(const FaceLayers& layers) override { face = layers; }
    void hideDetails() override {
        calls.push_back("hide details");
        visible = false;
    }
    bool detailsVisible() const override { return visible; }
    int16_t shownEmployee() const override { return shown; }
    int16_t selectedPosition() const override { return selected; }

    // Indexed by position number 0..7; setPositionCaption writes captions[p] without a bounds
    // check.
    std::string captions[8];
    std::vector<std::string> positionList, calls;
    PositionChart chart;
    std::vector<StaffGridRow> grid;
    std::vector<ApplicantRow> applicants;
    EmployeeDetails details;
    FaceLayers face;
    bool visible = false;
    int16_t shown = 0;
    // Stays -1 until selectPosition is first called.
    int16_t selected = -1;
};

// The uniform number that makes drawInt(random, n) give exactly `value`.
inline double draw(int value, int n = 100) { return (value - 0.5) / n; }

// A Game on fakes whose program folder is a fresh temp folder, with the
// staff tuning set to round numbers and the positions set up.
struct StaffFixture : FolderGameFixture {
    RecordingMainView mainView;
    RecordingEmployeesView view;
    // Bound in declaration order after the views; game belongs to the base fixture, so it already
    // exists when this is bound.
    employeeManager& staff = game.staff();

    StaffFixture() {
        game.mainView.attach(mainView);
        game.employeesView.attach(view);
        math& m = game.tuning();
        const char* names[] = {"On Call", "Janitor", "Usher", "Ticket Taker", "Clerk",
                               "Projectionist", "Assistant", "Manager"};
        for (int i = 0; i <= 7; ++i) m.empPosName[i] = names[i];
        for (int i = 1; i <= 10; ++i) m.empStatName[i] = "word" + std::to_string(i);
        m.minwage = 5;
        // Position 1 gets 6 and position 7 gets 12.
        for (int p = 1; p <= 7; ++p) m.empPosition[p] = 5 + p;  // 6..12
        m.emptraining = 500;
        m.empexpsave = 350;
        m.empangryquit = 50;
        m.empangrycalmdown = 1;
        m.empangrynopay = 20;
        m.empangrynowork = 5;
        m.empangryoverqualified = 5;
        m.empprobation = 1000;  // no reviews unless a test asks for them
        m.emprelchance = 10;
        m.empambchance = 10;
        m.empvinnycost = 150;
        m.empraisemonths = 6;
        m.empraisemin = 0.25;
        game.finances().setFunds(100000);
        // Positions are set up only after the tuning is in place. calls is cleared after the
        // refresh, so a test sees only the calls it triggers itself.
        staff.setupPositions();
        game.refreshViews();
        view.calls.clear();
    }

    // Puts a person straight onto the staff, holding `job` when it is 1..7.
    std::shared_ptr<employee> addStaff(const std::string& name, int16_t exp, int16_t rel, int16_t amb,
                                       int16_t job = 0) {
        auto person = std::make_shared<employee>(game);
        person->name = name;
        person->exp = exp;
        person->rel = rel;
        person->amb = amb;
        person->job = job;
        person->myPicSkin = person->myPicGlasses = person->myPicHair = 1;
        staff.employees.push_back(person);
        // The number is read from numEmps after the push_back, and position job records that same
        // number as its holder.
        person->num = staff.numEmps;
        // The default job of 0, or any value outside 1..7, adds the person without making them
        // hold a position.
        if (job >= 1 && job <= 7) staff.positions[job].setMyEmployee(person->num);
        return person;
    }

    // Fills every position with a healthy, content employee of that level.
    void fillAllPositions() {
        // Each holder's experience equals the position number, with reliability 10 and ambition 5.
        for (int16_t p = 1; p <= 7; ++p) addStaff("Holder " + std::to_string(p), p, 10, 5, p);
    }

    std::vector<std::string> staffNames() const {
        std::vector<std::string> names;
        // Employees are read from index 1, matching the manager's numbering, and slot 0 is
        // skipped.
        for (int i = 1; i <= staff.numEmps; ++i) names.push_back(staff.employees[i]->name);
        return names;
    }

    // Matches the text anywhere in the whole log, not only a complete entry.
    bool logged(const std::string& text) { return game.log().text().find(text) != std::string::npos; }
};

}  // namespace kestrava::test
