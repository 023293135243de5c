/*
 * Drives the Promotions window of a running windowed game with clicks, and checks its layout, the
 * promotion manager's running units and level, the payment labels, the grid and the log. The
 * fixture pins three fees (5, 20 and 200 for promotions 0, 1 and 4), so price text can be checked
 * exactly.
 */
#include <gtest/gtest.h>

#include "boxoffice/frmPromo.h"
#include "frame/frmMain.h"
#include "support/WindowedGame.h"
#include "ui/Names.h"
#include "ui/Twips.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {
namespace {

using ui::px;

// The whole windowed game, playing, with the Promotions window shown.
struct frmPromoTest : ::testing::Test {
    WindowedGame g;
    frmPromo& w = g.windows.promo();
    promoManager& promos = g.game.promos();

    // The fees the tests check.
    frmPromoTest() { g.playInMode(0, "promocost0=5\npromocost1=20\npromocost4=200"); }
    // True when the line appears anywhere in the log.
    bool logged(const std::string& line) { return g.game.log().text().find(line) != std::string::npos; }
    // Collects one grid column from top to bottom, header row first.
    QStringList gridColumn(int col) const {
        QStringList cells;
        for (int row = 0; row < w.grdPromos->Rows(); ++row) cells << w.grdPromos->cellText(row, col);
        return cells;
    }
};

TEST_F(frmPromoTest, EveryControlStandsAtItsPlace) {
    struct Place {
        QString name;
        int left, top, width, height;
    };
    // Each place goes through px before it is compared with the control's geometry, and indexed
    // controls are looked up by their name with the index in brackets.
    const Place places[] = {
        {"imgPromo(0)", 60, 660, 780, 750},           {"imgPromo(4)", 60, 3780, 780, 750},
        {"lblPromoLabel(1)", 900, 1500, 1355, 255},   {"lblPromoPriceLabel(2)", 2340, 2280, 1635, 255},
        {"lblPromoLevelLabel(3)", 1080, 3420, 1035, 255}, {"lbcDropAd(4)", 2340, 4200, 615, 255},
        {"lbcAddAd(0)", 3360, 1020, 615, 255},        {"lbcDropAll", 2340, 4620, 1635, 255},
        {"Frame1", 4140, 600, 2715, 3975},            {"grdPromos", 60, 300, 2595, 2235},
        {"lblCurrentPromoLevel", 60, 2880, 2595, 315}, {"lblTotalMonthlyPayments", 60, 3600, 2595, 315},
    };
    for (const Place& p : places) {
        auto* control = g.control(w, p.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), QRect(px(p.left), px(p.top), px(p.width), px(p.height))) << p.name.toStdString();
    }
    EXPECT_EQ(w.lblPromoLabel[4]->text(), "Television ad");
    EXPECT_EQ(w.lblPromoLevelLabel[1]->text(), "+3 Points");
    EXPECT_EQ(w.lblPromoPriceLabel[4]->text(), "$200");
    EXPECT_EQ(w.lblPromoLabel[0]->palette().color(QPalette::Window), ui::colour(0xC0FFFF));
    EXPECT_EQ(w.lbcAddAd[2]->palette().color(QPalette::Window), ui::colour(0xFFC0C0));
    EXPECT_EQ(w.Frame1->palette().color(QPalette::Window), ui::colour(0xC0E0FF));
    EXPECT_FALSE(w.imgPromo[3]->pixmap().isNull());
    WindowedGame::shot(w, "frmPromo-empty");
}

TEST_F(frmPromoTest, BuyAndDropUnitsUpToTheLevelLimit) {
    g.game.tuning().promomax = 50;  // TV adds 20 points a unit
    // Two TV units give 40 points; a third would pass promomax 50, so it is refused and logged.
    for (int unit = 0; unit < 3; ++unit) click(w.lbcAddAd[4]);
    g.windows.refresh();
    EXPECT_EQ(promos.running[4], 2);
    EXPECT_TRUE(logged("Could not add this promotion, hit maximum possible promotion level."));
    click(w.lbcAddAd[1]);  // 3 more points: 43
    click(w.lbcAddAd[0]);  // 1 more: 44
    g.windows.refresh();
    EXPECT_EQ(w.lblCurrentPromoLevel->text(), "44");
    // The monthly payments are 2 x $200 + $20 + $5 = $425, and the Price column shows each fee
    // times its running units.
    EXPECT_EQ(w.lblTotalMonthlyPayments->text(), "$425");
    EXPECT_EQ(gridColumn(0), (QStringList{"Promo", "Nickel", "Paper", "TV"}));
    EXPECT_EQ(gridColumn(3), (QStringList{"Price", "$5", "$20", "$400"}));
    EXPECT_EQ(w.grdPromos->FixedRows(), 1);
    WindowedGame::shot(w, "frmPromo-running");

    click(w.lbcDropAd[4], Qt::RightButton);
    EXPECT_EQ(promos.running[4], 2) << "only the left button acts";
    // Dropping one TV unit takes away 20 points, 44 - 20 = 24, while dropping Radio, which runs
    // none, only logs.
    click(w.lbcDropAd[4]);
    click(w.lbcDropAd[2]);
    g.windows.refresh();
    EXPECT_EQ(promos.running[4], 1);
    EXPECT_TRUE(logged("You aren't running any Radio ads!"));
    EXPECT_EQ(w.lblCurrentPromoLevel->text(), "24");
    EXPECT_TRUE(g.played("play Click"));
}

TEST_F(frmPromoTest, DropAllAsksFirstAndStopsEverythingOnYes) {
    click(w.lbcAddAd[3]);
    click(w.lbcAddAd[2]);
    // The first Drop All is answered No and changes nothing, so the two promotions' 16 points
    // remain; the second is answered Yes.
    g.dialogs.answers = {Answer::No, Answer::Yes};
    click(w.lbcDropAll);
    g.windows.refresh();
    EXPECT_EQ(g.dialogs.questions.back(), "Are you sure you want to stop all promotions?");
    EXPECT_EQ(promos.getPromoLevel(), 16);
    click(w.lbcDropAll);
    g.windows.refresh();
    EXPECT_EQ(promos.getPromoLevel(), 0);
    EXPECT_EQ(w.grdPromos->Rows(), 1) << "the header row alone";
    EXPECT_EQ(w.lblTotalMonthlyPayments->text(), "$0");
}

TEST_F(frmPromoTest, AHeaderClickDoesNotSwitchTheMode) {
    // lbcMode[2] switches the main window into Movies mode, and a click on the Promotions header
    // must not move it.
    click(g.windows.main().lbcMode[2]);
    click(w.header());
    EXPECT_EQ(g.game.mainWindow().currentMode, Mode::Movies);
}

TEST(frmPromoPictures, AMissingPictureLeavesItsBoxEmpty) {
    TempFolder empty;
    UiGameFixture f(empty.path());
    // With no pictures found the window is still built, and every promotion image stays empty.
    frmPromo w(f.game);
    for (QLabel* image : w.imgPromo) EXPECT_TRUE(image->pixmap().isNull());
}

}  // namespace
}  // namespace kestrava::test
