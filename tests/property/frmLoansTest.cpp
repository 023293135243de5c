/*
 * Exercises the loans window of a played game in mode 5, with the bank's terms pinned through
 * tuning. LoansGame types into the two boxes the way a player does, selecting everything and
 * typing over it. It confirms the payment count with Return or by leaving the box, and reads the
 * offer rows (lblProposedData) and the current-loan rows (lblCurrentData). The amount is rewritten
 * while it is typed, but the payment count only counts once it is confirmed. The tests follow a
 * loan from the offer through monthly payments to paying it off, and check the limits and the
 * refusals.
 */
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include "frame/Numbers.h"
#include "property/PlayedGame.h"
#include "property/frmLoans.h"
#include "ui/LabelButton.h"

namespace kestrava::test {
namespace {

// The loans window on screen. The pinned bank: score 50, 1.5 % a payment, at
// most $100,000, 3 to 60 payments, a point of score a month for $20,000 borrowed.
struct LoansGame : PlayedGame {
    // Bound after the PlayedGame base has started the game in mode 5, so the loans window already
    // exists.
    frmLoans& window = windows.loans();

    // Under these values the tests expect a 1.5 % rate for each payment, a $100,000 ceiling, 3 to
    // 60 payments and a starting credit score of 50 %.
    LoansGame()
        : PlayedGame(5,
                     "loancs=50\nloancsmax=100\nloanir=0.03\nloanmlv=2000\nloancsinc=0.00005\nloancsdec=0.0003\n"
                     "loanpaymentsmin=3\nloanpaymentsmax=60\nloangrace=2\n") {}

