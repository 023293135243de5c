// What the building, bank and graph rules push to their windows.
// Each base class is also the null view: every operation does nothing, and
// the loans window's two boxes remember what was last written into them, so
// a game without windows borrows exactly as one with them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/GameShape.h"

namespace kestrava {

// The figures of the building window, already formatted.
struct BuildingFigures {
    // lblBuildingValue (0..8): age, condition, repair, renovation, rent,
    // rent paid, purchase price, seats, remodel price.
    std::array<std::string, 9> values;
    // imgOOO lies over the auditorium picture exactly while this is set.
    bool outOfOrder = false;
};

// The building window frmBuilding. Its buttons call buildingManager's
// remodel, repair, renovate and purchase.
class BuildingView {
public:
    virtual ~BuildingView() = default;
    // The day step refreshes the figures only while the window is on screen.
    virtual bool isVisible() const { return false; }
    virtual void showFigures(const BuildingFigures&) {}
};

// lblProposedData (0..3): the loan on offer.
struct LoanOfferFigures {
    std::string rate, monthly, total, amount;
};

// lblCurrentData (0..4): the current or last loan.
struct CurrentLoanFigures {
    std::string amount, rate, paymentsRemaining, principal, monthly;
};

// The loans window frmLoans. A change of the amount box, Enter in the
// payments box and leaving that box call loanManager::calcProposal; its
// buttons call loanManager's startLoan and payOff.
class LoansView {
public:
    virtual ~LoansView() = default;
    // lblCreditScore.
    virtual void showCreditScore(const std::string&) {}
    virtual void showOffer(const LoanOfferFigures&) {}
    virtual void showCurrentLoan(const CurrentLoanFigures&) {}

    // txtProposedAmount and txtProposedPayPlan. The rules rewrite them and
    // recompute the offer themselves, so a window must not report its own
    // rewrites back as typing.
    virtual std::string proposedAmountText() const { return amountText_; }
    virtual void setProposedAmountText(const std::string& text) { amountText_ = text; }
    virtual std::string proposedPayPlanText() const { return payPlanText_; }
    virtual void setProposedPayPlanText(const std::string& text) { payPlanText_ = text; }

private:
    std::string amountText_ = "$ 0.00";
    std::string payPlanText_ = "12";
};

// One line of the funds graph, in the picture's twips (y grows downwards),
// colour 0xBBGGRR.
struct GraphLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    uint32_t colour = 0;
    bool operator==(const GraphLine&) const = default;
};

// One whole drawing of the funds graph: the picture is cleared and these
// lines drawn, the labels set.
struct GraphDrawing {
    std::vector<GraphLine> lines;
    std::array<std::string, kMonthsPerYear> monthLabels;  // lblGrfFundsMonth (0..11)
    std::array<std::string, 10> fundsLabels;  // lblGrfFunds (0..9)
    std::string high, low, current;           // lblFundsSummaryHigh, Low, Current
};

// The funds-graph window frmGraphs. A left click on month label s calls
// GraphManager::showMonthFunds(s).
class GraphView {
public:
    virtual ~GraphView() = default;
    // The day step redraws the graph only while the window is on screen.
    virtual bool isVisible() const { return false; }
    virtual void showGraph(const GraphDrawing&) {}
};

}  // namespace kestrava
