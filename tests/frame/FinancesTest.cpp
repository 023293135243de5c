/*
 * Checks the game's money ledger on a fake game. Spending is refused when it would leave less than
 * one dollar. Each spend or earn is added to the totals and to a department chosen by a word
 * matched without regard to case. Month records go to the slot of the month that ended, and money
 * labels reach the main view only when the views are refreshed with a view attached. Each word
 * case builds its own GameFixture, so amounts from one word cannot add into the next.
 */
#include <gtest/gtest.h>

#include "support/Fakes.h"

namespace kestrava::test {
namespace {

struct FinancesTest : ::testing::Test {
    GameFixture f;
    Finances& money = f.game.finances();
};

// 101 - 100.5 leaves 0.5, under one dollar, so the spend is refused and nothing at all is booked.
// 101 - 100 leaves exactly 1 and is allowed, so the one-dollar floor is inclusive.
TEST_F(FinancesTest, SpendingLeavesAtLeastOneDollar) {
    money.setFunds(101);
    EXPECT_FALSE(money.spend(100.5, "labor"));
    EXPECT_EQ(money.funds, 101);
    EXPECT_EQ(money.totalspent, 0);
    EXPECT_EQ(money.deplabor, 0);
    EXPECT_TRUE(money.spend(100, "labor"));
    EXPECT_EQ(money.funds, 1);
}

// Pairs a payment or income word with a pointer to the department field it should fill, so one
// loop can check any department.
struct WordCase {
    const char* word;
    double Finances::*department;  // nullptr: totals only
};

// The sum of all departments must be exactly 50 for a known word and 0 otherwise, so a word booked
// into two departments also fails. The singular "arcade" and the empty word reach only the totals.
TEST_F(FinancesTest, PaymentWordsCountInTheirDepartmentWhateverTheCase) {
    const std::vector<WordCase> cases = {
        {"promotions", &Finances::deppromo}, {"Labor", &Finances::deplabor},
        {"MOVIE", &Finances::depmovie},      {"arcades", &Finances::deparcade},
        {"concessions", &Finances::depconcessions}, {"loan", &Finances::deploan},
        {"arcade", nullptr},                 {"", nullptr},
    };
    for (const auto& c : cases) {
        GameFixture g;
        Finances& ledger = g.game.finances();
        ledger.setFunds(1000);
        ASSERT_TRUE(ledger.spend(50, c.word)) << c.word;
        EXPECT_EQ(ledger.totalspent, 50) << c.word;
        const double counted = ledger.deppromo + ledger.deplabor + ledger.depmovie + ledger.deparcade +
                               ledger.depconcessions + ledger.deploan;
        EXPECT_EQ(counted, c.department ? 50 : 0) << c.word;
        if (c.department) {
            EXPECT_EQ(ledger.*c.department, 50) << c.word;
        }
    }
}

TEST_F(FinancesTest, IncomeWordsCountInTheirDepartment) {
    // For income the plural "arcades" counts nowhere, while for spending it is the arcade
    // department. "loan" and "ads" have no income department.
    const std::vector<WordCase> cases = {
        {"movie", &Finances::incdepmovie}, {"Arcade", &Finances::incdeparcade},
        {"concessions", &Finances::incdepconcessions}, {"arcades", nullptr},
        {"ads", nullptr}, {"loan", nullptr}, {"", nullptr},
    };
    for (const auto& c : cases) {
        GameFixture g;
        Finances& ledger = g.game.finances();
        // No setFunds here, so funds start at 0 and must end equal to the earned amount.
        ledger.earn(20, c.word);
        EXPECT_EQ(ledger.totalincome, 20) << c.word;
        EXPECT_EQ(ledger.funds, 20) << c.word;
        EXPECT_EQ(ledger.incdepmovie + ledger.incdeparcade + ledger.incdepconcessions,
                  c.department ? 20 : 0)
            << c.word;
    }
}

TEST_F(FinancesTest, NegativeIncomeIsBookedAsItStands) {
    money.setFunds(10);
    // An earn of -25 on funds of 10 is not refused: funds become -15 and the department goes
    // negative.
    money.earn(-25, "concessions");
    EXPECT_EQ(money.funds, -15);
    EXPECT_EQ(money.incdepconcessions, -25);
}

// nextMonth takes the number of the month that ended, 1 to 12, and stores funds at that number
// minus one: 12 goes to histfunds[11] and 1 to histfunds[0].
TEST_F(FinancesTest, MonthRecordGoesUnderTheMonthThatEnded) {
    money.funds = 500;
    money.nextMonth(12);
    EXPECT_EQ(money.histfunds[11], 500);
    money.funds = 600;
    money.nextMonth(1);
    EXPECT_EQ(money.histfunds[0], 600);
}

// With no view attached, the refresh delivers nothing but the figures stay marked. After
// attaching, a single refresh sends them in exactly one update.
TEST_F(FinancesTest, FiguresMarkedWithNoWindowAttachedWaitForOne) {
    f.game.mainView.detach();
    money.earn(1234, "movie");
    f.game.refreshViews();
    EXPECT_EQ(f.mainView.moneyUpdates, 0);
    f.game.mainView.attach(f.mainView);
    f.game.refreshViews();
    EXPECT_EQ(f.mainView.money.funds, "$1,234");
    EXPECT_EQ(f.mainView.moneyUpdates, 1);
}

// Funds are 1500 + 2500 - 1234 = 2766, and profit is 2500 - 1234 = 1266. Department labels use the
// thousands form: 2500 shows as "$2.5k" and 1234 as "$1.23k".
TEST_F(FinancesTest, LabelsShowTheFigures) {
    money.setFunds(1500);
    money.earn(2500, "movie");
    money.spend(1234, "labor");
    f.game.refreshViews();
    const MoneyLabels& labels = f.mainView.money;
    EXPECT_EQ(labels.funds, "$2,766");
    EXPECT_EQ(labels.income, "$2,500");
    EXPECT_EQ(labels.spent, "$1,234");
    EXPECT_EQ(labels.profit, "$1,266");
    EXPECT_EQ(labels.ticketSales, "$2.5k");
    EXPECT_EQ(labels.depLabor, "$1.23k");
    EXPECT_EQ(labels.depPromo, "$0");
}

}  // namespace
}  // namespace kestrava::test
