/*
 * Drives the employees window with real mouse input in a windowed game started in play mode 1. It
 * checks both the staff rules the window calls and what its controls show. Helpers find indexed
 * controls by name, switch tabs by clicking the tab bar, double-click grid rows and pick entries
 * of the position list. Most helpers refresh the windows afterwards. The dialogs object answers
 * fire confirmations and wage prompts from prepared lists and records what was asked.
 */
#include <gtest/gtest.h>

#include <QTabBar>

#include "app/Game.h"
#include "frame/Numbers.h"
#include "frame/frmLoader.h"
#include "frame/frmMain.h"
#include "staff/frmEmployees.h"
#include "support/WindowedGame.h"
#include "ui/Names.h"
#include "ui/Twips.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {
namespace {

struct frmEmployeesTest : ::testing::Test {
    WindowedGame g;
    frmEmployees& window = g.windows.employees();
    employeeManager& staff = g.game.staff();

    frmEmployeesTest() { g.playInMode(1); }

    // Finds a control in the employees window by name, or by its indexed name when index is 0 or
    // more; the type defaults to QLabel.
    template <class Control = QLabel>
    Control* control(const char* name, int index = -1) {
        return g.control<Control>(window, index < 0 ? QString(name) : ui::controlName(name, index));
    }

    void chooseTab(int tab) {
        QTabBar* bar = window.SSTab1->tabBar();
        // Clicks the centre of the tab's rectangle, so the tab changes the way a player's click
        // changes it.
        click(bar, Qt::LeftButton, bar->tabRect(tab).center());
        g.windows.refresh();
    }

    // Presses with the left button and releases with `button`, as a player
    // may let go of another button than the one he pressed.
    void pressAndRelease(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
        press(widget);
        release(widget, button);
        g.windows.refresh();
    }

    void doubleClickGridRow(int row) {
        ui::Grid* grid = window.grdEmps;
        const QRect cell = grid->visualItemRect(grid->item(row, 0));
        doubleClick(grid->viewport(), cell.center());
        g.windows.refresh();
    }

    // Unlike the other helpers, this one does not refresh the windows after the click.
    void clickPositionEntry(int index) {
        QListWidget* list = window.lstPosition;
        click(list->viewport(), Qt::LeftButton, list->visualItemRect(list->item(index)).center());
    }

    // Puts a person straight onto the staff, holding `job` when it is 1..7.
    std::shared_ptr<employee> addStaff(const std::string& name, int16_t exp, int16_t job) {
        // init gives no job, and then setMyJob sets one. The position's holder is marked by hand
        // only for jobs 1 and up, so job 0 touches no position.
        auto person = std::make_shared<employee>(g.game);
        person->init(name, exp, 5, 5, 0);
        staff.employees.push_back(person);
        person->setMyNum(staff.numEmps);
        person->setMyJob(job, false);
        if (job >= 1) staff.positions[static_cast<std::size_t>(job)].setMyEmployee(person->num);
        return person;
    }

