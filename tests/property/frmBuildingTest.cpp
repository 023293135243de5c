/*
 * Exercises the building mode window of a played game whose building figures are pinned through
 * tuning: condition 85, 150 seats growing by 50 up to 400, per-point repair and renovation costs,
 * rent and a purchase price. BuildingGame reads the figures from the indexed value labels and
 * presses buttons through a helper that refreshes the windows afterwards, so the labels match the
 * game's state before they are read. Breakdowns are forced by raising the breakdown chance to 100
 * and playing to the month's end. The tests then check how repair, renovation, remodelling and
 * purchase move funds, labels and the log, and that each refused action leaves the funds
 * untouched.
 */
#include <gtest/gtest.h>

#include "property/PlayedGame.h"
#include "property/frmBuilding.h"
#include "ui/LabelButton.h"

namespace kestrava::test {
namespace {

// The building window on screen.
struct BuildingGame : PlayedGame {
    // Members are initialized after the PlayedGame base, so the game is already playing in mode 7
    // when this reference is bound.
    frmBuilding& window = windows.building();

    // The expected figures below follow from these values: renovation at condition 85 is (100 -
    // 85) * 250 = $3,750, the remodel cost is 150 seats * 200 = $30,000, and the purchase price is
    // $250,000.
    BuildingGame()
        : PlayedGame(7,
                     "buildingconditioninit=85\nbuildingseating=150\nbuildingseatingmax=400\nbuildingremodelseats=50\n"
                     "buildingremodelcost=200\nbuildingrepaircost=60\nbuildingrenovationcost=250\nbuildingrent=4000\n"
                     "buildingpurchasebase=250000\nbuildingpurchaseinc=20000\n") {}

