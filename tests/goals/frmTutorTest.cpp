/*
 * Drives the advisor window inside a full windowed game, using the real settings window and a fake
 * settings store. The window opens on the first play unless the stored setting is "0". Its arrows
 * call the tutor's page steps and play a click sound. It closes through its X, through the right
 * arrow on the last page, or by unchecking the tutor box in the settings window. When it closes
 * itself it tells the player how to get it back and unchecks an open settings box at once. Live
 * pages read the main window's state whenever they are shown, and the window can be dragged by its
 * body.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include <functional>

#include "frame/frmLoader.h"
#include "frame/frmMain.h"
#include "frame/frmSettings.h"
#include "goals/frmTutor.h"
#include "support/WindowedGame.h"
#include "ui/Names.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {
namespace {

// The exact message told after the advisor closes itself.
constexpr const char* kOffAgain = "You can turn the advisor on again in settings";

struct frmTutorTest : ::testing::Test {
    WindowedGame g;
    // Bound when the fixture is built, so the same window is checked before and after play.
    frmTutor& tutor = g.windows.tutor();

    void play() { g.play(); }
    QString talk() { return g.control<QLabel>(tutor, "lblTalk")->text(); }
    void next() { click(g.control(tutor, "lbcNext")); }
    void previous() { click(g.control(tutor, "lbcPrev")); }
    // Clicks the right arrow until the tutor's step reaches the page. The page must be no higher
    // than the last one, or the loop would close the window.
    void turnTo(int page) {
        while (g.game.tutor().getStep() < page) next();
    }
    // "absent" as the default tells a missing setting apart from "0".
    std::string stored() { return g.settings.read("vistane", "other", "tutor", "absent"); }
    SwitchBox* tutorBox() { return g.windows.settings().chkTutor; }
};

// The sound log is cleared first, so the click checked afterwards can only come from the arrow.
TEST_F(frmTutorTest, OpensOnTheFirstPlayAndTheArrowsTurnThePages) {
    play();
    ASSERT_TRUE(tutor.isVisible());
    EXPECT_TRUE(talk().startsWith("Hi, I'm your advisor!"));
    WindowedGame::shot(tutor, "frmTutor-page1");

    g.sound.calls.clear();
    next();
    EXPECT_TRUE(talk().startsWith("The first thing you're going to need to do is hire some employees."));
    EXPECT_TRUE(g.played("play Click"));
    previous();
    EXPECT_TRUE(talk().startsWith("Hi, I'm your advisor!"));
    previous();
    EXPECT_EQ(g.game.tutor().getStep(), 1) << "never below the first page";
    EXPECT_TRUE(talk().startsWith("Hi, I'm your advisor!"));

    // A second "Play !" from the Goal menu does not start it again.
    next();
    // Clicking Play from the Goal menu brings up the loader. The queued click presses its start
    // button from inside that loop, and the advisor stays on page 2 instead of starting over.
    QTimer::singleShot(0, [&] { click(g.control(g.windows.loader(), "lbcStart")); });
    click(g.control(g.windows.main(), ui::controlName("lbcMenu", 2)));
    EXPECT_EQ(g.game.tutor().getStep(), 2);
}

TEST_F(frmTutorTest, SwitchedOffInTheSettingsItStaysClosedOnPlay) {
    g.settings.write("vistane", "other", "tutor", "0");
    play();
    EXPECT_TRUE(g.windows.main().isVisible());
    EXPECT_FALSE(tutor.isVisible());
}

// The two ways the advisor closes itself: its "X" and the right arrow on the last page.
TEST_F(frmTutorTest, ClosingItselfTellsHowToGetItBackAndTheOpenSettingsBoxFollows) {
    // Each entry names a way to close and drives the window to it; the loop below runs the same
    // checks after each.
    const std::vector<std::pair<const char*, std::function<void(frmTutorTest&)>>> ways = {
        {"X", [](frmTutorTest& t) {
             auto* close = t.g.control<ui::LabelButton>(t.tutor, "lbcClose");
             // A right-button press shows the pressed look, but only a left-button release acts,
             // so the window stays open until the click that follows.
             press(close, Qt::RightButton);
             EXPECT_TRUE(close->pressedLook());
             release(close, Qt::RightButton);
             EXPECT_TRUE(t.tutor.isVisible()) << "only the left button's release closes";
             click(close);
         }},
        {"past the last page", [](frmTutorTest& t) {
             t.turnTo(77);
             EXPECT_EQ(t.talk(), "Good luck!");
             EXPECT_TRUE(t.g.dialogs.told.empty());
             t.next();
         }},
    };
    // Each way starts from an open advisor and an open settings window with the box checked. The
    // told log is cleared so only this round's message counts.
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        g.game.tutor().startTutor();
        g.windows.settings().show();
        ASSERT_TRUE(tutorBox()->isChecked());
        g.dialogs.told.clear();

        close(*this);
        EXPECT_FALSE(tutor.isVisible());
        EXPECT_EQ(g.dialogs.told, std::vector<std::string>{kOffAgain});
        EXPECT_EQ(stored(), "0") << "no advisor at the next start";
        EXPECT_FALSE(tutorBox()->isChecked()) << "the open settings window shows it off at once";

        // So the player's next click on the box turns it back on, at page 1.
        tutorBox()->click();
        EXPECT_TRUE(tutor.isVisible());
        EXPECT_EQ(g.game.tutor().getStep(), 1);
        EXPECT_EQ(stored(), "1");
        g.windows.settings().hide();
    }
}

TEST_F(frmTutorTest, UncheckingTheSettingsBoxClosesItWithoutTheMessage) {
    play();
    g.windows.settings().show();
    tutorBox()->click();
    EXPECT_FALSE(tutor.isVisible());
    EXPECT_TRUE(g.dialogs.told.empty());
    EXPECT_EQ(stored(), "0");
}

// The calendar is stepped until the week index is 2, the third week, and the windows are refreshed
// so the main window's marker shows '>>>' before page 35 is built.
TEST_F(frmTutorTest, TheWeekAndMonthPagesShowTheMainWindowOfThatMoment) {
    play();
    frmMain& main = g.windows.main();
    while (g.game.calendar().getCurrentWeek() != 2) g.game.calendar().nextDay();
    g.windows.refresh();

    turnTo(35);
    const QString marker = g.control<QLabel>(main, "lbcNextDay")->text();
    EXPECT_EQ(marker, ">>>");
    EXPECT_TRUE(talk().contains("indicator has a '>>>' under it?")) << talk().toStdString();
    EXPECT_TRUE(talk().endsWith("it is now week 3 of this month.")) << talk().toStdString();
    WindowedGame::shot(tutor, "frmTutor-page35");

    // Shown again a week later, the page has moved on with the game.
    while (g.game.calendar().getCurrentWeek() != 3) g.game.calendar().nextDay();
    g.windows.refresh();
    previous();
    next();
    EXPECT_TRUE(talk().endsWith("it is now week 4 of this month.")) << talk().toStdString();

    turnTo(37);
    // The month caption under the current month's index must match the name page 37 uses.
    const int month = g.game.calendar().getCurrentMonth();
    const QString caption = g.control<QLabel>(main, ui::controlName("lblHistMonth", month))->text();
    EXPECT_EQ(caption, "Jan");
    EXPECT_TRUE(talk().startsWith("The current month is 'Jan'.")) << talk().toStdString();
    WindowedGame::shot(tutor, "frmTutor-page37");
}

// Pressing at (20,60) and moving to (50,80) shifts the window by (30,20), from (200,150) to
// (230,170). A press that starts on the text label does not drag at all.
TEST_F(frmTutorTest, DragsByItsBodyButNotByItsText) {
    play();
    tutor.move(200, 150);
    press(&tutor, Qt::LeftButton, {20, 60});  // on the portrait
    moveTo(&tutor, {50, 80});
    EXPECT_EQ(tutor.pos(), QPoint(230, 170));
    release(&tutor);
    moveTo(&tutor, {90, 90}, Qt::NoButton);
    EXPECT_EQ(tutor.pos(), QPoint(230, 170)) << "no drag after the release";

    QWidget* text = g.control(tutor, "lblTalk");
    press(text, Qt::LeftButton, {10, 10});
    moveTo(&tutor, {60, 90});
    EXPECT_EQ(tutor.pos(), QPoint(230, 170));
}

}  // namespace
}  // namespace kestrava::test
