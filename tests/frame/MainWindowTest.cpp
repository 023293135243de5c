/*
 * Tests the main window's speed control, summary expansion and mode switching against a fake view.
 * The fake records the speed image, the timer interval, the layout and the shown modes. The
 * fixture sets speeds 1 to 3 to timer intervals of 2000, 1000 and 400 ms, so the interval shows
 * which speed is running.
 */
#include <gtest/gtest.h>

#include "support/Fakes.h"

namespace kestrava::test {
namespace {

struct MainWindowTest : ::testing::Test {
    GameFixture f;
    MainWindow& main = f.game.mainWindow();

    MainWindowTest() {
        f.game.tuning().gameSpeed[1] = 2000;
        f.game.tuning().gameSpeed[2] = 1000;
        f.game.tuning().gameSpeed[3] = 400;
    }
};

// pause shows image 0 and stops the timer but keeps speed at 3, which resume then brings back with
// its 400 ms interval.
TEST_F(MainWindowTest, PauseRemembersTheSpeedAndResumeRestoresIt) {
    main.setSpeed(3);
    EXPECT_EQ(f.mainView.speedImage, 3);
    EXPECT_EQ(f.mainView.timerInterval, 400);
    main.pause();
    EXPECT_EQ(f.mainView.speedImage, 0);
    EXPECT_EQ(f.mainView.timerInterval, 0);
    EXPECT_EQ(main.speed, 3);
    main.resume();
    EXPECT_EQ(f.mainView.speedImage, 3);
    EXPECT_EQ(f.mainView.timerInterval, 400);
}

// setSpeed(0) is a plain pause that leaves nothing to remember, so resume stays at image 0 with no
// timer.
TEST_F(MainWindowTest, PlainPauseForgetsTheSpeed) {
    main.setSpeed(2);
    main.setSpeed(0);
    EXPECT_EQ(f.mainView.speedImage, 0);
    main.resume();
    EXPECT_EQ(f.mainView.speedImage, 0);
    EXPECT_EQ(f.mainView.timerInterval, 0);
}

// At start-up no speed has been set, so resume has nothing to restore.
TEST_F(MainWindowTest, ResumeRightAfterStartUpStaysPaused) {
    main.resume();
    EXPECT_EQ(f.mainView.speedImage, 0);
    EXPECT_EQ(f.mainView.timerInterval, 0);
}

// An empty state toggles, "TRUE" and "False" set the flag in any letter case, and other text such
// as "yes" leaves it as it was. The view is laid out again in every case.
TEST_F(MainWindowTest, ExpandStates) {
    struct Case {
        const char* state;
        bool before, after;
    };
    for (const Case& c : {Case{"", false, true}, Case{"", true, false}, Case{"TRUE", false, true},
                          Case{"False", true, false}, Case{"yes", true, true}, Case{"yes", false, false}}) {
        main.expanded = c.before;
        main.expand(c.state);
        EXPECT_EQ(main.expanded, c.after) << c.state;
        EXPECT_EQ(f.mainView.summaryExpanded, c.after) << "laid out in every case";
    }
}

// Loans is shown as mode 5. Mode 8 has no branch: the window asks whether to continue, the
// scripted Yes keeps the program running, and the previous mode stays.
TEST_F(MainWindowTest, SwitchModeShowsKnownModesAndAsksAboutOthers) {
    main.switchMode(Mode::Loans);
    EXPECT_EQ(main.currentMode, Mode::Loans);
    EXPECT_EQ(f.mainView.shownModes, std::vector<int>{5});

    f.dialogs.answers = {Answer::Yes};
    main.switchMode(static_cast<Mode>(8));
    EXPECT_EQ(f.dialogs.questions,
              std::vector<std::string>{"Called switchMode with invalid mode number: 8\r\nContinue program?"});
    EXPECT_EQ(main.currentMode, Mode::Loans);
    EXPECT_EQ(f.program.ends, 0);
}

}  // namespace
}  // namespace kestrava::test
