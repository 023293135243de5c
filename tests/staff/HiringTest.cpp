/*
 * Covers hiring, firing, removal and the assigning of positions on the staff list, plus the detail
 * frame's fire and assign buttons. Applicants go straight onto the candidate list, which is
 * addressed from 1, like the staff list. Tests check numbering after removals, the holder of each
 * position, funds after training costs, log lines and which redraws are queued. Employees are
 * shared pointers, so a test can keep one and see the same record after it moves on the list, or
 * after it leaves and comes back.
 */
#include <gtest/gtest.h>

#include "support/StaffFakes.h"

namespace kestrava::test {
namespace {

struct HiringTest : ::testing::Test {
    StaffFixture f;

    // Puts these people on today's applicant list, as the day's draw would.
    void applicants(std::initializer_list<std::pair<const char*, int16_t>> people) {
        for (const auto& [name, exp] : people) {
            auto person = std::make_shared<employee>(f.game);
            person->name = name;
            person->exp = exp;
            // Reliability and ambition 5 only fill in the record, because these tests depend on
            // name and experience.
            person->rel = person->amb = 5;
            f.staff.candidates.push_back(person);
        }
    }
};

TEST_F(HiringTest, AHireWhosePositionIsVacantTakesIt) {
    applicants({{"Ann", 2}, {"Ben", 9}, {"Cy", 1}});
    // Ben, the second applicant, has experience 9. It counts as 7 for his position, but the
    // training cost uses the raw 9: 500 - 9 × 350 / 7 = 50.
    f.staff.hireEmployee(2);
    ASSERT_EQ(f.staff.numEmps, 1);
    const auto& ben = f.staff.employees[1];
    EXPECT_EQ(ben->name, "Ben");
    EXPECT_EQ(ben->num, 1);
    EXPECT_EQ(ben->job, 7) << "experience 9 counts as 7";
    EXPECT_EQ(f.staff.positionHolder(7), 1);
    EXPECT_EQ(f.game.finances().getFunds(), 100000 - (500 - 9 * 350 / 7.0));
    EXPECT_TRUE(f.logged("Ben is a new member of the team."));
    // The hired applicant leaves the list and those after him close up, so Cy moves from place 3
    // to place 2.
    EXPECT_EQ(f.staff.numCandidates, 2);
    EXPECT_EQ(f.staff.candidates[2]->name, "Cy");
    f.game.refreshViews();
    EXPECT_EQ(f.view.calls, (std::vector<std::string>{"chart", "grid", "candidates"})) << "each redrawn once";
}

TEST_F(HiringTest, AHireWhosePositionIsHeldStaysOnCall) {
    // Boss already holds position 7, so the new hire does not get it.
    f.addStaff("Boss", 7, 10, 5, 7);
    applicants({{"Ben", 9}});
    f.staff.hireEmployee(1);
    EXPECT_EQ(f.staff.employees[2]->job, 0);
    EXPECT_EQ(f.staff.positionHolder(7), 1);
}

TEST_F(HiringTest, TooLittleMoneyForTrainingChangesNothing) {
    applicants({{"Ann", 2}});
    // Funds of 400 exactly equal Ann's training cost, and the hire is still refused: nothing moves
    // and no money is taken.
    f.game.finances().setFunds(400);
    f.staff.hireEmployee(1);
    EXPECT_TRUE(f.logged("You cannot afford to train this employee!  You need to take out a loan if you want to "
                         "stay in business!!"));
    EXPECT_EQ(f.staff.numEmps, 0);
    EXPECT_EQ(f.staff.numCandidates, 1);
    EXPECT_EQ(f.game.finances().getFunds(), 400);
}

TEST_F(HiringTest, AnApplicantAlreadyOnTheStaffIsNotHiredAgain) {
    applicants({{"Ann", 2}});
    f.staff.hireEmployee(1);
    const auto ann = f.staff.employees[1];
    // The same shared record is offered again. hireEmployee sees that she is already on the staff,
    // so no money moves, her number and position stay, and she remains on the list.
    f.staff.candidates.push_back(ann);  // the day's draw may offer her again
    const double funds = f.game.finances().getFunds();
    f.staff.hireEmployee(1);
    EXPECT_TRUE(f.logged("Ann is already a member of the team."));
    EXPECT_EQ(f.staff.numEmps, 1);
    EXPECT_EQ(f.staff.numCandidates, 1) << "she stays on the list";
    EXPECT_EQ(f.game.finances().getFunds(), funds);
    EXPECT_EQ(ann->num, 1);
    EXPECT_EQ(ann->job, 2);
    EXPECT_EQ(f.staff.positionHolder(2), 1);
}

TEST_F(HiringTest, HiringNamesOnlyApplicantsThatExist) {
    // An empty list, a number past the single applicant, and 0 all hire nobody.
    f.staff.hireEmployee(1);
    applicants({{"Ann", 2}});
    f.staff.hireEmployee(2);
    f.staff.hireEmployee(0);
    EXPECT_EQ(f.staff.numEmps, 0);
}

TEST_F(HiringTest, FiringRenumbersAndTheVacancyRuleFillsTheHole) {
    f.fillAllPositions();
    // Spare becomes number 8, on call, with experience 4.
    f.addStaff("Spare", 4, 10, 6);
    f.view.shown = 4;
    f.view.visible = true;
    // Firing number 4 removes Holder 4 and closes the frame that was showing him.
    f.staff.fireEmployee(4);
    EXPECT_TRUE(f.logged("Holder 4 has been canned."));
    EXPECT_FALSE(f.view.visible) << "the details frame showed the one fired";
    EXPECT_EQ(f.staff.numEmps, 7);
    EXPECT_EQ(f.staff.positionHolder(4), 0);
    // Numbers 5 to 7 become 4 to 6 and keep their jobs, and position holders follow the new
    // numbers, so position p is held by p - 1.
    for (int16_t p = 5; p <= 7; ++p) {
        EXPECT_EQ(f.staff.positionHolder(p), p - 1) << "later holders move up and keep their positions";
        EXPECT_EQ(f.staff.employees[p - 1]->num, p - 1);
        EXPECT_EQ(f.staff.employees[p - 1]->job, p);
    }
    // Firing leaves position 4 open, and the vacancy rule gives it to Spare, who is now number 7.
    f.staff.fillVacancies();
    EXPECT_EQ(f.staff.positionHolder(4), 7);
    EXPECT_EQ(f.staff.employees[7]->name, "Spare");
    EXPECT_EQ(f.staff.employees[7]->job, 4);
}

TEST_F(HiringTest, FiringSomeoneElseKeepsTheDetailsFrameOpen) {
    f.addStaff("A", 1, 10, 5);
    f.addStaff("B", 1, 10, 5);
    f.view.shown = 1;
    f.view.visible = true;
    f.staff.fireEmployee(2);
    EXPECT_TRUE(f.view.visible);
    // The frame keeps showing number 1, because his number did not change.
    EXPECT_EQ(f.view.shown, 1) << "the chart refresh shows him again";
}

TEST_F(HiringTest, RemovalWithAnEmptyReasonLogsNothingAndAMissingNumberRemovesNobody) {
    f.addStaff("A", 1, 10, 5);
    f.addStaff("B", 1, 10, 5);
    const std::string before = f.game.log().text();
    // Number 3 (with only two on the staff) and number 0 remove nobody and log nothing.
    f.staff.removeEmployee(3, "has been canned.");
    f.staff.fireEmployee(0);
    EXPECT_EQ(f.staff.numEmps, 2);
    // An empty reason still removes A but writes no log line.
    f.staff.removeEmployee(1, "");
    EXPECT_EQ(f.game.log().text(), before);
    EXPECT_EQ(f.staffNames(), std::vector<std::string>{"B"});
    f.game.refreshViews();
    const std::vector<std::string> redraws = {"chart", "grid", "candidates"};
    EXPECT_EQ(std::vector<std::string>(f.view.calls.end() - 3, f.view.calls.end()), redraws);
}

TEST_F(HiringTest, FiringAOneDayFillInLeavesTheSickHolderInPlace) {
    f.addStaff("Sick", 3, 10, 5, 3);
    auto spare = f.addStaff("Spare", 3, 10, 5);
    auto after = f.addStaff("After", 1, 10, 5);
    // setMyJob with true makes Spare a one-day fill-in for position 3, while Sick stays its
    // holder.
    spare->setMyJob(3, true);
    // Firing the fill-in must not clear position 3, which still names number 1. After, who was
    // number 3, moves up to 2.
    f.staff.fireEmployee(2);
    EXPECT_EQ(f.staff.positionHolder(3), 1);
    EXPECT_EQ(after->num, 2);
}

TEST_F(HiringTest, AssigningUpAndDownFollowsExperience) {
    struct Case {
        int16_t p;
        bool accepted;
    };
    // Six holds position 5. Position 3 is refused as too low for his experience, while 5, 6, 7 and
    // 0 are accepted. With selection 0, p = 0 takes the list selection and puts him on call.
    for (const auto& c : {Case{3, false}, Case{5, true}, Case{6, true}, Case{7, true}, Case{0, true}}) {
        StaffFixture g;
        auto person = g.addStaff("Six", 6, 10, 5, 5);
        g.view.selected = 0;
        g.staff.assignPosition(1, c.p);
        EXPECT_EQ(person->job, c.accepted ? c.p : 5) << "position " << c.p;
        EXPECT_EQ(g.logged("Six: I'm too experienced for that position! No way!"), !c.accepted);
        // Moving away from position 5 leaves it vacant.
        if (c.accepted && c.p != 5) {
            EXPECT_EQ(g.staff.positionHolder(5), 0);
        }
    }
}

TEST_F(HiringTest, AnOnCallEmployeeAcceptsEveryPosition) {
    auto person = f.addStaff("Nine", 9, 10, 5);
    // Unlike the holder above, an on-call employee with experience 9 is not refused position 1.
    f.staff.assignPosition(1, 1);
    EXPECT_EQ(person->job, 1);
}

TEST_F(HiringTest, AssigningToAHeldPositionPutsTheHolderOnCall) {
    auto holder = f.addStaff("Holder", 4, 10, 5, 4);
    auto mover = f.addStaff("Mover", 2, 10, 5, 2);
    f.view.selected = 4;
    // p = 0 reads position 4 from the list selection. Holder is put on call, and Mover takes
    // position 4 and leaves position 2 vacant.
    f.staff.assignPosition(2, 0);  // from the position list
    EXPECT_EQ(holder->job, 0);
    EXPECT_EQ(mover->job, 4);
    EXPECT_EQ(f.staff.positionHolder(4), 2);
    EXPECT_EQ(f.staff.positionHolder(2), 0);
}

TEST_F(HiringTest, AssignNeverActsOnAMissingEmployeeOrWithoutASelection) {
    auto person = f.addStaff("Only", 2, 10, 5, 2);
    // Numbers 2 and 0 name nobody, and selection -1 means nothing is picked, so none of the three
    // calls changes a job or queues a redraw.
    f.staff.assignPosition(2, 3);
    f.staff.assignPosition(0, 3);
    f.view.selected = -1;
    f.staff.assignPosition(1, 0);
    EXPECT_EQ(person->job, 2);
    EXPECT_EQ(f.staff.positionHolder(2), 1);
    f.game.refreshViews();
    EXPECT_TRUE(f.view.calls.empty());
}

TEST_F(HiringTest, TheFireButtonAsksFirstAndFiresTheEmployeeShown) {
    f.addStaff("Ada", 1, 10, 5);
    f.addStaff("Bo", 1, 10, 5);
    f.view.shown = 2;
    f.view.visible = true;
    // Answers are used in order: the first question gets No and changes nothing, and the second
    // gets Yes.
    f.dialogs.answers = {Answer::No, Answer::Yes};
    f.staff.fireShownEmployee();
    EXPECT_EQ(f.staff.numEmps, 2);
    EXPECT_TRUE(f.view.visible);
    f.staff.fireShownEmployee();
    // Both times the question names Bo, the employee being shown.
    EXPECT_EQ(f.dialogs.questions,
              (std::vector<std::string>{"Are you sure you want to fire Bo?", "Are you sure you want to fire Bo?"}));
    EXPECT_EQ(f.staffNames(), std::vector<std::string>{"Ada"});
    EXPECT_FALSE(f.view.visible);
}

TEST_F(HiringTest, TheDetailButtonsNeverActOnSomeoneWhoLeft) {
    f.addStaff("Ada", 1, 10, 5);
    f.view.shown = 2;  // the last of two, shown while the first left
    f.view.visible = true;
    f.view.selected = 3;
    // Neither button asks a question, moves a position or queues a redraw for a number that is not
    // on the staff.
    f.staff.fireShownEmployee();
    f.staff.assignShownEmployee();
    EXPECT_TRUE(f.dialogs.questions.empty());
    EXPECT_EQ(f.staff.numEmps, 1);
    EXPECT_EQ(f.staff.positionHolder(3), 0);
    f.game.refreshViews();
    EXPECT_TRUE(f.view.calls.empty());
}

TEST_F(HiringTest, TheAssignButtonTakesTheListSelectionAndRefreshesTheDetails) {
    auto ada = f.addStaff("Ada", 3, 10, 5);
    f.view.shown = 1;
    f.view.selected = 3;
    // The assign button takes position 3 from the list selection, shows the details again, and
    // leaves the selection at 3.
    f.staff.assignShownEmployee();
    EXPECT_EQ(ada->job, 3);
    EXPECT_EQ(f.view.calls.back(), "details 1");
    EXPECT_EQ(f.view.selected, 3);
}

TEST_F(HiringTest, APersonWhoLeftComesBackWithHisRecord) {
    applicants({{"Ann", 2}});
    auto ann = f.staff.candidates[1];
    f.staff.hireEmployee(1);
    // Anger and pay are set after the hire, so the return must keep them rather than start a new
    // record.
    ann->anger = 30;
    ann->paid = 100;
    f.staff.fireEmployee(1);
    f.staff.candidates.push_back(ann);
    const double funds = f.game.finances().getFunds();
    f.staff.hireEmployee(1);
    EXPECT_EQ(f.staff.employees[1], ann);
    EXPECT_EQ(ann->anger, 30);
    EXPECT_EQ(ann->paid, 100);
    // Her training cost of 400 was stored at the first hire and is charged again when she returns.
    EXPECT_EQ(f.game.finances().getFunds(), funds - 400) << "the training cost was kept";
}

}  // namespace
}  // namespace kestrava::test
