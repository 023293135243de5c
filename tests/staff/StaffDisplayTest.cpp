/*
 * Checks what the staff rules push to the employees view: the position chart, the staff grid, the
 * applicant list and the details frame. Each test builds staff on a StaffFixture and calls an
 * update method on f.staff, usually followed by f.game.refreshViews(). It then compares the rows
 * recorded in f.view. Whole rows are compared as structs where every formatted field matters, so a
 * change to any money, month or tooltip text breaks them.
 */
#include <gtest/gtest.h>

#include "support/StaffFakes.h"

namespace kestrava::test {
namespace {

// Fixture whose holder helper puts a person on the staff in a chosen position, with the given sick
// days and pay and with reliability and ambition of 5.
struct StaffDisplayTest : ::testing::Test {
    StaffFixture f;

    std::shared_ptr<employee> holder(const std::string& name, int16_t exp, int16_t job, int16_t sick, double paid) {
        // addStaff takes name, experience, reliability, ambition and job, in that order, so the
        // job argument here makes the person that position's holder.
        auto person = f.addStaff(name, exp, 5, 5, job);
        person->sickdays = sick;
        person->paid = paid;
        return person;
    }
};

TEST_F(StaffDisplayTest, ThePositionChartJudgesEachHolderAndTotalsTheRows) {
    // Ann has experience 1 in position 1, which is a match (Okay). Ben has 1 in position 2
    // (Under), and Dee has 6 in position 5 (Over). Chart rows are indexed by position minus one.
    holder("Ann", 1, 1, 3, 1500)->seniority = 14;
    holder("Ben", 1, 2, 2, 250);
    holder("Cy", 9, 7, 0, 0);
    holder("Dee", 6, 5, 0, 0);
    // The chart must draw this position as vacant rather than look up a fifth employee among only
    // four.
    f.staff.positions[3].setMyEmployee(12);  // a holder number outside the staff list
    f.staff.updatePositionChart();
    f.game.refreshViews();
    const PositionChart& chart = f.view.chart;

    // Position 1's wage is $6/hr, and Ann's 14 months of seniority, 3 sick days and 1500 paid
    // (shortened to $1.5k) fill the rest of the row.
    const PositionChartRow ann{"Ann", "$6/hr", "14 mo.", "Okay", "This employee is qualified for this position",
                               "3", "$1.5k"};
    EXPECT_EQ(chart.rows[0], ann);
    EXPECT_EQ(chart.rows[1].experience, "Under");
    EXPECT_EQ(chart.rows[1].experienceTip, "This employee is under qualified for this position");
    EXPECT_EQ(chart.rows[1].paid, "$250");
    EXPECT_EQ(chart.rows[4].experience, "Over");
    EXPECT_EQ(chart.rows[4].experienceTip, "This employee is over qualified for this position");
    EXPECT_EQ(chart.rows[6].experience, "Okay") << "experience 9 counts as 7";

    const PositionChartRow vacant{"(Position not filled)", "$8/hr", "0 mo.", "None", "", "0", "$0"};
    EXPECT_EQ(chart.rows[2], vacant) << "a holder outside the staff list is drawn as vacant";
    EXPECT_EQ(chart.rows[3].employee, "(Position not filled)");

    // The wages are 6 through 12 for positions 1 to 7, so 6+7+8+9+10+11+12 = 63. Sick days total
    // 3+2 = 5, and pay totals 1500+250 = 1750, shown as $1.75k.
    EXPECT_EQ(chart.totalPayRate, "$63/hr") << "all seven wages, filled or not";
    EXPECT_EQ(chart.totalSick, "5");
    EXPECT_EQ(chart.totalPaid, "$1.75k");
    EXPECT_EQ(chart.minWage, "$5/hr");
}

TEST_F(StaffDisplayTest, TheChartShowsRaisedWagesAtItsNextRedraw) {
    // With a raise due every month, nextMonth adds 0.25: the minimum wage goes from 5 to 5.25 and
    // position 1 from 6 to 6.25.
    f.game.tuning().empraisemonths = 1;
    f.addStaff("Ann", 1, 5, 5, 1);
    f.staff.nextMonth();
    EXPECT_EQ(f.view.chart.minWage, "$5/hr") << "the raise itself redraws nothing";
    f.staff.updatePositionChart();
    f.game.refreshViews();
    EXPECT_EQ(f.view.chart.minWage, "$5.25/hr");
    EXPECT_EQ(f.view.chart.rows[0].payRate, "$6.25/hr");
}

TEST_F(StaffDisplayTest, TheStaffGridListsEveryEmployeeUnderItsHeaderInListOrder) {
    f.staff.updateEmployeeGrid();
    f.game.refreshViews();
    EXPECT_EQ(f.view.grid.size(), 1u) << "no staff: the header row alone";

    f.addStaff("Ann", 9, 4, 6, 2);
    auto ann = f.staff.employees[1];
    ann->anger = 12;
    ann->seniority = 3;
    ann->daysworked = 120;
    ann->sickdays = 2;
    ann->paid = 1234.5;
    f.addStaff("Ben", 1, 5, 5);
    // The redraw must replace this stale number with Ben's place in the list.
    f.staff.employees[2]->num = 7;
    f.staff.updateEmployeeGrid();
    f.game.refreshViews();

    // Header texts are compared verbatim, spelling included.
    const StaffGridRow header{"Name", "Anger", "Job", "Experience", "Reliability",
                              "Ambition", "Senority", "Days worked", "Days sick", "Total paid"};
    // Job 2 is shown with its title. Experience 9 is shown as 9-Manager, the title of position 7,
    // because experience is capped at 7. Pay gets a thousands separator and cents.
    const StaffGridRow annRow{"Ann", "12", "2-Usher", "9-Manager", "4", "6", "3", "120", "2", "$1,234.50"};
    ASSERT_EQ(f.view.grid.size(), 3u);
    EXPECT_EQ(f.view.grid[0], header);
    EXPECT_EQ(f.view.grid[1], annRow);
    EXPECT_EQ(f.view.grid[2][0], "Ben");
    EXPECT_EQ(f.staff.employees[2]->num, 2) << "the redraw renumbers the staff";
}

TEST_F(StaffDisplayTest, ApplicantsWhoWouldFillAVacancyHaveARedExperienceCell) {
    // Boss holds position 3, so an applicant with experience 3 would not fill a vacancy.
    f.addStaff("Boss", 3, 5, 5, 3);
    // Eleven candidates. The first three cover a held position, a vacant one and experience above
    // 7; the eleventh cannot be listed.
    for (int16_t exp : {3, 2, 9, 1, 1, 1, 1, 1, 1, 1, 1}) {
        auto person = std::make_shared<employee>(f.game);
        person->name = "Exp " + std::to_string(exp);
        person->exp = exp;
        person->rel = 7;
        person->amb = 8;
        f.staff.candidates.push_back(person);
    }
    f.staff.updateCandidateList();
    f.game.refreshViews();
    const auto& rows = f.view.applicants;
    ASSERT_EQ(rows.size(), 10u) << "ten rows at most";
    // Reliability and ambition show with word labels. The colour stays kApplicantColour because
    // position 3, matching experience 3, is held.
    const ApplicantRow first{"Exp 3", "3-Ticket Taker", "7-word7", "8-word8", "$350", EmployeesView::kApplicantColour};
    EXPECT_EQ(rows[0], first) << "position 3 is held";
    EXPECT_EQ(rows[1].experienceColour, EmployeesView::kVacantColour);
    EXPECT_EQ(rows[2].experience, "9-Manager");
    EXPECT_EQ(rows[2].experienceColour, EmployeesView::kVacantColour) << "experience 9 is compared with position 7";
    EXPECT_EQ(rows[2].training, "$50");
}

TEST_F(StaffDisplayTest, TheDetailsShowEveryValueOfTheEmployee) {
    auto ann = f.addStaff("Ann", 9, 4, 6, 2);
    ann->anger = 12;
    ann->angerreason = "Need more work";
    ann->daysemployed = 40000;
    ann->daysworked = 38;
    ann->sickdays = 2;
    ann->paid = 1234.5;
    ann->seniority = 3;
    // The argument is the employee number. f.view.selected receives her job, 2, as the selection
    // of the position list.
    f.staff.showEmployeeDetails(1);
    const EmployeeDetails expected{"Ann", "9-Manager", "4-word4", "6-word6", "2-Usher", "40000", "38", "2",
                                   "$1,234.50", "3", "(12/50)-Need more work"};
    EXPECT_EQ(f.view.details, expected);
    EXPECT_EQ(f.view.selected, 2);
}

TEST_F(StaffDisplayTest, AGridDoubleClickOpensTheDetailsOnlyOnAnEmployeesRow) {
    // The argument is a grid row. Row 1 with no staff and row 0, the header, must both leave the
    // view untouched.
    f.staff.openEmployeeDetails(1);
    f.staff.openEmployeeDetails(0);
    EXPECT_TRUE(f.view.calls.empty()) << "no staff, or the header row: nothing opens";
    f.addStaff("Ann", 1, 5, 5);
    f.staff.openEmployeeDetails(1);
    // A valid row records showing the frame first, then filling it for employee 1.
    EXPECT_EQ(f.view.calls, (std::vector<std::string>{"show details", "details 1"}));
}

TEST_F(StaffDisplayTest, TheFrameClosesWhenTheNumberItShowsNamesNobodyAnyMore) {
    f.addStaff("Ann", 1, 5, 5);
    f.addStaff("Ben", 1, 5, 5);
    f.addStaff("Cy", 1, 5, 5);
    // The frame now shows number 2, Ben.
    f.staff.openEmployeeDetails(2);
    // Removing number 1 renumbers Ben and Cy to 1 and 2, so the open frame redraws number 2, who
    // is now Cy.
    f.staff.removeEmployee(1, "");
    EXPECT_TRUE(f.view.visible) << "number 2 is now Cy, shown in his place";
    EXPECT_EQ(f.view.details.name, "Cy");
    // The second removal leaves one employee, so number 2 names nobody and the frame is hidden.
    f.staff.removeEmployee(1, "");
    EXPECT_FALSE(f.view.visible) << "number 2 is past the end of the list";
}

}  // namespace
}  // namespace kestrava::test
