/*
 * Tests the bank's loans, driving loanManager through the recorded loans window, the finances and
 * the saved section text. A loan is offered from the two boxes, taken with startLoan, repaid once
 * per nextMonth, and may be settled early with payOff. Month ends raise or lower the credit score
 * and count missed payments, and too many misses loses the game. loanAfter predicts a scenario's
 * loan without changing anything. Saving and loading must bring back the same figures.
 */
#include <gtest/gtest.h>

#include "frame/Numbers.h"
#include "support/PropertyFakes.h"

namespace kestrava::test {
namespace {

// Score 40 and 0.05 % per point below 100: loans at 3 % a payment, at most
// $40,000, 3..60 payments, two missed payments tolerated.
struct LoanSetup {
    // Each LoanSetup builds its own fixture, so separate setups share no bank, funds or window.
    PropertyFixture f;
    loanManager& bank = f.game.loans();
    Finances& money = f.game.finances();
    math& tuning = f.game.tuning();
    RecordingLoansView& window = f.loansView;

    // With score 40 the rate is (100 - 40) x 0.05 = 3 % per payment and the cap is 40 x 1000 =
    // $40,000. Speed 1 is set so that a missed payment's pause shows as speedImage 0.
    LoanSetup() {
        tuning.loancs = 40;
        tuning.loancsmax = 100;
        tuning.loancsinc = 0.0001;
        tuning.loancsdec = 0.002;
        tuning.loanir = 0.05;
        tuning.loanmlv = 1000;
        tuning.loanpaymentsmin = 3;
        tuning.loanpaymentsmax = 60;
        tuning.loangrace = 2;
        tuning.gameSpeed[1] = 900;
        // init reads the tuning, so it must come after the values above;
        // StartShowsTheScoreAndTheUnroundedRate calls it again after changing loanir.
        bank.init();
        f.game.mainWindow().setSpeed(1);
    }

