// frmLoans: the Loans window, a mode window glued under the main window. The
// upper half shows the current debt with the pay-off button; the lower half
// is the loan on offer, edited in two boxes, beside the credit score.
#pragma once

#include <QLabel>
#include <QLineEdit>

#include <array>

#include "property/PropertyViews.h"
#include "ui/LabelButton.h"
#include "ui/ModeWindow.h"

namespace kestrava {

class Game;

class frmLoans : public ui::ModeWindow, public LoansView {
    Q_OBJECT
public:
    static constexpr int kWidth = 6945;
    static constexpr int kHeight = 5085;
    static constexpr const char* kHandsPicture = "images/handshake.png";

    explicit frmLoans(Game& game, QWidget* parent = nullptr);
    ~frmLoans() override;

    // LoansView
    void showCreditScore(const std::string& text) override;
    void showOffer(const LoanOfferFigures& offer) override;
    void showCurrentLoan(const CurrentLoanFigures& loan) override;
    std::string proposedAmountText() const override;
    void setProposedAmountText(const std::string& text) override;
    std::string proposedPayPlanText() const override;
    void setProposedPayPlanText(const std::string& text) override;

    // Controls, by their names.
    QLabel* imgHands = nullptr;
    std::array<QLabel*, 5> lblCurrentInfo{};
    std::array<QLabel*, 5> lblCurrentData{};
    ui::LabelButton* lbcPayOff = nullptr;
    QLineEdit* txtProposedAmount = nullptr;
    QLineEdit* txtProposedPayPlan = nullptr;
    std::array<QLabel*, 4> lblProposedInfo{};
    std::array<QLabel*, 4> lblProposedData{};
    ui::LabelButton* lbcStartLoan = nullptr;
    QLabel* lblCreditScore = nullptr;

protected:
    // Leaving the payments box confirms it, as Enter does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCurrentLoan();
    void buildNewLoan();
    void buildOffer();
    QLineEdit* box(const char* name, const char* text, int left, int width);
    ui::LabelButton* button(const char* name, const char* caption, int left, int top, int width, int height);

    Game& game_;
};

}  // namespace kestrava