    // Reads the colour the widget paints its background with, from its palette.
    QColor background(QWidget* widget) { return widget->palette().color(widget->backgroundRole()); }
};

TEST_F(frmEmployeesTest, TheWindowOpensOnTheCurrentEmployeesTab) {
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Vistane - Employees");
    EXPECT_EQ(window.SSTab1->Tab(), frmEmployees::kCurrentTab);
    EXPECT_EQ(window.SSTab1->tabText(0), "Positions");
    EXPECT_EQ(window.SSTab1->tabText(2), "Hire new employees");
    EXPECT_FALSE(window.frmEmpDetails->isVisible());
    // An empty grid has no fixed row; once there is staff the header row is fixed, as the details
    // test checks.
    EXPECT_EQ(window.grdEmps->Rows(), 1) << "no staff: the header row alone";
    EXPECT_EQ(window.grdEmps->FixedRows(), 0);
    EXPECT_EQ(control("lblEmpName", 4)->text(), "(Position not filled)");
}

TEST_F(frmEmployeesTest, HiringTakesTheApplicantOffTheListAndPaysForHisTraining) {
    chooseTab(frmEmployees::kHireTab);
    // Opening the hire tab lists ten candidates.
    ASSERT_EQ(staff.numCandidates, 10);
    const QString first = control("lblHireName", 1)->text();
    const QString second = control("lblHireName", 2)->text();
    const double cost = staff.candidates[1]->getMyTrainingCost();
    EXPECT_EQ(control("lblHireTrain", 1)->text().toStdString(), numbers::formatMoney(cost));
    // The experience cell of the first applicant takes the vacant-position colour.
    EXPECT_EQ(background(control("lblHireExp", 1)), ui::colour(0xC0C0FF)) << "every position is still vacant";
    const double funds = g.game.finances().getFunds();
    WindowedGame::shot(window, "frmEmployees-hire");

    pressAndRelease(control<ui::LabelButton>("lbcHireEmp", 1));
    ASSERT_EQ(staff.numEmps, 1);
    EXPECT_EQ(staff.employees[1]->getMyName(), first.toStdString());
    // Funds drop by exactly the training cost shown on the row.
    EXPECT_DOUBLE_EQ(g.game.finances().getFunds(), funds - cost);
    // The remaining applicants move up one row, the tenth row is blanked and its hire button
    // hidden.
    EXPECT_EQ(control("lblHireName", 1)->text(), second) << "the list closes up";
    EXPECT_TRUE(control("lblHireName", 10)->text().isEmpty());
    EXPECT_TRUE(control<ui::LabelButton>("lbcHireEmp", 10)->isHidden());
    EXPECT_FALSE(control<ui::LabelButton>("lbcHireEmp", 9)->isHidden());
    EXPECT_EQ(window.grdEmps->cellText(1, 0), first);
}

TEST_F(frmEmployeesTest, ARightButtonReleaseActsOnlyOnCloseDetails) {
    addStaff("Ada Quill", 2, 0);
    staff.updatePositionChart();
    g.windows.refresh();
    doubleClickGridRow(1);
    ASSERT_TRUE(window.frmEmpDetails->isVisible());
    // Position 2 is picked, but the assign button is released with the right button.
    clickPositionEntry(2);
    pressAndRelease(window.lbcAssignPosition, Qt::RightButton);
    // A right release neither assigns nor leaves the button looking pressed. Fire asks nothing,
    // and only close details acts.
    EXPECT_EQ(staff.employees[1]->getMyJob(), 0);
    EXPECT_FALSE(window.lbcAssignPosition->pressedLook());
    pressAndRelease(window.lbcFireEmp, Qt::RightButton);
    EXPECT_TRUE(g.dialogs.questions.empty());
    pressAndRelease(window.lbcCloseDetails, Qt::RightButton);
    EXPECT_FALSE(window.frmEmpDetails->isVisible());
}

TEST_F(frmEmployeesTest, TheDetailsOpenByDoubleClickAndTheirButtonsAssignAndFire) {
    // A double-click on the header row opens nothing.
    doubleClickGridRow(0);
    EXPECT_FALSE(window.frmEmpDetails->isVisible()) << "the header row holds nobody";
    addStaff("Ada Quill", 2, 0);
    addStaff("Bo Tern", 5, 5);
    staff.updatePositionChart();
    g.windows.refresh();
    ASSERT_EQ(window.grdEmps->Rows(), 3);
    EXPECT_EQ(window.grdEmps->FixedRows(), 1);
    WindowedGame::shot(window, "frmEmployees-current");

    doubleClickGridRow(2);
    ASSERT_TRUE(window.frmEmpDetails->isVisible());
    EXPECT_EQ(window.lblEmpNum->text(), "2");
    EXPECT_EQ(window.lblDetlName->text(), "Bo Tern");
    EXPECT_EQ(window.lblDetlJob->text(), "5-Projectionist");
    // The position list selects his current job.
    EXPECT_EQ(window.lstPosition->currentRow(), 5);
    WindowedGame::shot(window, "frmEmployees-details");

    clickPositionEntry(7);
    pressAndRelease(window.lbcAssignPosition);
    EXPECT_EQ(staff.positions[7].getMyEmployee(), 2);
    // Moving from 5 to 7 leaves 5 vacant and relabels the chart's position 7.
    EXPECT_EQ(staff.positions[5].getMyEmployee(), 0) << "the position he left stays vacant";
    EXPECT_EQ(window.lblDetlJob->text(), "7-Manager");
    EXPECT_EQ(control("lblEmpName", 7)->text(), "Bo Tern");

    // The first confirmation is answered No and changes nothing; the second, Yes, fires him.
    g.dialogs.answers = {Answer::No, Answer::Yes};
    pressAndRelease(window.lbcFireEmp);
    EXPECT_EQ(staff.numEmps, 2);
    EXPECT_TRUE(window.frmEmpDetails->isVisible());
    pressAndRelease(window.lbcFireEmp);
    EXPECT_EQ(g.dialogs.questions, (std::vector<std::string>(2, "Are you sure you want to fire Bo Tern?")));
    ASSERT_EQ(staff.numEmps, 1);
    EXPECT_EQ(staff.employees[1]->getMyName(), "Ada Quill");
    // Firing closes the details, drops his grid row and frees position 7 on the chart.
    EXPECT_FALSE(window.frmEmpDetails->isVisible());
    EXPECT_EQ(window.grdEmps->Rows(), 2);
    EXPECT_EQ(control("lblEmpName", 7)->text(), "(Position not filled)");
}

TEST_F(frmEmployeesTest, AnyTabChangeClosesTheDetails) {
    addStaff("Ada Quill", 2, 0);
    staff.updatePositionChart();
    g.windows.refresh();
    doubleClickGridRow(1);
    ASSERT_TRUE(window.frmEmpDetails->isVisible());
    // Leaving the current tab and coming back hides the details, and the tab change plays a click
    // sound.
    chooseTab(frmEmployees::kPositionsTab);
    chooseTab(frmEmployees::kCurrentTab);
    EXPECT_FALSE(window.frmEmpDetails->isVisible());
    EXPECT_TRUE(g.played("play Click"));
}

TEST_F(frmEmployeesTest, ClickingAPayRateAsksForTheNewWage) {
    chooseTab(frmEmployees::kPositionsTab);
    // One prepared answer per click: a valid wage, then a negative one.
    g.dialogs.inputs = {"9.5", "-3"};
    click(control("lblPayRate", 3));
    g.windows.refresh();
    EXPECT_EQ(g.dialogs.prompts, std::vector<std::string>{"Enter new wage for position of Ticket Taker"});
    EXPECT_EQ(staff.positions[3].getWage(), 9.5);
    EXPECT_EQ(control("lblPayRate", 3)->text(), "$9.50/hr");

    click(control("lblPayRate", 3));
    g.windows.refresh();
    // The negative wage is replaced by the minimum wage, and both labels then show the same text.
    EXPECT_EQ(staff.positions[3].getWage(), staff.getMinWage()) << "a negative wage becomes the minimum";
    EXPECT_EQ(control("lblPayRate", 3)->text(), control("lblMinWage")->text());
}

TEST_F(frmEmployeesTest, TheChartJudgesEachHolderWithATooltip) {
    addStaff("Under Ling", 1, 2);
    addStaff("Just Right", 3, 3);
    addStaff("Over Done", 7, 4);
    staff.updatePositionChart();
    g.windows.refresh();
    chooseTab(frmEmployees::kPositionsTab);
    struct Row {
        int position;
        const char* judgement;
        const char* tooltip;
    };
    // Experience 1 in position 2 is Under, 3 in 3 is Okay and 7 in 4 is Over. Vacant position 5
    // reads None with no tooltip.
    for (const Row& row : {Row{2, "Under", "This employee is under qualified for this position"},
                           Row{3, "Okay", "This employee is qualified for this position"},
                           Row{4, "Over", "This employee is over qualified for this position"},
                           Row{5, "None", ""}}) {
        EXPECT_EQ(control("lblExperience", row.position)->text(), row.judgement);
        EXPECT_EQ(control("lblExperience", row.position)->toolTip(), row.tooltip);
    }
    EXPECT_EQ(control("lblEmpName", 3)->text(), "Just Right");
    WindowedGame::shot(window, "frmEmployees-positions");
}

}  // namespace
}  // namespace kestrava::test