    // Rows follow the caption table in the first test: 1 condition, 2 repair cost, 3 renovation
    // cost, 4 rent, 7 seats, 8 remodel cost.
    QLabel* value(int row) { return control<QLabel>(window, ui::controlName("lblBuildingValue", row)); }
    QString shown(int row) { return value(row)->text(); }
    // imgOOO is the notice that the tests expect to see only while the building is broken down.
    QLabel* notice() { return control<QLabel>(window, "imgOOO"); }
    // The refresh after the click is needed because labels read straight after a click would still
    // hold the figures from before the action.
    void press(const char* button, Qt::MouseButton mouse = Qt::LeftButton) {
        click(control(window, button), mouse);
        windows.refresh();
    }
    // A month's end that is sure to break the building down.
    void breakDown() {
        // Written straight into the live tuning rather than the pinned string, so only this game's
        // next month-end check is certain to fail; the tests expect condition 84 afterwards.
        game.tuning().buildingbreakdownchance = 100;
        playToMonthEnd();
    }
};

// The renovation cost shows as $3.75k and the remodel cost as $30k, formatted in thousands, while
// the seat count has no money format.
TEST(frmBuildingTest, ShowsTheBuildingsFiguresUnderTheirCaptions) {
    BuildingGame g;
    struct Row {
        const char* caption;
        const char* figure;
    };
    // The pinned building: condition 85, 150 seats, rent $4,000.
    const Row rows[9] = {{"Building Age:", "0 Years"},
                         {"Current Building Condition:", "85 %"},
                         {"Repair Cost:", "$0"},
                         {"Renovation Cost:", "$3.75k"},
                         {"Monthly Rent:", "$4k"},
                         {"Total rent paid so far:", "$0"},
                         {"Building purchase price:", "$250k"},
                         {"Seating Capacity:", "150"},
                         {"Remodel Cost:", "$30k"}};
    // Caption and value labels share an index, so each figure is checked beside its own caption;
    // the index is streamed so a failure names the row.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(g.control<QLabel>(g.window, ui::controlName("lblBuildingDesc", i))->text(), rows[i].caption);
        EXPECT_EQ(g.shown(i), rows[i].figure) << i;
    }
    EXPECT_FALSE(g.notice()->isVisible());
    EXPECT_FALSE(g.control<QLabel>(g.window, "imgScreen")->pixmap().isNull());
    EXPECT_EQ(g.control(g.window, "lbcRemodel")->toolTip(), "Will increase your seating capacity by 50 seats");
    // The building window is expected to span the main window's width.
    EXPECT_EQ(g.window.width(), g.windows.main().width());
    WindowedGame::shot(g.window, "frmBuilding-working");
}

// With condition 84 after the breakdown, the repair cost is (100 - 84) * $60 = $960, and the same
// 16 points price a renovation at 16 * $250 = $4,000.
TEST(frmBuildingTest, ABreakdownShowsTheNoticeAndARepairHidesItForItsPrice) {
    BuildingGame g;
    // The mode window is hidden first, so a visible window afterwards can only come from the
    // breakdown itself.
    g.windows.modeWindow(7).hide();
    g.breakDown();
    // The breakdown brings the window to the front with its notice.
    EXPECT_EQ(g.game.mainWindow().currentMode, Mode::Building);
    ASSERT_TRUE(g.window.isVisible());
    EXPECT_TRUE(g.notice()->isVisible());
    EXPECT_EQ(g.shown(1), "84 %");
    EXPECT_EQ(g.shown(2), "$960");  // 16 points below 100 at $60 each
    WindowedGame::shot(g.window, "frmBuilding-broken");

    // Any button presses with a click; only the left one repairs.
    const double funds = g.game.finances().getFunds();
    auto* repair = g.control<ui::LabelButton>(g.window, "lbcRepair");
    g.sound.calls.clear();
    // A right-button press still gives the pressed look and the click sound, but the release
    // repairs nothing and charges nothing.
    press(repair, Qt::RightButton);
    EXPECT_TRUE(repair->pressedLook());
    EXPECT_TRUE(g.played("play Click"));
    release(repair, Qt::RightButton);
    g.windows.refresh();
    EXPECT_FALSE(repair->pressedLook());
    EXPECT_TRUE(g.notice()->isVisible());
    EXPECT_EQ(g.game.finances().getFunds(), funds);

    // A left-click repair charges the $960 and clears the notice. It leaves the condition at 84,
    // brings the repair cost back to $0 and asks no question.
    g.press("lbcRepair");
    EXPECT_FALSE(g.notice()->isVisible());
    EXPECT_TRUE(g.game.building().isWorking());
    EXPECT_DOUBLE_EQ(g.game.finances().getFunds(), funds - 960);
    EXPECT_EQ(g.shown(1), "84 %");
    EXPECT_EQ(g.shown(2), "$0");
    EXPECT_TRUE(g.dialogs.questions.empty());

    // A second repair on a working building is refused in the log and charges nothing more.
    g.press("lbcRepair");
    EXPECT_TRUE(g.logged("Your theater is not out of order, no repairs are needed."));
    EXPECT_DOUBLE_EQ(g.game.finances().getFunds(), funds - 960);
}

TEST(frmBuildingTest, RenovationFixesAndSetsTheConditionToAHundred) {
    BuildingGame g;
    g.breakDown();
    const double funds = g.game.finances().getFunds();
    // Renovation both ends the breakdown and raises the condition to 100, which makes the next
    // renovation cost (100 - 100) * 250 = $0.
    g.press("lbcRenovate");
    EXPECT_FALSE(g.notice()->isVisible());
    EXPECT_DOUBLE_EQ(g.game.finances().getFunds(), funds - 16 * 250);
    EXPECT_EQ(g.shown(1), "100 %");
    EXPECT_EQ(g.shown(3), "$0");

    // Renovating at 100 % is refused and leaves the funds where the first renovation put them.
    g.press("lbcRenovate");
    EXPECT_TRUE(g.logged("Your theater is already in good condition."));
    EXPECT_DOUBLE_EQ(g.game.finances().getFunds(), funds - 16 * 250);
}

TEST(frmBuildingTest, RemodellingAddsSeatsUpToTheMaximum) {
    BuildingGame g;
    const double before = g.game.finances().getFunds();
    // Remodelling charges 150 * $200 = $30,000 and adds 50 seats. The new cost becomes 200 * $200
    // = $40,000, and the condition rises from 85 to 95.
    g.press("lbcRemodel");
    EXPECT_DOUBLE_EQ(g.game.finances().getFunds(), before - 30000);
    EXPECT_EQ(g.shown(7), "200");
    EXPECT_EQ(g.shown(8), "$40k");
    EXPECT_EQ(g.shown(1), "95 %");
    EXPECT_TRUE(g.logged("Theater remodelled, you now have a seating capacity of 200 and your building condition "
                         "has been increased to 95%"));

    // Four more reach the 400 seats allowed; a fifth is refused.
    g.game.finances().setFunds(1000000);
    for (int i = 0; i < 4; ++i) g.press("lbcRemodel");
    EXPECT_EQ(g.shown(7), "400");
    const double funds = g.game.finances().getFunds();
    // At the 400-seat maximum a remodel is refused, with no seats added and no charge.
    g.press("lbcRemodel");
    EXPECT_TRUE(g.logged("You cannot add on to your building any more, sorry!"));
    EXPECT_EQ(g.shown(7), "400");
    EXPECT_EQ(g.game.finances().getFunds(), funds);
}

TEST(frmBuildingTest, BuyingTheBuildingEndsTheRent) {
    BuildingGame g;
    const double before = g.game.finances().getFunds();
    // The starting funds fall short of the $250,000 price, so the rent stays at $4k.
    g.press("lbcPurchase");
    EXPECT_TRUE(g.logged("You cannot yet afford to buy your theater, either continue paying rent or take out a loan."));
    EXPECT_EQ(g.shown(4), "$4k");
    EXPECT_EQ(g.game.finances().getFunds(), before);

    // Buying with $300,000 leaves $300,000 - $250,000 = $50,000 and drops the rent to $0. A
    // further purchase is then refused without a charge.
    g.game.finances().setFunds(300000);
    g.press("lbcPurchase");
    EXPECT_TRUE(g.logged("You have purchased your theater!  No more rent for you!"));
    EXPECT_EQ(g.shown(4), "$0");
    EXPECT_EQ(g.game.finances().getFunds(), 50000);

    g.press("lbcPurchase");
    EXPECT_TRUE(g.logged("You have already purchased your building, you are no longer paying rent!"));
    EXPECT_EQ(g.game.finances().getFunds(), 50000);
}

// Each action that cannot be paid for is refused with its own words and
// charges nothing.
TEST(frmBuildingTest, WhatCannotBeAffordedIsRefusedWithoutACharge) {
    BuildingGame g;
    g.breakDown();
    // Ten dollars is below every price the pinned building asks, so each action takes its refusal
    // path.
    g.game.finances().setFunds(10);
    const std::pair<const char*, const char*> refusals[] = {
        {"lbcRepair", "You cannot afford to repair your theater, consider taking out a loan."},
        {"lbcRenovate", "You cannot afford to renovate, consider taking out a loan or just repairing."},
        {"lbcRemodel", "You can't afford to remodel!  Perhaps you could take out a loan?"},
        {"lbcPurchase", "You cannot yet afford to buy your theater, either continue paying rent or take out a loan."},
    };
    // The refusals run in order on one game; the funds are checked after each, so any charge is
    // pinned to its button.
    for (const auto& [button, refusal] : refusals) {
        g.press(button);
        EXPECT_TRUE(g.logged(refusal)) << button;
        EXPECT_EQ(g.game.finances().getFunds(), 10) << button;
    }
    // After all four refusals the building is still broken down and still has its 150 seats.
    EXPECT_TRUE(g.notice()->isVisible());
    EXPECT_EQ(g.shown(7), "150");
}

// The game is not started; every name is only looked up in the building window through control.
TEST(frmBuildingTest, EveryControlCarriesItsName) {
    WindowedGame g;
    QStringList names = {"lblHeader", "imgScreen", "imgOOO",     "lbcRepair", "lbcRenovate",
                         "lbcPurchase", "Label1",  "lbcRemodel"};
    for (int i = 0; i < 9; ++i) names << ui::controlName("lblBuildingDesc", i) << ui::controlName("lblBuildingValue", i);
    for (const QString& name : names) g.control(g.windows.building(), name);
}

// An empty data folder means no pictures can be loaded. Because the window is built directly and
// never refreshed, its starting texts use a different format ("100%", "$0.00") from the refreshed
// figures ("85 %").
TEST(frmBuildingTest, MissingPicturesLeaveTheBoxesEmpty) {
    TempFolder empty;
    UiGameFixture fixture(empty.path());
    frmBuilding window(fixture.game);
    EXPECT_TRUE(window.imgScreen->pixmap().isNull());
    EXPECT_TRUE(window.imgOOO->pixmap().isNull());
    // Before the first refresh the window shows its own starting figures.
    EXPECT_EQ(window.lblBuildingValue[1]->text(), "100%");
    EXPECT_EQ(window.lblBuildingValue[2]->text(), "$0.00");
}

}  // namespace
}  // namespace kestrava::test