    // Borrows 10000 over 10 payments: 1300 a month, 13000 in all.
    void borrowTenThousand() {
        // Typing into both boxes makes the bank work out its offer.
        window.type(bank, "$10,000", "10");
        bank.startLoan();
        ASSERT_EQ(bank.getBalance(), 10000);
    }
};

// The setup is a separate struct so LoanAfterTest can build a fresh one for each case without a
// test fixture.
struct LoanTest : ::testing::Test, LoanSetup {};

TEST_F(LoanTest, StartShowsTheScoreAndTheUnroundedRate) {
    tuning.loanir = 0.0333;
    bank.init();
    EXPECT_EQ(window.creditScore, "40 %");
    EXPECT_EQ(window.current.amount, "$0");
    // The current rate is shown unrounded: (100 - 40) x 0.0333 = 1.998.
    EXPECT_EQ(window.current.rate, "1.998 %");
    EXPECT_EQ(window.current.paymentsRemaining, "");
    EXPECT_EQ(window.current.principal, "$0");
    EXPECT_EQ(window.offer.rate, "2 %");  // the offer's rate is rounded to cents
}

TEST_F(LoanTest, OfferFromTheBoxes) {
    window.type(bank, "$10,000", "10");
    EXPECT_EQ(bank.proposedRate, 3);
    EXPECT_EQ(bank.proposedAmount, 10000);
    EXPECT_EQ(bank.proposedPayPlan, 10);
    // The total is 10000 x (1 + 0.03 x 10) = 13000, and the monthly payment is the total over 10
    // payments.
    EXPECT_DOUBLE_EQ(bank.proposedTotal, 13000);
    EXPECT_DOUBLE_EQ(bank.proposedMonthly, 1300);
    EXPECT_EQ(window.offer.rate, "3 %");
    EXPECT_EQ(window.offer.monthly, "$1,300");
    EXPECT_EQ(window.offer.total, "$13,000");
    EXPECT_EQ(window.offer.amount, "$10,000");
}

TEST_F(LoanTest, OfferIsLimitedByTheCreditScore) {
    // $55,000 is over the 40 x 1000 cap, so the amount box is rewritten exactly once. The total is
    // 40000 x (1 + 0.03 x 12).
    window.type(bank, "$55,000", "12");
    EXPECT_EQ(window.proposedAmountText(), "$40,000");
    EXPECT_EQ(window.amountWrites, std::vector<std::string>{"$40,000"});
    EXPECT_EQ(bank.proposedAmount, 40000);
    EXPECT_DOUBLE_EQ(bank.proposedTotal, 40000 * 1.36);
    EXPECT_EQ(window.offer.amount, "$40,000");
    EXPECT_EQ(window.offer.total, "$54,400");

    bank.startLoan();
    EXPECT_EQ(bank.getBalance(), 40000);
    EXPECT_EQ(money.getFunds(), 40000);
}

TEST_F(LoanTest, ScoreZeroLendsNothing) {
    bank.creditScore = 0;
    // At score 0 the cap is 0 x 1000, so nothing is offered and startLoan books nothing.
    window.type(bank, "5000", "12");
    EXPECT_EQ(window.proposedAmountText(), "$0");
    bank.startLoan();
    EXPECT_EQ(bank.loanAmount, 0);
    EXPECT_EQ(money.getFunds(), 0);
}

TEST_F(LoanTest, PaymentsBoxIsBroughtWithinItsBounds) {
    struct Case {
        const char* typed;
        int16_t payments;
        const char* shown;
    };
    // Empty, zero and negative entries rise to 3, large entries fall to 60, and "12.5" counts as
    // 12 while the box keeps the text as typed.
    const std::vector<Case> cases = {
        {"10", 10, "10"},  {"", 3, "3"},      {"0", 3, "3"},         {"-4", 3, "3"},
        {"1000", 60, "60"}, {"99999", 60, "60"}, {"-99999", 3, "3"}, {"12.5", 12, "12.5"},
    };
    for (const auto& c : cases) {
        window.type(bank, "$1,000", c.typed);
        EXPECT_EQ(bank.proposedPayPlan, c.payments) << c.typed;
        EXPECT_EQ(window.proposedPayPlanText(), c.shown) << c.typed;
        // Each payment adds 3 % of $1,000, which is 30.
        EXPECT_DOUBLE_EQ(bank.proposedTotal, 1000 + c.payments * 30.0) << c.typed;
    }
}

TEST_F(LoanTest, FewestPaymentsBelowOneStillLeavesOnePayment) {
    // When the bounds cross, the plan still never drops below 1 payment: 1000 x 1.03 = 1030 in a
    // single payment.
    tuning.loanpaymentsmin = 0;
    tuning.loanpaymentsmax = -5;
    window.type(bank, "$1,000", "");
    EXPECT_EQ(bank.proposedPayPlan, 1);
    EXPECT_DOUBLE_EQ(bank.proposedMonthly, 1030);
}

TEST_F(LoanTest, StartingALoanBooksTheMoney) {
    window.type(bank, "$10,000", "10");
    bank.startLoan();
    EXPECT_EQ(money.getFunds(), 10000);
    // Borrowed money counts as income.
    EXPECT_EQ(money.totalincome, 10000);
    EXPECT_EQ(bank.interestRate, 3);
    EXPECT_EQ(bank.payPlan, 10);
    EXPECT_EQ(bank.paymentsRemaining, 10);
    EXPECT_DOUBLE_EQ(bank.monthlyPayment, 1300);
    EXPECT_TRUE(f.logged("Congrats, you're now in debt!"));
    EXPECT_EQ(window.current.amount, "$10,000");
    EXPECT_EQ(window.current.paymentsRemaining, "10");
    EXPECT_EQ(window.current.monthly, "$1,300");

    // A second loan is refused while the first is unpaid, and the funds stay as they were.
    bank.startLoan();
    EXPECT_TRUE(f.logged("You cannot start a new loan until the existing debt is paid off!"));
    EXPECT_EQ(money.getFunds(), 10000);
}

TEST_F(LoanTest, EachPaidMonthLowersTheBalanceAndRaisesTheScore) {
    borrowTenThousand();
    money.setFunds(100000);
    // A paid month takes loanAmount / payPlan = 1000 off the balance and raises the score by
    // loanAmount x loancsinc = 10000 x 0.0001 = 1.
    bank.nextMonth();
    EXPECT_EQ(money.getFunds(), 100000 - 1300);
    EXPECT_EQ(money.deploan, 1300);
    EXPECT_DOUBLE_EQ(bank.getBalance(), 9000);
    EXPECT_EQ(bank.paymentsRemaining, 9);
    EXPECT_DOUBLE_EQ(bank.getCreditScore(), 41);
    EXPECT_EQ(window.creditScore, "41 %");
    EXPECT_EQ(window.current.principal, "$9,000");
    EXPECT_EQ(window.current.paymentsRemaining, "9");

    // That is ten more calls. The tenth payment clears the loan and the eleventh month charges
    // nothing.
    for (int month = 2; month <= 11; ++month) bank.nextMonth();
    EXPECT_EQ(bank.getBalance(), 0);
    EXPECT_EQ(bank.loanAmount, 0);
    EXPECT_EQ(bank.paymentsRemaining, 0);
    EXPECT_DOUBLE_EQ(money.getFunds(), 100000 - 13000);  // ten payments, no eleventh
    EXPECT_EQ(window.current.paymentsRemaining, "0");
    EXPECT_EQ(window.current.rate, "3 %");  // the last loan's rate stays on show
}

TEST_F(LoanTest, ScoreIsCappedAtTheMaximum) {
    // 40 + 1 is held at the maximum of 40.5.
    tuning.loancsmax = 40.5;
    borrowTenThousand();
    bank.nextMonth();
    EXPECT_EQ(bank.getCreditScore(), 40.5);
}

TEST_F(LoanTest, TheLastPlannedPaymentClearsTheLoanDespiteRounding) {
    // 1000 / 3 subtracted three times leaves a trace above 0 in floating point.
    tuning.loanir = 0;
    window.type(bank, "$1,000", "3");
    bank.startLoan();
    money.setFunds(2000);
    // Three months pay and the fourth charges nothing, so $1,000 of the $2,000 remains.
    for (int month = 0; month < 4; ++month) bank.nextMonth();
    EXPECT_EQ(bank.loanAmount, 0);
    EXPECT_NEAR(money.getFunds(), 1000, 1e-9);
}

TEST_F(LoanTest, EveryLoanTakesExactlyItsPlannedPayments) {
    struct Case {
        const char* amount;
        const char* payments;
    };
    // The cases cover tiny amounts, an amount just under the cap, and different plan lengths.
    const Case cases[] = {{"$0.10", "60"}, {"$0.03", "7"}, {"$1,000", "3"}, {"$39,999.99", "59"}};
    for (const auto& c : cases) {
        PropertyFixture g;
        math& t = g.game.tuning();
        t.loancs = 40;
        t.loanir = 0.05;
        t.loanmlv = 1000;
        t.loanpaymentsmin = 1;
        t.loanpaymentsmax = 60;
        loanManager& loans = g.game.loans();
        loans.init();
        g.loansView.type(loans, c.amount, c.payments);
        loans.startLoan();
        g.game.finances().setFunds(1e9);
        int paid = 0;
        // The limit of 100 months makes a loan that never clears fail the test instead of looping.
        while (loans.loanAmount > 0 && paid < 100) {
            loans.nextMonth();
            ++paid;
        }
        EXPECT_EQ(paid, std::stoi(c.payments)) << c.amount << " over " << c.payments;
    }
}

TEST_F(LoanTest, MissedPaymentLowersTheScoreAndPauses) {
    borrowTenThousand();
    // $500 cannot cover the $1,300 payment.
    money.setFunds(500);
    bank.nextMonth();
    EXPECT_EQ(f.mainView.speedImage, 0);
    // A miss lowers the score by loanAmount x loancsdec and leaves the balance and the remaining
    // payments untouched.
    EXPECT_DOUBLE_EQ(bank.getCreditScore(), 20);  // 10000 x 0.002
    EXPECT_EQ(bank.missedPayments, 1);
    EXPECT_EQ(bank.getBalance(), 10000);
    EXPECT_EQ(bank.paymentsRemaining, 10);
    EXPECT_TRUE(f.logged("You couldn't come up with the money to pay this month's loan payment!!!  This has "
                         "seriously affected your credit score"));
    EXPECT_EQ(window.creditScore, "20 %");

    // A second miss takes 20 more, reaching 0, and is still within the grace of 2.
    bank.nextMonth();
    EXPECT_EQ(bank.getCreditScore(), 0);  // never below 0
    EXPECT_EQ(f.loseScreens(), 0);
    // The third miss in a row is more than loangrace allows, so the game is lost.
    bank.nextMonth();
    EXPECT_TRUE(f.logged("You have missed too many loan payments!"));
    EXPECT_EQ(f.loseScreens(), 1);
}

// Two misses in a row saved and read back, into a game that missed none:
// the third loses, as it would have in the game that was saved.
TEST_F(LoanTest, MissedPaymentsInARowTravelWithTheGame) {
    borrowTenThousand();
    money.setFunds(500);
    bank.nextMonth();
    bank.nextMonth();
    const std::string text = savedSection(bank);
    EXPECT_NE(text.find("\r\nmissedPayments=2\r\n"), std::string::npos) << text;

    PropertyFixture g;
    // The reloaded count of 2 plus one more miss must go over this grace.
    g.game.tuning().loangrace = 2;
    loadSection(g.game.loans(), text);
    EXPECT_EQ(g.game.loans().missedPayments, 2);
    g.game.finances().setFunds(500);
    g.game.loans().nextMonth();
    EXPECT_TRUE(g.logged("You have missed too many loan payments!"));
    EXPECT_EQ(g.loseScreens(), 1);
}

TEST_F(LoanTest, APaidMonthStartsTheMissedCountAgain) {
    borrowTenThousand();
    money.setFunds(500);
    bank.nextMonth();
    bank.nextMonth();
    // A paid month resets the count, so the two misses after it stay within the grace.
    money.setFunds(100000);
    bank.nextMonth();
    EXPECT_EQ(bank.missedPayments, 0);
    money.setFunds(500);
    bank.nextMonth();
    bank.nextMonth();
    EXPECT_EQ(f.loseScreens(), 0);
}

TEST_F(LoanTest, PayingOffCostsTheBalanceAndOneMoreInterest) {
    borrowTenThousand();
    money.setFunds(100000);
    for (int month = 0; month < 4; ++month) bank.nextMonth();
    const double score = bank.getCreditScore();
    bank.payOff();
    // After four payments the balance is 6000. Paying off costs that plus one more interest of
    // 10000 x 3 % = 300, giving 6300. The score rises by 1300 x 0.0001 = 0.13.
    EXPECT_DOUBLE_EQ(money.getFunds(), 100000 - 4 * 1300 - 6300);
    EXPECT_EQ(bank.getBalance(), 0);
    EXPECT_EQ(bank.paymentsRemaining, 0);
    EXPECT_DOUBLE_EQ(bank.getCreditScore(), score + 0.13);  // once, by the monthly payment
    EXPECT_TRUE(f.logged("You have cleared your debt with the bank!"));
    EXPECT_EQ(window.current.amount, "$10,000");  // the paid loan stays on show

    const double funds = money.getFunds();
    // With the balance at 0, the month's end charges nothing.
    bank.nextMonth();
    EXPECT_EQ(money.getFunds(), funds);

    window.type(bank, "$2,000", "3");
    bank.startLoan();  // a new loan right after a pay-off
    EXPECT_EQ(bank.getBalance(), 2000);
}

// Borrowing and repaying at once must not buy credit; a missed payment is no payment.
TEST_F(LoanTest, PayingOffRaisesTheScoreOnlyAfterAPaidPayment) {
    struct Case {
        const char* before;
        // Funds at the month's end decide whether that month's payment was made or missed.
        double fundsAtMonthsEnd;  // 0: no month's end before the pay-off
        bool raised;
    };
    const Case cases[] = {
        {"at once", 0, false}, {"after a paid month", 100000, true}, {"after a missed month", 500, false}};
    for (const Case& c : cases) {
        borrowTenThousand();
        if (c.fundsAtMonthsEnd > 0) {
            money.setFunds(c.fundsAtMonthsEnd);
            bank.nextMonth();
        }
        money.setFunds(100000);
        const double score = bank.getCreditScore();
        const double monthly = bank.monthlyPayment;
        bank.payOff();
        ASSERT_EQ(bank.getBalance(), 0) << c.before;
        // The raise is monthlyPayment x loancsinc, and only when a payment was paid first.
        const double raise = c.raised ? monthly * tuning.loancsinc : 0;
        EXPECT_NEAR(bank.getCreditScore(), score + raise, 0.005) << c.before << ": the score is kept to cents";
        // A second payOff clears loanAmount, so the next case can borrow.
        bank.payOff();  // clears the paid loan for the next case
    }
}

TEST_F(LoanTest, PayOffPressedAgainClearsTheLoan) {
    borrowTenThousand();
    money.setFunds(100000);
    // The first press settles the balance and leaves the loan on show; the second clears
    // loanAmount and the window.
    bank.payOff();
    bank.payOff();
    EXPECT_EQ(bank.loanAmount, 0);
    EXPECT_EQ(window.current.amount, "$0");
    bank.payOff();
    EXPECT_TRUE(f.logged("You have no debts with this bank!"));
}

TEST_F(LoanTest, PayOffWithoutLoanOrMoney) {
    bank.payOff();
    EXPECT_TRUE(f.logged("You have no debts with this bank!"));

    borrowTenThousand();
    money.setFunds(100);
    bank.payOff();
    // The figure is the balance of 10000 plus one interest of 300.
    EXPECT_TRUE(f.logged("You could not afford the final loan payment of $10,300, this includes the remaining "
                         "balance plus interest for one more payment."));
    EXPECT_EQ(bank.getBalance(), 10000);
    EXPECT_EQ(money.getFunds(), 100);
}

TEST_F(LoanTest, OverpaidBalanceIsRefundedAtTheMonthsEnd) {
    borrowTenThousand();
    // Loading a negative balance means more was paid than owed.
    loadSection(bank, "loanAmount=10000\r\npayPlan=10\r\nbalance=-250.5\r\n</loans>\r\n");
    money.setFunds(0);
    bank.nextMonth();
    // The overpaid 250.5 goes back into funds and income, and the loan is cleared.
    EXPECT_EQ(money.getFunds(), 250.5);
    EXPECT_EQ(money.totalincome, 10000 + 250.5);
    EXPECT_TRUE(f.logged("You were overcharged on your final loan payment, $250.50 has been reimbursed to you."));
    EXPECT_EQ(bank.loanAmount, 0);
    EXPECT_EQ(bank.getBalance(), 0);
}

TEST_F(LoanTest, ScenarioProposalThenLoan) {
    // Each setProposal call changes only its non-zero arguments. A score of 150 makes the rate
    // (100 - 150) x 0.05 = -2.5.
    bank.setProposal(30000, 0, 0);
    EXPECT_EQ(window.proposedAmountText(), "$30,000");
    bank.setProposal(0, 150, 0);  // no rounding, no cap
    EXPECT_EQ(bank.getCreditScore(), 150);
    EXPECT_EQ(window.creditScore, "150 %");
    bank.setProposal(0, 0, 24);
    EXPECT_EQ(window.proposedPayPlanText(), "24");
    EXPECT_EQ(bank.proposedPayPlan, 24);
    EXPECT_EQ(bank.proposedRate, -2.5);
    bank.startLoan();
    EXPECT_EQ(bank.getBalance(), 30000);
    EXPECT_EQ(window.current.rate, "-2.5 %");

    bank.nextMonth();
    // 150 plus the month's raise is held at the maximum of 100.
    EXPECT_EQ(bank.getCreditScore(), 100);  // the next raise caps it
}

TEST_F(LoanTest, ScenarioWithoutAWindowStillBorrows) {
    // With no window attached, the proposals are held by the bank alone.
    f.game.loansView.detach();
    bank.setProposal(20000, 0, 0);
    bank.setProposal(0, 0, 6);
    bank.startLoan();
    EXPECT_EQ(bank.getBalance(), 20000);
    EXPECT_EQ(bank.payPlan, 6);
}

// A scenario's start asks before it borrows: what the bank tells it would
// lend is what the same proposals and "Take out this loan." then lend.
TEST(LoanAfterTest, TellsWhatTheProposalsWouldLendAndChangesNothing) {
    // One scenario: the starting score and boxes, the proposals, and the loan expected.
    struct Case {
        const char* what;
        double score;
        const char* amountBox;
        const char* payPlanBox;
        std::vector<LoanProposal> proposals;
        LoanTerms lent;
    };
    // The amount proposed is capped at score x 1000, using the score in force when that proposal
    // is applied. A payment count of 500 falls to the 60 maximum. An empty proposal list keeps the
    // offer from the boxes.
    const std::vector<Case> cases = {
        {"as proposed", 40, "$0", "12", {{30000, 0, 0}, {0, 35, 0}, {0, 0, 36}}, {30000, 36}},
        {"capped at the score proposed", 40, "$0", "12", {{30000, 0, 0}, {0, 20, 0}, {0, 0, 24}}, {20000, 24}},
        // The amount box is capped before the score rises.
        {"capped at the score before", 10, "$0", "12", {{30000, 0, 0}, {0, 50, 0}, {0, 0, 24}}, {10000, 24}},
        {"payments within their bounds", 40, "$0", "12", {{1000, 0, 0}, {0, 0, 500}}, {1000, 60}},
        {"the boxes as typed", 40, "$5,000", "7", {{0, 0, 0}}, {5000, 7}},
        {"typed payments out of bounds", 40, "$5,000", "1", {{2500, 0, 0}}, {2500, 3}},
        {"the offer as last worked out", 40, "$2,000", "5", {}, {2000, 5}},
        {"nothing lent at a score of 0", 0, "$0", "12", {{5000, 0, 0}, {0, 0, 12}}, {0, 12}},
    };
    for (const auto& c : cases) {
        // A fresh setup keeps each case's loan from blocking the next one.
        LoanSetup setup;
        loanManager& bank = setup.bank;
        RecordingLoansView& window = setup.window;
        bank.creditScore = c.score;
        window.type(bank, c.amountBox, c.payPlanBox);
        const std::string amountBox = window.proposedAmountText();
        const std::string payPlanBox = window.proposedPayPlanText();
        const double offered = bank.proposedAmount;
        window.amountWrites.clear();

        // loanAfter must leave the score, the offer, both boxes and the amount writes exactly as
        // they were.
        const LoanTerms told = bank.loanAfter(c.proposals);
        EXPECT_EQ(told.amount, c.lent.amount) << c.what;
        EXPECT_EQ(told.payPlan, c.lent.payPlan) << c.what;
        EXPECT_EQ(bank.getCreditScore(), c.score) << c.what;
        EXPECT_EQ(bank.proposedAmount, offered) << c.what;
        EXPECT_EQ(window.proposedAmountText(), amountBox) << c.what;
        EXPECT_EQ(window.proposedPayPlanText(), payPlanBox) << c.what;
        EXPECT_TRUE(window.amountWrites.empty()) << c.what;

        // The same proposals are then applied for real, and startLoan must lend what loanAfter
        // told.
        for (const LoanProposal& p : c.proposals) bank.setProposal(p.amount, p.creditScore, p.payPlan);
        bank.startLoan();
        EXPECT_EQ(bank.loanAmount, told.amount) << c.what;
        // A loan of 0 is not taken out, so its payment plan is not compared.
        if (told.amount > 0) {
            EXPECT_EQ(bank.payPlan, told.payPlan) << c.what;
        }
    }
}

TEST_F(LoanTest, SectionRoundTrip) {
    const std::string before = savedSection(bank);
    // A fresh bank writes an empty paymentsRemaining. Lines end in CRLF, and the closing tag ends
    // the section.
    EXPECT_EQ(before,
              "<loans>\r\ninterestRate=3\r\ncreditScore=40\r\nbalance=0\r\npayPlan=0\r\npaymentsRemaining=\r\n"
              "monthlyPayment=0\r\nloanAmount=0\r\nmissedPayments=0\r\n</loans>\r\n");

    borrowTenThousand();
    money.setFunds(500);
    bank.nextMonth();  // missed: the score drops to 20
    money.setFunds(100000);
    bank.nextMonth();
    const std::string text = savedSection(bank);
    // The score went from 40 down to 20 on the miss, then up to 21 on the paid month.
    EXPECT_EQ(text,
              "<loans>\r\ninterestRate=3\r\ncreditScore=21\r\nbalance=9000\r\npayPlan=10\r\n"
              "paymentsRemaining=9\r\nmonthlyPayment=1300\r\nloanAmount=10000\r\nmissedPayments=0\r\n</loans>\r\n");

    PropertyFixture g;
    g.game.tuning().loanmlv = 1000;
    g.game.tuning().loanpaymentsmin = 1;
    g.game.tuning().loanpaymentsmax = 60;
    // This count is set only to show that the file's 0 replaces it.
    g.game.loans().missedPayments = 2;
    // Text after the closing tag is left unread.
    loadSection(g.game.loans(), text + "<ratings>\r\n");
    // Only after finishLoad does the window show the loaded figures.
    g.game.finishLoad();  // the container's end of every load
    EXPECT_EQ(savedSection(g.game.loans()), text);
    EXPECT_EQ(g.game.loans().missedPayments, 0) << "the file's count, never the running game's";
    EXPECT_EQ(g.loansView.current.principal, "$9,000");
    EXPECT_EQ(g.loansView.creditScore, "21 %");
}

TEST_F(LoanTest, LoadingKeepsTheFiguresAsWrittenAndReadsWhatIsMissingAsANewBankHasIt) {
    borrowTenThousand();
    bank.missedPayments = 2;
    // Keys are matched without regard to case, and a space before a value is allowed. An empty
    // value reads as 0, and an unknown or empty key is ignored. Every figure without a line
    // returns to a new bank's value.
    loadSection(bank, "INTERESTRATE=2.375\r\ncreditscore= 55.125\r\nPaymentsRemaining=\r\nother=1\r\n=5\r\n</loans>\r\n");
    EXPECT_EQ(bank.interestRate, 2.375);
    EXPECT_EQ(bank.getCreditScore(), 55.125);
    EXPECT_EQ(bank.paymentsRemaining, 0);
    EXPECT_EQ(bank.payPlan, 0);
    EXPECT_EQ(bank.loanAmount, 0) << "no loan line: no loan, never the running game's";
    EXPECT_EQ(bank.getBalance(), 0);
    EXPECT_EQ(bank.monthlyPayment, 0);
    EXPECT_EQ(bank.missedPayments, 0);
    // 32768 does not fit the 16-bit plan count.
    EXPECT_THROW(loadSection(bank, "payPlan=32768\r\n</loans>\r\n"), RangeError);
}

TEST_F(LoanTest, ANewGamesRateAndAGoalsScoreReadBackAsTheyWere) {
    tuning.loancs = 50;
    tuning.loanir = 0.0325;
    bank.init();
    // A score set by a goal keeps all its decimals.
    bank.setProposal(0, 33.333, 0);
    const std::string text = savedSection(bank);
    // (100 - 50) x 0.0325 = 1.625 is written exactly.
    ASSERT_NE(text.find("interestRate=1.625\r\n"), std::string::npos) << text;

    PropertyFixture g;
    loadSection(g.game.loans(), text);
    g.game.finishLoad();  // the container's end of every load
    EXPECT_EQ(g.game.loans().interestRate, 1.625);
    EXPECT_EQ(g.game.loans().getCreditScore(), 33.333);
    EXPECT_EQ(g.loansView.current.rate, "1.625 %");
}

TEST_F(LoanTest, LoadedLoanWithoutPaymentsIsRepaidInOne) {
    // With a plan of 0, a single month's payment of monthlyPayment clears the loan.
    loadSection(bank, "loanAmount=1000\r\nbalance=1000\r\nmonthlyPayment=1030\r\npayPlan=0\r\n</loans>\r\n");
    money.setFunds(5000);
    bank.nextMonth();
    EXPECT_EQ(bank.loanAmount, 0);
    EXPECT_EQ(money.getFunds(), 5000 - 1030);
}

}  // namespace
}  // namespace kestrava::test
