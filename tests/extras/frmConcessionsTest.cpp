/*
 * Drives the Concessions window of a started game through real clicks and keystrokes, and checks
 * both the widgets' texts and the ConcessionManager behind them. Each test builds a
 * ConcessionsWindow, which plays the game on the stand that kStand describes and makes the window
 * active. The test then acts on a control, calls windows.refresh() so the window redraws from the
 * manager, and compares the results. Control names carry an item index, as in "txtPrice(3)". The
 * figures follow from kStand: an item's own cost is its base cost plus (quality + 1) steps of
 * $0.15, and a month's purchase is capped so that stock never passes 32,767.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "extras/frmConcessions.h"
#include "frame/frmLoader.h"
#include "frame/frmMain.h"
#include "support/WindowedGame.h"
#include "ui/Names.h"
#include "ui/Tabs.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {
namespace {

using ui::controlName;

// The game started and played, with the Concessions window open, on a
// stand of its own: popcorn, soda, candy, nachos and hot dogs at quality 1,
// costing $0.40, $0.35, $0.60, $0.80 and $0.90 and bought 1,000, 1,300,
// 1,300, 800 and 600 a month, each quality step $0.15 more.
constexpr const char* kStand =
    "concess0price=3.00\nconcess1price=2.50\nconcess2price=2.50\nconcess3price=3.25\nconcess4price=3.50\n"
    "concess0cost=0.40\nconcess1cost=0.35\nconcess2cost=0.60\nconcess3cost=0.80\nconcess4cost=0.90\n"
    "concess0qualinit=1\nconcess1qualinit=1\nconcess2qualinit=1\nconcess3qualinit=1\nconcess4qualinit=1\n"
    "concess0buy=1000\nconcess1buy=1300\nconcess2buy=1300\nconcess3buy=800\nconcess4buy=600\n"
    "concessqualcost=0.15\n";

// The fixture sits on a windowed game; window and stand are bound from the base's windows and
// game, which are built before these members.
struct ConcessionsWindow : WindowedGame {
    frmConcessions& window = windows.concessions();
    ConcessionManager& stand = game.concessions();

    // The window is made active and waited for so that the clicks that move the focus, and the
    // keys typed after them, reach its boxes.
    ConcessionsWindow() {
        playInMode(4, kStand);
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Reads a label or a line edit by its control name; any other kind of control, a combo box for
    // one, gives an empty string.
    QString text(const QString& name) {
        QWidget* found = control(window, name);
        if (auto* label = qobject_cast<QLabel*>(found)) return label->text();
        if (auto* box = qobject_cast<QLineEdit*>(found)) return box->text();
        return {};
    }
    // Gets the line edit of one item, named as controlName builds it; for example "txtPrice" with
    // 3 gives the Nachos price box.
    QLineEdit* box(const char* name, int item) { return control<QLineEdit>(window, controlName(name, item)); }
    // Clicks into a box, as a player does before typing; the click goes
    // through the window system, which moves the focus.
    void focus(QLineEdit* box) {
        QTest::mouseClick(box, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Switches tabs by clicking the centre of the tab's rectangle on the bar, as a player would;
    // the stock tests use tab 1, which holds the buy-per-month boxes.
    void showTab(int tab) {
        auto* tabs = control<ui::Tabs>(window, "SSTab1");
        QTabBar* bar = tabs->tabBar();
        click(bar, Qt::LeftButton, bar->tabRect(tab).center());
    }
};

// Looks up each shared control and each item control for items 0 to 4, then checks every item's
// picture, tooltip and three-entry quality list against the stand.
TEST(frmConcessionsTest, ShowsEveryItemWithItsPictureQualitiesAndFigures) {
    ConcessionsWindow w;
    ASSERT_TRUE(w.window.isVisible());
    EXPECT_EQ(w.window.windowTitle(), "Vistane - Concessions");
    for (const char* name : {"lblHeader", "SSTab1", "lblTotalMyCost", "lblTotalSold", "lblTotalProfit",
                             "lblTotalIncomeLastMonth", "lblTotalTotalCost"})
        w.control(w.window, name);
    for (const char* name : {"imgConcession", "cmbQuality", "txtPrice", "lblMyCost", "lblSold", "lblProfit",
                             "lblInStock", "lblLastMonthSales", "txtBuyPerMonth", "lblCostPerItem", "lblTotalCost"})
        for (int item = 0; item < 5; ++item) w.control(w.window, controlName(name, item));
    const char* names[5] = {"Popcorn", "Soda", "Candy", "Nachos", "Hot Dog"};
    for (int item = 0; item < 5; ++item) {
        auto* picture = w.control<QLabel>(w.window, controlName("imgConcession", item));
        EXPECT_FALSE(picture->pixmap().isNull()) << item;
        EXPECT_EQ(picture->toolTip(), names[item]);
        auto* quality = w.control<QComboBox>(w.window, controlName("cmbQuality", item));
        ASSERT_EQ(quality->count(), 3);
        EXPECT_EQ(quality->currentIndex(), w.stand.item(item).quality);
    }
    EXPECT_EQ(w.control<QComboBox>(w.window, "cmbQuality(0)")->itemText(2), "Buttered Deluxe");
    // Popcorn: $3.00 at quality 1 costs $0.40 + 2 x $0.15.
    EXPECT_EQ(w.text("txtPrice(0)"), "$3");
    EXPECT_EQ(w.text("lblMyCost(0)"), "$0.70");
    EXPECT_EQ(w.text("lblSold(0)"), "0");
    EXPECT_EQ(w.text("lblInStock(0)"), "1000");
    EXPECT_EQ(w.text("txtBuyPerMonth(1)"), "1300");
    EXPECT_EQ(w.text("lblCostPerItem(1)"), "$0.35");
    // Soda's month on the stock tab: 1,300 bought at the base $0.35 is $455, with no quality steps
    // added.
    EXPECT_EQ(w.text("lblTotalCost(1)"), "$455");
    // All five months added: 400 + 455 + 780 + 640 + 540 = $2,815.
    EXPECT_EQ(w.text("lblTotalTotalCost"), "$2,815");
    EXPECT_EQ(w.text("lblTotalIncomeLastMonth"), "$0");
    WindowedGame::shot(w.window, "frmConcessions-prices");
    w.showTab(1);
    WindowedGame::shot(w.window, "frmConcessions-stock");
}

// One Down key on Candy's list moves it from quality 1 to 2, "Imported"; its own cost becomes
// $0.60 + 3 x $0.15 = $1.05, a click plays and the stand's rating reads 60.
TEST(frmConcessionsTest, QualityChosenFromTheListChangesTheItemAndItsCost) {
    ConcessionsWindow w;
    auto* quality = w.control<QComboBox>(w.window, "cmbQuality(2)");
    w.sound.calls.clear();
    QTest::keyClick(quality, Qt::Key_Down);
    w.windows.refresh();
    EXPECT_EQ(w.stand.item(2).quality, 2);
    EXPECT_EQ(quality->currentText(), "Imported");
    EXPECT_EQ(w.text("lblMyCost(2)"), "$1.05");
    EXPECT_TRUE(w.played("play Click"));
    EXPECT_EQ(w.stand.getQualityRating(), 60);
}

// Three entries go into the Nachos price box, and each is checked in both the stand and the box's
// redrawn text.
TEST(frmConcessionsTest, TypedPriceIsTakenOnEnterAndOnLeavingTheBox) {
    ConcessionsWindow w;
    QLineEdit* price = w.box("txtPrice", 3);
    w.focus(price);
    price->selectAll();
    // The dollar sign typed with the number is accepted, and 3.5 is shown back as "$3.50".
    QTest::keyClicks(price, "$3.5");
    QTest::keyClick(price, Qt::Key_Return);
    w.windows.refresh();
    EXPECT_EQ(w.stand.item(3).price, 3.5);
    EXPECT_EQ(price->text(), "$3.50");

    price->selectAll();
    QTest::keyClicks(price, "free");
    QTest::keyClick(price, Qt::Key_Return);
    w.windows.refresh();
    EXPECT_EQ(w.stand.item(3).price, 3.5) << "a text without digits keeps the price";
    EXPECT_EQ(price->text(), "$3.50");

    price->selectAll();
    // No Enter here: moving the focus to the Hot Dog price box is what commits this entry.
    QTest::keyClicks(price, "-4.25");
    w.focus(w.box("txtPrice", 4));
    w.windows.refresh();
    EXPECT_EQ(w.stand.item(3).price, 4.25) << "leaving the box takes the price; the minus sign is ignored";
    EXPECT_EQ(price->text(), "$4.25");
}

// A 23-digit price is kept as 1e23 and shown as "$100,000..." wider than its box; once after Enter
// and once after leaving, the character under x = 1 must be position 0, so the box shows the start
// of the text.
TEST(frmConcessionsTest, AHugeTypedPriceShowsFromItsStartAfterEnterAndAfterLeaving) {
    ConcessionsWindow w;
    QLineEdit* price = w.box("txtPrice", 0);
    for (bool enter : {true, false}) {
        w.focus(price);
        price->selectAll();
        QTest::keyClicks(price, "99999999999999999999999");
        if (enter) QTest::keyClick(price, Qt::Key_Return);
        else w.focus(w.box("txtPrice", 1));
        w.windows.refresh();
        EXPECT_EQ(w.stand.item(0).price, 1e23);
        ASSERT_TRUE(price->text().startsWith("$100,000")) << price->text().toStdString();
        ASSERT_GT(price->fontMetrics().horizontalAdvance(price->text()), price->width()) << "wider than its box";
        price->grab();  // the box scrolls its text when it is drawn
        EXPECT_EQ(price->cursorPositionAt({1, price->height() / 2}), 0) << (enter ? "after Enter" : "after leaving");
    }
    WindowedGame::shot(w.window, "frmConcessions-prices-huge");
}

// Hot dogs, $0.90 each, 450 in stock: a month of 32,767 would pass the
// stock's limit, so the purchase buys 32,317 for $29,085.30, and that is the
// figure the stock tab shows.
TEST(frmConcessionsTest, StockTotalsShowWhatTheMonthsPurchaseCharges) {
    ConcessionsWindow w;
    Concession& hotDogs = w.stand.item(4);
    // Stock is set by hand and the tables rebuilt, so the window's figures start from 450 hot dogs
    // in stock.
    hotDogs.stock = 450;
    w.stand.buildTables();
    w.windows.refresh();
    w.showTab(1);
    QLineEdit* quantity = w.box("txtBuyPerMonth", 4);
    w.focus(quantity);
    QTest::keyClicks(quantity, "32767");
    QTest::keyClick(quantity, Qt::Key_Return);
    w.windows.refresh();
    ASSERT_EQ(hotDogs.buypermonth, 32767);
    EXPECT_EQ(w.text("lblTotalCost(4)"), "$29,085.30");
    // The other four cost $2,275 a month.
    EXPECT_EQ(w.text("lblTotalTotalCost"), "$31,360.30");
    WindowedGame::shot(w.window, "frmConcessions-stock-limit");

    Finances& money = w.game.finances();
    // Funds are raised to $100,000 so the purchase can be met; depconcessions, read before and
    // after, gives the amount the purchase charged.
    money.setFunds(100000);
    const double spent = money.depconcessions;
    w.stand.buyConcessions();
    w.windows.refresh();
    // The purchase stops exactly at the limit: 450 + 32,317 = 32,767.
    EXPECT_EQ(hotDogs.stock, 32767);
    EXPECT_NEAR(money.depconcessions - spent, 31360.30, 1e-6) << "charged what the tab showed";
    EXPECT_EQ(w.text("lblTotalCost(4)"), "$0") << "a full stock buys nothing more";
}

TEST(frmConcessionsTest, MonthlyQuantityIsAWholeNumberHeldToSixteenBits) {
    ConcessionsWindow w;
    w.showTab(1);
    QLineEdit* quantity = w.box("txtBuyPerMonth", 1);
    w.focus(quantity);
    EXPECT_EQ(quantity->selectedText(), "1300") << "the whole text is selected on entering the box";
    // With 1,300 in stock a month of 32,767 buys only the 31,467 that fit.
    struct Typed {
        const char* text;
        int16_t quantity;
        const char* monthlyCost;
    };
    // Each case clears the box, types, and presses Enter. "2.5" gives 2 and "3.5" gives 4, so
    // halves go to the even number; "12 crates" keeps its leading 12; "-40" and an empty box give
    // 0; 123456 is held at 32,767. Each cost is the quantity times $0.35, where 32,767 only buys
    // the 31,467 that fit, for $11,013.45.
    for (const Typed& c : {Typed{"2.5", 2, "$0.70"}, Typed{"3.5", 4, "$1.40"}, Typed{"12 crates", 12, "$4.20"},
                           Typed{"-40", 0, "$0"}, Typed{"123456", 32767, "$11,013.45"}, Typed{"", 0, "$0"}}) {
        quantity->selectAll();
        QTest::keyClick(quantity, Qt::Key_Delete);
        QTest::keyClicks(quantity, c.text);
        QTest::keyClick(quantity, Qt::Key_Enter);
        w.windows.refresh();
        EXPECT_EQ(w.stand.item(1).buypermonth, c.quantity) << c.text;
        EXPECT_EQ(w.text("lblTotalCost(1)"), c.monthlyCost) << c.text;
    }
    quantity->selectAll();
    QTest::keyClicks(quantity, "250");
    w.focus(w.box("txtBuyPerMonth", 2));
    w.windows.refresh();
    EXPECT_EQ(w.stand.item(1).buypermonth, 250) << "leaving the box takes the quantity";
    // Soda's $455 is replaced by 250 x $0.35 = $87.50: $2,815 - $455 + $87.50 = $2,447.50.
    EXPECT_EQ(w.text("lblTotalTotalCost"), "$2,447.50");
}

}  // namespace
}  // namespace kestrava::test
