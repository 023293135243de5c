/*
 * Exercises the start window: its status box, the Play and Exit buttons, the goal list, and the
 * question asked when Play would reset a game already under way. frmLoaderTest builds one loader
 * over a UiGameFixture, with a bare QWidget as its main window. The other tests use a
 * WindowedGame, which has every window, and reach controls by object name. The tests read the
 * results from the fixture's records of sounds played, questions asked and program ends, and from
 * which windows are visible.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "frame/Finances.h"
#include "frame/Numbers.h"
#include "frame/frmLoader.h"
#include "goals/goalManager.h"
#include "property/PropertyViews.h"
#include "property/loanManager.h"
#include "support/UiFakes.h"
#include "support/WindowedGame.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {
namespace {

struct frmLoaderTest : ::testing::Test {
    UiGameFixture f;
    // Members are set up in declaration order, so f must be declared before loader, which is built
    // from f.game.
    frmLoader loader{f.game};
    // A plain widget in the main window's place; the tests only check whether Play shows it.
    QWidget main;

    // Attaching the loader to both views lets game-side updates reach it, and showing it lets each
    // test check that Play or Exit hides it.
    frmLoaderTest() {
        loader.setMainWindow(&main);
        f.game.loaderView.attach(loader);
        f.game.goalListView.attach(loader);
        loader.show();
    }
    // sLog puts a line break before each line, so the last piece after splitting on '\n' is the
    // newest logged line.
    QString lastLine() const { return loader.txtStatus->toPlainText().split('\n').last(); }
};

TEST_F(frmLoaderTest, StatusLinesAreAppendedAfterALineBreak) {
    loader.sLog("Kestrava v2.0.1");
    loader.sLog("loading goals");
    // Because of that leading break, two lines give "\n" + first + "\n" + second, not two bare
    // lines.
    EXPECT_EQ(loader.txtStatus->toPlainText(), "\nKestrava v2.0.1\nloading goals");
}

TEST_F(frmLoaderTest, PlayWithoutAGoalBringsUpTheMainWindowOnce) {
    click(loader.lbcStart);
    // -1 is the loader's value for Free Play, where no goal is applied.
    EXPECT_EQ(loader.selectedGoal(), -1) << "Free Play: nothing applied";
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(loader.isVisible());
    EXPECT_EQ(lastLine(), "bringing up main form");
    EXPECT_TRUE(f.played("play Click"));

    // Once the main window has been brought up, Play only hides the chooser; the "bringing up main
    // form" line must not be logged a second time.
    loader.show();  // the goal chooser during play
    click(loader.lbcStart);
    EXPECT_EQ(loader.txtStatus->toPlainText().count("bringing up main form"), 1);
    EXPECT_FALSE(loader.isVisible());
}

TEST_F(frmLoaderTest, ExitEndsTheProgramOnlyBeforeTheFirstPlay) {
    click(loader.lbcExit);
    EXPECT_EQ(f.program.ends, 1);

    // A second fixture so that its program.ends counter starts at zero and is not shared with f.
    UiGameFixture g;
    frmLoader during(g.game);
    during.setMainWindow(&main);
    // With the main window already showing, the loader acts as a chooser during play, and Exit
    // only hides it.
    main.show();
    during.show();
    click(during.lbcExit);
    EXPECT_EQ(g.program.ends, 0);
    EXPECT_FALSE(during.isVisible());
}

TEST_F(frmLoaderTest, ClosingTheWindowFromOutsideIsItsX) {
    // close() returning false means the close was refused, yet the program end was still
    // requested, just as Exit does before the first Play.
    EXPECT_FALSE(loader.close());
    EXPECT_EQ(f.program.ends, 1);
}

TEST_F(frmLoaderTest, AClickInTheGoalListSelectsThatGoal) {
    // Row 0 is Free Play, so row 2 ("Famous") should give goal index 2.
    loader.clearGoals();
    for (const char* name : {"Free Play", "Rich", "Famous"}) loader.addGoal(name);
    loader.lstGoals->show();
    QListWidgetItem* famous = loader.lstGoals->item(2);
    const QRect where = loader.lstGoals->visualItemRect(famous);
    // The list takes mouse input on its viewport, so the click goes there, at the centre of the
    // item's rectangle.
    click(loader.lstGoals->viewport(), Qt::LeftButton, where.center());
    EXPECT_EQ(loader.selectedGoal(), 2);
    EXPECT_TRUE(f.played("play Click"));

    // showStatus replaces the whole text: no leading line break, unlike sLog.
    loader.showStatus("Make a fortune.");
    EXPECT_EQ(loader.txtStatus->toPlainText(), "Make a fortune.");
}

TEST(frmLoaderPlayTest, TheArrowKeysChooseTheGoalThatPlayApplies) {
    WindowedGame g;
    g.start();
    frmLoader& loader = g.windows.loader();
    // control() looks a widget up by its object name inside the given window.
    auto* list = g.control<QListWidget>(loader, "lstGoals");
    click(list->viewport(), Qt::LeftButton, list->visualItemRect(list->item(1)).center());
    ASSERT_EQ(g.game.goals().getCurrentGoal(), 1);

    // Clearing the recorded sounds means the check below can only pass if the arrow key itself
    // played the click.
    g.sound.calls.clear();
    // Down moves the choice from row 1 to row 2; the test expects it to work like a click: it sets
    // the current goal, shows the goal's description and plays a click.
    QTest::keyClick(list, Qt::Key_Down);
    const goal& second = g.game.goals().getGoal(2);
    EXPECT_EQ(g.game.goals().getCurrentGoal(), 2);
    EXPECT_EQ(loader.txtStatus->toPlainText().toStdString(), second.getDesc());
    EXPECT_TRUE(g.played("play Click")) << "as for a click";

    // A goal with funds is required; otherwise the funds check below would pass with nothing
    // applied.
    ASSERT_FALSE(second.funds.empty());
    click(g.control(loader, "lbcStart"));
    // The goal's own funds, beside the money of the loan it starts with.
    EXPECT_EQ(g.game.finances().getFunds() - g.game.loans().getBalance(), numbers::leadingNumber(second.funds));

    // Clicking the row that is already chosen must keep it chosen rather than toggle it off.
    click(list->viewport(), Qt::LeftButton, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(g.game.goals().getCurrentGoal(), 2) << "a click on the chosen goal chooses it again";
}

// "Play !" once the game runs: the start window is the Goal menu's chooser,
// and a start that would change the theater asks first.
struct frmLoaderPlayAgainTest : ::testing::Test {
    // Row 1 is "Second Chance", which sets funds, debt, credit score and payment plan. Row 2 only
    // sets a target. Row 3 only offers a debt. Row 0 is Free Play.
    static constexpr const char* kGoals =
        "<goal>\nname=Second Chance\ntype=creditscore\nvalue=60\ndeadline=1\n"
        "funds=25000\ndebt=20000\ncs=20\npayplan=60\n</goal>\n"
        "<goal>\nname=Quiet Start\ntype=rating\nvalue=50\ndeadline=1\n</goal>\n"
        "<goal>\nname=Offer Only\ntype=funds\nvalue=100000\ndeadline=1\ndebt=30000\n</goal>\n";
    // The exact question the tests expect before a goal's start replaces a running game.
    static constexpr const char* kQuestion =
        "Play \"Second Chance\" from its start again? Your funds become $25,000 and your credit score 20; "
        "a $20,000 loan over 60 months is taken only if no loan is running.";

    WindowedGame g;
    TempFolder folder;
    // Bound after g is built; the declaration order of g, folder and loader matters.
    frmLoader& loader = g.windows.loader();

    frmLoaderPlayAgainTest() {
        // The loan settings come with start(); the goals are then read from a file written to the
        // temporary folder.
        g.start("loancs=50\nloanmlv=1000\nloanpaymentsmin=3\nloanpaymentsmax=60\n");
        g.game.goals().loadGoals(folder.write("goals.cfg", kGoals));
    }
    loanManager& bank() { return g.game.loans(); }
    double funds() { return g.game.finances().getFunds(); }
    void choose(int row) {
        auto* list = g.control<QListWidget>(loader, "lstGoals");
        click(list->viewport(), Qt::LeftButton, list->visualItemRect(list->item(row)).center());
    }
    void pressPlay() { click(g.control(loader, "lbcStart")); }
    // The Goal menu; in the chooser, the goal of that row (none: -1), then "Play !".
    void playFromGoalMenu(int row) {
        // A zero-delay timer queues the choice and the Play press. They run once events are
        // processed after the Goal menu click below has brought up the chooser.
        QTimer::singleShot(0, [this, row] {
            if (row >= 0) choose(row);
            pressPlay();
        });
        // Menu button 2 is the Goal menu.
        click(g.control(g.windows.main(), ui::controlName("lbcMenu", 2)));
        // Afterwards the chooser must be hidden again and the main window showing.
        ASSERT_FALSE(loader.isVisible());
        ASSERT_TRUE(g.windows.main().isVisible());
    }
};

TEST_F(frmLoaderPlayAgainTest, TheFirstPlayAsksNothing) {
    choose(1);
    pressPlay();
    EXPECT_TRUE(g.dialogs.questions.empty());
    EXPECT_TRUE(g.windows.main().isVisible());
    // Worked example: the goal's 25000 funds plus its 20000 loan give 45000, with the credit score
    // set to the goal's 20.
    EXPECT_EQ(bank().getBalance(), 20000);
    EXPECT_EQ(bank().getCreditScore(), 20);
    EXPECT_EQ(funds(), 45000);
}

TEST_F(frmLoaderPlayAgainTest, DuringPlayNoKeepsTheTheaterAndYesStartsItOver) {
    pressPlay();  // Free Play
    g.game.finances().setFunds(150000);
    // A running 10000 loan on top of 150000 funds; the borrowed money shows up as 160000 below.
    bank().setProposal(10000, 0, 0);
    bank().startLoan();
    ASSERT_EQ(bank().getBalance(), 10000);

    g.dialogs.answers = {Answer::No};
    playFromGoalMenu(1);
    EXPECT_EQ(g.dialogs.questions, std::vector<std::string>{kQuestion});
    // Answering No leaves funds, the loan and the credit score of 50 untouched; only the chosen
    // goal changes.
    EXPECT_EQ(funds(), 160000);
    EXPECT_EQ(bank().getBalance(), 10000);
    EXPECT_EQ(bank().loanAmount, 10000);
    EXPECT_EQ(bank().getCreditScore(), 50);
    EXPECT_EQ(g.game.goals().getCurrentGoal(), 1) << "the click chose it";

    // Over the running loan the goal's loan is refused; the rest applies.
    g.dialogs.answers = {Answer::Yes};
    playFromGoalMenu(1);
    EXPECT_EQ(g.dialogs.questions, (std::vector<std::string>{kQuestion, kQuestion}));
    // With Yes, funds are reset to the goal's 25000 and the credit score to 20, but the 10000 loan
    // stays and the goal's 20000 loan is not added.
    EXPECT_EQ(funds(), 25000);
    EXPECT_EQ(bank().getCreditScore(), 20);
    EXPECT_EQ(bank().loanAmount, 10000);

    bank().payOff();
    bank().payOff();  // the paid loan cleared
    // With no loan running, the next Play from the menu takes the goal's 20000 loan: 25000 + 20000
    // = 45000.
    ASSERT_EQ(bank().loanAmount, 0);
    playFromGoalMenu(1);
    EXPECT_EQ(g.dialogs.questions.size(), 3u);
    EXPECT_EQ(bank().getBalance(), 20000);
    EXPECT_EQ(funds(), 45000);
}

// A saved game opened from the command line is a game under way: its first
// "Play !" asks too.
TEST_F(frmLoaderPlayAgainTest, TheFirstPlayOfAnOpenedGameAsksBeforeReplacingItsFunds) {
    g.game.finances().setFunds(150000);
    // Saving to a file in the temporary folder and loading it back makes the game count as opened
    // from a file.
    g.game.savedGame().currentFile = folder.file("opened.zvq").string();
    ASSERT_TRUE(g.game.savedGame().saveGame());
    g.random.continueWith(7);  // opening draws the catalogues afresh
    g.game.savedGame().loadGame(g.game.savedGame().currentFile);
    g.dialogs.answers = {Answer::No};
    choose(1);
    pressPlay();
    EXPECT_EQ(g.dialogs.questions, std::vector<std::string>{kQuestion});
    // No keeps the opened game's 150000 funds and takes no loan, yet the main window still comes
    // up.
    EXPECT_EQ(funds(), 150000);
    EXPECT_EQ(bank().getBalance(), 0);
    EXPECT_TRUE(g.windows.main().isVisible());
}

// A saved game on the command line that cannot be read whole is not opened:
// the game is a fresh one, so its first "Play !" asks nothing.
TEST(frmLoaderCommandLineTest, AfterARefusedSavedGameTheFirstPlayAsksNothing) {
    WindowedGame g;
    TempFolder folder;
    // The saved game holds only a calendar section, and the test treats it as cut short. The one
    // message told to the user explains why it was not opened.
    g.game.startup().Main(folder.write("cut.zvq", "<calendar>\r\ncurrentday=3\r\n").string());
    ASSERT_EQ(g.dialogs.told.size(), 1u) << "why the file was not opened";
    g.game.goals().loadGoals(folder.write("goals.cfg", frmLoaderPlayAgainTest::kGoals));
    frmLoader& loader = g.windows.loader();
    auto* list = g.control<QListWidget>(loader, "lstGoals");
    click(list->viewport(), Qt::LeftButton, list->visualItemRect(list->item(1)).center());
    click(g.control(loader, "lbcStart"));
    EXPECT_TRUE(g.dialogs.questions.empty());
    EXPECT_TRUE(g.windows.main().isVisible());
    // The goal's credit score of 20 shows that its start was applied without asking.
    EXPECT_EQ(g.game.loans().getCreditScore(), 20) << "the goal's start";
}

TEST_F(frmLoaderPlayAgainTest, NothingAskedWhereNothingWouldChange) {
    pressPlay();  // Free Play, no goal clicked
    g.game.finances().setFunds(150000);
    // Each menu round applies nothing that would change funds or loans: first no goal, then Free
    // Play, the target-only goal and the debt-only goal. So no question is asked and funds stay at
    // 150000.
    playFromGoalMenu(-1);
    for (int row : {0, 2, 3}) playFromGoalMenu(row);
    EXPECT_TRUE(g.dialogs.questions.empty());
    EXPECT_EQ(funds(), 150000);
    EXPECT_EQ(bank().getBalance(), 0);
    EXPECT_EQ(g.game.goals().getCurrentGoal(), 3);
    // The goal's proposal still reaches the loans window, as before.
    EXPECT_EQ(g.game.loansView->proposedAmountText(), "$30,000");
}

TEST_F(frmLoaderTest, VersionLabelAddsTheChangesWithoutAClick) {
    loader.showStatus("A goal's description");
    // The version label appends a changes line after the existing status text. Unlike the goal
    // controls, it plays no sound.
    click(loader.lbcVer);
    EXPECT_TRUE(lastLine().startsWith("Changes from previous version: "));
    EXPECT_TRUE(loader.txtStatus->toPlainText().startsWith("A goal's description\n"));
    EXPECT_TRUE(f.sound.calls.empty());
}

TEST_F(frmLoaderTest, PlayTurnsBlackFromItsFirstPress) {
    // The Play label starts dark grey (0x40 on each channel).
    EXPECT_EQ(loader.lbcStart->palette().color(QPalette::Window), QColor(0x40, 0x40, 0x40));
    // A right-button press is enough to turn the label black, but the main window must stay
    // hidden.
    click(loader.lbcStart, Qt::RightButton);  // any button presses; only the left one plays
    EXPECT_EQ(loader.lbcStart->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_FALSE(main.isVisible());
}

TEST_F(frmLoaderTest, AMissingBackgroundPictureIsNoFault) {
    TempFolder empty;
    // The fixture is given an empty folder, so there is no background picture; the window must
    // still paint to a non-null image.
    UiGameFixture g(empty.path());
    frmLoader bare(g.game);
    bare.show();
    EXPECT_FALSE(bare.grab().isNull());
}

}  // namespace
}  // namespace kestrava::test
