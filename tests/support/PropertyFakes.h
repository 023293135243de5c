// Recording stand-ins for the building, loans and funds-graph windows, and a
// fixture that attaches them to a Game on fakes.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "frame/SavedGameIO.h"
#include "support/Fakes.h"

namespace kestrava::test {

class RecordingBuildingView : public BuildingView {
public:
    bool isVisible() const override { return visible; }
    void showFigures(const BuildingFigures& shown) override {
        figures = shown;
        ++refreshes;
    }
    bool visible = false;
    BuildingFigures figures;
    int refreshes = 0;
};

// Keeps the two boxes as the base view does and records every figure shown.
class RecordingLoansView : public LoansView {
public:
    void showCreditScore(const std::string& text) override { creditScore = text; }
    void showOffer(const LoanOfferFigures& shown) override { offer = shown; }
    void showCurrentLoan(const CurrentLoanFigures& shown) override { current = shown; }
    void setProposedAmountText(const std::string& text) override {
        LoansView::setProposedAmountText(text);
        amountWrites.push_back(text);
    }
    void setProposedPayPlanText(const std::string& text) override {
        LoansView::setProposedPayPlanText(text);
        payPlanWrites.push_back(text);
    }
    // The player types into a box (the window then recomputes the offer).
    void type(loanManager& bank, const std::string& amount, const std::string& payments) {
        LoansView::setProposedAmountText(amount);
        LoansView::setProposedPayPlanText(payments);
        bank.calcProposal();
    }

    std::string creditScore;
    LoanOfferFigures offer;
    CurrentLoanFigures current;
    std::vector<std::string> amountWrites, payPlanWrites;
};

class RecordingGraphView : public GraphView {
public:
    bool isVisible() const override { return visible; }
    void showGraph(const GraphDrawing& shown) override {
        drawing = shown;
        ++drawings;
    }
    bool visible = false;
    GraphDrawing drawing;
    int drawings = 0;
};

// A Game on fakes with the three windows of the building, bank and graph recorded.
struct PropertyFixture : GameFixture {
    RecordingBuildingView buildingView;
    RecordingLoansView loansView;
    RecordingGraphView graphView;

    PropertyFixture() {
        game.buildingView.attach(buildingView);
        game.loansView.attach(loansView);
        game.graphView.attach(graphView);
    }

    // Whether the message log holds the text.
    bool logged(const std::string& text) { return game.log().text().find(text) != std::string::npos; }
    int loseScreens() const {
        int count = 0;
        for (Screen screen : dialogs.screens) count += screen == Screen::Lose;
        return count;
    }
};

// The section a module writes, as text.
template <class Module>
std::string savedSection(Module& module) {
    std::ostringstream out;
    LineWriter writer(out);
    module.saveSelf(writer);
    return out.str();
}

// Reads a section's lines (after its opening tag) into a module.
template <class Module>
void loadSection(Module& module, const std::string& text) {
    std::istringstream in(text);
    LineReader reader(in);
    module.loadSelf(reader);
}

}  // namespace kestrava::test
