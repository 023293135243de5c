// The bank: the credit score, the loan on offer as the loans window edits
// it, one running loan with its monthly payment, missed payments and
// paying off.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;
class SavedGame;

// One call of setProposal: each value counts only when above 0.
struct LoanProposal {
    double amount = 0;
    double creditScore = 0;
    int16_t payPlan = 0;
};

// What a loan lends and over how many monthly payments; an amount of 0 lends nothing.
struct LoanTerms {
    double amount = 0;
    int16_t payPlan = 0;
};

class loanManager {
public:
    explicit loanManager(Game& game) : game_(game) {}

    void init();
    void nextMonth();
    // Hands the container how its section is written and read.
    void registerSections(SavedGame& saved);
    void saveSelf(LineWriter& out);
    void loadSelf(LineReader& in);
    double getBalance() const { return balance; }
    double getCreditScore() const { return creditScore; }
    // Each value counts only when above 0 (a scenario passes one at a time).
    void setProposal(double amount, double creditScore, int16_t payPlan);
    // "Take out this loan.", from the offer as last computed.
    void startLoan();
    // What "Take out this loan." would lend after these proposals, each made
    // as setProposal makes it, worked out on copies of the boxes and the
    // score: nothing changes. A running loan is not looked at.
    LoanTerms loanAfter(const std::vector<LoanProposal>& proposals) const;
    // "Pay off full amount now".
    void payOff();

    double calcInterestRate();
    double getProposedRate() const;
    // Recomputes the offer from the loans window's two boxes.
    void calcProposal();
    void refreshAll();
    void refreshCurrent();

    double creditScore = 0;
    double interestRate = 0;
    double loanAmount = 0;  // 0: no loan
    double balance = 0;
    int16_t payPlan = 0;
    // No value until the first loan, clearing or load of the program run.
    std::optional<double> paymentsRemaining;
    double monthlyPayment = 0;
    int16_t missedPayments = 0;  // in a row
    double proposedRate = 0;
    double proposedAmount = 0;
    int16_t proposedPayPlan = 0;
    double proposedTotal = 0;
    double proposedMonthly = 0;

private:
    // The loans window's two boxes, as the offer reads and rewrites them.
    struct ProposalBoxes {
        std::string amount;
        std::string payPlan;
    };
    struct Offer {
        double rate = 0;
        double amount = 0;
        int16_t payPlan = 0;
        double total = 0;
        double monthly = 0;
    };
    // The offer the boxes make at this score; the boxes are rewritten as the
    // bank rewrites the window's: payments brought within their bounds, an
    // amount above the score's limit brought down to it.
    Offer offerFrom(ProposalBoxes& boxes, double score, bool amountRewritten = false) const;
    void propose(ProposalBoxes& boxes, double& score, const LoanProposal& proposal) const;
    // The interest of a new loan at this score, percent per payment.
    double rateAt(double score) const;

    void raiseCreditScore(double amount);
    void lowerCreditScore(double amount);
    void makePayment();
    void missPayment(double amount);
    void clearLoan();
    static double calcInterest(double amount, double rate) { return rate * 0.01 * amount; }
    void refundOverpayment(double amount);
    void startAsNewBank();
    void showCreditScore();
    // The payments box read into a number of payments within the tuning's bounds.
    int16_t boundedPayPlan(std::string& payPlanBox) const;

    Game& game_;
};

}  // namespace kestrava
