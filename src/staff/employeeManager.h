// The staff: the seven positions, the applicant pool and the day's
// applicants, the staff list, and the daily and monthly staff rules.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frame/GameShape.h"
#include "frame/NumberedList.h"
#include "staff/StaffViews.h"
#include "staff/employee.h"
#include "staff/position.h"

namespace kestrava {

class Game;
class LineReader;
class LineWriter;
class SavedGame;

class employeeManager {
public:
    using Person = std::shared_ptr<employee>;

    explicit employeeManager(Game& game);

    // Start-up.
    void setupPositions();
    void loadEmployeeDatabase();
    void drawPoolAfresh();

    // Applicants.
    void newCandidates();
    int16_t removeCandidate(int16_t i);

    // Day and month.
    void nextDay();
    void nextMonth();
    int16_t findFillIn(int16_t p, int16_t e);
    void fillVacancies();
    void fillPosition(int16_t p);

    // Hiring, firing and assigning.
    void hireEmployee(int16_t i);
    void fireEmployee(int16_t i);
    void removeEmployee(int16_t i, const std::string& reason);
    // p below 1 takes the position selected in the window's position list.
    void assignPosition(int16_t e, int16_t p);
    // The details frame's Assign and Fire buttons: they act on the employee
    // the frame shows, and not at all when he is no longer on the staff.
    void assignShownEmployee();
    void fireShownEmployee();

    // The employees window. The first three mark its chart, grid and
    // applicants; refreshViews shows what changed (a day's staff rules
    // change them several times).
    void updatePositionChart();
    void updateEmployeeGrid();
    void updateCandidateList();
    // Marks all three, and fills an open details panel at once.
    void redraw();
    void refreshViews();
    void showEmployeeDetails(int16_t e);
    // A double-click on row `row` of the staff grid opens the details of
    // that employee; the header row holds nobody and opens nothing.
    void openEmployeeDetails(int16_t row);

    // Saved game: hands the container how its sections are written and read.
    void registerSections(SavedGame& saved);
    void savePositions(LineWriter& out);
    void loadPositions(LineReader& in);
    void saveEmployees(LineWriter& out);
    void loadEmployees(LineReader& in);
    // After a load: every person read is again the pool's record of him.
    void rejoinPool();

    // Holder of position 1..7; 0 or below when vacant.
    int16_t positionHolder(int16_t position) const;
    void setPositionHolder(int16_t position, int16_t employee);
    double getAverageWage() const;
    int16_t getAverageAnger() const;
    int16_t getAverageAmbition() const;
    double getMinWage() const { return minWage; }

    // name(n) of the tuning file: level 0 (on call) to 7; empty outside.
    std::string positionName(int n) const;
    // word(n) for reliability and ambition 1..10; empty outside.
    std::string statWord(int n) const;
    // The caption start-up gave the position's label.
    std::string positionCaption(int16_t p) const;

    // Index 0 stands for no position; 1..7 are the positions.
    std::vector<position> positions;
    // Numbered lists: element 0 is left empty.
    std::vector<Person> employees;
    ListCount<std::vector<Person>> numEmps{employees};
    std::vector<Person> applicantPool;
    ListCount<std::vector<Person>> poolCount{applicantPool};
    std::vector<Person> candidates;
    ListCount<std::vector<Person>> numCandidates{candidates};
    double minWage = 0;
    int16_t monthsSinceRaise = 0;

private:
    bool present(int16_t e) const { return e >= 1 && e <= numEmps; }
    // Loading replaces the staff: every employee leaves without a word.
    void clearStaff();
    void saveApplicant(LineWriter& out, const Person& person);
    void loadEmployee(LineReader& in);
    void loadApplicant(LineReader& in);
    void loadStaffApplicant(LineReader& in, const std::string& rest);
    void staffDays();
    void leaveAfterTheDay(int16_t i, const std::string& reason);
    void leave(const employee& person, const std::string& reason);
    void renumberStaff();
    // What the employees window shows, from the current state.
    PositionChart positionChart() const;
    PositionChartRow chartRow(int16_t p) const;
    std::vector<StaffGridRow> staffGrid() const;
    std::vector<ApplicantRow> applicantRows();
    EmployeeDetails details(const employee& person) const;
    void readPool(const std::vector<std::string>& lines, const std::filesystem::path& path);
    // False when the pool is full and the reading must stop.
    bool readPoolLine(const std::string& line);
    // The most (or least) ambitious employee that passes the test; 0 for none.
    template <class Test>
    int16_t pick(Test test, bool highest) const;

    // The quitters of the day's turns, by place before the turns began.
    struct DayLeavers {
        std::vector<bool> marked;
        int count = 0;
    };

    Game& game_;
    std::string captions_[kPositions + 1];
    int16_t differentNames_ = 0;
    bool positionChartChanged_ = false;
    bool employeeGridChanged_ = false;
    bool candidatesChanged_ = false;
    // Set while the employees take their day's turns (staffDays).
    DayLeavers* dayLeavers_ = nullptr;
};

}  // namespace kestrava
