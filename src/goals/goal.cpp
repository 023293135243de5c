/*
 * Builds one goal either through init, as Free Play is, or from a goals.cfg block through
 * loadSelf. In both cases the goal adds its name to the goal list view once its fields are set.
 * start turns the start-condition strings into a GoalStart. setInitValues applies that GoalStart
 * through the manager's GoalClients, and playAgainQuestion describes the same start before it is
 * applied again. isMet tests one field of GoalFigures against value, chosen by type.
 */
#include "goals/goal.h"

#include <cctype>

#include "app/Game.h"
#include "frame/Numbers.h"
#include "frame/Ports.h"
#include "frame/SavedGameIO.h"
#include "goals/GoalsViews.h"
#include "goals/goalManager.h"

namespace kestrava {

namespace {

// A start condition applies when its number is above 0, or when it is
// written as exactly "0" (funds of 0 are a real start).
bool applies(const std::string& text) { return numbers::leadingNumber(text) > 0 || text == "0"; }

// cs and payplan keep the text of their number: "0" when there is none.
std::string numberText(const std::string& text) { return numbers::plain(numbers::leadingNumber(text)); }

}  // namespace

// Sets only the five fields given; achieved and the four start-condition strings keep what they
// held.
void goal::init(const std::string& goalName, const std::string& goalType, double goalValue,
                int16_t goalDeadline, const std::string& goalDesc) {
    name = goalName;
    type = goalType;
    value = goalValue;
    deadline = goalDeadline;
    desc = goalDesc;
    addToList();
}

void goal::loadSelf(LineReader& in) {
    // Keys arrive lower-cased, which is why readKey compares against lower-case names. The name is
    // added to the list only after the whole block is read.
    readLowerCaseKeyValuesToCloseOrEnd(in,
                                       [this](const std::string& key, const std::string& text) { readKey(key, text); });
    addToList();
}

void goal::readKey(const std::string& key, const std::string& text) {
    // Unknown keys are ignored. type is lower-cased so isMet can match it, and debt and funds keep
    // their raw text so applies can tell a written "0" from no number.
    if (key == "name") name = text;
    else if (key == "type") type = numbers::toLower(text);
    else if (key == "value") value = numbers::leadingNumber(text);
    // A deadline past the 16-bit range means "no real deadline": clamp it.
    else if (key == "deadline") deadline = numbers::saturateInt16(numbers::leadingNumber(text));
    else if (key == "desc") desc = text;
    else if (key == "debt") debt = text;
    else if (key == "funds") funds = text;
    else if (key == "cs") cs = numberText(text);
    else if (key == "payplan") payplan = numberText(text);
}

// Example: funds "5000", cs "700", payplan "24" and no debt give funds 5000 and the proposals {0,
// 700, 0} then {0, 0, 24}. No loan is taken because debt is empty.
GoalStart goal::start() const {
    GoalStart steps;
    if (applies(funds)) steps.funds = numbers::leadingNumber(funds);
    // Each proposal fills one of amount, credit score and payment plan, in that order, and leaves
    // the other two at 0.
    if (applies(debt)) steps.proposals.push_back({numbers::leadingNumber(debt), 0, 0});
    if (applies(cs)) steps.proposals.push_back({0, numbers::leadingNumber(cs), 0});
    const double payments = numbers::leadingNumber(payplan);
    // A plan too long for 16 bits asks for the longest one the field holds.
    if (payments > 0) steps.proposals.push_back({0, 0, numbers::saturateInt16(payments)});
    // Whether the loan is taken depends only on all three keys having been read, not on their
    // numbers.
    steps.takesLoan = !debt.empty() && !cs.empty() && !payplan.empty();
    return steps;
}

// Goes through the manager's clients so a test recorder sees the same calls. Funds come first,
// then each proposal, and the loan last so that it uses them.
void goal::setInitValues() {
    GoalClients& target = game_.goals().clients();
    const GoalStart steps = start();
    if (steps.funds) target.setFunds(*steps.funds);
    for (const LoanProposal& proposal : steps.proposals)
        target.setProposal(proposal.amount, proposal.creditScore, proposal.payPlan);
    if (steps.takesLoan) target.startLoan();
}

std::string goal::playAgainQuestion() const {
    const GoalStart steps = start();
    std::optional<double> score;
    // The last proposal with a positive credit score is the one reported.
    for (const LoanProposal& proposal : steps.proposals)
        if (proposal.creditScore > 0) score = proposal.creditScore;
    LoanTerms loan;
    // loanAfter only computes the terms; nothing is lent here.
    if (steps.takesLoan) loan = game_.goals().clients().loanAfter(steps.proposals);
    if (!steps.funds && !score && loan.amount <= 0) return {};

    // One sentence: funds and score joined by "and", the loan after a semicolon.
    std::string changes;
    if (steps.funds) changes = "your funds become " + numbers::formatMoney(*steps.funds);
    if (score) {
        if (changes.empty()) changes = "your credit score becomes " + numbers::plain(*score);
        else changes += " and your credit score " + numbers::plain(*score);
    }
    if (loan.amount > 0) {
        if (!changes.empty()) changes += "; ";
        changes += "a " + numbers::formatMoney(loan.amount) + " loan over " + numbers::digitsOf(loan.payPlan) +
                   (loan.payPlan == 1 ? " month" : " months") + " is taken only if no loan is running";
    }
    // changes cannot be empty here, because the early return above leaves at least one of the
    // three parts to append.
    changes[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(changes[0])));
    return "Play \"" + name + "\" from its start again? " + changes + ".";
}

void goal::showDetails() { game_.goalListView->showStatus(desc); }

void goal::popUpInfo() { game_.dialogs().tell(infoText(), "Goal Details"); }

std::string goal::infoText() const {
    return "Goal name: " + name + "\r\n" +
           "Type: " + type + "\r\n" +
           "Value: " + numbers::digitsOf(value) + "\r\n" +
           "Deadline: " + numbers::digitsOf(deadline) + "\r\n" +
           "Achieved: " + (achieved ? "True" : "False") + "\r\n" +
           "Description:\r\n" + desc;
}

bool goal::isMet(const GoalFigures& figures) const {
    // Example: funds of 20000 with a balance of 15000 count as 5000, which falls short of a value
    // of 10000.
    if (type == "funds") return figures.funds - figures.balance >= value;  // money borrowed is not earned
    if (type == "rating") return figures.rating >= value;
    if (type == "purchase") return figures.rent <= value;
    if (type == "debt") return figures.balance <= value;
    if (type == "creditscore") return figures.creditScore >= value;
    return false;
}

void goal::addToList() { game_.goalListView->addGoal(name); }

}  // namespace kestrava
