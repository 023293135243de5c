/*
 * Builds the Loans window and passes its edits and clicks to the game's loan manager. The upper
 * half shows five figures for the current debt and a pay-off button. The lower half holds a
 * sentence with two edit boxes laid into its gaps, four offer figures, a take-out button and the
 * credit score. The loan manager reads and rewrites the boxes through the text accessors and sends
 * results back through showCreditScore, showOffer and showCurrentLoan, which only copy strings
 * into labels. The offer is worked out again when the amount is typed into, and when the payments
 * box gets Enter or loses focus.
 */
#include "property/frmLoans.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

#include "app/Game.h"
#include "frame/Ports.h"
#include "frame/SoundBoard.h"
#include "frame/SystemColours.h"
#include "property/PropertyViews.h"
#include "property/loanManager.h"
#include "ui/Figure.h"
#include "ui/Names.h"
#include "ui/Twips.h"

namespace kestrava {

using ui::LabelButton;
using ui::named;
using ui::place;

namespace {

constexpr uint32_t kOrange = 0x80C0FF;  // 255, 192, 128
constexpr uint32_t kPeach = 0xC0E0FF;   // 255, 224, 192
constexpr uint32_t kButtonBack = 0xC0FFC0;
constexpr uint32_t kBoxBack = 0xFFC0C0;  // 192, 192, 255

// Returns the label it was given, so the call can wrap a construction expression.
QLabel* coloured(QLabel* label, uint32_t back) {
    ui::paint(label, back, kWindowText);
    return label;
}

void type(QLabel* label, bool bold, bool larger) {
    QFont font = label->font();
    // Larger multiplies the current point size by 1.5, for example 8 pt to 12 pt. Bold is set or
    // cleared explicitly either way.
    if (larger) font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setBold(bold);
    label->setFont(font);
}

// A sentence with text boxes laid over its gaps ("Borrow ... and pay it off
// in ... payments."). Blanks are as wide as the font makes them, so each run
// of words is drawn in the free space between the boxes, in the largest type
// (up to the label's own) at which every run fits.
class GapSentence : public QLabel {
public:
    using QLabel::QLabel;
    // The boxes must be siblings of the label and given left to right, because their geometry is
    // turned into label coordinates by subtracting the label's own x.
    void setBoxes(std::vector<QWidget*> boxes) { boxes_ = std::move(boxes); }

protected:
    void paintEvent(QPaintEvent* event) override {
        // Runs of two or more spaces divide the text; single spaces stay inside a run. The
        // sentence used here gives three runs, "Borrow", "and pay it off in" and "payments.", for
        // two boxes.
        const QStringList runs = text().split(QRegularExpression(" {2,}"), Qt::SkipEmptyParts);
        // When the runs and boxes don't pair up as boxes plus one, the label falls back to
        // ordinary QLabel painting.
        if (runs.size() != static_cast<qsizetype>(boxes_.size()) + 1) return QLabel::paintEvent(event);
        std::vector<std::pair<int, int>> spaces;  // free spans between the boxes, in the label
        int left = contentsRect().left();
        for (QWidget* box : boxes_) {
            // Each span runs from the previous box's right edge, or the contents' left for the
            // first, up to this box's left edge. The last span ends at the contents' right edge.
            spaces.emplace_back(left, box->x() - x());
            left = box->geometry().right() + 1 - x();
        }
        spaces.emplace_back(left, contentsRect().right() + 1);

        QFont type = font();
        double scale = 1;
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const auto [from, to] = spaces[static_cast<std::size_t>(i)];
            const double width = QFontMetricsF(type).horizontalAdvance(runs[i]);
            // The scale is the smallest ratio of span width less 6 pixels to text width, and it
            // never rises above 1 because it starts at 1. For example, a 100 px span holding 120
            // px of text gives 94/120, about 0.78. Empty runs are skipped.
            if (width > 0) scale = std::min(scale, (to - from - 6) / width);
        }
        // The shrunken size is kept at no less than 1 point.
        type.setPointSizeF(std::max(1.0, type.pointSizeF() * scale));
        QPainter painter(this);
        painter.setFont(type);
        painter.setPen(palette().color(QPalette::WindowText));
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const auto [from, to] = spaces[static_cast<std::size_t>(i)];
            // Each run is centred within its span across the label's full height.
            painter.drawText(QRect(from, 0, to - from, height()), Qt::AlignCenter, runs[i]);
        }
    }

private:
    std::vector<QWidget*> boxes_;
};

