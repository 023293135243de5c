#include "property/loanManager.h"

#include <algorithm>
#include <string>

#include "app/Game.h"
#include "frame/Arith16.h"
#include "frame/Finances.h"
#include "frame/MainWindow.h"
#include "frame/MessageLog.h"
#include "frame/Numbers.h"
#include "frame/SavedGame.h"
#include "frame/SavedGameIO.h"
#include "frame/Startup.h"
#include "frame/TuningTable.h"
#include "property/PropertySupport.h"
#include "property/PropertyViews.h"

namespace kestrava {

using numbers::formatMoney;
using property::shownNumber;

namespace {

double round2(double value) { return numbers::roundHalfEven(value * 100) / 100; }

}  // namespace

void loanManager::init() {
    startAsNewBank();
    paymentsRemaining.reset();  // none until the first loan, clearing or load
    refreshAll();
}

double loanManager::calcInterestRate() {
    interestRate = (100 - creditScore) * game_.tuning().loanir;
    return interestRate;
}

double loanManager::getProposedRate() const { return rateAt(creditScore); }

double loanManager::rateAt(double score) const { return round2((100 - score) * game_.tuning().loanir); }

void loanManager::setProposal(double amount, double score, int16_t plan) {
    LoansView& view = *game_.loansView;
    ProposalBoxes boxes{view.proposedAmountText(), view.proposedPayPlanText()};
    double newScore = creditScore;
    propose(boxes, newScore, {amount, score, plan});
    if (boxes.amount != view.proposedAmountText()) view.setProposedAmountText(boxes.amount);
    if (boxes.payPlan != view.proposedPayPlanText()) view.setProposedPayPlanText(boxes.payPlan);
    if (score > 0) {
        creditScore = newScore;
        showCreditScore();
        refreshCurrent();
    }
    calcProposal();
}

// One proposal laid on the boxes and the score as the loans window takes it:
// a new amount, and a new score, are worked out at once, so the score's
// limit may rewrite the amount before the next value comes.
void loanManager::propose(ProposalBoxes& boxes, double& score, const LoanProposal& proposal) const {
    if (proposal.amount > 0) {
        const std::string text = formatMoney(proposal.amount);
        if (text != boxes.amount) {
            boxes.amount = text;
            offerFrom(boxes, score);
        }
    }
    if (proposal.creditScore > 0) {
        score = proposal.creditScore;
        offerFrom(boxes, score);
    }
    if (proposal.payPlan > 0) boxes.payPlan = numbers::digitsOf(proposal.payPlan);
}

LoanTerms loanManager::loanAfter(const std::vector<LoanProposal>& proposals) const {
    const LoansView& view = *game_.loansView;
    ProposalBoxes boxes{view.proposedAmountText(), view.proposedPayPlanText()};
    double score = creditScore;
    // With no proposal the loan is the offer as last computed.
    Offer offer{proposedRate, proposedAmount, proposedPayPlan, proposedTotal, proposedMonthly};
    for (const LoanProposal& proposal : proposals) {
        propose(boxes, score, proposal);
        offer = offerFrom(boxes, score);
    }
    return {offer.amount, offer.payPlan};
}

int16_t loanManager::boundedPayPlan(std::string& payPlanBox) const {
    const math& tuning = game_.tuning();
    // A typed number beyond 16 bits is simply above (or below) the bounds,
    // and fewer than one payment would leave nothing to divide by.
    const double typed = numbers::roundHalfEven(numbers::leadingNumber(payPlanBox));
    const int16_t lowest = std::max<int16_t>(tuning.loanpaymentsmin, 1);
    double bounded = typed;
    if (bounded > tuning.loanpaymentsmax) bounded = tuning.loanpaymentsmax;
    if (bounded < lowest) bounded = lowest;
    const int16_t plan = numbers::saturate<int16_t>(bounded);
    if (bounded != typed) payPlanBox = numbers::digitsOf(plan);
    return plan;
}

loanManager::Offer loanManager::offerFrom(ProposalBoxes& boxes, double score, bool amountRewritten) const {
    Offer offer;
    offer.rate = rateAt(score);
    offer.amount = numbers::valDigits(boxes.amount);
    offer.payPlan = boundedPayPlan(boxes.payPlan);
    offer.total = offer.amount + offer.payPlan * calcInterest(offer.amount, offer.rate);
    offer.monthly = offer.total / offer.payPlan;

    const double most = score * game_.tuning().loanmlv;
    if (offer.amount > most) {
        offer.amount = most;
        const std::string capped = formatMoney(most);
        if (capped != boxes.amount) {
            boxes.amount = capped;
            // The rewrite is a change of the box: the offer is worked out
            // again from it. Once is enough.
            if (!amountRewritten) return offerFrom(boxes, score, true);
        }
    }
    return offer;
}

void loanManager::calcProposal() {
    LoansView& view = *game_.loansView;
    ProposalBoxes boxes{view.proposedAmountText(), view.proposedPayPlanText()};
    const Offer offer = offerFrom(boxes, creditScore);
    if (boxes.payPlan != view.proposedPayPlanText()) view.setProposedPayPlanText(boxes.payPlan);
    if (boxes.amount != view.proposedAmountText()) view.setProposedAmountText(boxes.amount);
    proposedRate = offer.rate;
    proposedAmount = offer.amount;
    proposedPayPlan = offer.payPlan;
    proposedTotal = offer.total;
    proposedMonthly = offer.monthly;

    view.showOffer({shownNumber(proposedRate) + " %", formatMoney(proposedMonthly), formatMoney(proposedTotal),
                    formatMoney(proposedAmount)});
}

void loanManager::startLoan() {
    if (balance > 0) {
        game_.log().logMessage("You cannot start a new loan until the existing debt is paid off!", 0);
        return;
    }
    if (proposedAmount <= 0) return;
    interestRate = proposedRate;
    loanAmount = proposedAmount;
    balance = proposedAmount;
    payPlan = proposedPayPlan;
    paymentsRemaining = proposedPayPlan;
    monthlyPayment = proposedMonthly;
    game_.finances().earn(loanAmount, "");
    refreshCurrent();
    game_.log().logMessage("Congrats, you're now in debt!", 0);
}

void loanManager::nextMonth() {
    if (balance != 0) makePayment();
}

void loanManager::makePayment() {
    if (loanAmount == 0) return;
    if (balance < 0) {
        refundOverpayment(-balance);
        clearLoan();
        return;
    }
    // A loaded loan without payments is repaid in one.
    const double principalPart = loanAmount / std::max<int16_t>(payPlan, 1);
    if (game_.finances().spend(monthlyPayment, "loan")) {
        paymentsRemaining = paymentsRemaining.value_or(0) - 1;
        missedPayments = 0;
        raiseCreditScore(loanAmount);
        balance = balance - principalPart;
        // Floating-point leftovers of the principal parts: less than half a
        // part still owed is nothing owed, or the loan would charge one
        // payment too many. The planned payments always leave more.
        if (balance < principalPart / 2) clearLoan();
        else refreshCurrent();
    } else {
        missPayment(loanAmount);
        refreshCurrent();
    }
}

void loanManager::missPayment(double amount) {
    game_.mainWindow().pause();
    lowerCreditScore(amount);
    missedPayments = numbers::add16(missedPayments, 1);
    if (missedPayments <= game_.tuning().loangrace) {
        game_.log().logMessage(
            "You couldn't come up with the money to pay this month's loan payment!!!  This has seriously affected "
            "your credit score",
            0);
    } else {
        game_.log().logMessage("You have missed too many loan payments!", 0);
        game_.startup().showLose();
    }
}

void loanManager::refundOverpayment(double amount) {
    game_.finances().earn(amount, "loan");
    game_.log().logMessage("You were overcharged on your final loan payment, " + formatMoney(amount) +
                               " has been reimbursed to you.",
                           0);
}

void loanManager::clearLoan() {
    loanAmount = 0;
    balance = 0;
    monthlyPayment = 0;
    missedPayments = 0;
    paymentsRemaining = 0;
    refreshCurrent();
}

void loanManager::payOff() {
    static const char* const kNoDebts = "You have no debts with this bank!";
    if (loanAmount == 0) {
        game_.log().logMessage(kNoDebts, 0);
        return;
    }
    if (balance == 0) {
        clearLoan();
        return;
    }
    const double due = balance + calcInterest(loanAmount, interestRate);
    if (due == 0) {
        game_.log().logMessage(kNoDebts, 0);
        return;
    }
    const double charge = due < 0 ? 0 : due;
    if (game_.finances().spend(charge, "loan")) {
        balance = 0;
        // Credit only once a payment has been made (a missed one leaves the
        // count as it was): borrowing and repaying at once must not buy it.
        if (payPlan - paymentsRemaining.value_or(payPlan) >= 1) raiseCreditScore(monthlyPayment);
        paymentsRemaining = 0;
        refreshCurrent();
        game_.log().logMessage("You have cleared your debt with the bank!", 0);
    } else {
        game_.log().logMessage("You could not afford the final loan payment of " + formatMoney(charge) +
                                   ", this includes the remaining balance plus interest for one more payment.",
                               0);
    }
}

void loanManager::raiseCreditScore(double amount) {
    creditScore = std::min(round2(creditScore + amount * game_.tuning().loancsinc), game_.tuning().loancsmax);
    showCreditScore();
}

void loanManager::lowerCreditScore(double amount) {
    creditScore = std::max(round2(creditScore - amount * game_.tuning().loancsdec), 0.0);
    showCreditScore();
}

void loanManager::showCreditScore() { game_.loansView->showCreditScore(shownNumber(creditScore) + " %"); }

void loanManager::refreshAll() {
    showCreditScore();
    calcProposal();
    refreshCurrent();
}

void loanManager::refreshCurrent() {
    game_.loansView->showCurrentLoan({formatMoney(loanAmount), shownNumber(interestRate) + " %",
                                      paymentsRemaining ? shownNumber(*paymentsRemaining) : std::string(),
                                      formatMoney(balance), formatMoney(monthlyPayment)});
}

void loanManager::registerSections(SavedGame& saved) {
    saved.registerSection("<loans>", *this, &loanManager::saveSelf, &loanManager::loadSelf);
}

void loanManager::saveSelf(LineWriter& out) {
    using numbers::plain;
    out.line("<loans>");
    out.keyValue("interestRate", plain(interestRate));
    out.keyValue("creditScore", plain(creditScore));
    out.keyValue("balance", plain(balance));
    out.keyValue("payPlan", plain(payPlan));
    out.keyValue("paymentsRemaining", paymentsRemaining ? plain(*paymentsRemaining) : std::string());
    out.keyValue("monthlyPayment", plain(monthlyPayment));
    out.keyValue("loanAmount", plain(loanAmount));
    out.keyValue("missedPayments", plain(missedPayments));
    out.line("</loans>");
}

void loanManager::loadSelf(LineReader& in) {
    startAsNewBank();
    // The rate and the score are kept as written: a new game's rate and a
    // goal's score are not whole cents, and must not change across a reload.
    readLowerCaseKeyValues(in, [this](const std::string& key, const std::string& value) {
        const double number = numbers::leadingNumber(value);
        if (key == "interestrate") interestRate = number;
        else if (key == "creditscore") creditScore = number;
        else if (key == "payplan") payPlan = int16Field(value);
        else if (key == "balance") balance = number;
        else if (key == "paymentsremaining") paymentsRemaining = number;
        else if (key == "monthlypayment") monthlyPayment = number;
        else if (key == "loanamount") loanAmount = number;
        else if (key == "missedpayments") missedPayments = int16Field(value);
    });
}

// A key the file lacks reads as a new game has it, never as the game played
// before the load had it (its missed payments would count towards a loss).
void loanManager::startAsNewBank() {
    creditScore = game_.tuning().loancs;
    calcInterestRate();
    loanAmount = 0;
    balance = 0;
    payPlan = 0;
    paymentsRemaining = 0;
    monthlyPayment = 0;
    missedPayments = 0;
}

}  // namespace kestrava
