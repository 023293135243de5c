#include <gtest/gtest.h>

#include <QTest>

#include "frame/Numbers.h"
#include "frame/frmLoader.h"
#include "support/UiFakes.h"
#include "support/WindowedGame.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {
namespace {

struct frmLoaderTest : ::testing::Test {
    UiGameFixture f;
    frmLoader loader{f.game};
    QWidget main;

    frmLoaderTest() {
        loader.setMainWindow(&main);
        f.game.loaderView.attach(loader);
        f.game.goalListView.attach(loader);
        loader.show();
    }
    QString lastLine() const { return loader.txtStatus->toPlainText().split('\n').last(); }
};

TEST_F(frmLoaderTest, StatusLinesAreAppendedAfterALineBreak) {
    loader.sLog("Kestrava v2.0.1");
    loader.sLog("loading goals");
    EXPECT_EQ(loader.txtStatus->toPlainText(), "\nKestrava v2.0.1\nloading goals");
}

TEST_F(frmLoaderTest, PlayWithoutAGoalBringsUpTheMainWindowOnce) {
    click(loader.lbcStart);
    EXPECT_EQ(loader.selectedGoal(), -1) << "Free Play: nothing applied";
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(loader.isVisible());
    EXPECT_EQ(lastLine(), "bringing up main form");
    EXPECT_TRUE(f.played("play Click"));

    loader.show();  // the goal chooser during play
    click(loader.lbcStart);
    EXPECT_EQ(loader.txtStatus->toPlainText().count("bringing up main form"), 1);
    EXPECT_FALSE(loader.isVisible());
}

TEST_F(frmLoaderTest, ExitEndsTheProgramOnlyBeforeTheFirstPlay) {
    click(loader.lbcExit);
    EXPECT_EQ(f.program.ends, 1);

    UiGameFixture g;
    frmLoader during(g.game);
    during.setMainWindow(&main);
    main.show();
    during.show();
    click(during.lbcExit);
    EXPECT_EQ(g.program.ends, 0);
    EXPECT_FALSE(during.isVisible());
}

TEST_F(frmLoaderTest, ClosingTheWindowFromOutsideIsItsX) {
    EXPECT_FALSE(loader.close());
    EXPECT_EQ(f.program.ends, 1);
}

TEST_F(frmLoaderTest, AClickInTheGoalListSelectsThatGoal) {
    loader.clearGoals();
    for (const char* name : {"Free Play", "Rich", "Famous"}) loader.addGoal(name);
    loader.lstGoals->show();
    QListWidgetItem* famous = loader.lstGoals->item(2);
    const QRect where = loader.lstGoals->visualItemRect(famous);
    click(loader.lstGoals->viewport(), Qt::LeftButton, where.center());
    EXPECT_EQ(loader.selectedGoal(), 2);
    EXPECT_TRUE(f.played("play Click"));

    loader.showStatus("Make a fortune.");
    EXPECT_EQ(loader.txtStatus->toPlainText(), "Make a fortune.");
}

TEST(frmLoaderPlayTest, TheArrowKeysChooseTheGoalThatPlayApplies) {
    WindowedGame g;
    g.start();
    frmLoader& loader = g.windows.loader();
    auto* list = g.control<QListWidget>(loader, "lstGoals");
    click(list->viewport(), Qt::LeftButton, list->visualItemRect(list->item(1)).center());
    ASSERT_EQ(g.game.goals().getCurrentGoal(), 1);

    g.sound.calls.clear();
    QTest::keyClick(list, Qt::Key_Down);
    const goal& second = g.game.goals().getGoal(2);
    EXPECT_EQ(g.game.goals().getCurrentGoal(), 2);
    EXPECT_EQ(loader.txtStatus->toPlainText().toStdString(), second.getDesc());
    EXPECT_TRUE(g.played("play Click")) << "as for a click";

    ASSERT_FALSE(second.funds.empty());
    click(g.control(loader, "lbcStart"));
    // The goal's own funds, beside the money of the loan it starts with.
    EXPECT_EQ(g.game.finances().getFunds() - g.game.loans().getBalance(), numbers::leadingNumber(second.funds));

    click(list->viewport(), Qt::LeftButton, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(g.game.goals().getCurrentGoal(), 2) << "a click on the chosen goal chooses it again";
}

TEST_F(frmLoaderTest, VersionLabelAddsTheChangesWithoutAClick) {
    loader.showStatus("A goal's description");
    click(loader.lbcVer);
    EXPECT_TRUE(lastLine().startsWith("Changes from previous version: "));
    EXPECT_TRUE(loader.txtStatus->toPlainText().startsWith("A goal's description\n"));
    EXPECT_TRUE(f.sound.calls.empty());
}

TEST_F(frmLoaderTest, PlayTurnsBlackFromItsFirstPress) {
    EXPECT_EQ(loader.lbcStart->palette().color(QPalette::Window), QColor(0x40, 0x40, 0x40));
    click(loader.lbcStart, Qt::RightButton);  // any button presses; only the left one plays
    EXPECT_EQ(loader.lbcStart->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_FALSE(main.isVisible());
}

TEST_F(frmLoaderTest, AMissingBackgroundPictureIsNoFault) {
    TempFolder empty;
    UiGameFixture g(empty.path());
    frmLoader bare(g.game);
    bare.show();
    EXPECT_FALSE(bare.grab().isNull());
}

}  // namespace
}  // namespace kestrava::test