// A frame drawn around a group; it lets the mouse through to what it frames.
void rectangle(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* shape = named(new QFrame(parent), name);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(shape, left, top, width, height);
}

}  // namespace

frmLoans::frmLoans(Game& game, QWidget* parent)
    : ui::ModeWindow(Mode::Loans, "Loans", false, parent), game_(game) {
    resize(ui::px(kWidth), ui::px(kHeight));
    buildCurrentLoan();
    buildNewLoan();
    buildOffer();
}

// Children are deleted by the QWidget base after this body runs, so the filter is removed first.
// Otherwise an event reaching the payments box during teardown would call eventFilter on a partly
// destroyed frmLoans.
frmLoans::~frmLoans() { txtProposedPayPlan->removeEventFilter(this); }

LabelButton* frmLoans::button(const char* name, const char* caption, int left, int top, int width, int height) {
    auto* button = named(new LabelButton(caption, this, LabelButton::Press::AnyButton), name);
    button->setLook({kButtonBack, kWindowText, false});
    button->setClickSound([this] { game_.soundBoard().playClick(); });
    place(button, left, top, width, height);
    return button;
}

void frmLoans::buildCurrentLoan() {
    imgHands = named(new QLabel(this), "imgHands");
    imgHands->setPixmap(QPixmap(QString::fromStdString((game_.program().folder() / kHandsPicture).string())));
    imgHands->setAlignment(Qt::AlignCenter);
    place(imgHands, 60, 420, 2220, 2145);

    auto* title = named(new QLabel("Current Outstanding Debt", this), "Label1");
    title->setAlignment(Qt::AlignCenter);
    type(title, true, false);
    place(title, 2340, 420, 4515, 315);
    rectangle(this, "Shape1", 2340, 420, 4515, 2175);

    const char* captions[5] = {"Loan Amount", "Interest Rate", "Payments Remaining", "Principal Remaining",
                               "Monthly Payments"};
    for (int i = 0; i < 5; ++i) {
        // Even rows are orange and odd rows peach, so the five rows alternate.
        const uint32_t back = i % 2 == 0 ? kOrange : kPeach;
        auto* info = coloured(named(new QLabel(captions[i], this), "lblCurrentInfo", i), back);
        place(info, 2580, 780 + 300 * i, 1875, 255);
        auto* data = coloured(named(new ui::Figure("0", this), "lblCurrentData", i), back);
        place(data, 4740, 780 + 300 * i, 1815, 255);
        lblCurrentInfo[static_cast<std::size_t>(i)] = info;
        lblCurrentData[static_cast<std::size_t>(i)] = data;
    }

    lbcPayOff = button("lbcPayOff", "Pay off full amount now", 3420, 2280, 2295, 255);
    lbcPayOff->setAction([this] { game_.loans().payOff(); });
}

QLineEdit* frmLoans::box(const char* name, const char* text, int left, int width) {
    auto* edit = named(new QLineEdit(text, this), name);
    edit->setFont(ui::figureFont(edit->font()));
    ui::paint(edit, kBoxBack, kWindowText);
    // Every box shares top 3120, inside the sentence's band from 3060 to 3495, so the boxes lie
    // over its gaps.
    place(edit, left, 3120, width, 300);
    return edit;
}

void frmLoans::buildNewLoan() {
    rectangle(this, "Shape2", 60, 2640, 6795, 2355);
    auto* heading = coloured(named(new QLabel("Take out a new loan", this), "Label2"), kWindowBackground);
    heading->setAlignment(Qt::AlignCenter);
    type(heading, true, true);
    place(heading, 60, 2640, 6795, 375);

    // The two boxes sit in the gaps of this sentence.
    auto* sentence = named(
        new GapSentence("Borrow                           and pay it off in           payments.", this), "Label3");
    ui::paint(sentence, 0xFF8080, 0xFFFFFF);
    type(sentence, false, true);
    place(sentence, 120, 3060, 6675, 435);

    txtProposedAmount = box("txtProposedAmount", "$ 0.00", 1080, 1815);
    // Typing (never the bank's own rewrites) works the offer out again.
    connect(txtProposedAmount, &QLineEdit::textEdited, this, [this] { game_.loans().calcProposal(); });
    // The payments box recalculates on Enter here; focus-out reaches the same call through the
    // event filter installed next.
    txtProposedPayPlan = box("txtProposedPayPlan", "12", 4920, 615);
    connect(txtProposedPayPlan, &QLineEdit::returnPressed, this, [this] { game_.loans().calcProposal(); });
    txtProposedPayPlan->installEventFilter(this);
    // The amount box comes first because it lies left of the payments box, which is the order
    // GapSentence requires.
    sentence->setBoxes({txtProposedAmount, txtProposedPayPlan});
}

