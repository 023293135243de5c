/*
 * Runs the staff's daily and monthly steps with scripted random draws. These cover sickness rolls
 * against reliability, one-day fill-ins, pay for sixteen hours, anger and quitting, growth of
 * experience, filling of vacancies and the periodic raise. In a day each employee takes his own
 * turn, in which anger calms and a quitter leaves at once so the list closes up. The business runs
 * only if every position is held and the day is not closed. Tuning fields are set to move a rule's
 * threshold where a test can see it, and tests that end with an empty script show exactly how many
 * draws a step takes.
 */
#include <gtest/gtest.h>

#include "support/StaffFakes.h"

namespace kestrava::test {
namespace {

// A staff list and the place of the employee a search should pick (0: nobody).
struct PickCase {
    const char* what;
    std::vector<std::tuple<int16_t, int16_t, int16_t>> staff;  // exp, amb, job
    // In FillInSearchOrder the sick holder is added first, so the chosen place is one behind the
    // employee's number; in the vacancy test it is the number itself.
    int16_t chosen;
};

struct StaffDayTest : ::testing::Test {
    StaffFixture f;

    // One sickness roll per position, in position order; 1 keeps everyone healthy.
    void sicknessRolls(std::initializer_list<int> rolls) {
        for (int r : rolls) f.random.script.push_back(draw(r));
    }
    double funds() { return f.game.finances().getFunds(); }
};

TEST_F(StaffDayTest, OneVacantPositionStopsTheDayAndNobodyIsPaid) {
    // Positions 1 to 6 are held and position 7 is vacant.
    for (int16_t p = 1; p <= 6; ++p) f.addStaff("Holder " + std::to_string(p), p, 1, 5, p);
    f.staff.nextDay();  // no draws scripted: nobody may be tested for sickness
    EXPECT_TRUE(f.logged("Cannot do business today: Not all employee positions are filled"));
    EXPECT_TRUE(f.logged("I was unable to fill the position of Manager, you may want to consider highering more "
                         "employees."));
    EXPECT_EQ(funds(), 100000);
    // Days employed are counted even on a day without business, but days worked are not.
    EXPECT_EQ(f.staff.employees[1]->daysworked, 0);
    EXPECT_EQ(f.staff.employees[1]->daysemployed, 1);
    f.game.refreshViews();
    EXPECT_EQ(f.view.calls, (std::vector<std::string>{"chart", "grid", "candidates"})) << "each redrawn once";
}

TEST_F(StaffDayTest, AClosedDayTestsNobodyAndPaysNobody) {
    f.fillAllPositions();
    // With oneDayClose set, no sickness roll is scripted and no wage is paid.
    f.game.calendar().oneDayClose = true;
    f.staff.nextDay();
    EXPECT_EQ(funds(), 100000);
    EXPECT_EQ(f.staff.employees[7]->daysworked, 0);
}

TEST_F(StaffDayTest, HealthyHoldersArePaidSixteenHoursOfTheirWage) {
    f.fillAllPositions();
    // Roll 100 is not above any holder's threshold here, so all seven work.
    sicknessRolls({100, 100, 100, 100, 100, 100, 100});
    f.staff.nextDay();
    // Wages 6 to 12 sum to 63. At 16 hours each that is 1008 in total, and 192 for the Manager at
    // 12.
    EXPECT_EQ(funds(), 100000 - 16 * (6 + 7 + 8 + 9 + 10 + 11 + 12));
    EXPECT_EQ(f.game.finances().deplabor, 16 * 63);
    EXPECT_EQ(f.staff.employees[7]->paid, 192);
    EXPECT_EQ(f.staff.employees[7]->daysworked, 1);
}

TEST_F(StaffDayTest, SicknessRollAgainstReliability) {
    struct Case {
        int16_t rel;
        int roll;
        bool sick;
        // The default chance 10 turns reliability into a threshold of rel × 10, and a roll above
        // it means sick. So roll 80 keeps rel 8 healthy and roll 81 does not, while rel 0 has
        // threshold 0, so even roll 1 is sick.
        double chance = 10;
    };
    // 5 x 8.5 = 42.5 and 3 x 14.5 = 43.5 round half to even: 42 and 44.
    const Case cases[] = {{10, 100, false}, {8, 80, false},      {8, 81, true},
                          {0, 1, true},     {5, 43, true, 8.5}, {3, 44, false, 14.5}};
    for (const auto& c : cases) {
        StaffFixture g;
        g.game.tuning().emprelchance = c.chance;
        auto person = g.addStaff("Pat", 1, c.rel, 5);
        g.random.script = {draw(c.roll)};
        // amIsick also adds a sick day and logs the call-in.
        EXPECT_EQ(person->amIsick(), c.sick) << "reliability " << c.rel << ", roll " << c.roll;
        EXPECT_EQ(person->sickdays, c.sick ? 1 : 0);
        EXPECT_EQ(g.logged("Pat has called in sick today."), c.sick);
    }
}

TEST_F(StaffDayTest, ASickHolderIsCoveredByAnOnCallFillIn) {
    f.fillAllPositions();
    // Holder 3 gets reliability 5, so his threshold is 50: roll 51 makes him sick while roll 1
    // keeps the rest well.
    f.staff.employees[3]->rel = 5;
    // Spare has experience 3, the same as position 3, and is on call, so he can fill in.
    auto spare = f.addStaff("Spare", 3, 10, 2);
    sicknessRolls({1, 1, 51, 1, 1, 1, 1});
    f.staff.nextDay();
    const auto& holder = *f.staff.employees[3];
    EXPECT_EQ(holder.sickdays, 1);
    EXPECT_EQ(holder.daysworked, 0);
    EXPECT_EQ(holder.paid, 0);
    EXPECT_EQ(spare->job, 3);
    EXPECT_TRUE(spare->fillingin);
    // The fill-in is paid position 3's wage of 8 for 16 hours, and the sick holder is paid
    // nothing.
    EXPECT_EQ(spare->paid, 8 * 16);
    EXPECT_EQ(f.staff.positionHolder(3), 3) << "the sick holder keeps the position";
    EXPECT_TRUE(f.logged("Holder 3 has called in sick today."));
    EXPECT_TRUE(f.logged("Spare filled in today, doing Ticket Taker"));

    f.game.log().resetMessageFlags();
    sicknessRolls({1, 1, 1, 1, 1, 1, 1});
    f.staff.nextDay();
    EXPECT_EQ(spare->job, 0) << "the fill-in is over the next day";
    EXPECT_FALSE(spare->fillingin);
    EXPECT_EQ(holder.daysworked, 1);
}

TEST_F(StaffDayTest, WithNobodyOnCallTheOutsideFillInIsPaidAndNobodyElse) {
    f.fillAllPositions();
    f.staff.employees[3]->rel = 5;
    sicknessRolls({1, 1, 51, 1, 1, 1, 1});
    f.staff.nextDay();
    // The outside fill-in's fee of 150 is paid and the sick Ticket Taker's 16 × 8 is not, which
    // leaves 16 × 55 for the other six.
    EXPECT_EQ(funds(), 100000 - 150 - 16 * (63 - 8));
    EXPECT_TRUE(f.logged("I had to call in cousin vinny to fill the position of Ticket Taker.  I had to pay him "
                         "$150.00"));
}

TEST_F(StaffDayTest, TheOutsideFillInComesEvenWhenHisFeeCannotBePaid) {
    f.fillAllPositions();
    f.game.finances().setFunds(100);
    f.game.tuning().empvinnycost = 1234.5;
    // findFillIn returns 0 for the outside fill-in. His fee of 1234.5 is more than the funds of
    // 100, so nothing is paid, but the log still gives the amount with a thousands comma.
    EXPECT_EQ(f.staff.findFillIn(2, 2), 0);
    EXPECT_EQ(funds(), 100);
    EXPECT_TRUE(f.logged("I had to pay him $1,234.50"));
}

TEST_F(StaffDayTest, OutsideFeeUnderOneDollarHasNoLeadingZero) {
    // A fee under one dollar is printed with no digit before the point.
    f.game.tuning().empvinnycost = 0.75;
    f.staff.findFillIn(1, 0);
    EXPECT_TRUE(f.logged("I had to pay him $.75"));
}

TEST_F(StaffDayTest, FillInSearchOrder) {
    const PickCase cases[] = {
        {"exact experience, most ambitious", {{5, 9, 0}, {3, 2, 0}, {3, 6, 0}, {3, 6, 0}}, 3},
        {"above, least ambitious", {{1, 9, 0}, {6, 4, 0}, {9, 2, 0}, {5, 2, 0}}, 3},
        {"below, most ambitious", {{1, 3, 0}, {2, 7, 0}, {2, 7, 0}}, 2},
        {"working staff never fill in", {{3, 5, 4}}, 0},
        {"no ambition is never taken below", {{1, 0, 0}}, 0},
    };
    for (const auto& c : cases) {
        StaffFixture g;
        g.addStaff("Sick", 3, 1, 5, 3);
        for (const auto& [exp, amb, job] : c.staff) g.addStaff("Spare", exp, 10, amb, job);
        // The search takes an on-call employee with experience 3 first, then one above it with the
        // least ambition, then one below it with the most ambition but never ambition 0. Ties go
        // to the earlier number.
        const int16_t chosen = g.staff.findFillIn(3, 1);
        EXPECT_EQ(chosen, c.chosen == 0 ? 0 : c.chosen + 1) << c.what;
    }
}

TEST_F(StaffDayTest, TwoSickHoldersTakeTwoDifferentFillIns) {
    f.fillAllPositions();
    // Holders 2 and 4 get reliability 5, so rolls of 60 make both sick.
    f.staff.employees[2]->rel = 5;
    f.staff.employees[4]->rel = 5;
    auto first = f.addStaff("First", 2, 10, 9);
    auto second = f.addStaff("Second", 1, 10, 3);
    sicknessRolls({1, 60, 1, 60, 1, 1, 1});
    f.staff.nextDay();
    // First, with experience 2, fills position 2 exactly. Second, with experience 1, is then the
    // only one left and covers position 4 from below, paid its wage of 9 for 16 hours.
    EXPECT_EQ(first->job, 2);
    EXPECT_EQ(second->job, 4);
    EXPECT_EQ(second->paid, 9 * 16);
}

TEST_F(StaffDayTest, ABouncedWageAngersTheEmployee) {
    f.fillAllPositions();
    // Funds of 50 cannot cover even the Janitor's 96, so every wage bounces and funds stay at 50.
    f.game.finances().setFunds(50);
    sicknessRolls({1, 1, 1, 1, 1, 1, 1});
    f.staff.nextDay();
    const auto& janitor = *f.staff.employees[1];
    EXPECT_EQ(janitor.daysworked, 1);
    EXPECT_EQ(janitor.paid, 0);
    // A bounced wage adds 20 anger, and the day still counts as worked.
    EXPECT_EQ(janitor.anger, 20);
    EXPECT_EQ(janitor.angerreason, "Paycheck bounced");
    EXPECT_EQ(funds(), 50);
}

TEST_F(StaffDayTest, CountersPushedPastSixteenBitsByTuningStopAtTheEdge) {
    auto person = f.addStaff("Fury", 32767, 10, 5);
    person->anger = 32760;
    f.game.finances().setFunds(0);
    // 32760 + 20 would pass 32767, so anger stops at 32767.
    person->PayMe(100);
    EXPECT_EQ(person->anger, 32767);
    person->seniority = 32767;
    person->nextMonth();
    EXPECT_EQ(person->seniority, 32767);
    // A calm-down of -32768 would raise anger, which stops at 32767. That equals the quitting
    // level, so he quits.
    f.game.tuning().empangrycalmdown = -32768;
    f.game.tuning().empangryquit = 32767;
    person->nextDay();
    EXPECT_EQ(person->anger, 32767);
    EXPECT_EQ(f.staff.numEmps, 0) << "at the quitting level he quits";
}

TEST_F(StaffDayTest, AQuitterLeavesAtOnceAndTheNextInLineHasNoDayOfHisOwn) {
    for (int16_t p = 1; p <= 6; ++p) f.addStaff("Holder " + std::to_string(p), p, 10, 5, p);
    auto boss = f.addStaff("Boss", 7, 10, 5, 7);
    // Anger 51 is first calmed to 50, which reaches the quitting level, so Boss quits with 50 on
    // his record.
    boss->anger = 51;
    auto next = f.addStaff("Next", 7, 10, 3);
    auto last = f.addStaff("Last", 1, 10, 3);
    // Boss leaves at once. Next moves from 8 to 7, a turn already taken, so he gets no day of his
    // own, and Last, now number 8, still gets his.
    f.staff.nextDay();
    EXPECT_TRUE(f.logged("Boss  quit saying 'I'm fed up with this job!!'"));
    EXPECT_EQ(boss->anger, 50) << "the record leaves unchanged";
    EXPECT_EQ(next->daysemployed, 0);
    EXPECT_EQ(last->daysemployed, 1);
    // With position 7 vacant the business cannot open, and the vacancy rule gives Next, who has
    // experience 7, the Manager's place.
    EXPECT_TRUE(f.logged("Cannot do business today"));
    EXPECT_EQ(f.staff.employees[1]->daysworked, 0);
    EXPECT_EQ(next->num, 7);
    EXPECT_EQ(last->num, 8);
    EXPECT_EQ(next->job, 7);
    EXPECT_EQ(f.staff.positionHolder(7), 7);
    EXPECT_TRUE(f.logged("Next has been promoted to position: Manager"));
}

TEST_F(StaffDayTest, QuittersOfOneDayEachSkipTheOneWhoMovesIntoTheirPlace) {
    // Places before the day: 1 A quits, 2 B moves up, 3 C quits, 4 D moves up,
    // 5 E holds position 4, 6 F quits; then nobody is left to take a turn.
    const char* names[] = {"A", "B", "C", "D", "E", "F"};
    const int anger[] = {51, 0, 51, 0, 0, 51};
    std::vector<std::shared_ptr<employee>> people;
    for (int i = 0; i < 6; ++i) {
        // All six have experience 4, and only E, the fifth, holds position 4.
        people.push_back(f.addStaff(names[i], 4, 10, 5, i == 4 ? 4 : 0));
        people.back()->anger = static_cast<int16_t>(anger[i]);
    }
    f.view.visible = true;
    // A quits first, so C sits at place 2 when his turn comes.
    f.view.shown = 2;  // C's place when he quits
    f.staff.nextDay();

    EXPECT_EQ(f.staffNames(), (std::vector<std::string>{"B", "D", "E"}));
    // A, C and F each get their day counted before they quit, while B and D each move into a
    // quitter's place and miss their turn.
    const int daysemployed[] = {1, 0, 1, 0, 1, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(people[i]->daysemployed, daysemployed[i]) << names[i];
    const std::string log = f.game.log().text();
    const auto a = log.find("A  quit"), c = log.find("C  quit"), last = log.find("F  quit");
    EXPECT_TRUE(a < c && c < last && last != std::string::npos) << log;
    // E ends as number 3, and position 4 follows him.
    EXPECT_EQ(people[4]->num, 3);
    EXPECT_EQ(f.staff.positionHolder(4), 3);
    EXPECT_FALSE(f.view.visible) << "the frame showed C";
}

TEST_F(StaffDayTest, AngerJustBelowTheQuittingLevelStays) {
    auto calm = f.addStaff("Calm", 1, 10, 3);
    // Anger 50 calms to 49 before the quitting check, so he stays.
    calm->anger = 50;
    f.staff.nextDay();
    EXPECT_EQ(calm->anger, 49);
    EXPECT_EQ(f.staff.numEmps, 1);
}

TEST_F(StaffDayTest, CalmDownStopsAtZeroAndMakesContent) {
    auto calm = f.addStaff("Calm", 1, 10, 3);
    calm->angerreason = "Need more work";
    f.staff.nextDay();
    // Calm-down takes 1 a day and stops at 0, and reaching 0 replaces the reason with "Content".
    EXPECT_EQ(calm->anger, 0);
    EXPECT_EQ(calm->angerreason, "Content");
}

TEST_F(StaffDayTest, AnOnCallEmployeeWithoutWorkGetsAngryOnAStrictlyLowRoll) {
    math& m = f.game.tuning();
    m.empprobation = 1;
    m.empexpoverlimit = 0;  // no experience draws
    m.empoverqualifiedquitchance = 0;
    // Each turn takes two draws, the need-for-work roll and then the over-qualification roll. Roll
    // 49 is below the threshold of 50 and adds 4 anger, while 50 is not strictly below it, so
    // nothing is added.
    for (const auto& [roll, anger] : std::vector<std::pair<int, int>>{{49, 4}, {50, 0}}) {
        // Each case adds a new idle employee, so the second case also starts from anger 0.
        auto person = f.addStaff("Idle", 2, 10, 5);
        f.random.script = {draw(roll), draw(1)};  // need for work, over-qualification
        person->nextDay();
        EXPECT_EQ(person->anger, anger) << "roll " << roll;
        EXPECT_TRUE(f.random.script.empty());
    }
}

TEST_F(StaffDayTest, TheNeedForWorkComparesTheShareOfPaidDaysWithARoundedDownThreshold) {
    struct Case {
        int32_t daysworked;
        int roll;
        int anger;
    };
    // Ambition 5 x 13.5 = 67.5 gives the threshold 67; the day counted first
    // makes 101 days employed.
    const Case cases[] = {
        {67, 66, 4},  // 6700 / 101 = 66.3: below
        {68, 1, 0},   // 6800 / 101 = 67.3: not below
        {0, 67, 0},   // the roll must be strictly below 67
        {0, 66, 4},
    };
    for (const auto& c : cases) {
        StaffFixture g;
        math& m = g.game.tuning();
        m.empprobation = 1;
        m.empambchance = 13.5;
        m.empexpoverlimit = 0;  // no experience draws
        m.empoverqualifiedquitchance = 0;
        auto person = g.addStaff("Idle", 2, 10, 5);
        person->daysemployed = 100;
        person->daysworked = c.daysworked;
        g.random.script = {draw(c.roll), draw(1)};  // need for work, over-qualification
        person->nextDay();
        EXPECT_EQ(person->anger, c.anger) << c.daysworked << " days worked, roll " << c.roll;
        EXPECT_TRUE(g.random.script.empty());
    }
}

TEST_F(StaffDayTest, ExperienceGrowsThroughAllThreeDraws) {
    math& m = f.game.tuning();
    m.empprobation = 1;
    m.empexpoverlimit = 2;
    m.empexpchance = 10;
    // Growth draws run only while experience is below the job plus empexpoverlimit, here 3 + 2.
    // Experience 2 passes, and so does 3 after one growth.
    auto person = f.addStaff("Learner", 2, 10, 5, 3);
    person->daysworked = 1;
    f.random.script = {draw(50), draw(1, 8), draw(10)};  // chance 50; 1 + (3 - 2) >= 2; chance 10
    person->nextDay();
    EXPECT_EQ(person->exp, 3);
    // After the first growth he has experience 3. This time the third roll, 11, is above the
    // chance of 10 and stops the step.
    f.random.script = {draw(50), draw(8, 8), draw(11)};
    person->nextDay();
    EXPECT_EQ(person->exp, 3) << "the last step failed";
    f.random.script = {draw(50), draw(2, 8)};
    person->nextDay();
    EXPECT_EQ(person->exp, 3) << "2 is below his experience 3";
    EXPECT_TRUE(f.random.script.empty());
    person->exp = 5;
    f.random.script = {draw(100)};  // 5 is not below 3 + 2: only the over-qualification roll
    person->nextDay();
    EXPECT_EQ(person->exp, 5);
    EXPECT_TRUE(f.random.script.empty());
}

TEST_F(StaffDayTest, OverQualifiedEmployeesGetAngry) {
    math& m = f.game.tuning();
    m.empprobation = 1;
    m.empoverqualifiedquitchance = 10;
    auto person = f.addStaff("Boss", 8, 10, 5, 7);
    // Experience 8 in position 7 counts as over-qualified. Roll 10 is within the chance of 10, so
    // it adds 4 anger with that reason.
    f.random.script = {draw(10)};
    person->nextDay();
    EXPECT_EQ(person->anger, 4);
    EXPECT_EQ(person->angerreason, "Over Qualified");
}

TEST_F(StaffDayTest, VacancyFillingPrefersPromotionThenQualifiedThenAnyone) {
    const PickCase cases[] = {
        {"promotion from below", {{5, 9, 0}, {5, 3, 2}, {6, 4, 3}}, 3},
        {"qualified on call", {{1, 9, 0}, {5, 3, 0}, {4, 9, 2}}, 2},
        {"anyone on call", {{1, 2, 0}, {2, 8, 0}, {7, 9, 6}}, 2},
    };
    for (const auto& c : cases) {
        StaffFixture g;
        for (const auto& [exp, amb, job] : c.staff) g.addStaff("S" + std::to_string(g.staff.numEmps + 1), exp, 10, amb, job);
        // The order of preference is a holder of a lower position moving up, then an on-call
        // employee with enough experience, then any on-call employee. In the third case the holder
        // of position 6 is passed over.
        g.staff.fillPosition(5);
        EXPECT_EQ(g.staff.positionHolder(5), c.chosen) << c.what;
        EXPECT_EQ(g.staff.employees[c.chosen]->job, 5) << c.what;
        EXPECT_TRUE(g.logged("S" + std::to_string(c.chosen) + " has been promoted to position: Projectionist"));
    }
}

TEST_F(StaffDayTest, APromotionLeavesTheLowerPositionVacantUntilTheNextDay) {
    f.addStaff("Climber", 7, 10, 5, 2);
    // Positions are filled from 1 up, so Climber's old position 2 has already been passed when he
    // leaves it for position 7.
    f.staff.fillVacancies();
    EXPECT_EQ(f.staff.positionHolder(7), 1) << "positions are filled from 1 up";
    EXPECT_EQ(f.staff.positionHolder(2), 0);
}

TEST_F(StaffDayTest, TheRaiseCountsOnlyMonthsThatEndWithStaff) {
    // With no staff, the month does not count toward the raise.
    f.staff.nextMonth();  // no staff: not counted
    EXPECT_EQ(f.staff.monthsSinceRaise, 0);
    auto person = f.addStaff("Lifer", 1, 10, 5, 1);
    // Five months with staff are one short of the raise, and the sixth month brings it.
    for (int month = 1; month <= 5; ++month) f.staff.nextMonth();
    EXPECT_EQ(f.staff.minWage, 5);
    f.staff.nextMonth();
    EXPECT_EQ(person->seniority, 6);
    // The raise adds 0.25 to the minimum and to each position's wage, and starts the month count
    // again.
    EXPECT_EQ(f.staff.minWage, 5.25);
    EXPECT_EQ(f.staff.monthsSinceRaise, 0);
    EXPECT_EQ(f.staff.positions[1].getWage(), 6.25);
    EXPECT_EQ(f.staff.positions[7].getWage(), 12.25);
    EXPECT_TRUE(f.logged("Wages just went up another $0.25"));
}

TEST_F(StaffDayTest, ARaiseLiftsAWageStillBelowTheNewMinimum) {
    f.addStaff("Lifer", 1, 10, 5, 1);
    f.game.tuning().empraisemonths = 1;
    // Position 1's wage of 6 + 0.25 is below the new minimum of 9.25, so it is lifted to 9.25 and
    // the minimum message is logged.
    f.staff.minWage = 9;
    f.staff.nextMonth();
    EXPECT_EQ(f.staff.positions[1].getWage(), 9.25);
    EXPECT_TRUE(f.logged("Cannot set wage below minimum wage"));
}

}  // namespace
}  // namespace kestrava::test
