/*
 * Exercises the main window. It covers the speed images and day timer, the twip layout when
 * collapsed and expanded, and mode windows docked under it that follow its drags. It checks how
 * windows fit a 1280 x 1024 screen and whether money figures and captions fit their labels. Day
 * advancing, closing, the log, mode colours and the rating bar follow. frmMainTest builds one
 * window per mode with set timer intervals. PlayedOnScreen and the WindowedGame tests use the full
 * game, started by "Play !".
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QScreen>

#include <functional>

#include "frame/frmLog.h"
#include "frame/frmMain.h"
#include "goals/Tutor.h"
#include "support/UiFakes.h"
#include "support/WindowedGame.h"
#include "ui/Figure.h"
#include "ui/HelpViewer.h"
#include "ui/OnScreen.h"
#include "ui/Twips.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {
namespace {

using ui::px;

struct frmMainTest : ::testing::Test {
    UiGameFixture f;
    frmMain main{f.game};
    // One window per mode, owned here so that they outlive the test body and can be handed to
    // main.
    std::vector<std::unique_ptr<ui::ModeWindow>> windows;

    frmMainTest() {
        f.game.mainView.attach(main);
        // Speeds 1, 2 and 3 map to timer intervals of 2000, 1000 and 400, which the speed tests
        // read back from tmrGo.
        f.game.tuning().gameSpeed[1] = 2000;
        f.game.tuning().gameSpeed[2] = 1000;
        f.game.tuning().gameSpeed[3] = 400;
        for (const Mode mode : kAllModes) {
            // The Promos and Loans windows are built with header switching turned off.
            const bool headerSwitches = mode != Mode::Promos && mode != Mode::Loans;
            windows.push_back(std::make_unique<ui::ModeWindow>(mode, "Mode", headerSwitches));
            main.setModeForm(mode, windows.back().get());
            main.setUpModeWindow(mode, 0xC0FFC0);
        }
        // A known position for the drag arithmetic. Pressing at (100,10) and releasing at (130,30)
        // moves it by (30,20), from (40,30) to (70,50).
        main.move(40, 30);
    }
    // Returns the index of the one speed image drawn sunken, which is the pressed-looking one, or
    // -1 if none is. It fails the test if more than one is sunken.
    int raisedImage() const {
        int raised = -1;
        for (int i = 0; i < 4; ++i)
            if (main.imgSpeed[static_cast<std::size_t>(i)]->frameShadow() == QFrame::Sunken) {
                EXPECT_EQ(raised, -1) << "only one image looks pressed";
                raised = i;
            }
        return raised;
    }
};

TEST_F(frmMainTest, SpeedImagesAndTimerFollowTheSpeed) {
    MainWindow& game = f.game.mainWindow();
    struct Step {
        const char* what;
        std::function<void()> act;
        int effective;
        int interval;  // 0: the timer is stopped
    };
    // Pause stops the timer and resume restores speed 3. After an explicit speed of 0, resume
    // keeps it at 0 with the timer stopped.
    const Step steps[] = {{"set 3", [&] { game.setSpeed(3); }, 3, 400},
                          {"pause", [&] { game.pause(); }, 0, 0},
                          {"resume", [&] { game.resume(); }, 3, 400},
                          {"set 2", [&] { game.setSpeed(2); }, 2, 1000},
                          {"set 0", [&] { game.setSpeed(0); }, 0, 0},
                          {"resume after 0", [&] { game.resume(); }, 0, 0}};
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(raisedImage(), s.effective) << s.what;
        EXPECT_EQ(main.tmrGo.isActive(), s.interval != 0) << s.what;
        if (s.interval) {
            EXPECT_EQ(main.tmrGo.interval(), s.interval);
        }
    }
}

TEST_F(frmMainTest, ASpeedWithoutAnIntervalLeavesTheTimerOff) {
    // Speed 2 with an interval of 0: the image still shows speed 2, but the timer stays stopped.
    f.game.tuning().gameSpeed[2] = 0;
    f.game.mainWindow().setSpeed(2);
    EXPECT_EQ(raisedImage(), 2);
    EXPECT_FALSE(main.tmrGo.isActive());
}

TEST_F(frmMainTest, ClickingASpeedImageSetsThatSpeedWithAClick) {
    click(main.imgSpeed[1]);
    EXPECT_EQ(raisedImage(), 1);
    EXPECT_EQ(main.tmrGo.interval(), 2000);
    EXPECT_TRUE(f.played("play Click"));
    // The image for speed 0 is right-clicked, and the speed must stay at 1.
    click(main.imgSpeed[0], Qt::RightButton);
    EXPECT_EQ(raisedImage(), 1) << "a right click is no click";
}

TEST_F(frmMainTest, ExpandLaysTheWindowOutInTwips) {
    f.game.mainWindow().expand("false");
    // Collapsed: 3510 twips tall, with a 1275-twip summary. Expanding adds 1680 to both (5190 and
    // 2955).
    EXPECT_EQ(main.height(), px(3510));
    EXPECT_EQ(main.frameSummary->height(), px(1275));
    EXPECT_TRUE(main.lneExpand->isHidden());

    click(main.lbcExpand);
    EXPECT_EQ(main.height(), px(5190));
    EXPECT_EQ(main.frameSummary->height(), px(2955));
    // The mode frame sits 1500 twips down, plus the summary's height, plus a 45-twip gap.
    EXPECT_EQ(main.frameModes->y(), px(1500 + 2955 + 45));
    EXPECT_EQ(main.lbcExpand->text(), "<<<");
    EXPECT_FALSE(main.lneExpand->isHidden());

    click(main.lbcExpand);
    EXPECT_EQ(main.height(), px(3510));
    EXPECT_EQ(main.lbcExpand->text(), ">>>");
}

TEST_F(frmMainTest, SwitchModeShowsAndDocksTheWindowUnderTheMainWindow) {
    f.game.mainWindow().switchMode(Mode::Movies);
    ui::ModeWindow* movies = main.modeForm(Mode::Movies);
    EXPECT_TRUE(movies->isVisible());
    // Docked means at the main window's bottom-left corner, with the same width.
    EXPECT_EQ(movies->pos(), QPoint(main.x(), main.y() + main.height()));
    EXPECT_EQ(movies->width(), main.width());

    f.game.mainWindow().switchMode(Mode::Loans);
    EXPECT_TRUE(movies->isVisible()) << "the earlier window stays open";
    EXPECT_TRUE(main.modeForm(Mode::Loans)->isVisible());
}

TEST_F(frmMainTest, DraggingTheTitleTakesTheDockedWindowAlong) {
    f.game.mainWindow().switchMode(Mode::Employees);
    ui::ModeWindow* staff = main.modeForm(Mode::Employees);
    press(main.lblHeader, Qt::LeftButton, {100, 10});
    moveTo(main.lblHeader, {130, 30});
    release(main.lblHeader, Qt::LeftButton, {130, 30});
    EXPECT_EQ(main.pos(), QPoint(70, 50));
    EXPECT_EQ(staff->pos(), QPoint(70, 50 + main.height()));

    // Un-docked by a press on its header, the window stays behind.
    click(staff->header());
    const QPoint apart = staff->pos();
    press(main.lblHeader, Qt::LeftButton, {100, 10});
    moveTo(main.lblHeader, {110, 10});
    EXPECT_EQ(staff->pos(), apart);
    release(main.lblHeader);
    doubleClick(staff->header());
    EXPECT_EQ(staff->pos(), QPoint(main.x(), main.y() + main.height()));
}

TEST(frmMainWindowedTest, WhereverTheMainWindowFirstAppearsTheModeWindowShownBeforeIsDockedUnderIt) {
    // A saved game whose building is broken shows the Building window at
    // start-up, before "Play !" shows the main window.
    WindowedGame g;
    g.game.startup().Main(
        g.tuningFolder.write("broken.zvq", "<building>\r\ncondition=50\r\nIamBroken=1\r\n</building>\r\n").string());
    // Mode window 7 is the Building window.
    ui::ModeWindow& building = g.windows.modeWindow(7);
    ASSERT_TRUE(building.isVisible());
    frmMain& main = g.windows.main();
    // The place a docked building window should have: right under the main window, with the same
    // width and its own height.
    const auto docked = [&] { return QRect(main.x(), main.y() + main.height(), main.width(), building.height()); };

    main.move(px(1500), px(900));  // where the desktop puts it when it appears
    click(g.control(g.windows.loader(), "lbcStart"));
    ASSERT_TRUE(main.isVisible());
    // Play must dock the building window under the main window wherever the main window appears,
    // and keep it docked when the main window is moved.
    EXPECT_EQ(building.geometry(), docked());

    main.move(px(300), px(600));  // the desktop moves it again
    EXPECT_EQ(building.geometry(), docked());
}

// The game played from "Play !", on the 1280 x 1024 screen the windows are laid out for.
struct PlayedOnScreen : WindowedGame {
    // Bound after WindowedGame's members are built, since windows comes from the base.
    frmMain& main = windows.main();
    QRect area;

    PlayedOnScreen() {
        play();
        windows.refresh();
        area = main.screen()->availableGeometry();
        // The layout checks below assume this available screen area.
        EXPECT_EQ(area.size(), QSize(1280, 1024));
    }
};

TEST(frmMainWindowedTest, TheMainWindowOpensWhereItAndEveryDockedWindowFitTheScreenAlsoExpanded) {
    PlayedOnScreen g;
    const QRect opened = g.main.frameGeometry();
    // Expanded, so that the tallest layout is the one checked against the screen.
    g.game.mainWindow().expand("true");
    int lowest = 0;
    for (int mode = 0; mode < 8; ++mode) {
        click(g.main.lbcMode[static_cast<std::size_t>(mode)]);
        const ui::ModeWindow& window = g.windows.modeWindow(mode);
        EXPECT_EQ(window.pos(), QPoint(g.main.x(), g.main.y() + g.main.height())) << mode << ": docked";
        EXPECT_TRUE(g.area.contains(window.frameGeometry())) << mode;
        // Tracks the lowest bottom edge of any docked window, for the centring check below.
        lowest = std::max(lowest, window.frameGeometry().bottom());
    }
    EXPECT_TRUE(g.area.contains(g.main.frameGeometry()));
    WindowedGame::screenShot("screen-main-expanded");
    // The main window with the tallest docked window stands in the middle.
    EXPECT_NEAR(opened.left() - g.area.left(), g.area.right() - opened.right(), 1);
    EXPECT_NEAR(opened.top() - g.area.top(), g.area.bottom() - lowest, 1);
}

// A window the main window opens stands over it, moved only as far as the
// screen's edge needs.
TEST(frmMainWindowedTest, TheHelpWindowOpensOverTheMainWindowInsideTheScreen) {
    // The main window's place as a share of the room the screen leaves it.
    for (const auto& [where, share] : {std::pair{"in the middle", QPointF(0.5, 0.5)},
                                       std::pair{"at the bottom right", QPointF(1, 1)},
                                       std::pair{"at the top left", QPointF(0, 0)}}) {
        PlayedOnScreen g;
        // The room is the screen area minus the main window's frame. A share of (1,1) puts the
        // main window flush with the bottom-right corner.
        const QSize room = g.area.size() - g.main.frameGeometry().size();
        g.main.move(g.area.topLeft() + QPoint(room.width() * share.x(), room.height() * share.y()));
        click(g.main.lbcMenu[1]);  // "Help"
        auto* help = g.main.findChild<ui::HelpViewer*>();
        ASSERT_NE(help, nullptr) << where;
        ASSERT_TRUE(help->isVisible()) << where;
        const QRect frame = help->frameGeometry();
        EXPECT_TRUE(g.area.contains(frame)) << where;
        // The help frame centred on the main window, then moved inside the screen by insideArea.
        // The test expects the help window to have landed exactly there.
        QRect over = frame;
        over.moveCenter(g.main.frameGeometry().center());
        EXPECT_EQ(frame, ui::insideArea(over, g.area)) << where;
        WindowedGame::screenShot(QString("screen-help-") + where);
    }
}

TEST(frmMainWindowedTest, TheSettingsLogAndAdvisorWindowsOpenInsideTheScreen) {
    PlayedOnScreen g;
    // In the bottom-right corner, so that any window opened centred over it would stick out unless
    // moved.
    g.main.move(g.area.bottomRight() - QPoint(g.main.width(), g.main.height()));
    click(g.main.lbcMenu[3]);  // "Settings"
    // A double-click on the log text opens the log window. The tutor brings up the advisor.
    doubleClick(g.main.txtLog->viewport());
    g.game.tutor().startTutor();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        EXPECT_TRUE(g.area.contains(window->frameGeometry())) << window->windowTitle().toStdString();
    }
    WindowedGame::screenShot("screen-settings-log-advisor");
}

// Fits whole: the text is no wider than the room inside the label, in the
// font the label draws it in.
bool whole(const QLabel* label, const QString& text) {
    // A label that isInfigure is drawn in its shown figure font, which may differ from the label's
    // own font, so its text is measured in that font.
    const QFontMetrics metrics(ui::isFigure(*label) ? ui::shownFigureFont(*label) : label->font());
    return metrics.horizontalAdvance(text) <= label->contentsRect().width();
}

TEST(frmMainWindowedTest, EveryMoneyFigureAndCaptionOfTheSummaryShowsWhole) {
    WindowedGame g;
    g.start();
    frmMain& main = g.windows.main();
    Finances& money = g.game.finances();
    for (const char* state : {"false", "true"}) {
        g.game.mainWindow().expand(state);
        // The two extremes and an ordinary figure. Funds take each amount, and with spent the
        // amount goes to spending, so the profit shows its negative.
        for (const double amount : {99999999.99, -99999999.99, 138379.2}) {
            for (const bool spent : {false, true}) {  // the profit shows the amount, or its negative
                money.totalincome = spent ? 0 : amount;
                money.totalspent = spent ? amount : 0;
                money.funds = amount;
                money.updateLabels();
                g.windows.refresh();
                for (QLabel* label : {main.lblIncome, main.lblSpent, main.lblProfit, main.lblMyFunds}) {
                    const std::string what = label->objectName().toStdString() + " " + label->text().toStdString();
                    EXPECT_TRUE(whole(label, label->text())) << what;
                    EXPECT_LE(label->geometry().right(), main.lblRatingBack->x()) << what << ": clear of the rating bar";
                }
            }
        }
        // The last amount, 138379.2, is shown with thousands separators and two decimals.
        EXPECT_EQ(main.lblMyFunds->text(), "$138,379.20");
        for (QLabel* caption : main.lblSummary)
            EXPECT_TRUE(whole(caption, caption->text().trimmed())) << caption->text().toStdString();
    }

    for (QLabel* button : main.lbcMode) {
        EXPECT_TRUE(whole(button, button->text())) << button->text().toStdString();
        EXPECT_LE(button->geometry().right(), main.frameModes->contentsRect().right()) << button->text().toStdString();
    }
    // The caption stands under the frame's title however tall the title's
    // font makes it, the bar under the caption, the day strip under the bar.
    QLabel* rating = nullptr;
    // The rating caption has no member, so it is found among the summary frame's labels by its
    // text.
    for (QLabel* label : main.frameSummary->findChildren<QLabel*>())
        if (label->text() == "Theater Rating") rating = label;
    ASSERT_NE(rating, nullptr);
    EXPECT_GE(rating->y(), main.frameSummary->contentsRect().top()) << "inside the frame, below its border";
    EXPECT_TRUE(whole(rating, rating->text()));
    EXPECT_GE(main.lblRatingBack->y(), rating->geometry().bottom());
    EXPECT_GE(rating->height(), rating->fontMetrics().height());
    EXPECT_LT(main.lblRatingBack->geometry().bottom(), main.lblDay[0]->y());
}

// Running totals since the game began grow large with time: the expanded
// summary shows them in thousands, whole and in the usual size, apart from
// the captions beside them.
TEST(frmMainWindowedTest, TheDepartmentTotalsShowTheirThousandsWholeInTheUsualSize) {
    WindowedGame g;
    g.start();
    frmMain& main = g.windows.main();
    g.game.mainWindow().expand("true");
    Finances& money = g.game.finances();
    // 1383790 shows as $1,383.79k. 99999994.99 / 1000 = 99999.99499, which shows as $99,999.99k
    // (see below).
    for (const double amount : {1383790.0, 99999994.99}) {
        for (double* total : {&money.incdepmovie, &money.incdeparcade, &money.incdepconcessions, &money.deppromo,
                              &money.deplabor, &money.depmovie, &money.deparcade, &money.depconcessions,
                              &money.deploan})
            *total = amount;
        money.updateLabels();
        g.windows.refresh();
        for (QLabel* label : {main.lblTicketSales, main.lblArcadeSales, main.lblConcessionSales, main.lblDepPromo,
                              main.lblDepLabor, main.lblDepMovie, main.lblDepArcades, main.lblDepConcessions,
                              main.lblDepLoan}) {
            const std::string what = label->objectName().toStdString() + " " + label->text().toStdString();
            EXPECT_EQ(label->text().back(), 'k') << what;
            const QFont shown = ui::shownFigureFont(*label);
            // The figure must be drawn in its usual figure font, not a shrunk one, and still fit.
            EXPECT_EQ(shown, ui::figureFont(label->font())) << what;
            EXPECT_LE(QFontMetrics(shown).horizontalAdvance(label->text()), label->contentsRect().width()) << what;
            for (QLabel* caption : main.lblSummary)
                EXPECT_FALSE(caption->geometry().intersects(label->geometry()))
                    << what << " on " << caption->text().toStdString();
        }
    }
    EXPECT_EQ(main.lblDepLoan->text(), "$99,999.99k");
    WindowedGame::shot(main, "frmMain-expanded");
}

TEST_F(frmMainTest, HidingByTheHeaderAndShowingByTheModeButton) {
    f.game.mainWindow().switchMode(Mode::Arcade);
    // A right-button press on the header hides the window; its mode button (index 3, Arcade) shows
    // it again and makes Arcade the current mode.
    press(main.modeForm(Mode::Arcade)->header(), Qt::RightButton);
    EXPECT_FALSE(main.modeForm(Mode::Arcade)->isVisible());
    click(main.lbcMode[3]);
    EXPECT_TRUE(main.modeForm(Mode::Arcade)->isVisible());
    EXPECT_EQ(f.game.mainWindow().currentMode, Mode::Arcade);
}

TEST_F(frmMainTest, DayLabelsAndTheMarkerAdvanceTheDayWithAClick) {
    f.game.calendar().start();
    const int16_t today = f.game.calendar().currentDay;
    click(main.lblDay[6]);
    // The last day label is clicked, yet it advances one day, just like the marker does.
    EXPECT_EQ(f.game.calendar().currentDay, today + 1) << "any day label advances one day";
    click(main.lbcNextDay);
    EXPECT_EQ(f.game.calendar().currentDay, today + 2);
    EXPECT_EQ(std::count(f.sound.calls.begin(), f.sound.calls.end(), "play Click"), 2);
    // The marker then stands under the new day's label, and that label is 375 twips tall.
    EXPECT_EQ(main.lbcNextDay->x(), main.lblDay[static_cast<std::size_t>(today + 2)]->x());
    EXPECT_EQ(main.lblDay[static_cast<std::size_t>(today + 2)]->height(), px(375));
}

TEST_F(frmMainTest, TheNextDayMarkerStandsUnderTodaysLabelInsideTheCollapsedPanel) {
    f.game.mainWindow().expand("false");
    f.game.calendar().start();
    const QLabel* today = main.lblDay[static_cast<std::size_t>(f.game.calendar().currentDay)];
    const QRect marker = main.lbcNextDay->geometry();
    EXPECT_EQ(marker.left(), today->x());
    EXPECT_GE(marker.top(), today->geometry().bottom()) << "under the tall label, not over it";
    // The marker must fall inside the summary's collapsed height, or it would be clipped.
    EXPECT_LE(marker.bottom(), main.frameSummary->height()) << "not clipped by the collapsed panel";
}

TEST_F(frmMainTest, TheTimerAdvancesDays) {
    f.game.calendar().start();
    // An interval of 5 makes speed 3 tick fast. The loop processes events until the day changes or
    // 2000 ms pass, so a stopped timer fails instead of hanging.
    f.game.tuning().gameSpeed[3] = 5;
    const int16_t today = f.game.calendar().currentDay;
    f.game.mainWindow().setSpeed(3);
    QElapsedTimer waited;
    waited.start();
    while (f.game.calendar().currentDay == today && waited.elapsed() < 2000) QCoreApplication::processEvents();
    // Speed 0 stops the timer so that it cannot tick after the test.
    f.game.mainWindow().setSpeed(0);
    EXPECT_NE(f.game.calendar().currentDay, today);
}

TEST_F(frmMainTest, CloseAsksAboutSavingAndMayBeCancelled) {
    // Cancel leaves the program running; the second close, answered No, ends it without saving.
    f.dialogs.answers = {Answer::Cancel};
    click(main.lbcClose);
    EXPECT_EQ(f.dialogs.questions, std::vector<std::string>{"Save your theater before quitting?"});
    EXPECT_EQ(f.program.ends, 0);
    f.dialogs.answers = {Answer::No};
    click(main.lbcClose);
    EXPECT_EQ(f.program.ends, 1);
}

TEST_F(frmMainTest, LogLinesAndTheLogWindow) {
    f.game.log().logMessage("first");
    // refreshViews copies the log into the main window's box, with its leading line break.
    f.game.refreshViews();
    EXPECT_EQ(main.txtLog->toPlainText(), "\nfirst");
    mouse(main.txtLog->viewport(), QEvent::MouseButtonDblClick, Qt::LeftButton);
    ASSERT_TRUE(main.logWindow);
    EXPECT_TRUE(main.logWindow->isVisible());
    f.game.log().logMessage("second");
    // The log window holds only the line logged while it was visible.
    EXPECT_EQ(main.logWindow->txtBigLog->toPlainText(), "\nsecond") << "new lines while it is visible";
}

TEST_F(frmMainTest, ModeButtonsTakeTheModeColours) {
    main.setUpModeWindow(Mode::Concessions, 0x0000FF);
    // 0x0000FF comes out red, so the colour value has red in its lowest byte. The mode window
    // takes the same colour and is set to glued.
    EXPECT_EQ(main.lbcMode[4]->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(main.modeForm(Mode::Concessions)->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_TRUE(main.modeForm(Mode::Concessions)->getGlued());
}

TEST_F(frmMainTest, RatingBarAndHistoryFollowTheRating) {
    f.game.ratingView.attach(main);
    int16_t month = 4;
    f.game.calendar().currentMonth = month;
    f.game.rating().currentRating = 57;
    f.game.rating().updateRatingBar();
    // Worked example: 4275 twips * 57 / 100 = 2436 twips, with integer division.
    EXPECT_EQ(main.lblRatingBar->width(), px(4275 * 57 / 100));
    EXPECT_EQ(main.lblRatingCaption->text(), "57 %");
    f.game.rating().drawHistoryBar(month, "");
    QLabel* bar = main.lblHistoryBar[4];
    EXPECT_EQ(bar->y(), px(2409));
    EXPECT_EQ(bar->height(), px(426));
    // Each month's bar is 360 twips to the right of the previous one, starting at 60: month 4 is
    // at 1500 twips.
    EXPECT_EQ(bar->x(), px(60 + 360 * 4));
    EXPECT_EQ(main.lblHistMonth[4]->toolTip(), "57%");
}

}  // namespace
}  // namespace kestrava::test
