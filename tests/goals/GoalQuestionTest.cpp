// The question "Play !" asks during play, against the real bank: score 50,
// at most $1,000 a point, 1..60 payments.
#include <gtest/gtest.h>

#include "support/GoalsFakes.h"

namespace kestrava::test {
namespace {

struct GoalQuestionTest : ::testing::Test {
    GameFixture f;
    TempFolder folder;

    GoalQuestionTest() {
        math& tuning = f.game.tuning();
        tuning.loancs = 50;
        tuning.loanmlv = 1000;
        tuning.loanpaymentsmin = 1;
        tuning.loanpaymentsmax = 60;
        f.game.loans().init();
    }
    goal& load(const std::string& keys) {
        f.game.goals().loadGoals(folder.write("goals.cfg", "<goal>\nname=Second Chance\n" + keys + "</goal>\n"));
        return f.game.goals().getGoal(1);
    }
};

TEST_F(GoalQuestionTest, SaysWhatTheStartChanges) {
    struct Case {
        std::string keys;
        std::string changes;  // empty: nothing asked
    };
    const std::vector<Case> cases = {
        {"funds=25000\ndebt=20000\ncs=20\npayplan=60\n",
         "Your funds become $25,000 and your credit score 20; a $20,000 loan over 60 months is taken only if no "
         "loan is running."},
        {"funds=25000\n", "Your funds become $25,000."},
        {"funds=0\n", "Your funds become $0."},
        {"funds=   2500.5\n", "Your funds become $2,500.50."},
        {"cs=25\n", "Your credit score becomes 25."},
        {"funds=25000\ncs=20\n", "Your funds become $25,000 and your credit score 20."},
        {"funds=0\ndebt=30000\ncs=\npayplan=36\n",
         "Your funds become $0; a $30,000 loan over 36 months is taken only if no loan is running."},
        {"debt=20000\ncs=20\npayplan=60\n",
         "Your credit score becomes 20; a $20,000 loan over 60 months is taken only if no loan is running."},
        // Empty cs and payplan hold "0": the loan is the debt over the months in the loans window.
        {"debt=30000\ncs=\npayplan=\n", "A $30,000 loan over 12 months is taken only if no loan is running."},
        {"debt=30000\ncs=-5\npayplan=24\n", "A $30,000 loan over 24 months is taken only if no loan is running."},
        // The bank lends no more than the score the goal sets allows, over no more payments than it takes.
        {"debt=50000\ncs=20\npayplan=24\n",
         "Your credit score becomes 20; a $20,000 loan over 24 months is taken only if no loan is running."},
        {"debt=20000\ncs=30\npayplan=500\n",
         "Your credit score becomes 30; a $20,000 loan over 60 months is taken only if no loan is running."},
        {"debt=20000\ncs=30\npayplan=1\n",
         "Your credit score becomes 30; a $20,000 loan over 1 month is taken only if no loan is running."},
        {"debt=25000\ncs=40\n", "Your credit score becomes 40."},
        {"debt=\ncs=40\npayplan=24\n", "Your credit score becomes 40."},
        // Nothing of the theater changes: nothing to ask.
        {"", ""},
        {"type=funds\nvalue=100000\ndeadline=1\ndesc=Get rich.\n", ""},
        {"funds=-5\n", ""},
        {"funds=lots\n", ""},
        {"cs=0\n", ""},
        {"debt=30000\n", ""},
        {"debt=30000\npayplan=24\n", ""},
        {"debt=\ncs=\npayplan=\n", ""},
    };
    for (const auto& c : cases) {
        const std::string expected =
            c.changes.empty() ? "" : "Play \"Second Chance\" from its start again? " + c.changes;
        EXPECT_EQ(load(c.keys).playAgainQuestion(), expected) << c.keys;
        EXPECT_EQ(f.game.loans().getCreditScore(), 50) << "asking changes nothing";
    }
    EXPECT_EQ(f.game.goals().getGoal(0).playAgainQuestion(), "") << "Free Play";
}

TEST_F(GoalQuestionTest, TheLoanNamedIsTheLoanTaken) {
    // Missed payments left a score of 10: the debt is capped at $10,000 before
    // the goal's score of 20 comes in.
    f.game.loans().creditScore = 10;
    f.game.loans().calcProposal();
    const goal& chance = load("funds=25000\ndebt=20000\ncs=20\npayplan=60\n");
    EXPECT_EQ(chance.playAgainQuestion(),
              "Play \"Second Chance\" from its start again? Your funds become $25,000 and your credit score 20; "
              "a $10,000 loan over 60 months is taken only if no loan is running.");
    f.game.goals().setInitValues(1);
    EXPECT_EQ(f.game.loans().loanAmount, 10000);
    EXPECT_EQ(f.game.loans().payPlan, 60);
    EXPECT_EQ(f.game.finances().getFunds(), 35000);
}

}  // namespace
}  // namespace kestrava::test
