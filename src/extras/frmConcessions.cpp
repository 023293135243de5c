/*
 * Builds the Concessions window: a column of item pictures beside a tab strip with a Prices tab
 * and a Stock tab, each holding one row per item and a totals line at the bottom. Player edits go
 * straight to the game's concession manager: a quality choice when it is picked, price and
 * buy-quantity text on Enter or when the box loses the focus, which the event filter watches for.
 * The set and show methods take ready-made strings and indices from outside and ignore any item
 * outside 0..kItems-1. The window keeps no figures of its own.
 */
#include "extras/frmConcessions.h"

#include <QEvent>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTimer>

#include "app/Game.h"
#include "extras/ConcessionManager.h"
#include "extras/ExtrasViews.h"
#include "frame/SoundBoard.h"
#include "frame/SystemColours.h"
#include "ui/Figure.h"
#include "ui/Names.h"
#include "ui/TextBox.h"
#include "ui/Twips.h"

namespace kestrava {

using ui::named;
using ui::place;
using ui::qs;

namespace {

// Background of the controls the player edits; kFigure is the background of the read-only figure
// boxes.
constexpr uint32_t kInput = 0xFFC0C0;
constexpr uint32_t kFigure = 0xC0FFC0;

// Rows of both tabs, in twips within the tab strip.
constexpr int kRowTop = 1020, kRowStep = 660;
constexpr int kCaptionTop = 420, kCaptionHeight = 495;
constexpr int kBottomTop = 4260, kBottomHeight = 255;

// Top of an item's row inside the tab strip, for example item 2 gives 1020 + 660 * 2 = 2340 twips.
int rowTop(int item) { return kRowTop + kRowStep * item; }

}  // namespace

frmConcessions::frmConcessions(Game& game, QWidget* parent)
    : ui::ModeWindow(Mode::Concessions, "Concessions", true, parent), game_(game) {
    setFont(ui::comicFont(9));
    resize(ui::px(6945), ui::px(5085));
    // The pictures sit on the window itself, outside the tab strip, on a 720-twip step from 1200,
    // so item 4 is at 4080; the tab rows step by 660 in the strip's own coordinates.
    for (int item = 0; item < kItems; ++item) {
        auto* picture = named(new QLabel(this), "imgConcession", item);
        picture->setAlignment(Qt::AlignCenter);
        place(picture, 60, 1200 + 720 * item, 705, 675);
        imgConcession[item] = picture;
    }
    // The strip must exist before the build calls, because addTab and every placeOnPage go through
    // SSTab1.
    SSTab1 = named(new ui::Tabs(this), "SSTab1");
    place(SSTab1, 840, 420, 6015, 4635);
    SSTab1->setOnTabChange([this](int) { playClick(); });
    buildPricesTab();
    buildStockTab();
}

QWidget* frmConcessions::addTab(const char* caption) {
    auto* page = new QWidget;
    SSTab1->addTab(page, caption);
    return page;
}

// Each caption wraps inside the shared caption band from kCaptionTop, so a long heading such as
// "Last month sales" takes two lines rather than widening its column.
void frmConcessions::addCaptions(QWidget* page, std::initializer_list<Column> columns) {
    for (const Column& c : columns) {
        auto* caption = new QLabel(c.caption, page);
        caption->setAlignment(Qt::AlignCenter);
        caption->setWordWrap(true);
        SSTab1->placeOnPage(caption, c.left, kCaptionTop, c.width, kCaptionHeight);
    }
}

void frmConcessions::buildPricesTab() {
    QWidget* page = addTab("Prices");
    addCaptions(page, {{"Quality", 60, 1815}, {"Price", 1920, 975}, {"Your Cost", 2940, 975},
                       {"Sold today", 3960, 915}, {"Profit", 4920, 975}});
    for (int item = 0; item < kItems; ++item) {
        const int top = rowTop(item);
        auto* quality = named(new QComboBox(page), "cmbQuality", item);
        ui::paintDropDown(quality, kInput, kWindowText);
        SSTab1->placeOnPage(quality, 60, top, 1815, kRowHeight);
        // Only the player's pick raises activated, not setCurrentIndex, so refilling the row does
        // not send a quality back to the manager; the chosen index is passed on as the quality
        // level.
        connect(quality, &QComboBox::activated, this, [this, item](int level) {
            playClick();
            game_.concessions().setQuality(static_cast<int16_t>(item), static_cast<int16_t>(level));
        });
        cmbQuality[item] = quality;
        txtPrice[item] = inputBox(page, ui::controlName("txtPrice", item), 1920, top, 975);
        // Enter hands the price on while the box keeps the focus; leaving the box hands it on
        // again through eventFilter.
        connect(txtPrice[item], &QLineEdit::returnPressed, this, [this, item] { takePrice(item); });
        lblMyCost[item] = figure(page, ui::controlName("lblMyCost", item), 2940, top, 975);
        lblSold[item] = figure(page, ui::controlName("lblSold", item), 3960, top, 915);
        lblProfit[item] = figure(page, ui::controlName("lblProfit", item), 4920, top, 975);
    }
    SSTab1->placeOnPage(new QLabel("Totals", page), 60, kBottomTop, 675, kBottomHeight);
    lblTotalMyCost = figure(page, "lblTotalMyCost", 2940, kBottomTop, 975, kBottomHeight);
    lblTotalSold = figure(page, "lblTotalSold", 3960, kBottomTop, 915, kBottomHeight);
    lblTotalProfit = figure(page, "lblTotalProfit", 4920, kBottomTop, 975, kBottomHeight);
}

void frmConcessions::buildStockTab() {
    QWidget* page = addTab("Stock");
    addCaptions(page, {{"In Stock", 60, 915}, {"Last month sales", 1020, 1035}, {"Buy per month", 2100, 975},
                       {"Cost per item", 3120, 1035}, {"Total  cost ", 4200, 1095}});
    for (int item = 0; item < kItems; ++item) {
        const int top = rowTop(item);
        lblInStock[item] = figure(page, ui::controlName("lblInStock", item), 60, top, 915);
        lblLastMonthSales[item] = figure(page, ui::controlName("lblLastMonthSales", item), 1020, top, 1035);
        txtBuyPerMonth[item] = inputBox(page, ui::controlName("txtBuyPerMonth", item), 2100, top, 975);
        connect(txtBuyPerMonth[item], &QLineEdit::returnPressed, this, [this, item] { takeBuyQuant(item); });
        lblCostPerItem[item] = figure(page, ui::controlName("lblCostPerItem", item), 3120, top, 1035);
        lblTotalCost[item] = figure(page, ui::controlName("lblTotalCost", item), 4200, top, 1095);
    }
    SSTab1->placeOnPage(new QLabel("Last Month's Income:", page), 60, kBottomTop, 1875, kBottomHeight);
    lblTotalIncomeLastMonth = figure(page, "lblTotalIncomeLastMonth", 1980, kBottomTop, 1035, kBottomHeight);
    SSTab1->placeOnPage(new QLabel("Total", page), 3120, kBottomTop, 1035, kBottomHeight);
    lblTotalTotalCost = figure(page, "lblTotalTotalCost", 4200, kBottomTop, 1095, kBottomHeight);
}

// Every read-only figure is a framed, centred ui::Figure on the kFigure background; the height
// defaults to one row, and the totals line passes kBottomHeight instead.
QLabel* frmConcessions::figure(QWidget* page, const QString& name, int left, int top, int width, int height) {
    auto* label = new ui::Figure(page);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    ui::paint(label, kFigure, kWindowText);
    SSTab1->placeOnPage(label, left, top, width, height);
    return label;
}

QLineEdit* frmConcessions::inputBox(QWidget* page, const QString& name, int left, int top, int width) {
    auto* box = new QLineEdit(page);
    box->setObjectName(name);
    box->setFont(ui::figureFont(box->font()));
    ui::paint(box, kInput, kWindowText);
    SSTab1->placeOnPage(box, left, top, width, kRowHeight);
    // Routes the box's focus events to this window's eventFilter, which is how the price and
    // quantity text is taken when the player clicks away.
    box->installEventFilter(this);
    return box;
}

// Checks the watched object against every item's boxes and never consumes the event; it is always
// passed on to the base class.
bool frmConcessions::eventFilter(QObject* watched, QEvent* event) {
    for (int item = 0; item < kItems; ++item) {
        if (watched == txtPrice[item] && event->type() == QEvent::FocusOut) takePrice(item);
        if (watched != txtBuyPerMonth[item]) continue;
        if (event->type() == QEvent::FocusOut) takeBuyQuant(item);
        // After the click that gave the focus, so that the click does not undo it.
        if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, txtBuyPerMonth[item], &QLineEdit::selectAll);
    }
    return ui::ModeWindow::eventFilter(watched, event);
}

