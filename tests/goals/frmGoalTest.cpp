/*
 * Plays the win screen inside a full windowed game in which the main window, the dialogs and the
 * program's end are fakes. Clicking a day label advances the calendar. When the goal is met, the
 * win screen opens modally, and a double-click on its picture closes it. Only then is the player
 * asked to continue and, after a No, whether to save before quitting. Work that must happen while
 * a modal screen is open is queued with a zero-delay timer, so it runs inside the screen's event
 * loop.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "frame/frmLoader.h"
#include "frame/frmMain.h"
#include "goals/frmGoal.h"
#include "support/WindowedGame.h"
#include "ui/Names.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {
namespace {

// Win and lose screens are switched on before play starts, so a met goal opens a real window
// instead of only recording the screen.
struct frmGoalTest : ::testing::Test {
    WindowedGame g;

    frmGoalTest() {
        g.showWinAndLose = true;
        g.play();
    }
    // Clicking any day label advances the game by one day.
    void nextDayByClick() { click(g.control(g.windows.main(), ui::controlName("lblDay", 2))); }
};

// Goal 1 is taken to be a funds goal; setting funds 50000 above its value makes the next day meet
// it. The answers are used in order: No to continuing, then Cancel to the quit question.
TEST_F(frmGoalTest, AGoalMetInADayShowsTheWinScreenOnceAndItsDoubleClickAsksToGoOn) {
    g.game.goals().selectGoal(1);  // a funds goal
    g.game.finances().setFunds(g.game.goals().getGoal(1).getValue() + 50000);
    g.dialogs.answers = {Answer::No, Answer::Cancel};  // no more play, then the quit question cancelled
    const int16_t day = g.game.calendar().currentDay;

    frmGoal& screen = g.windows.goal();
    bool shown = false;
    std::size_t questionsWhileShown = 99;
    // The timer fires once the modal win screen is running its own loop. The lambda therefore sees
    // the screen open, before any question has been asked.
    QTimer::singleShot(0, [&] {
        shown = screen.isVisible();
        questionsWhileShown = g.dialogs.questions.size();
        WindowedGame::shot(screen, "frmGoal");
        nextDayByClick();  // a click (or a timer tick) while the screen is open starts no day
        doubleClick(g.control(screen, "picGoal"));
    });
    nextDayByClick();

    EXPECT_TRUE(shown);
    EXPECT_EQ(questionsWhileShown, 0u) << "the question waits for the screen to close";
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(g.dialogs.screens, std::vector<Screen>{Screen::Win});
    // The calendar's day wraps at 7, so exactly one day passed even though a second click arrived
    // while the screen was open.
    EXPECT_EQ(g.game.calendar().currentDay, (day + 1) % 7) << "one day only";
    EXPECT_EQ(g.dialogs.questions, (std::vector<std::string>{"Would you like to continue playing?",
                                                             "Save your theater before quitting?"}));
    EXPECT_EQ(g.program.ends, 0) << "cancelled: play goes on";

    nextDayByClick();
    // An achieved goal is not checked again, so another day adds no second Win screen.
    EXPECT_EQ(g.dialogs.screens.size(), 1u) << "an achieved goal is not tested again";
}

// The window is a fixed 640 by 480 with no frame, and the picture covers its whole area.
TEST_F(frmGoalTest, ThePictureFillsTheBorderlessWindow) {
    frmGoal& screen = g.windows.goal();
    auto* picture = g.control<QLabel>(screen, "picGoal");
    EXPECT_EQ(screen.size(), QSize(640, 480));
    EXPECT_TRUE(screen.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(picture->geometry(), screen.rect());
    EXPECT_EQ(picture->pixmap().size(), QSize(640, 480));
}

}  // namespace
}  // namespace kestrava::test
