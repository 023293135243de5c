/*
 * Plays the lose screen in a full windowed game. Clicking a day label runs a day in which the game
 * is lost. The lose screen opens modally, a double-click on its picture closes it, and then the
 * player is asked whether to save before quitting. Cancelling that question keeps the same game
 * running, so the next day loses again. A separate test builds the screen alone over an empty data
 * folder to show that it still opens and closes without its picture.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "frame/frmLoader.h"
#include "frame/frmMain.h"
#include "goals/frmLose.h"
#include "support/WindowedGame.h"
#include "ui/Names.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {
namespace {

// Win and lose screens are switched on before play, so losing opens a real modal window.
struct frmLoseTest : ::testing::Test {
    WindowedGame g;

    frmLoseTest() {
        g.showWinAndLose = true;
        g.play();
    }
    // Any day label advances the calendar by one day.
    void nextDayByClick() { click(g.control(g.windows.main(), ui::controlName("lblDay", 5))); }

    // The lose screen as the player meets it: seen, then double-clicked away.
    struct Seen {
        bool shown = false;
        double funds = 0;
    };
    // The zero-delay timer runs inside the modal screen's loop. It records whether the screen is
    // visible and what the funds are, then double-clicks the picture to close it.
    Seen nextDayClosingTheLoseScreen() {
        Seen seen;
        frmLose& screen = g.windows.lose();
        QTimer::singleShot(0, [&] {
            seen.shown = screen.isVisible();
            seen.funds = g.game.finances().getFunds();
            WindowedGame::shot(screen, "frmLose");
            doubleClick(g.control(screen, "picLose"));
        });
        nextDayByClick();
        return seen;
    }
};

// A 20000 loan is started and funds are pushed down to -50000, which makes the next day a lost
// one. Both answers are Cancel, one for each day's quit question.
TEST_F(frmLoseTest, CancelInTheQuitQuestionPlaysOnAndTheNextDayLosesAgain) {
    g.game.loans().setProposal(20000, 0, 12);
    g.game.loans().startLoan();
    ASSERT_GT(g.game.loans().getBalance(), 0);
    g.game.finances().setFunds(-50000);
    g.dialogs.answers = {Answer::Cancel, Answer::Cancel};

    const Seen first = nextDayClosingTheLoseScreen();
    EXPECT_TRUE(first.shown);
    EXPECT_FALSE(g.windows.lose().isVisible());
    EXPECT_EQ(g.dialogs.questions, std::vector<std::string>{"Save your theater before quitting?"});
    EXPECT_EQ(g.program.ends, 0);
    // Cancelling the quit question leaves funds as they were while the lose screen was open.
    EXPECT_EQ(g.game.finances().getFunds(), first.funds) << "the same funds after the question";

    const Seen second = nextDayClosingTheLoseScreen();
    EXPECT_TRUE(second.shown);
    EXPECT_EQ(g.dialogs.screens, (std::vector<Screen>{Screen::Lose, Screen::Lose}));
    EXPECT_EQ(g.program.ends, 0);
}

// An empty data folder gives the screen no picture, so the label's pixmap is null, yet the
// double-click still ends the modal call.
TEST(frmLoseAlone, AMissingPictureLeavesTheWindowEmptyAndItStillCloses) {
    TempFolder empty;
    UiGameFixture f(empty.path());
    frmLose screen(f.game);
    auto* picture = screen.findChild<QLabel*>("picLose");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->pixmap().isNull());
    QTimer::singleShot(0, [&] { doubleClick(picture); });
    screen.showModal();
    EXPECT_FALSE(screen.isVisible());
}

}  // namespace
}  // namespace kestrava::test
