// The goals against the real building, bank and calendar, on the shipped tuning file.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/Fakes.h"

namespace kestrava::test {
namespace {

// Each test starts from the shipped tuning file, with starting funds, loans and building set up
// from it before any goal is loaded, so the goal's own keys act on a real game.
struct GoalsWithRealModulesTest : ::testing::Test {
    GameFixture f;
    TempFolder folder;

    GoalsWithRealModulesTest() {
        std::string mathFile = KESTRAVA_DATA_DIR "/math.txt";
        f.game.tuning().loadMath(mathFile);
        f.game.finances().setFunds(f.game.tuning().initfunds);
        f.game.loans().init();
        f.game.building().init();
        f.random.script.assign(5000, 0.999);  // no breakdown, no surprise
    }

    // The block goes inside one goal section, so every test plays goal 1. It is selected before
    // setInitValues, which applies the block's funds, debt, cs and payplan keys to the game.
    void play(const std::string& block) {
        f.game.goals().loadGoals(folder.write("goals.cfg", "<goal>\nname=Test goal\n" + block + "</goal>\n"));
        f.game.goals().selectGoal(1);
        f.game.goals().setInitValues(1);
    }
    // A win counts once any Win screen has been recorded, however many follow.
    bool won() const {
        return std::count(f.dialogs.screens.begin(), f.dialogs.screens.end(), Screen::Win) > 0;
    }
};

// With the cs and payplan keys present but empty, the starting debt is taken as a loan at once.
// Funds end as the 1000 given plus the bank's loan amount.
TEST_F(GoalsWithRealModulesTest, StartingDebtWithEmptyScoreAndPlanTakesTheLoan) {
    play("type=debt\nvalue=0\ndeadline=3\nfunds=1000\ndebt=25000\ncs=\npayplan=\n");
    EXPECT_GT(f.game.loans().getBalance(), 0);
    EXPECT_EQ(f.game.finances().getFunds(), 1000 + f.game.loans().loanAmount);
}

// With the cs and payplan keys left out, the debt is only proposed: no balance, and funds stay at
// 1000.
TEST_F(GoalsWithRealModulesTest, StartingDebtWithoutTheOtherKeysOnlyProposes) {
    play("type=debt\nvalue=0\ndeadline=3\nfunds=1000\ndebt=25000\n");
    EXPECT_EQ(f.game.loans().getBalance(), 0);
    EXPECT_EQ(f.game.finances().getFunds(), 1000);
}

TEST_F(GoalsWithRealModulesTest, DebtGoalIsMetOncePaidOff) {
    play("type=debt\nvalue=0\ndeadline=3\nfunds=40000\ndebt=25000\ncs=30\npayplan=12\n");
    ASSERT_GT(f.game.loans().getBalance(), 0);
    EXPECT_EQ(f.game.loans().getCreditScore(), 30);
    f.game.goals().nextDay();
    EXPECT_FALSE(won());
    f.game.loans().payOff();
    f.game.goals().nextDay();
    EXPECT_TRUE(won());
}

// 40000 funds plus the 25000 borrowed reach 50000, but the goal counts funds less the balance. It
// is met only after the loan is paid off and funds are topped up to exactly 50000.
TEST_F(GoalsWithRealModulesTest, FundsGoalCountsTheFundsLessTheLoan) {
    play("type=funds\nvalue=50000\ndeadline=3\nfunds=40000\ndebt=25000\ncs=30\npayplan=12\n");
    ASSERT_GT(f.game.loans().getBalance(), 0);
    ASSERT_GE(f.game.finances().getFunds(), 50000) << "only with the money borrowed";
    f.game.goals().nextDay();
    EXPECT_FALSE(won());
    f.game.loans().payOff();
    ASSERT_EQ(f.game.loans().getBalance(), 0);
    f.game.finances().earn(50000 - f.game.finances().getFunds(), "movie");
    f.game.goals().nextDay();
    EXPECT_TRUE(won());
}

TEST_F(GoalsWithRealModulesTest, PurchaseGoalOfZeroIsMetAfterBuyingTheBuilding) {
    play("type=purchase\nvalue=0\ndeadline=3\nfunds=400000\n");
    ASSERT_GT(f.game.building().getRent(), 0);
    f.game.goals().nextDay();
    EXPECT_FALSE(won());
    f.game.building().purchase();
    f.game.goals().nextDay();
    EXPECT_TRUE(won());
}

// With funds at zero every calendar day shows the lose screen again. Cancelling the save question
// keeps play going, so two days give two screens and two questions.
TEST_F(GoalsWithRealModulesTest, LoseScreenComesBackEachDayWhileTheQuitQuestionIsCancelled) {
    play("type=debt\nvalue=0\ndeadline=3\nfunds=1000\ndebt=25000\ncs=\npayplan=\n");
    f.game.finances().funds = 0;
    f.dialogs.answers = {Answer::Cancel, Answer::Cancel};
    f.game.calendar().nextDay();
    f.game.calendar().nextDay();
    EXPECT_EQ(std::count(f.dialogs.screens.begin(), f.dialogs.screens.end(), Screen::Lose), 2);
    EXPECT_EQ(f.program.ends, 0) << "play goes on";
    EXPECT_EQ(std::count(f.dialogs.questions.begin(), f.dialogs.questions.end(),
                         "Save your theater before quitting?"),
              2);
}

}  // namespace
}  // namespace kestrava::test
