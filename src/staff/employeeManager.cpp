#include "staff/employeeManager.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "app/Game.h"
#include "frame/Arith16.h"
#include "frame/Calendar.h"
#include "frame/ContentFile.h"
#include "frame/Finances.h"
#include "frame/GameShape.h"
#include "frame/MessageLog.h"
#include "frame/Numbers.h"
#include "frame/Ports.h"
#include "frame/SavedGame.h"
#include "frame/SavedGameIO.h"
#include "frame/ScopedValue.h"
#include "frame/TuningTable.h"
#include "staff/StaffViews.h"

namespace kestrava {

using numbers::digitsOf;

namespace {

constexpr int16_t kDailyApplicants = 10;
constexpr int16_t kMaxPool = 32767;
const char* const kPoolFile = "employees.cfg";
// The opening line of an applicant who is on the staff, before his place.
const char* const kStaffApplicantTag = "<applicant staff=";

// The outside fill-in's fee: always two decimals and no 0 before the point
// ($150.00, $1,234.50, $.75).
std::string feeText(double fee) {
    std::string text = numbers::formatMoney(fee);
    if (text.find('.') == std::string::npos) text += ".00";
    const auto dollar = text.find('$');
    if (text.compare(dollar + 1, 2, "0.") == 0) text.erase(dollar + 1, 1);
    return text;
}

}  // namespace

employeeManager::employeeManager(Game& game)
    : positions(kPositions + 1, position(game)), employees(1), applicantPool(1), candidates(1), game_(game) {}

// ---------------------------------------------------------------- names

std::string employeeManager::positionName(int n) const {
    return n >= 0 && n <= kPositions ? game_.tuning().empPosName[n] : std::string();
}

std::string employeeManager::statWord(int n) const {
    return n >= 1 && n <= 10 ? game_.tuning().empStatName[n] : std::string();
}

std::string employeeManager::positionCaption(int16_t p) const {
    return p >= 0 && p <= kPositions ? captions_[p] : std::string();
}

// ---------------------------------------------------------------- start-up

void employeeManager::setupPositions() {
    minWage = game_.tuning().minwage;
    EmployeesView& view = *game_.employeesView;
    view.clearPositionList();
    view.addPositionEntry("0-None");
    for (int p = 1; p <= kPositions; ++p) {
        positions[p].setMyNum(p);
        positions[p].setWage(game_.tuning().empPosition[p]);
        captions_[p] = positionName(p);
        view.setPositionCaption(p, captions_[p]);
        view.addPositionEntry(digitsOf(p) + "-" + positionName(p));
    }
    updatePositionChart();
    updateEmployeeGrid();
}

void employeeManager::loadEmployeeDatabase() {
    const auto path = game_.program().folder() / kPoolFile;
    const auto lines = readContentLines(path);
    if (!lines) {
        applicantPool.assign(1, nullptr);
        differentNames_ = 0;
        game_.dialogs().tell("The applicant file \"" + path.string() +
                             "\" could not be opened. There will be no applicants to hire.");
        return;
    }
    readPool(*lines, path);
}

// Opening a saved game starts from the pool a program start reads; a file
// that can no longer be read leaves the pool the program has.
void employeeManager::drawPoolAfresh() {
    const auto path = game_.program().folder() / kPoolFile;
    if (const auto lines = readContentLines(path)) readPool(*lines, path);
}

void employeeManager::readPool(const std::vector<std::string>& lines, const std::filesystem::path& path) {
    applicantPool.assign(1, nullptr);
    differentNames_ = 0;
    for (const std::string& line : lines) {
        if (!readPoolLine(line)) {
            game_.log().logMessage("there are more than 32767 in the " + std::string(kPoolFile) +
                                       " file, only using first 32767",
                                   0);
            break;
        }
    }
    std::set<std::string> names;
    for (int i = 1; i <= poolCount; ++i) names.insert(applicantPool[i]->getMyName());
    differentNames_ = static_cast<int16_t>(std::min<std::size_t>(names.size(), kMaxPool));
    if (differentNames_ < kDailyApplicants)
        game_.dialogs().tell("The applicant file \"" + path.string() + "\" holds " + digitsOf(differentNames_) +
                             " different names; every day brings only that many applicants instead of ten.");
}

bool employeeManager::readPoolLine(const std::string& raw) {
    const std::string line = raw.substr(0, raw.find('#'));
    std::string fields[4];
    std::size_t field = 0;
    for (const char c : line) {
        if (c == '|') {
            ++field;
        } else if (field < 4) {
            fields[field] += c;
        } else {
            game_.log().logMessage("Error loading employee file, there are more fields for '" + fields[0] +
                                       "' than there should be, perhaps employees.cfg is for a newer version "
                                       "of vistane?",
                                   0);
        }
    }
    if (poolCount == kMaxPool) return false;
    const double exp = numbers::leadingNumber(fields[1]);
    const double rel = numbers::leadingNumber(fields[2]);
    const double amb = numbers::leadingNumber(fields[3]);
    if (fields[0].empty() || exp < 1 || rel < 1 || amb < 1) return true;
    auto person = std::make_shared<employee>(game_);
    person->init(fields[0], numbers::floor16(exp), numbers::floor16(rel), numbers::floor16(amb), 0);
    applicantPool.push_back(person);
    return true;
}

// ---------------------------------------------------------------- applicants

void employeeManager::newCandidates() {
    candidates.assign(1, nullptr);
    // With fewer different names than applicants a day, the list holds them all.
    const int16_t wanted = std::min(kDailyApplicants, differentNames_);
    while (numCandidates < wanted) {
        const int k = std::clamp(drawInt(game_.random(), poolCount), 1, static_cast<int>(poolCount));
        const Person& drawn = applicantPool[k];
        const bool listed = std::any_of(candidates.begin() + 1, candidates.end(), [&](const Person& c) {
            return c->getMyName() == drawn->getMyName();
        });
        if (listed) continue;
        candidates.push_back(drawn);
    }
    updateCandidateList();
}

int16_t employeeManager::removeCandidate(int16_t i) {
    if (i >= 1 && i <= numCandidates) {
        candidates.erase(candidates.begin() + i);
    }
    return numCandidates;
}

// ---------------------------------------------------------------- day and month

void employeeManager::nextDay() {
    newCandidates();

    staffDays();

    if (game_.calendar().canOpenToday()) {
        for (int p = 1; p <= kPositions; ++p) {
            int16_t e = positions[p].getMyEmployee();
            if (!present(e)) continue;
            if (employees[e]->amIsick()) e = findFillIn(p, e);
            if (e > 0) employees[e]->PayMe(positions[p].getWage() * 16);
        }
    }

    fillVacancies();
    updatePositionChart();
}

// Every employee's day, in staff order. A quitter leaves at once, so the one
// who moves into his place has no day of his own today. His record leaves the
// list together with the day's other quitters once all have had their turn:
// nothing in an employee's day reads another's place, and rebuilding the list
// for each quitter would cost a pass over the whole staff every time.
void employeeManager::staffDays() {
    DayLeavers leavers;
    leavers.marked.assign(static_cast<std::size_t>(numEmps) + 1, false);
    {
        const ScopedValue<DayLeavers*> turns(dayLeavers_, &leavers);
        for (int i = 1; i + leavers.count <= numEmps; ++i) {
            const Person person = employees[i + leavers.count];
            person->nextDay();
        }
    }
    if (leavers.count == 0) return;
    std::vector<Person> kept(1);
    for (int place = 1; place <= numEmps; ++place)
        if (!leavers.marked[place]) kept.push_back(employees[place]);
    employees = std::move(kept);
    renumberStaff();
}

// A quitter during the day's turns: i is his place before the day began.
void employeeManager::leaveAfterTheDay(int16_t i, const std::string& reason) {
    DayLeavers& leavers = *dayLeavers_;
    EmployeesView& view = *game_.employeesView;
    if (view.shownEmployee() == i - leavers.count) view.hideDetails();
    if (!present(i) || leavers.marked[i]) return;
    leave(*employees[i], reason);
    leavers.marked[i] = true;
    ++leavers.count;
}

template <class Test>
int16_t employeeManager::pick(Test test, bool highest) const {
    int16_t chosen = 0;
    int16_t best = highest ? 0 : 100;
    for (int i = 1; i <= numEmps; ++i) {
        const employee& person = *employees[i];
        if (!test(static_cast<int16_t>(i), person)) continue;
        const int16_t amb = person.getMyAmb();
        if (highest ? amb > best : amb < best) {
            best = amb;
            chosen = static_cast<int16_t>(i);
        }
    }
    return chosen;
}

int16_t employeeManager::findFillIn(int16_t p, int16_t e) {
    const auto onCall = [e](int16_t i, const employee& person) { return person.getMyJob() < 1 && i != e; };
    int16_t found = pick([&](int16_t i, const employee& c) { return onCall(i, c) && c.getMyExp() == p; }, true);
    if (found == 0)
        found = pick([&](int16_t i, const employee& c) { return onCall(i, c) && c.getMyExp() > p; }, false);
    if (found == 0)
        found = pick([&](int16_t i, const employee& c) { return onCall(i, c) && c.getMyExp() < p; }, true);
    if (found > 0) {
        employees[found]->setMyJob(p, true);
        return found;
    }
    const double fee = game_.tuning().empvinnycost;
    game_.finances().spend(fee, "labor");  // not booked when short; he comes all the same
    game_.log().logMessage("I had to call in cousin vinny to fill the position of " + positionName(p) +
                               ".  I had to pay him " + feeText(fee),
                           1);
    return 0;
}

void employeeManager::fillVacancies() {
    for (int p = 1; p <= kPositions; ++p)
        if (positions[p].getMyEmployee() == 0) fillPosition(p);
}

void employeeManager::fillPosition(int16_t p) {
    if (numEmps == 0) return;
    int16_t found = pick(
        [p](int16_t, const employee& c) { return c.getMyJob() >= 1 && c.getMyJob() < p && c.getMyExp() >= p; }, true);
    if (found == 0)
        found = pick([p](int16_t, const employee& c) { return c.getMyJob() < 1 && c.getMyExp() >= p; }, true);
    if (found == 0) found = pick([](int16_t, const employee& c) { return c.getMyJob() < 1; }, true);
    if (found == 0) {
        game_.log().logMessage("I was unable to fill the position of " + positionName(p) +
                                   ", you may want to consider highering more employees.",
                               2);
        return;
    }
    const Person person = employees[found];
    assignPosition(found, p);
    game_.log().logMessage(person->getMyName() + " has been promoted to position: " + positionName(p), 0);
}

void employeeManager::nextMonth() {
    if (numEmps == 0) return;
    for (int i = 1; i <= numEmps; ++i) employees[i]->nextMonth();
    monthsSinceRaise = numbers::add16(monthsSinceRaise, 1);
    const math& m = game_.tuning();
    if (monthsSinceRaise < m.empraisemonths) return;
    minWage += m.empraisemin;
    monthsSinceRaise = 0;
    for (int p = 1; p <= kPositions; ++p) positions[p].setWage(positions[p].getWage() + m.empraisemin);
    game_.log().logMessage("Wages just went up another " + numbers::formatMoney(m.empraisemin), 0);
}

// ---------------------------------------------------------------- hiring, firing, assigning

void employeeManager::hireEmployee(int16_t i) {
    if (numCandidates == 0 || i < 1 || i > numCandidates || numEmps == INT16_MAX) return;
    const Person person = candidates[i];
    // The day's draw does not look at the staff: the same record twice on the
    // staff would give one of his places to a position he does not hold.
    if (std::find(employees.begin() + 1, employees.end(), person) != employees.end()) {
        game_.log().logMessage(person->getMyName() + " is already a member of the team.", 0);
        return;
    }
    if (!game_.finances().spend(person->getMyTrainingCost(), "labor")) {
        game_.log().logMessage(
            "You cannot afford to train this employee!  You need to take out a loan if you want to stay in business!!",
            0);
        return;
    }
    employees.push_back(person);
    person->setMyNum(numEmps);
    person->setMyJob(0, false);
    game_.log().logMessage(person->getMyName() + " is a new member of the team.", 0);
    removeCandidate(i);
    const int16_t p = person->getMyExp();
    if (p >= 1 && positions[p].getMyEmployee() < 1) {
        positions[p].setMyEmployee(numEmps);
        person->setMyJob(p, false);
        updatePositionChart();
    }
    updateEmployeeGrid();
    updateCandidateList();
}

void employeeManager::fireEmployee(int16_t i) {
    if (numEmps > 0) removeEmployee(i, "has been canned.");
}

void employeeManager::removeEmployee(int16_t i, const std::string& reason) {
    if (dayLeavers_) {
        leaveAfterTheDay(i, reason);
        return;
    }
    EmployeesView& view = *game_.employeesView;
    if (view.shownEmployee() == i) view.hideDetails();

    std::vector<Person> kept(1);
    for (int place = 1; place <= numEmps; ++place) {
        if (place != i) kept.push_back(employees[place]);
        else leave(*employees[place], reason);
    }
    employees = std::move(kept);
    renumberStaff();
}

// What leaving changes at once: the log line and the position he held.
void employeeManager::leave(const employee& person, const std::string& reason) {
    if (!reason.empty()) game_.log().logMessage(person.getMyName() + " " + reason, 0);
    // A one-day fill-in does not hold the position he works: its holder stays.
    const int16_t job = person.getMyJob();
    if (!person.fillingin && job >= 0 && job <= kPositions) positions[job].setMyEmployee(0);
}

// After the list was rebuilt: places, holders and the window.
void employeeManager::renumberStaff() {
    EmployeesView& view = *game_.employeesView;
    for (int place = 1; place <= numEmps; ++place) {
        employees[place]->setMyNum(static_cast<int16_t>(place));
        employees[place]->updateJob();
    }
    // The last of the list was shown while someone before him left: his
    // number now names nobody, and the frame must not go on showing him.
    if (view.detailsVisible() && !present(view.shownEmployee())) view.hideDetails();

    updateCandidateList();
    updateEmployeeGrid();
    updatePositionChart();
}

void employeeManager::assignPosition(int16_t e, int16_t p) {
    if (!present(e)) return;
    // Nothing selected in the list means nothing to assign.
    if (p < 1) p = game_.employeesView->selectedPosition();
    if (p < 0 || p > kPositions) return;
    const Person person = employees[e];
    if (p > 0 && p < person->getMyExp() && p < person->getMyJob()) {
        game_.log().logMessage(person->getMyName() + ": I'm too experienced for that position! No way!", 0);
        return;
    }
    if (p >= 1) {
        const int16_t holder = positions[p].getMyEmployee();
        if (present(holder)) employees[holder]->setMyJob(0, false);
    }
    person->setMyJob(0, false);
    for (int q = 1; q <= kPositions; ++q)
        if (positions[q].getMyEmployee() == e) positions[q].setMyEmployee(0);
    positions[p].setMyEmployee(e);
    person->setMyJob(p, false);
    updateCandidateList();
    updatePositionChart();
}

void employeeManager::assignShownEmployee() {
    const int16_t e = game_.employeesView->shownEmployee();
    if (!present(e)) return;
    assignPosition(e, 0);
    showEmployeeDetails(e);
}

void employeeManager::fireShownEmployee() {
    EmployeesView& view = *game_.employeesView;
    const int16_t e = view.shownEmployee();
    if (!present(e)) return;
    if (game_.dialogs().askYesNo("Are you sure you want to fire " + employees[e]->getMyName() + "?") != Answer::Yes)
        return;
    fireEmployee(e);
    view.hideDetails();
}

// ---------------------------------------------------------------- the employees window

// The chart, the grid and the applicants are shown when the views are
// refreshed; the open details panel is filled at once, for drawing a face
// may draw the looks it lacks, and draws keep their order.
void employeeManager::updatePositionChart() {
    positionChartChanged_ = true;
    updateEmployeeGrid();
    EmployeesView& view = *game_.employeesView;
    if (view.detailsVisible() && view.shownEmployee() > 0) showEmployeeDetails(view.shownEmployee());
}

// The staff are numbered by their places at once; the grid shows them later.
void employeeManager::updateEmployeeGrid() {
    for (int i = 1; i <= numEmps; ++i) employees[i]->setMyNum(static_cast<int16_t>(i));
    employeeGridChanged_ = true;
}

void employeeManager::updateCandidateList() { candidatesChanged_ = true; }

void employeeManager::redraw() {
    updateCandidateList();
    updatePositionChart();
}

void employeeManager::refreshViews() {
    if (!game_.employeesView.attached()) return;
    EmployeesView& view = *game_.employeesView;
    if (std::exchange(positionChartChanged_, false)) view.updatePositionChart(positionChart());
    if (std::exchange(employeeGridChanged_, false)) view.updateEmployeeGrid(staffGrid());
    if (std::exchange(candidatesChanged_, false)) view.updateCandidateList(applicantRows());
}

void employeeManager::showEmployeeDetails(int16_t e) {
    if (!present(e)) return;
    EmployeesView& view = *game_.employeesView;
    const Person person = employees[e];
    view.showEmployeeDetails(e, details(*person));
    const int16_t job = person->getMyJob();
    view.selectPosition(job >= 0 && job <= kPositions ? job : static_cast<int16_t>(-1));
    person->drawPicture();
}

void employeeManager::openEmployeeDetails(int16_t row) {
    if (!present(row)) return;
    game_.employeesView->showDetails();
    showEmployeeDetails(row);
}

PositionChart employeeManager::positionChart() const {
    PositionChart chart;
    double wages = 0, paidTotal = 0;
    int sick = 0;
    for (int p = 1; p <= kPositions; ++p) {
        chart.rows[p - 1] = chartRow(p);
        wages += positions[p].getWage();  // vacant or not
        const int16_t h = positions[p].getMyEmployee();
        if (!present(h)) continue;
        sick += employees[h]->getMySickDays();
        paidTotal += employees[h]->getMyPaid();
    }
    chart.minWage = numbers::formatMoney(minWage) + "/hr";
    chart.totalPayRate = numbers::formatMoney(wages) + "/hr";
    // A 16-bit total: it stops at the edge of its range.
    chart.totalSick = digitsOf(numbers::saturateInt16(sick));
    chart.totalPaid = numbers::formatMoneyK(paidTotal);
    return chart;
}

PositionChartRow employeeManager::chartRow(int16_t p) const {
    PositionChartRow row;
    row.payRate = numbers::formatMoney(positions[p].getWage()) + "/hr";
    const int16_t h = positions[p].getMyEmployee();
    if (!present(h)) {
        row.employee = "(Position not filled)";
        row.seniority = "0 mo.";
        row.experience = "None";
        row.sickDays = "0";
        row.paid = "$0";
        return row;
    }
    const employee& holder = *employees[h];
    row.employee = holder.getMyName();
    row.seniority = digitsOf(holder.getMySeniority()) + " mo.";
    const int16_t x = holder.getMyExp();
    if (x < p) {
        row.experience = "Under";
        row.experienceTip = "This employee is under qualified for this position";
    } else if (x == p) {
        row.experience = "Okay";
        row.experienceTip = "This employee is qualified for this position";
    } else {
        row.experience = "Over";
        row.experienceTip = "This employee is over qualified for this position";
    }
    row.sickDays = digitsOf(holder.getMySickDays());
    row.paid = numbers::formatMoneyK(holder.getMyPaid());
    return row;
}

std::vector<StaffGridRow> employeeManager::staffGrid() const {
    std::vector<StaffGridRow> rows{{"Name", "Anger", "Job", "Experience", "Reliability", "Ambition", "Senority",
                                    "Days worked", "Days sick", "Total paid"}};
    for (int i = 1; i <= numEmps; ++i) {
        const employee& person = *employees[i];
        rows.push_back({person.getMyName(), numbers::plain(person.getMyAngerLevel()), person.getMyJobText(),
                        person.getMyExpText(), numbers::plain(person.getMyRel()), numbers::plain(person.getMyAmb()),
                        numbers::plain(person.getMySeniority()), numbers::plain(person.getDaysWorked()),
                        numbers::plain(person.getMySickDays()), numbers::formatMoney(person.getMyPaid())});
    }
    return rows;
}

std::vector<ApplicantRow> employeeManager::applicantRows() {
    std::vector<ApplicantRow> rows;
    for (int i = 1; i <= numCandidates && i <= kDailyApplicants; ++i) {
        employee& applicant = *candidates[i];
        ApplicantRow row;
        row.name = applicant.getMyName();
        row.experience = applicant.getMyExpText();
        // Red: he would fill a vacant position the day he is hired.
        const int16_t x = applicant.getMyExp();
        const bool vacant = x >= 0 && positions[x].getMyEmployee() < 1;
        row.experienceColour = vacant ? EmployeesView::kVacantColour : EmployeesView::kApplicantColour;
        row.reliability = applicant.getMyRelText();
        row.ambition = applicant.getMyAmbText();
        row.training = numbers::formatMoney(applicant.getMyTrainingCost());
        rows.push_back(row);
    }
    return rows;
}

EmployeeDetails employeeManager::details(const employee& person) const {
    EmployeeDetails shown;
    shown.name = person.getMyName();
    shown.experience = person.getMyExpText();
    shown.reliability = person.getMyRelText();
    shown.ambition = person.getMyAmbText();
    shown.job = person.getMyJobText();
    shown.daysEmployed = numbers::plain(person.getDaysEmployed());
    shown.daysWorked = numbers::plain(person.getDaysWorked());
    shown.daysSick = numbers::plain(person.getMySickDays());
    shown.totalPaid = numbers::formatMoney(person.getMyPaid());
    shown.seniority = numbers::plain(person.getMySeniority());
    shown.anger = person.getMyAngerLevelText();
    return shown;
}

// ---------------------------------------------------------------- saved game

void employeeManager::registerSections(SavedGame& saved) {
    saved.registerSection("<positions>", *this, &employeeManager::savePositions, &employeeManager::loadPositions);
    saved.registerSection("<emps>", *this, &employeeManager::saveEmployees, &employeeManager::loadEmployees);
}

void employeeManager::savePositions(LineWriter& out) {
    out.line("<positions>");
    for (int p = 1; p <= kPositions; ++p) positions[p].saveSelf(out);
    out.line("</positions>");
}

void employeeManager::loadPositions(LineReader& in) {
    // A wage the file lacks is a new game's, never the game's before the load.
    const math& m = game_.tuning();
    for (int p = 1; p <= kPositions; ++p) positions[p].loadWage(std::max(m.empPosition[p], m.minwage));
    int16_t block = 0;
    for (;;) {
        const std::string line = in.readLine();
        if (isClosingLine(line)) return;
        if (numbers::toLower(line) != "<position>") continue;
        if (++block > kPositions) throw LoadError("opens an eighth position block, and there are seven positions");
        positions[block].loadSelf(in);
    }
}

void employeeManager::saveEmployees(LineWriter& out) {
    out.line("<emps>");
    out.keyValue("minWage", numbers::leadingBlank(minWage));
    out.keyValue("monthsSinceRaise", numbers::leadingBlank(monthsSinceRaise));
    for (int i = 1; i <= numEmps; ++i) employees[i]->saveSelf(out);
    for (int i = 1; i <= numCandidates; ++i) saveApplicant(out, candidates[i]);
    out.line("</emps>");
}

// An applicant on the staff is the staff member himself: his block names his
// place on the staff instead of repeating him.
void employeeManager::saveApplicant(LineWriter& out, const Person& person) {
    const auto onStaff = std::find(employees.begin() + 1, employees.end(), person);
    if (onStaff == employees.end()) {
        person->saveSelf(out, "applicant");
        return;
    }
    out.line(kStaffApplicantTag + digitsOf(static_cast<int>(onStaff - employees.begin())) + ">");
    out.line("</applicant>");
}

// What removing every employee in turn from the first place leaves, without a
// word, in one pass: the work of each removal grows with the staff.
void employeeManager::clearStaff() {
    if (numEmps == 0) return;
    EmployeesView& view = *game_.employeesView;
    if (view.shownEmployee() == 1) view.hideDetails();
    for (int place = 1; place <= numEmps; ++place) leave(*employees[place], "");
    employees.resize(1);
    renumberStaff();
}

void employeeManager::loadEmployees(LineReader& in) {
    clearStaff();
    monthsSinceRaise = 0;
    minWage = game_.tuning().minwage;
    // A file without the day's applicants has none until the next day's draw.
    candidates.assign(1, nullptr);
    for (;;) {
        const std::string line = in.readLine();
        const std::string lower = numbers::toLower(line);
        if (lower == "</emps>") break;
        if (lower == "<employee>") {
            loadEmployee(in);
        } else if (lower == "<applicant>") {
            loadApplicant(in);
        } else if (lower.rfind(kStaffApplicantTag, 0) == 0) {
            loadStaffApplicant(in, lower.substr(std::string(kStaffApplicantTag).size()));
        } else {
            std::string key, value;
            if (!splitKeyValue(line, key, value)) continue;
            key = numbers::toLower(key);
            if (key == "minwage") minWage = numbers::leadingNumber(value);
            else if (key == "monthssinceraise") monthsSinceRaise = int16Field(value);
        }
    }
    updateCandidateList();
}

void employeeManager::loadEmployee(LineReader& in) {
    if (numEmps == INT16_MAX) throw LoadError("opens one employee more than a list can number");
    auto person = std::make_shared<employee>(game_);
    employees.push_back(person);
    // The holder is registered once the block is read, so that a one-day
    // fill-in never takes the position from its holder.
    person->loadSelf(in, numEmps);
    person->updateJob();
}

void employeeManager::loadApplicant(LineReader& in) {
    if (numCandidates == INT16_MAX) throw LoadError("opens one applicant more than a list can number");
    auto person = std::make_shared<employee>(game_);
    person->loadApplicantSelf(in);
    candidates.push_back(person);
}

// "<applicant staff=N>": the applicant is staff member N, read before him.
void employeeManager::loadStaffApplicant(LineReader& in, const std::string& rest) {
    const int16_t place = int16Field(rest);
    if (!present(place)) throw LoadError("names no one on the staff");
    if (numCandidates == INT16_MAX) throw LoadError("opens one applicant more than a list can number");
    candidates.push_back(employees[place]);
    while (!isClosingLine(in.readLine())) {
    }
}

// In play a person is one record, in the pool, among the day's applicants
// and on the staff alike. After a load the people read take the places of
// the pool's entries of their names, so that nobody on the staff is hired a
// second time and a leaver comes back with the figures he left with. A name
// the pool no longer holds stays out of it.
void employeeManager::rejoinPool() {
    std::vector<Person> people(employees.begin() + 1, employees.end());
    people.insert(people.end(), candidates.begin() + 1, candidates.end());
    rejoinList(applicantPool, people, [](const employee& person) { return person.getMyName(); });
}

// ---------------------------------------------------------------- figures

int16_t employeeManager::positionHolder(int16_t p) const {
    return p >= 1 && p <= kPositions ? positions[p].getMyEmployee() : static_cast<int16_t>(0);
}

void employeeManager::setPositionHolder(int16_t p, int16_t e) {
    if (p >= 1 && p <= kPositions) positions[p].setMyEmployee(e);
}

double employeeManager::getAverageWage() const {
    double sum = 0;
    for (int p = 1; p <= kPositions; ++p) sum += positions[p].getWage();
    return sum / kPositions;
}

int16_t employeeManager::getAverageAnger() const {
    int sum = 0;
    for (int p = 1; p <= kPositions; ++p) {
        const int16_t h = positions[p].getMyEmployee();
        sum += present(h) ? employees[h]->getMyAngerLevel() : game_.tuning().empangryquit;
    }
    return numbers::floor16(numbers::saturateInt16(sum) / static_cast<double>(kPositions));
}

int16_t employeeManager::getAverageAmbition() const {
    int sum = 0;
    for (int p = 1; p <= kPositions; ++p) {
        const int16_t h = positions[p].getMyEmployee();
        if (present(h)) sum += employees[h]->getMyAmb();
    }
    return numbers::saturateInt16(numbers::saturateInt16(sum) / static_cast<double>(kPositions));
}

}  // namespace kestrava