void frmLoans::buildOffer() {
    // Rows from the top: amount (3), rate (0), monthly (1), total (2).
    const int order[4] = {3, 0, 1, 2};
    const char* captions[4] = {"Interest Rate", "Montly Payments", "Total you will pay", "Loan Amount"};
    for (int row = 0; row < 4; ++row) {
        // row is the on-screen position and i is the index into the arrays, captions and names.
        // For example, row 0 takes i = 3, "Loan Amount", at top 3540, and row 1 takes i = 0,
        // "Interest Rate", at 3900.
        const int i = order[row];
        const int top = 3540 + 360 * row;
        // Colour follows the screen row, not the index, so the stripes alternate down the window.
        const uint32_t back = row % 2 == 0 ? kOrange : kPeach;
        auto* info = coloured(named(new QLabel(captions[i], this), "lblProposedInfo", i), back);
        place(info, 120, top, 1815, 315);
        // The figure starts empty and is filled by showOffer.
        auto* data = coloured(named(new ui::Figure(this), "lblProposedData", i), back);
        place(data, 1980, top, 2115, 315);
        lblProposedInfo[static_cast<std::size_t>(i)] = info;
        lblProposedData[static_cast<std::size_t>(i)] = data;
    }

    lbcStartLoan = button("lbcStartLoan", "Take out this loan.", 4980, 3600, 1815, 315);
    lbcStartLoan->setAction([this] { game_.loans().startLoan(); });

    auto* scoreCaption = coloured(named(new QLabel("Your current credit score is:", this), "Label4"), kPeach);
    scoreCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scoreCaption->setWordWrap(true);
    place(scoreCaption, 5160, 4020, 1515, 915);
    lblCreditScore = coloured(named(new ui::Figure("0", this), "lblCreditScore"), kOrange);
    lblCreditScore->setAlignment(Qt::AlignCenter);
    type(lblCreditScore, true, true);
    place(lblCreditScore, 5220, 4500, 1395, 375);
}

bool frmLoans::eventFilter(QObject* watched, QEvent* event) {
    // After recalculating, the event goes on to the base filter, whose answer decides whether it
    // is stopped.
    if (watched == txtProposedPayPlan && event->type() == QEvent::FocusOut) game_.loans().calcProposal();
    return ui::ModeWindow::eventFilter(watched, event);
}

void frmLoans::showCreditScore(const std::string& text) { lblCreditScore->setText(ui::qs(text)); }

void frmLoans::showOffer(const LoanOfferFigures& offer) {
    // The order rate, monthly, total, amount matches indices 0 to 3 of the captions in buildOffer.
    const std::string* figures[4] = {&offer.rate, &offer.monthly, &offer.total, &offer.amount};
    for (std::size_t i = 0; i < 4; ++i) lblProposedData[i]->setText(ui::qs(*figures[i]));
}

void frmLoans::showCurrentLoan(const CurrentLoanFigures& loan) {
    // The order matches the five captions laid out in buildCurrentLoan.
    const std::string* figures[5] = {&loan.amount, &loan.rate, &loan.paymentsRemaining, &loan.principal,
                                     &loan.monthly};
    for (std::size_t i = 0; i < 5; ++i) lblCurrentData[i]->setText(ui::qs(*figures[i]));
}

std::string frmLoans::proposedAmountText() const { return txtProposedAmount->text().toStdString(); }

// setText does not emit textEdited, so the manager's own rewrite of the amount does not trigger
// another calcProposal.
void frmLoans::setProposedAmountText(const std::string& text) { txtProposedAmount->setText(ui::qs(text)); }

std::string frmLoans::proposedPayPlanText() const { return txtProposedPayPlan->text().toStdString(); }

void frmLoans::setProposedPayPlanText(const std::string& text) { txtProposedPayPlan->setText(ui::qs(text)); }

}  // namespace kestrava
