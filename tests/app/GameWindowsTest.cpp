/*
 * Plays the windowed game by clicking controls found by object name: start from the loader, step
 * through the eight mode windows, advance a day and open the goal chooser. Two fixture tests check
 * that money booked by a rule reaches the funds label only once events are processed, whether by a
 * plain event loop or by a message box's modal loop. The last test checks that every built window
 * carries its named controls, with arrays counted out by ui::controlName.
 */
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <vector>

#include "frame/frmLoader.h"
#include "frame/frmLog.h"
#include "frame/frmMain.h"
#include "frame/frmMenuFile.h"
#include "frame/frmSettings.h"
#include "frame/Numbers.h"
#include "support/WindowedGame.h"
#include "ui/ModeWindow.h"
#include "ui/Names.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {
namespace {

TEST(GameWindowsTest, PlaysTheWholeWindowedGameThroughNamedControls) {
    WindowedGame g;
    g.start();
    frmMain& main = g.windows.main();
    ASSERT_TRUE(g.windows.loader().isVisible());
    EXPECT_FALSE(main.isVisible());

    WindowedGame::shot(g.windows.loader(), "frmLoader");
    click(g.control(g.windows.loader(), "lbcStart"));
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(g.windows.loader().isVisible());

    // Each mode button must show its window docked under main, at main's left edge and as wide,
    // and play the mode sound.
    for (int mode = 0; mode < 8; ++mode) {
        click(g.control(main, ui::controlName("lbcMode", mode)));
        g.windows.refresh();
        ui::ModeWindow& window = g.windows.modeWindow(mode);
        EXPECT_EQ(modeNumber(g.game.mainWindow().currentMode), mode);
        EXPECT_TRUE(window.isVisible()) << mode;
        EXPECT_EQ(window.pos(), QPoint(main.x(), main.y() + main.height())) << mode;
        EXPECT_EQ(window.width(), main.width()) << mode;
        EXPECT_TRUE(g.played("play Mode")) << mode;
    }

    const int16_t day = g.game.calendar().currentDay;
    // Clicking the fifth day label is expected to move the calendar on by exactly one day,
    // wrapping from 6 to 0.
    click(g.control(main, ui::controlName("lblDay", 4)));
    g.windows.refresh();
    EXPECT_EQ(g.game.calendar().currentDay, (day + 1) % 7);
    WindowedGame::shot(main, "frmMain");
}

TEST(GameWindowsTest, TheGoalMenuShowsTheStartWindowAsTheGoalChooser) {
    WindowedGame g;
    g.play();
    // The chooser waits in its own loop until the player closes it with "X".
    bool shown = false;
    // The timer fires inside the chooser's own loop, so visibility is read while the chooser is
    // open. Clicking Exit ends the loop that the click below is waiting on.
    QTimer::singleShot(0, [&] {
        shown = g.windows.loader().isVisible();
        click(g.control(g.windows.loader(), "lbcExit"));
    });
    click(g.control(g.windows.main(), ui::controlName("lbcMenu", 2)));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(g.windows.loader().isVisible());
    // Exit on the chooser closes only the chooser and must not end the program.
    EXPECT_EQ(g.program.ends, 0);
}

// In play, a rule has just booked money; no view has been refreshed since.
struct BookedInPlay : ::testing::Test {
    BookedInPlay() {
        g.play();
        // The earned amount makes the funds differ from what the label showed after play(), so a
        // label that has not been refreshed can be detected.
        g.game.finances().earn(1234.5, "movie");
    }
    QString shownFunds() { return QString::fromStdString(numbers::formatMoney(g.game.finances().getFunds())); }

    WindowedGame g;
    // Initialised after g because it is declared after g; swapping the two fields would look the
    // control up in windows not yet built.
    QLabel* funds = g.control<QLabel>(g.windows.main(), "lblMyFunds");
};

TEST_F(BookedInPlay, BookingsShowOnceControlGoesBackToTheEventLoop) {
    EXPECT_NE(funds->text(), shownFunds()) << "a booking alone repaints nothing";
    QEventLoop loop;
    // A local loop of 10 ms gives posted events a round to run before the label is checked.
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(funds->text(), shownFunds());
}

TEST_F(BookedInPlay, TheScreenBehindAQuestionShowsWhatTheRulesChanged) {
    QMessageBox question;  // the question the rule asks next
    QString behind;
    // Using the question as the timer's context runs the check inside the box's modal loop, while
    // the box is still open.
    QTimer::singleShot(10, &question, [&] {
        behind = funds->text();
        question.reject();
    });
    question.exec();
    EXPECT_EQ(behind, shownFunds());
}

// The controls each built window must carry by name.
std::vector<QString> names(std::initializer_list<const char*> single,
                           std::initializer_list<std::pair<const char*, int>> arrays = {}) {
    std::vector<QString> all;
    for (const char* name : single) all.emplace_back(name);
    // An array of count controls is expected under controlName(name, 0) through controlName(name,
    // count - 1).
    for (const auto& [name, count] : arrays)
        for (int i = 0; i < count; ++i) all.push_back(ui::controlName(name, i));
    return all;
}

void expectNamed(QObject& window, const std::vector<QString>& expected) {
    for (const QString& name : expected)
        EXPECT_NE(window.findChild<QObject*>(name), nullptr) << window.objectName().toStdString() << ": "
                                                             << name.toStdString();
}

TEST(GameWindowsTest, EveryBuiltControlCarriesItsName) {
    WindowedGame g;
    expectNamed(g.windows.main(),
                names({"lblHeader", "shpBorder", "lbcClose", "txtLog", "frameSummary", "lblIncome", "lblSpent",
                       "lblProfit", "lblMyFunds", "lblRatingBar", "lblRatingBack", "lblRatingCaption", "lbcNextDay",
                       "lbcExpand", "lneExpand", "lblYears", "lblTicketSales", "lblArcadeSales",
                       "lblConcessionSales", "lblDepPromo", "lblDepLabor", "lblDepMovie", "lblDepArcades",
                       "lblDepConcessions", "lblDepLoan", "frameModes"},
                      {{"lbcMenu", 4}, {"lblDay", 7}, {"imgSpeed", 4}, {"lblHistory", 12}, {"lblHistMonth", 12},
                       {"lblHistoryBar", 12}, {"lblSummary", 13}, {"lbcMode", 8}}));
    expectNamed(g.windows.loader(), names({"lbcVer", "lbcExit", "txtStatus", "Label1", "lstGoals", "lbcStart"}));
    expectNamed(g.windows.settings(), names({"SSTab1", "chkSound", "chkClick", "chkMusic", "chkTutor"}));
    // The log and the file menu are built on their own here, not taken from g.windows.
    frmLog log(g.game);
    expectNamed(log, names({"txtBigLog"}));
    frmMenuFile menu(g.game);
    expectNamed(menu, names({"Label1", "Line1"}, {{"lbcOption", 7}}));
    for (int mode = 0; mode < 8; ++mode) expectNamed(g.windows.modeWindow(mode), names({"lblHeader"}));
}

}  // namespace
}  // namespace kestrava::test
