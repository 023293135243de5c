/*
 * Checks Calendar's day step: which client callbacks nextDay makes and in what order, how day,
 * week, month and year roll over, and what the main view shows for each. It also covers the
 * end-of-day money floor, the opening check and the guard against a nested day step.
 * RecordingClients stands in for every DayCycleClients callback, writing each call's name to a
 * list and answering queries from fields the tests set. CalendarTest binds it to the calendar of a
 * GameFixture before each test. Expected call lists are built by joining kDailyBefore with the
 * steps each case adds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/Fakes.h"

namespace kestrava::test {
namespace {

// Records every call the day cycle makes, in order.
class RecordingClients : public DayCycleClients {
public:
    // Keeps the game so that ratingMonth can read the calendar's month at the moment it is called.
    explicit RecordingClients(Game& game) : game_(game) {}

    void staffDay() override { note("staff day"); }
    void concessionsDay() override { note("concessions day"); }
    void moviesDay() override {
        note("movies day");
        if (duringMoviesDay) duringMoviesDay();
    }
    void buildingDay() override { note("building day"); }
    void promosDay() override { note("promos day"); }
    void ratingDay() override { note("rating day"); }
    bool graphVisible() override { return graphShown; }
    void drawGraph() override { note("graph"); }
    void goalDay() override { note("goal day"); }
    void releaseMovies() override { note("release movies"); }
    // Records the month the calendar still holds when called; a month end from month 4 records
    // "rating month 4", so the month callbacks run before the month advances.
    void ratingMonth() override { note("rating month " + std::to_string(game_.calendar().currentMonth)); }
    void buildingMonth() override { note("building month"); }
    void staffMonth() override { note("staff month"); }
    void concessionsMonth() override { note("concessions month"); }
    void arcadeMonth() override { note("arcade month"); }
    void loanMonth() override { note("loan month"); }
    void buildingYear() override { note("building year"); }
    void moviesInflate() override { note("movies inflate"); }
    void arcadeInflate() override { note("arcade inflate"); }
    void concessionsInflate() override { note("concessions inflate"); }
    void promosYear() override { note("promos year"); }
    void ratingYear() override { note("rating year"); }
    // Notes each position asked; it returns 0, no holder, for vacantPosition and the position
    // itself otherwise.
    int16_t positionHolder(int16_t position) override {
        note("position " + std::to_string(position));
        return position == vacantPosition ? 0 : position;
    }
    bool buildingWorking() override { return working; }
    double loanBalance() override { return balance; }
    void showLose() override { note("lose screen"); }
    // Zeroes the count it receives; the visitExtras test relies on this to show that the next
    // extra is still handed the full audience.
    void playGames(int16_t& customers) override {
        note("arcade gets " + std::to_string(customers));
        customers = 0;
    }
    void sellConcessions(int16_t& customers) override {
        note("concessions get " + std::to_string(customers));
        customers = 0;
    }

    std::vector<std::string> calls;
    // A hook run inside moviesDay, used to make sales in the middle of a day step.
    std::function<void()> duringMoviesDay;
    bool graphShown = false;
    // The position reported vacant; positions are asked from 1 upward, so 0 leaves every position
    // filled.
    int16_t vacantPosition = 0;
    bool working = true;
    double balance = 0;

private:
    void note(const std::string& call) { calls.push_back(call); }
    Game& game_;
};

// f is declared first because clients is built from f.game; the recorder is handed to the calendar
// in the constructor so that every step of a test is recorded.
struct CalendarTest : ::testing::Test {
    GameFixture f;
    RecordingClients clients{f.game};
    Calendar& calendar = f.game.calendar();

    CalendarTest() { calendar.setClients(clients); }
};

// The five steps every day starts with, in order; the week, month and year steps come after these.
const std::vector<std::string> kDailyBefore = {"staff day", "concessions day", "movies day",
                                               "building day", "promos day"};

// Concatenates the parts in the order given.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// With the graph shown, day 0 becomes day 1 and the graph is drawn between the rating and goal
// steps.
TEST_F(CalendarTest, OrdinaryDayRunsTheDailyStepsInOrder) {
    clients.graphShown = true;
    calendar.nextDay();
    EXPECT_EQ(clients.calls, join({kDailyBefore, {"rating day", "graph", "goal day"}}));
    EXPECT_EQ(calendar.currentDay, 1);
    EXPECT_EQ(f.game.log().text(), "\r\n -- Another day has arrived --");
}

// 300 sales at $2.50 earn $750 during movies day, so funds go from 100 to 850; the summary
// repaints once when the day ends, and refreshViews with nothing changed does not repaint it.
TEST_F(CalendarTest, TheDayEndsWithItsBookingsOnTheSummaryRepaintedOnce) {
    Finances& money = f.game.finances();
    money.setFunds(100);
    clients.duringMoviesDay = [&money] {
        for (int sale = 0; sale < 300; ++sale) money.earn(2.5, "movie");
    };
    const int before = f.mainView.moneyUpdates;
    calendar.nextDay();
    EXPECT_EQ(f.mainView.money.funds, "$850");
    EXPECT_EQ(f.mainView.money.ticketSales, "$750");
    EXPECT_EQ(f.mainView.moneyUpdates, before + 1) << "one repaint for the day, not one per sale";
    f.game.refreshViews();
    EXPECT_EQ(f.mainView.moneyUpdates, before + 1) << "nothing changed since";
}

TEST_F(CalendarTest, GraphIsDrawnOnlyWhenItsWindowIsVisible) {
    calendar.nextDay();
    EXPECT_EQ(std::count(clients.calls.begin(), clients.calls.end(), "graph"), 0);
}

// Day 6 wraps to 0 and week 0 becomes week 1; release movies runs between the promos and rating
// steps, with no graph because graphShown is false. The view shows ">>" for week 1, today's column
// tall and the marker on day 0.
TEST_F(CalendarTest, SaturdayRunsTheWeekBetweenPromotionsAndRating) {
    calendar.currentDay = 6;
    calendar.nextDay();
    EXPECT_EQ(clients.calls, join({kDailyBefore, {"release movies", "rating day", "goal day"}}));
    EXPECT_EQ(calendar.currentDay, 0);
    EXPECT_EQ(calendar.currentWeek, 1);
    EXPECT_EQ(f.mainView.nextDayCaption, ">>");
    EXPECT_EQ(f.mainView.dayHeight[6], Calendar::kOtherDayHeight);
    EXPECT_EQ(f.mainView.dayHeight[0], Calendar::kTodayHeight);
    EXPECT_EQ(f.mainView.dayColour[0], 0x80C0FFu);
    EXPECT_EQ(f.mainView.markerDay, 0);
}

// Day 6 of week 3 ends month 4: the month steps follow the daily ones and come before release
// movies, funds of 777 go into histfunds[4], the month becomes 5 and the week 0.
TEST_F(CalendarTest, LastDayOfTheMonthRecordsFundsBeforeTheMonthsBills) {
    calendar.currentDay = 6;
    calendar.currentWeek = 3;
    calendar.currentMonth = 4;
    f.game.finances().funds = 777;
    calendar.nextDay();
    const std::vector<std::string> month = {"rating month 4", "building month", "staff month",
                                            "concessions month", "arcade month", "loan month"};
    EXPECT_EQ(clients.calls,
              join({kDailyBefore, month, {"release movies", "rating day", "goal day"}}));
    EXPECT_EQ(f.game.finances().histfunds[4], 777);
    EXPECT_EQ(calendar.currentMonth, 5);
    EXPECT_EQ(calendar.currentWeek, 0);
    EXPECT_EQ(f.mainView.monthColour[5], Calendar::kCurrentMonthColour);
    EXPECT_EQ(f.mainView.monthColour[4], Calendar::kOtherMonthColour);
}

// Month 11 rolls over to month 0 and the year to 1; the year steps follow the month steps, and all
// of them run before release movies.
TEST_F(CalendarTest, LastDayOfTheYearRunsAllThreeRollOvers) {
    calendar.currentDay = 6;
    calendar.currentWeek = 3;
    calendar.currentMonth = 11;
    f.game.finances().funds = 1234;
    calendar.nextDay();
    const std::vector<std::string> month = {"rating month 11", "building month", "staff month",
                                            "concessions month", "arcade month", "loan month"};
    const std::vector<std::string> year = {"building year", "movies inflate", "arcade inflate",
                                           "concessions inflate", "promos year", "rating year"};
    EXPECT_EQ(clients.calls,
              join({kDailyBefore, month, year, {"release movies", "rating day", "goal day"}}));
    EXPECT_EQ(f.game.finances().histfunds[11], 1234);
    EXPECT_EQ(calendar.currentMonth, 0);
    EXPECT_EQ(calendar.currentYear, 1);
    EXPECT_EQ(f.mainView.years, "1");
    EXPECT_EQ(f.mainView.monthColour[0], Calendar::kCurrentMonthColour);
}

TEST_F(CalendarTest, DayStepClearsTheSavedAndClosedFlagsFirst) {
    f.game.savedGame().gameSaved = true;
    calendar.oneDayClose = true;
    calendar.nextDay();
    EXPECT_FALSE(f.game.savedGame().gameSaved);
    EXPECT_FALSE(calendar.oneDayClose);
}

// A second message logged with the same 3 after the day step still reaches the log.
TEST_F(CalendarTest, OnceADayMessagesComeBackAfterTheDayStep) {
    MessageLog& log = f.game.log();
    log.logMessage("sick", 3);
    calendar.nextDay();
    log.logMessage("sick again", 3);
    EXPECT_NE(log.text().find("sick again"), std::string::npos);
}

// One end-of-day money case: the starting funds, the loan balance that loanBalance reports, and
// whether the lose screen and the loan warning are expected.
struct MoneyCase {
    const char* name;
    double funds;
    double balance;
    bool loses;
    bool warns;
};

class MoneyTest : public CalendarTest, public ::testing::WithParamInterface<MoneyCase> {};

// With fundsmin 100 and speed 3, the lose screen must be the last call when expected; a warning
// shows the paused image (speedImage 0) while the main window's speed stays 3.
TEST_P(MoneyTest, EndOfDayMoneyTest) {
    const MoneyCase c = GetParam();
    f.game.tuning().fundsmin = 100;
    f.game.mainWindow().setSpeed(3);
    f.game.finances().funds = c.funds;
    clients.balance = c.balance;
    calendar.nextDay();

    const std::string& log = f.game.log().text();
    const bool lost = !clients.calls.empty() && clients.calls.back() == "lose screen";
    EXPECT_EQ(lost, c.loses);
    EXPECT_EQ(log.find("It's hopeless!!!") != std::string::npos, c.loses);
    EXPECT_EQ(log.find("You're not going to make it, take out a loan now!!!") != std::string::npos, c.warns);
    EXPECT_EQ(f.mainView.speedImage, c.warns ? 0 : 3);
    EXPECT_EQ(f.game.mainWindow().speed, 3) << "a pause by the money test keeps the speed to resume";
}

// Funds of 99.5 are below the floor of 100 and warn with no loan, but lose with a balance of 10;
// exactly 100 is not below the floor. Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Floor, MoneyTest,
                         ::testing::Values(MoneyCase{"BelowWithoutLoanWarns", 99.5, 0, false, true},
                                           MoneyCase{"BelowWithLoanLoses", 99.5, 10, true, false},
                                           MoneyCase{"AtTheFloorPasses", 100, 10, false, false},
                                           MoneyCase{"AboveIsQuiet", 5000, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// With position 3 vacant, positions 1, 2 and 3 are asked and the check stops there; each check
// pauses, even after speed 2 is set again, yet the message is logged only once.
TEST_F(CalendarTest, OpeningCheckStopsAtTheFirstVacancyAndPausesAtEveryAsk) {
    clients.vacantPosition = 3;
    f.game.mainWindow().setSpeed(2);

    EXPECT_FALSE(calendar.canOpenToday());
    EXPECT_EQ(clients.calls, (std::vector<std::string>{"position 1", "position 2", "position 3"}));
    EXPECT_EQ(f.mainView.speedImage, 0);

    f.game.mainWindow().setSpeed(2);
    EXPECT_FALSE(calendar.canOpenToday());
    EXPECT_EQ(f.mainView.speedImage, 0) << "paused again";
    const std::string message = "Cannot do business today: Not all employee positions are filled";
    const std::string& log = f.game.log().text();
    EXPECT_EQ(log.find(message), log.rfind(message)) << "the message shows once a day";
}

// With no vacancy the theater opens; a building that is not working closes it, and so does
// oneDayClose; neither of these logs anything.
TEST_F(CalendarTest, OpeningCheckAfterThePositions) {
    EXPECT_TRUE(calendar.canOpenToday());
    clients.working = false;
    EXPECT_FALSE(calendar.canOpenToday());
    clients.working = true;
    calendar.oneDayClose = true;
    EXPECT_FALSE(calendar.canOpenToday());
    EXPECT_EQ(f.game.log().text(), "") << "only a vacancy is logged";
}

// The arcade zeroes its count, yet the concessions still get 42.
TEST_F(CalendarTest, EachExtraGetsItsOwnCopyOfTheAudience) {
    calendar.visitExtras(42);
    EXPECT_EQ(clients.calls, (std::vector<std::string>{"arcade gets 42", "concessions get 42"}));
}

// Weeks 0 to 3 show 1 to 4 arrows.
TEST_F(CalendarTest, WeekArrowsShowTheWeek) {
    for (int16_t week = 0; week <= 3; ++week) {
        calendar.currentWeek = week;
        calendar.showWeek();
        EXPECT_EQ(f.mainView.nextDayCaption, std::string(week + 1, '>'));
    }
}

// A lose screen that runs its own event loop lets the timer tick again.
class ReenteringClients : public RecordingClients {
public:
    using RecordingClients::RecordingClients;
    // Starts a second day step from inside the first one's goal step; the guard test expects this
    // inner call to do nothing.
    void goalDay() override {
        RecordingClients::goalDay();
        if (calendar) calendar->nextDay();
    }
    Calendar* calendar = nullptr;
};

// A single goal day and a day count of 1 show that the inner call did nothing, and dayRunning is
// false once the outer step ends.
TEST(CalendarGuardTest, NoDayStepStartsWhileOneRuns) {
    GameFixture f;
    ReenteringClients clients(f.game);
    clients.calendar = &f.game.calendar();
    f.game.calendar().setClients(clients);
    f.game.calendar().nextDay();
    EXPECT_EQ(std::count(clients.calls.begin(), clients.calls.end(), "goal day"), 1);
    EXPECT_EQ(f.game.calendar().currentDay, 1);
    EXPECT_FALSE(f.game.calendar().dayRunning());
}

}  // namespace
}  // namespace kestrava::test
