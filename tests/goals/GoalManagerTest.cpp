/*
 * Tests the goal manager's daily check. Each type compares one GoalFigures field with the goal's
 * value. A met goal shows the Win screen and asks whether to continue, and a deadline passed unmet
 * logs a failure and returns to Free Play. Selecting a goal, the details dialog and the lose
 * screen are covered as well. play() loads and selects a single goal, logged() searches the game
 * log, and lastDayOfYear() places the calendar so that the next calendar step starts a new year.
 */
#include <gtest/gtest.h>

#include "support/GoalsFakes.h"

namespace kestrava::test {
namespace {

struct GoalManagerTest : ::testing::Test {
    GoalsFixture f;
    // One goal of this type, value and deadline, chosen.
    void play(const std::string& type, double value, int16_t deadline) {
        // std::to_string(double) writes, for example, "60000.000000", which the loader reads as
        // 60000.
        f.loadGoals("<goal>\nname=Target\ntype=" + type + "\nvalue=" + std::to_string(value) +
                    "\ndeadline=" + std::to_string(deadline) + "\ndesc=Hit the target\n</goal>\n");
        // Index 1 is the one loaded goal, because 0 is Free Play.
        f.goals().selectGoal(1);
    }
    bool logged(const std::string& text) { return f.game.log().text().find(text) != std::string::npos; }
    // The calendar at the last day of a year; the next day is the first of the year after.
    void lastDayOfYear(int16_t year) {
        Calendar& calendar = f.game.calendar();
        calendar.currentDay = 6;
        calendar.currentWeek = 3;
        calendar.currentMonth = 11;
        calendar.currentYear = year;
        // The other subsystems' day and month steps draw too; none of these
        // draws makes anything happen.
        f.random.script.assign(200, 0.999);
    }
};

TEST_F(GoalManagerTest, EachTypeComparesItsFigure) {
    struct Case {
        std::string type;
        double value;
        GoalFigures figures;
        bool met;
    };
    // with() sets the funds, rating and credit score to -1, and the rent and balance to 1e9, then
    // sets only the field under test. This way no other figure decides the result.
    auto with = [](double GoalFigures::*field, double amount) {
        GoalFigures figures;
        figures.funds = figures.rating = figures.creditScore = -1;
        figures.rent = figures.balance = 1e9;
        figures.*field = amount;
        return figures;
    };
    // owning() gives a funds goal its funds and loan balance. The rows show that the goal counts
    // funds minus the balance: 150000 minus 50000 meets 100000, but minus 50000.01 does not.
    auto owning = [](double funds, double balance) {
        GoalFigures figures;
        figures.funds = funds;
        figures.balance = balance;
        return figures;
    };
    // The rows show the rules: rating and credit score meet at the value or above, debt at a
    // balance of the value or below, purchase 0 at a rent of 0, and the unknown type "popcorn" is
    // never met.
    const std::vector<Case> cases = {
        {"funds", 100000, owning(100000, 0), true},
        {"funds", 100000, owning(99999.99, 0), false},
        {"funds", 100000, owning(150000, 50000), true},
        {"funds", 100000, owning(150000, 50000.01), false},  // the loan is not the theater's
        {"rating", 80, with(&GoalFigures::rating, 80), true},
        {"rating", 80, with(&GoalFigures::rating, 79), false},
        {"purchase", 0, with(&GoalFigures::rent, 0), true},
        {"purchase", 0, with(&GoalFigures::rent, 2500), false},
        {"debt", 5000, with(&GoalFigures::balance, 5000), true},
        {"debt", 5000, with(&GoalFigures::balance, 5000.01), false},
        {"creditscore", 90, with(&GoalFigures::creditScore, 90), true},
        {"creditscore", 90, with(&GoalFigures::creditScore, 89.5), false},
        {"popcorn", 0, GoalFigures{}, false},
    };
    for (const auto& c : cases) {
        // A fresh goal is built per row with its fields set directly, without reading a file.
        goal g(f.game);
        g.type = c.type;
        g.value = c.value;
        EXPECT_EQ(g.isMet(c.figures), c.met) << c.type << " " << c.value;
    }
}

// With deadline 0 and a year not yet over, funds at the value win at once. Answering Yes keeps the
// goal current, and the next day opens no second screen because the goal is marked achieved.
TEST_F(GoalManagerTest, GoalMetBeforeItsDeadlineWins) {
    play("funds", 60000, 0);
    f.clients.now.funds = 60000;
    f.dialogs.answers = {Answer::Yes};
    f.goals().nextDay();
    EXPECT_TRUE(f.goals().getGoal(1).getAchieved());
    EXPECT_TRUE(logged("You have achieved your goal!"));
    EXPECT_EQ(f.dialogs.screens, std::vector<Screen>{Screen::Win});
    EXPECT_EQ(f.dialogs.questions, std::vector<std::string>{"Would you like to continue playing?"});
    EXPECT_EQ(f.program.ends, 0);
    EXPECT_EQ(f.goals().getCurrentGoal(), 1) << "success keeps the goal";

    f.goals().nextDay();
    EXPECT_EQ(f.dialogs.screens.size(), 1u) << "an achieved goal is not tested again";
}

// Answering No to continuing leads to the save question, and Cancel there keeps the program
// running.
TEST_F(GoalManagerTest, NoToContinuingAsksToQuitAndCancelPlaysOn) {
    play("rating", 50, 1);
    f.clients.now.rating = 55;
    f.game.savedGame().gameSaved = false;
    f.dialogs.answers = {Answer::No, Answer::Cancel};
    f.goals().nextDay();
    EXPECT_EQ(f.dialogs.questions,
              (std::vector<std::string>{"Would you like to continue playing?", "Save your theater before quitting?"}));
    EXPECT_EQ(f.program.ends, 0);

    // A separate fixture answers No twice, and this run ends the program once; its rating of 50 is
    // exactly the value.
    GoalsFixture quitting;
    quitting.loadGoals("<goal>\ntype=rating\nvalue=50\n</goal>\n");
    quitting.game.goals().selectGoal(1);
    quitting.clients.now.rating = 50;
    quitting.dialogs.answers = {Answer::No, Answer::No};
    quitting.game.goals().nextDay();
    EXPECT_EQ(quitting.program.ends, 1);
}

// Stepping from the last day of year 0 reaches year 1, and a deadline-0 goal fails there even
// though its balance meets it. No Win screen is shown, and the current goal drops to Free Play.
TEST_F(GoalManagerTest, DeadlineZeroFailsOnTheFirstDayOfYearOneEvenWhenMet) {
    play("debt", 0, 0);
    f.clients.now.balance = 0;  // met, but too late
    lastDayOfYear(0);
    f.game.calendar().nextDay();
    EXPECT_EQ(f.game.calendar().getCurrentYear(), 1);
    EXPECT_TRUE(logged("You have failed to achieve your goal in time"));
    EXPECT_FALSE(logged("You have achieved your goal!"));
    EXPECT_TRUE(f.dialogs.screens.empty());
    EXPECT_FALSE(f.goals().getGoal(1).getAchieved());
    EXPECT_EQ(f.goals().getCurrentGoal(), 0) << "Free Play from then on";

    // Clearing the dialogs' messages leaves only the one that showGoalInfo writes.
    f.dialogs.told.clear();
    f.goals().showGoalInfo();
    ASSERT_EQ(f.dialogs.told.size(), 1u);
    EXPECT_EQ(f.dialogs.told[0].rfind("Goal name: Free Play\r\n", 0), 0u);
}

// With currentDay 5, the step lands on the last day, still in deadline year 1, so the met goal
// wins.
TEST_F(GoalManagerTest, GoalMetOnTheLastDayOfItsDeadlineYearWins) {
    play("creditscore", 70, 1);
    f.clients.now.creditScore = 70;
    lastDayOfYear(1);
    f.game.calendar().currentDay = 5;  // the next day is still in year 1
    f.game.calendar().nextDay();
    EXPECT_EQ(f.dialogs.screens, std::vector<Screen>{Screen::Win});
}

// Free Play is never tested, so nothing containing "goal" is logged. The unknown type is never
// met, but once currentYear is set past deadline 0, the next goals day logs a failure.
TEST_F(GoalManagerTest, FreePlayAndUnknownTypesAreNeverMetButUnknownOnesFail) {
    f.loadGoals("<goal>\nname=Odd\ntype=popularity\nvalue=0\ndeadline=0\n</goal>\n");
    f.clients.now = GoalFigures{1e9, 100, 0, 0, 100};
    f.goals().nextDay();
    EXPECT_TRUE(f.dialogs.screens.empty()) << "Free Play is never tested";
    EXPECT_EQ(f.game.log().text().find("goal"), std::string::npos);

    f.goals().selectGoal(1);
    f.goals().nextDay();
    EXPECT_TRUE(f.dialogs.screens.empty());
    f.game.calendar().currentYear = 1;
    f.goals().nextDay();
    EXPECT_TRUE(logged("You have failed to achieve your goal in time"));
}

// A purchase goal of 0 is not met while rent is due and is met once the rent is 0.
TEST_F(GoalManagerTest, PurchaseOfZeroIsMetOnceTheRentIsGone) {
    play("purchase", 0, 3);
    f.clients.now.rent = 2500;
    f.goals().nextDay();
    EXPECT_TRUE(f.dialogs.screens.empty());
    f.clients.now.rent = 0;  // the building was bought
    f.goals().nextDay();
    EXPECT_EQ(f.dialogs.screens, std::vector<Screen>{Screen::Win});
}

// whileOpen runs a calendar step while the Win screen is open, standing in for a timer tick.
// currentDay stays 1 inside and after it, so the nested step advanced no second day.
TEST_F(GoalManagerTest, NoDayStartsWhileTheWinScreenIsOpen) {
    play("funds", 0, 5);
    f.random.continueWith(7);  // every subsystem's day step draws
    int16_t dayDuringScreen = -1;
    f.dialogs.whileOpen = [&](Screen) {
        f.game.calendar().nextDay();  // a timer tick
        dayDuringScreen = f.game.calendar().currentDay;
    };
    f.game.calendar().nextDay();
    EXPECT_EQ(f.dialogs.screens, std::vector<Screen>{Screen::Win});
    EXPECT_EQ(dayDuringScreen, 1) << "the tick did not advance a second day";
    EXPECT_EQ(f.game.calendar().currentDay, 1);
}

// play() selects goal 1, so the status shows its description. Index 0 shows Free Play's
// description, and -1 or 2, past the single loaded goal, leave the current goal at 0.
TEST_F(GoalManagerTest, SelectingShowsTheDescriptionAndIgnoresOtherIndexes) {
    play("funds", 1, 0);
    EXPECT_EQ(f.goalList.status, "Hit the target");
    f.goals().selectGoal(0);
    EXPECT_EQ(f.goalList.status, "Play without any goals");
    EXPECT_EQ(f.goals().getCurrentGoal(), 0);
    for (int16_t index : {int16_t{-1}, int16_t{2}}) {
        f.goals().selectGoal(index);
        EXPECT_EQ(f.goals().getCurrentGoal(), 0);
    }
}

// The goal chooser screen opens first, and then the details follow in seven CRLF-separated lines.
// Here the value -1250.75 is shown as 1250.75, and the description goes on a line of its own.
TEST_F(GoalManagerTest, GoalDetailsHasSevenLinesUnderItsTitle) {
    f.loadGoals("<goal>\nname=Cash Pile\ntype=funds\nvalue=-1250.75\ndeadline=3\ndesc=Save up.\n</goal>\n");
    f.goals().selectGoal(1);
    f.goals().getGoal(1).setAchieved(true);
    f.goals().showGoalInfo();
    EXPECT_EQ(f.dialogs.screens, std::vector<Screen>{Screen::GoalChooser}) << "the chooser comes first";
    ASSERT_EQ(f.dialogs.told.size(), 1u);
    EXPECT_EQ(f.dialogs.told[0],
              "Goal name: Cash Pile\r\nType: funds\r\nValue: 1250.75\r\nDeadline: 3\r\n"
              "Achieved: True\r\nDescription:\r\nSave up.");
    EXPECT_EQ(f.dialogs.titles[0], "Goal Details");
}

// The goal chosen while the chooser is open (2) is the one the details describe; it is not
// achieved, so it reads "Achieved: False".
TEST_F(GoalManagerTest, GoalChosenInTheChooserIsTheOneShown) {
    f.loadGoals("<goal>\nname=One\n</goal>\n<goal>\nname=Two\n</goal>\n");
    f.dialogs.whileOpen = [&](Screen) { f.goals().selectGoal(2); };
    f.goals().showGoalInfo();
    EXPECT_EQ(f.goals().getCurrentGoal(), 2);
    ASSERT_EQ(f.dialogs.told.size(), 1u);
    EXPECT_EQ(f.dialogs.told[0].rfind("Goal name: Two\r\n", 0), 0u);
    EXPECT_NE(f.dialogs.told[0].find("Achieved: False"), std::string::npos);
}

// showLose shows the Lose screen and then asks the save question, each time it is called. Cancel
// keeps the game running with its funds untouched, and No ends the program.
TEST_F(GoalManagerTest, LoseScreenThenTheQuitQuestion) {
    f.game.finances().setFunds(42);
    f.dialogs.answers = {Answer::Cancel};
    f.goals().showLose();
    EXPECT_EQ(f.dialogs.screens, std::vector<Screen>{Screen::Lose});
    EXPECT_EQ(f.dialogs.questions, std::vector<std::string>{"Save your theater before quitting?"});
    EXPECT_EQ(f.program.ends, 0) << "cancelled: play goes on";
    EXPECT_EQ(f.game.finances().getFunds(), 42);

    f.dialogs.answers = {Answer::No};
    f.goals().showLose();
    EXPECT_EQ(f.dialogs.screens.size(), 2u) << "the screen comes again";
    EXPECT_EQ(f.program.ends, 1);
}

}  // namespace
}  // namespace kestrava::test
