#include <gtest/gtest.h>

#include "support/GoalsFakes.h"

namespace kestrava::test {
namespace {

TEST(GoalStartTest, StartConditionsInTheirOrder) {
    struct Case {
        std::string keys;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"funds=20000\ndebt=30000\ncs=35\npayplan=36.5\n",
         {"setFunds 20000", "setProposal 30000 0 0", "setProposal 0 35 0", "setProposal 0 0 36", "startLoan"}},
        // Keys in any order and case: the order of the steps stays.
        {"PAYPLAN=12\nCs=20\nDebt=5000\nFunds=7500\n",
         {"setFunds 7500", "setProposal 5000 0 0", "setProposal 0 20 0", "setProposal 0 0 12", "startLoan"}},
        {"funds=0\n", {"setFunds 0"}},
        {"funds=   2500\n", {"setFunds 2500"}},
        {"funds=-5\n", {}},
        {"funds=lots\n", {}},
        {"funds=\n", {}},
        // Empty cs and payplan hold "0": only the debt is proposed, and the loan is taken.
        {"debt=25000\ncs=\npayplan=\n", {"setProposal 25000 0 0", "setProposal 0 0 0", "startLoan"}},
        {"debt=\ncs=40\npayplan=24\n", {"setProposal 0 40 0", "setProposal 0 0 24"}},
        {"debt=25000\ncs=40\n", {"setProposal 25000 0 0", "setProposal 0 40 0"}},
        // A plan too long for 16 bits asks for the longest the field holds.
        {"payplan=99999\n", {"setProposal 0 0 32767"}},
        {"name=Nothing to set\n", {}},
    };
    for (const auto& c : cases) {
        GoalsFixture f;
        f.loadGoals("<goal>\n" + c.keys + "</goal>\n");
        f.game.goals().setInitValues(1);
        EXPECT_EQ(f.clients.calls, c.calls) << c.keys;
        EXPECT_EQ(f.game.goals().getCurrentGoal(), 0) << "applying does not choose";
    }
}

TEST(GoalStartTest, PlayWithoutAChosenGoalAppliesNothing) {
    GoalsFixture f;
    f.loadGoals("<goal>\nfunds=1\ndebt=2\ncs=3\npayplan=4\n</goal>\n");
    for (int16_t index : {int16_t{-1}, int16_t{2}, int16_t{0}}) f.game.goals().setInitValues(index);
    EXPECT_TRUE(f.clients.calls.empty());

    // Pressed again during play, the chosen goal is applied again.
    f.game.goals().setInitValues(1);
    f.game.goals().setInitValues(1);
    EXPECT_EQ(f.clients.calls.size(), 10u);
}

TEST(GoalStartTest, PlayAgainAsksBeforeAStartThatChangesTheTheater) {
    GoalsFixture f;
    f.loadGoals("<goal>\nname=Rich Again\nfunds=5000\ndebt=100\n</goal>\n<goal>\nname=Offer\ndebt=100\n</goal>\n");
    const std::string question = "Play \"Rich Again\" from its start again? Your funds become $5,000.";

    f.dialogs.answers = {Answer::No};
    f.goals().playAgain(1);
    EXPECT_EQ(f.dialogs.questions, std::vector<std::string>{question});
    EXPECT_TRUE(f.clients.calls.empty()) << "No: nothing applied";

    f.dialogs.answers = {Answer::Yes};
    f.goals().playAgain(1);
    EXPECT_EQ(f.clients.calls, (std::vector<std::string>{"setFunds 5000", "setProposal 100 0 0"}));

    // Only a proposal to the bank: applied without a question, as before.
    f.clients.calls.clear();
    f.dialogs.questions.clear();
    for (int16_t index : {int16_t{2}, int16_t{0}, int16_t{-1}, int16_t{3}}) f.goals().playAgain(index);
    EXPECT_TRUE(f.dialogs.questions.empty());
    EXPECT_EQ(f.clients.calls, std::vector<std::string>{"setProposal 100 0 0"});
}

// The game's own modules behind the seam: the ledger is real; the rating,
// building and bank still answer with their placeholders.
TEST(GoalStartTest, GameModulesSupplyTheFiguresAndTakeTheFunds) {
    GameFixture f;
    TempFolder folder;
    f.game.goals().loadGoals(folder.write("goals.cfg", "<goal>\ntype=funds\nvalue=1000\nfunds=1234.5\n</goal>\n"));
    f.game.goals().setInitValues(1);
    EXPECT_EQ(f.game.finances().getFunds(), 1234.5);
    const GoalFigures figures = f.game.goals().clients().figures();
    EXPECT_EQ(figures.funds, 1234.5);
    EXPECT_EQ(figures.rating, f.game.rating().getRating());
    EXPECT_EQ(figures.rent, f.game.building().getRent());
    EXPECT_EQ(figures.balance, f.game.loans().getBalance());
    EXPECT_EQ(figures.creditScore, f.game.loans().getCreditScore());

    f.dialogs.answers = {Answer::Yes};
    f.game.goals().selectGoal(1);
    f.game.goals().nextDay();
    EXPECT_EQ(f.dialogs.screens, std::vector<Screen>{Screen::Win});
}

}  // namespace
}  // namespace kestrava::test