void frmConcessions::takePrice(int item) {
    game_.concessions().setPriceText(static_cast<int16_t>(item), txtPrice[item]->text().toStdString());
}

// The raw box text is passed on as it stands, with no checking here; the manager receives it with
// the item index narrowed to int16_t.
void frmConcessions::takeBuyQuant(int item) {
    game_.concessions().setBuyQuantText(static_cast<int16_t>(item), txtBuyPerMonth[item]->text().toStdString());
}

void frmConcessions::playClick() { game_.soundBoard().playClick(); }

void frmConcessions::setQualityNames(int item, const std::vector<std::string>& names) {
    if (item < 0 || item >= kItems) return;
    QComboBox* list = cmbQuality[item];
    // Blocks the list's signals while it is cleared and refilled, so rebuilding the names is not
    // taken as the player's choice.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& name : names) list->addItem(qs(name));
}

// A picture that cannot be read leaves the box empty.
void frmConcessions::setPicture(int item, const std::string& path, const std::string& tooltip) {
    if (item < 0 || item >= kItems) return;
    // The tooltip is set whether or not the picture could be loaded.
    imgConcession[item]->setPixmap(QPixmap(qs(path)));
    imgConcession[item]->setToolTip(qs(tooltip));
}

void frmConcessions::showPriceRow(int item, const ConcessionPriceRow& row) {
    if (item < 0 || item >= kItems) return;
    {
        const QSignalBlocker quiet(cmbQuality[item]);
        cmbQuality[item]->setCurrentIndex(row.quality);
    }
    ui::showFromStart(txtPrice[item], qs(row.price));
    lblMyCost[item]->setText(qs(row.myCost));
    lblSold[item]->setText(qs(row.sold));
    lblProfit[item]->setText(qs(row.profit));
}

void frmConcessions::showStockRow(int item, const ConcessionStockRow& row) {
    if (item < 0 || item >= kItems) return;
    lblInStock[item]->setText(qs(row.inStock));
    lblLastMonthSales[item]->setText(qs(row.lastMonthSales));
    // The buy box is overwritten even if the player has typed in it; any typed text is taken by
    // takeBuyQuant on Enter or focus-out.
    txtBuyPerMonth[item]->setText(qs(row.buyPerMonth));
    lblCostPerItem[item]->setText(qs(row.costPerItem));
    lblTotalCost[item]->setText(qs(row.totalCost));
}

// Fills the Stock tab's total cost; showTotals fills the Prices tab's three totals.
void frmConcessions::showTotalMonthlyCost(const std::string& text) { lblTotalTotalCost->setText(qs(text)); }

void frmConcessions::showTotals(const std::string& myCost, const std::string& sold, const std::string& profit) {
    lblTotalMyCost->setText(qs(myCost));
    lblTotalSold->setText(qs(sold));
    lblTotalProfit->setText(qs(profit));
}

void frmConcessions::showLastMonthIncome(const std::string& text) { lblTotalIncomeLastMonth->setText(qs(text)); }

}  // namespace kestrava