    QLineEdit* amountBox() { return control<QLineEdit>(window, "txtProposedAmount"); }
    QLineEdit* paymentsBox() { return control<QLineEdit>(window, "txtProposedPayPlan"); }
    // The player selects what the box holds and types over it.
    void typeInto(QLineEdit* box, const QString& text) {
        // Ctrl+A selects the whole text so that what is typed replaces it. For empty text, Delete
        // clears the selection, because typing nothing would leave the old text in place.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
        else QTest::keyClicks(box, text);
        windows.refresh();
    }
    // Return is what confirms a typed payment count; until then the offer keeps the count it last
    // used.
    void confirmPayments(const QString& text) {
        typeInto(paymentsBox(), text);
        QTest::keyClick(paymentsBox(), Qt::Key_Return);
        windows.refresh();
    }
    void press(const char* button) {
        click(control(window, button));
        windows.refresh();
    }
    // Offer rows: 0 rate, 1 monthly payment, 2 total to pay, 3 amount.
    QString offer(int i) { return control<QLabel>(window, ui::controlName("lblProposedData", i))->text(); }
    QString current(int i) { return control<QLabel>(window, ui::controlName("lblCurrentData", i))->text(); }
    // Current rows in order: amount, rate, payments remaining, principal still owed, monthly
    // payment.
    QStringList currentRows() {
        QStringList rows;
        for (int i = 0; i < 5; ++i) rows << current(i);
        return rows;
    }
};

// Before any typing the amount box shows "$ 0.00", the offer uses 12 payments, and the
// payments-remaining row is empty.
TEST(frmLoansTest, ShowsTheOfferAndTheDebtBeforeAnyLoan) {
    LoansGame g;
    EXPECT_EQ(g.amountBox()->text(), "$ 0.00");
    EXPECT_EQ(g.paymentsBox()->text(), "12");
    EXPECT_EQ(g.control<QLabel>(g.window, "lblCreditScore")->text(), "50 %");
    EXPECT_EQ(g.offer(0), "1.5 %");
    EXPECT_EQ(g.offer(3), "$0");
    // Amount, rate, payments remaining (none yet), principal, monthly.
    EXPECT_EQ(g.currentRows(), QStringList({"$0", "1.5 %", "", "$0", "$0"}));
    const char* captions[4] = {"Interest Rate", "Montly Payments", "Total you will pay", "Loan Amount"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g.control<QLabel>(g.window, ui::controlName("lblProposedInfo", i))->text(), captions[i]);
    EXPECT_FALSE(g.control<QLabel>(g.window, "imgHands")->pixmap().isNull());
    WindowedGame::shot(g.window, "frmLoans-before");
}

// Worked offer: 20000 * (1 + 24 * 0.015) = $27,200 in total, which is 27200 / 24 = $1,133.33 a
// payment.
TEST(frmLoansTest, TakesTheTypedLoanPaysMonthlyAndPaysItOff) {
    LoansGame g;
    g.typeInto(g.amountBox(), "20000");
    g.confirmPayments("24");
    // $20,000 at 1.5 % for 24 payments: $27,200 in all.
    EXPECT_EQ(g.offer(3), "$20,000");
    EXPECT_EQ(g.offer(2), "$27,200");
    EXPECT_EQ(g.offer(1), "$1,133.33");

    const double funds = g.game.finances().getFunds();
    g.press("lbcStartLoan");
    EXPECT_DOUBLE_EQ(g.game.finances().getFunds(), funds + 20000);
    EXPECT_TRUE(g.logged("Congrats, you're now in debt!"));
    EXPECT_EQ(g.currentRows(), QStringList({"$20,000", "1.5 %", "24", "$20,000", "$1,133.33"}));
    WindowedGame::shot(g.window, "frmLoans-in-debt");

    // The month's end charges one payment and pays back a 24th.
    g.playToMonthEnd();
    EXPECT_EQ(g.currentRows(), QStringList({"$20,000", "1.5 %", "23", "$19,166.67", "$1,133.33"}));
    EXPECT_NEAR(g.game.finances().deploan, 27200.0 / 24, 1e-9);
    EXPECT_EQ(g.control<QLabel>(g.window, "lblCreditScore")->text(), "51 %");

    // Paying off costs what is owed plus one more month's interest.
    const double before = g.game.finances().getFunds();
    g.press("lbcPayOff");
    EXPECT_NEAR(g.game.finances().getFunds(), before - (20000 - 20000.0 / 24 + 300), 1e-6);
    EXPECT_TRUE(g.logged("You have cleared your debt with the bank!"));
    EXPECT_EQ(g.current(2), "0");
    EXPECT_EQ(g.current(3), "$0");

    // Once more clears the paid loan from the figures; a third time there is nothing.
    const double paidOff = g.game.finances().getFunds();
    g.press("lbcPayOff");
    EXPECT_EQ(g.currentRows(), QStringList({"$0", "1.5 %", "0", "$0", "$0"}));
    g.press("lbcPayOff");
    EXPECT_TRUE(g.logged("You have no debts with this bank!"));
    EXPECT_EQ(g.game.finances().getFunds(), paidOff);
}

// Because the ceiling is applied while typing, the box itself shows $100,000 and the loan is made
// for that sum, not the typed one.
TEST(frmLoansTest, AnAmountAboveTheLimitIsRewrittenWhileTyping) {
    LoansGame g;
    g.typeInto(g.amountBox(), "250000");
    EXPECT_EQ(g.amountBox()->text(), "$100,000");
    EXPECT_EQ(g.offer(3), "$100,000");

    const double funds = g.game.finances().getFunds();
    g.press("lbcStartLoan");
    EXPECT_DOUBLE_EQ(g.game.finances().getFunds(), funds + 100000);
}

// Each case uses a fresh game so that typing does not carry over between cases. Signs and letters
// are dropped while the decimal point is kept, and an overlong number is capped at the ceiling.
TEST(frmLoansTest, TheAmountCountsOnlyItsDigits) {
    struct Case {
        const char* typed;
        const char* offered;
    };
    const Case cases[] = {
        {"abc", "$0"},        {"", "$0"},           {"-500", "$500"},
        {"$1,234.50", "$1,234.50"}, {"99999999999999999999999", "$100,000"},
    };
    for (const Case& c : cases) {
        LoansGame g;
        g.typeInto(g.amountBox(), c.typed);
        EXPECT_EQ(g.offer(3), c.offered) << c.typed;
    }
}

// An amount of $0 takes no loan: the funds do not change, nothing is logged and the current amount
// stays $0.
TEST(frmLoansTest, NothingToBorrowTakesNoLoan) {
    LoansGame g;
    g.typeInto(g.amountBox(), "abc");
    const double funds = g.game.finances().getFunds();
    g.press("lbcStartLoan");
    EXPECT_EQ(g.game.finances().getFunds(), funds);
    EXPECT_FALSE(g.logged("Congrats"));
    EXPECT_EQ(g.current(0), "$0");
}

// Empty, zero, negative, letters and fractional input all fall to the minimum of 3, and anything
// over 60 falls to 60.
TEST(frmLoansTest, PaymentsOutsideTheBoundsAreRewrittenOnEnter) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {{"", "3"},      {"0", "3"},  {"-5", "3"},       {"abc", "3"},
                          {"2.5", "3"},   {"61", "60"}, {"99999999", "60"}, {"7", "7"}};
    for (const Case& c : cases) {
        LoansGame g;
        g.typeInto(g.amountBox(), "1000");
        g.confirmPayments(c.typed);
        EXPECT_EQ(g.paymentsBox()->text(), c.kept) << c.typed;
        // The offer is worked out over the kept number of payments.
        const double payments = QString(c.kept).toDouble();
        // For example, 3 payments give 1000 * (1 + 3 * 0.015) = $1,045 and 60 give $1,900.
        const double total = 1000 * (1 + payments * 0.015);
        EXPECT_EQ(g.offer(2).toStdString(), numbers::formatMoney(total)) << c.typed;
    }
}

TEST(frmLoansTest, TypedPaymentsCountOnlyOnceConfirmed) {
    LoansGame g;
    g.typeInto(g.amountBox(), "6000");
    g.typeInto(g.paymentsBox(), "6");
    // Not confirmed: the loan is made from the offer as last worked out.
    EXPECT_EQ(g.offer(2), "$7,080");  // 12 payments
    g.press("lbcStartLoan");
    EXPECT_EQ(g.current(2), "12");

    // Leaving the box confirms it.
    QFocusEvent leave(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(g.paymentsBox(), &leave);
    g.windows.refresh();
    EXPECT_EQ(g.offer(2), "$6,540");  // 6 payments
}

// While $5,000 is owed a new loan is refused: the funds are unchanged and the current amount is
// still $5,000.
TEST(frmLoansTest, NoSecondLoanWhileTheFirstIsOwed) {
    LoansGame g;
    g.typeInto(g.amountBox(), "5000");
    g.press("lbcStartLoan");
    const double funds = g.game.finances().getFunds();
    g.press("lbcStartLoan");
    EXPECT_TRUE(g.logged("You cannot start a new loan until the existing debt is paid off!"));
    EXPECT_EQ(g.game.finances().getFunds(), funds);
    EXPECT_EQ(g.current(0), "$5,000");
}

// Any mouse button gives the pressed look and the click sound, but a right-button release lends
// nothing, so the balance stays 0.
TEST(frmLoansTest, AnyButtonClicksButOnlyTheLeftOneBorrows) {
    LoansGame g;
    g.typeInto(g.amountBox(), "5000");
    auto* start = g.control<ui::LabelButton>(g.window, "lbcStartLoan");
    g.sound.calls.clear();
    press(start, Qt::RightButton);
    EXPECT_TRUE(start->pressedLook());
    EXPECT_TRUE(g.played("play Click"));
    release(start, Qt::RightButton);
    EXPECT_FALSE(start->pressedLook());
    EXPECT_EQ(g.game.loans().getBalance(), 0);
}

TEST(frmLoansTest, EveryControlCarriesItsName) {
    WindowedGame g;
    QStringList names = {"lblHeader", "imgHands", "Label1", "Shape1", "lbcPayOff", "Shape2", "Label2", "Label3",
                         "txtProposedAmount", "txtProposedPayPlan", "lbcStartLoan", "Label4", "lblCreditScore"};
    for (int i = 0; i < 5; ++i) names << ui::controlName("lblCurrentInfo", i) << ui::controlName("lblCurrentData", i);
    for (int i = 0; i < 4; ++i) names << ui::controlName("lblProposedInfo", i) << ui::controlName("lblProposedData", i);
    for (const QString& name : names) g.control(g.windows.loans(), name);
    // The caption's runs of spaces are part of the expected text.
    EXPECT_EQ(g.control<QLabel>(g.windows.loans(), "Label3")->text(),
              "Borrow                           and pay it off in           payments.");
}

// With no pictures in the folder and no refresh yet, the window keeps its bare starting texts of
// "0".
TEST(frmLoansTest, AMissingPictureLeavesTheBoxEmpty) {
    TempFolder empty;
    UiGameFixture fixture(empty.path());
    frmLoans window(fixture.game);
    EXPECT_TRUE(window.imgHands->pixmap().isNull());
    EXPECT_EQ(window.lblCreditScore->text(), "0");
    EXPECT_EQ(window.lblCurrentData[0]->text(), "0");
}

}  // namespace
}  // namespace kestrava::test
