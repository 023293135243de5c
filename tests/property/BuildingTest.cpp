/*
 * Exercises the building manager with a fake game, scripted random draws and fake views. Monthly
 * steps lower the condition, roll for a breakdown, inflate and charge the rent, and count unpaid
 * months toward a lose screen. Repair, renovation, remodelling and purchase take money from
 * Finances, and each refuses with a logged message when it cannot go ahead. A breakdown shows
 * building mode 7 and pauses the game; a repair or renovation sets the speed held before. The
 * prices held by the manager are derived from condition, seats and tuning, and they are written to
 * and read back from a saved section as 16-bit values.
 */
#include <gtest/gtest.h>

#include "frame/Numbers.h"
#include "support/PropertyFakes.h"

namespace kestrava::test {
namespace {

// A building with round numbers: 100 seats of at most 200, $10 per seat to
// remodel, rent $1000 with 10 % inflation, grace of 3 months.
struct BuildingTest : ::testing::Test {
    PropertyFixture f;
    buildingManager& building = f.game.building();
    Finances& money = f.game.finances();
    math& tuning = f.game.tuning();

    // With these values renovation costs 100 and repair 30 for each point of condition below 100.
    // The game runs at speed 2, so a resumed game can be checked against it.
    BuildingTest() {
        tuning.buildingconditioninit = 80;
        tuning.buildingseating = 100;
        tuning.buildingseatingmax = 200;
        tuning.buildingremodelseats = 50;
        tuning.buildingremodelcost = 10;
        tuning.buildingremodelcondition = 12.5;
        tuning.buildingconditiondrop = 2;
        tuning.buildingbreakdownchance = 0;
        tuning.buildingrepaircost = 30;
        tuning.buildingrenovationcost = 100;
        tuning.buildingrent = 1000;
        tuning.buildingrentgrace = 3;
        tuning.buildingpurchasebase = 50000;
        tuning.buildingpurchaseinc = 5000;
        tuning.inflation = 10;
        // Speed 2's timer interval, which the main window gets back after a repair.
        tuning.gameSpeed[2] = 700;
        building.init();
        runAt(2);
    }

    void fillPositions() {
        for (int16_t position = 1; position <= 7; ++position) f.game.staff().setPositionHolder(position, position);
    }

    void runAt(int16_t speed) { f.game.mainWindow().setSpeed(speed); }
    int shownSpeed() const { return f.mainView.speedImage; }

    // A month's end whose breakdown roll draws `draw` (1..100).
    void monthEnd(int draw) {
        // A draw of 22 becomes 0.21, so draws 1 to 100 cover the range evenly.
        f.random.script.push_back((draw - 1) / 100.0);
        building.nextMonth();
    }

    // A chance of 100 per point with the top draw always breaks the building. The chance goes back
    // to 0 so later month ends do not break it again.
    void breakDownNow() {
        tuning.buildingbreakdownchance = 100;
        monthEnd(100);
        tuning.buildingbreakdownchance = 0;
        ASSERT_FALSE(building.isWorking());
    }
};

// The starting prices come from the tuning: remodelling is 10 for each of 100 seats, 1000, and
// renovation is 20 points below 100 at 100 each, 2000.
TEST_F(BuildingTest, StartsFromTheTuningValues) {
    EXPECT_EQ(building.getCondition(), 80);
    EXPECT_EQ(building.getSeating(), 100);
    EXPECT_EQ(building.getRent(), 1000);
    EXPECT_EQ(building.remodelcost, 1000);
    EXPECT_EQ(building.renovateCost, 2000);
    EXPECT_EQ(building.repairCost, 0);
    EXPECT_TRUE(building.isWorking());
    EXPECT_EQ(f.buildingView.figures.values[1], "80 %");
}

TEST_F(BuildingTest, BreakdownStopsSalesAndPausesUntilRepaired) {
    fillPositions();
    ASSERT_TRUE(f.game.calendar().canOpenToday());
    money.setFunds(10000);
    tuning.buildingbreakdownchance = 1;  // condition 78 after the drop: 22 %
    monthEnd(22);

    EXPECT_FALSE(building.isWorking());
    EXPECT_FALSE(f.game.calendar().canOpenToday());
    EXPECT_TRUE(f.logged(" !!!  YOUR THEATER HAS BROKE DOWN !!! "));
    ASSERT_FALSE(f.mainView.shownModes.empty());
    // Mode 7 is the building view, which the breakdown brings up.
    EXPECT_EQ(f.mainView.shownModes.back(), 7);
    EXPECT_EQ(shownSpeed(), 0);
    EXPECT_TRUE(f.buildingView.figures.outOfOrder);
    // 22 points below 100 at 30 per point gives 660, shown as "$660".
    EXPECT_EQ(building.repairCost, 22 * 30);
    EXPECT_EQ(f.buildingView.figures.values[2], "$660");

    const double before = money.getFunds();
    building.repair();
    EXPECT_TRUE(building.isWorking());
    EXPECT_TRUE(f.game.calendar().canOpenToday());
    EXPECT_EQ(money.getFunds(), before - 660);
    EXPECT_EQ(building.getCondition(), 78);  // a repair leaves the condition
    EXPECT_FALSE(f.buildingView.figures.outOfOrder);
    EXPECT_EQ(shownSpeed(), 2);
    EXPECT_EQ(f.mainView.timerInterval, 700);
}

// Each case uses a fresh fixture so the chance, condition and draw start clean. At 0.5 per point
// the 22 points give 11 %, so draw 11 breaks and 12 does not. At 5 per point the chance is above
// 100, so even the top draw breaks.
TEST_F(BuildingTest, BreakdownRollSucceedsUpToTheChance) {
    struct Case {
        double chancePerPoint;
        int draw;
        bool breaks;
    };
    // Condition 78 after the drop: 22 points below 100.
    const std::vector<Case> cases = {{1, 22, true}, {1, 23, false}, {0.5, 11, true}, {0.5, 12, false}, {5, 100, true}};
    for (const auto& c : cases) {
        PropertyFixture g;
        g.game.tuning().buildingconditioninit = 80;
        g.game.tuning().buildingconditiondrop = 2;
        g.game.tuning().buildingbreakdownchance = c.chancePerPoint;
        g.game.building().init();
        g.random.script.push_back((c.draw - 1) / 100.0);
        g.game.building().nextMonth();
        EXPECT_EQ(g.game.building().isWorking(), !c.breaks) << c.chancePerPoint << " " << c.draw;
    }
}

// At condition 100 there are no points below 100, so even a chance of 100 per point cannot break
// the building.
TEST_F(BuildingTest, PerfectBuildingNeverBreaksAndCannotBeRenovated) {
    tuning.buildingconditiondrop = 0;
    tuning.buildingbreakdownchance = 100;
    building.condition = 100;
    monthEnd(1);
    EXPECT_TRUE(building.isWorking());

    building.IamBroken = true;  // broken at 100: renovation still refused, repair free
    building.refresh();
    money.setFunds(1);
    building.renovate();
    EXPECT_TRUE(f.logged("Your theater is already in good condition."));
    EXPECT_FALSE(building.isWorking());
    EXPECT_EQ(building.repairCost, 0);
    money.setFunds(1);
    building.repair();
    EXPECT_TRUE(building.isWorking());
}

// A second breakdown shows the building mode again and pauses again, even though the speed was
// raised to 3 between the two.
TEST_F(BuildingTest, BreakdownWhileBrokenAnnouncesAndPausesAgain) {
    breakDownNow();
    runAt(3);
    const auto modesBefore = f.mainView.shownModes.size();
    breakDownNow();
    EXPECT_EQ(f.mainView.shownModes.size(), modesBefore + 1);
    EXPECT_EQ(shownSpeed(), 0);
}

// Each refusal only logs, leaving the broken state and the 10 funds unchanged.
TEST_F(BuildingTest, RepairAndRenovationRefusalsAndAnswers) {
    building.repair();
    EXPECT_TRUE(f.logged("Your theater is not out of order, no repairs are needed."));

    breakDownNow();
    money.setFunds(10);
    building.repair();
    EXPECT_TRUE(f.logged("You cannot afford to repair your theater, consider taking out a loan."));
    building.renovate();
    EXPECT_TRUE(f.logged("You cannot afford to renovate, consider taking out a loan or just repairing."));
    EXPECT_FALSE(building.isWorking());
    EXPECT_EQ(money.getFunds(), 10);
}

// Renovation charges 22 points at 100, leaving 2800 of 5000. It restores condition to 100, sets
// the repair back to working, and drops renovateCost to 0.
TEST_F(BuildingTest, RenovationFixesRestoresAndResumes) {
    breakDownNow();  // condition 78
    money.setFunds(5000);
    building.renovate();
    EXPECT_EQ(money.getFunds(), 5000 - 22 * 100);
    EXPECT_EQ(building.getCondition(), 100);
    EXPECT_TRUE(building.isWorking());
    EXPECT_EQ(shownSpeed(), 2);
    EXPECT_EQ(building.renovateCost, 0);
}

// Renovating sets speed 2 back even when the building was never broken and the game was only
// paused.
TEST_F(BuildingTest, RenovatingAWorkingBuildingStillResumes) {
    money.setFunds(5000);
    f.game.mainWindow().pause();
    building.renovate();
    EXPECT_EQ(building.getCondition(), 100);
    EXPECT_EQ(shownSpeed(), 2);
}

// The price charged is for the 100 seats held before the 50 are added. The next price is 150 at
// 10, which is 1500.
TEST_F(BuildingTest, RemodelAddsSeatsUpToTheMaximum) {
    money.setFunds(100000);
    building.remodel();  // pays for the 100 seats held
    EXPECT_EQ(money.getFunds(), 100000 - 1000);
    EXPECT_EQ(building.getSeating(), 150);
    EXPECT_EQ(building.remodelcost, 1500);
    EXPECT_EQ(building.getCondition(), 92);  // 80 + 12.5 rounded half to even
    EXPECT_TRUE(f.logged("Theater remodelled, you now have a seating capacity of 150 and your building "
                         "condition has been increased to 92%"));

    building.remodel();  // exactly the maximum is allowed; condition capped at 100
    EXPECT_EQ(building.getSeating(), 200);
    EXPECT_EQ(building.getCondition(), 100);
    EXPECT_EQ(f.buildingView.figures.values[7], "200");
    EXPECT_EQ(f.buildingView.figures.values[8], "$2k");

    const double funds = money.getFunds();
    const int refreshes = f.buildingView.refreshes;
    building.remodel();
    EXPECT_TRUE(f.logged("You cannot add on to your building any more, sorry!"));
    EXPECT_EQ(building.getSeating(), 200);
    EXPECT_EQ(money.getFunds(), funds);
    EXPECT_EQ(f.buildingView.refreshes, refreshes);
}

// 81+12.5=93.5 rounds to 94 and 80+12.5=92.5 to 92. -3+2.5=-0.5 rounds to 0, 99+1.5=100.5 rounds
// to 100, and 95+10=105 is capped at 100.
TEST_F(BuildingTest, RemodelRoundsTheRaisedConditionHalfToEven) {
    struct Case {
        int16_t before;
        double added;
        int16_t after;
    };
    // The sum is rounded, not the points added: an odd condition plus a half goes up.
    const std::vector<Case> cases = {{81, 12.5, 94}, {80, 12.5, 92}, {79, 0.5, 80}, {78, 0.5, 78},
                                     {-3, 2.5, 0}, {99, 1.5, 100}, {95, 10, 100}};
    for (const auto& c : cases) {
        building.condition = c.before;
        building.seating = 100;
        tuning.buildingremodelcondition = c.added;
        money.setFunds(100000);
        building.remodel();
        EXPECT_EQ(building.getCondition(), c.after) << c.before << " + " << c.added;
    }
}

// Remodelling raises seats even on a broken building but leaves it broken.
TEST_F(BuildingTest, RemodelRefusedWithoutTheMoneyAndDoesNotRepair) {
    money.setFunds(500);
    building.remodel();
    EXPECT_TRUE(f.logged("You can't afford to remodel!  Perhaps you could take out a loan?"));
    EXPECT_EQ(building.getSeating(), 100);

    breakDownNow();
    money.setFunds(100000);
    building.remodel();
    EXPECT_EQ(building.getSeating(), 150);
    EXPECT_FALSE(building.isWorking());
}

// The 1000 rent is inflated by 10 % to 1100 and paid, and then starts again from the base 1000.
// The month's drop also takes the condition from 80 to 78.
TEST_F(BuildingTest, PaidRentStartsAgainFromTheBaseRent) {
    money.setFunds(10000);
    monthEnd(100);
    EXPECT_EQ(money.getFunds(), 10000 - 1100);  // inflated before it is paid
    EXPECT_EQ(building.totalRentPaid, 1100);
    EXPECT_EQ(building.getRent(), 1000);
    EXPECT_EQ(building.getCondition(), 78);
}

// An unpaid month carries the inflated 1100 and adds a new 1000, giving 2100. The next month that
// becomes 2100*1.1+1000=3310. At the third unpaid month, which is the grace, the game is lost and
// the rent is only inflated again.
TEST_F(BuildingTest, UnpaidRentIsAddedToTheNextMonthAndLosesAfterTheGrace) {
    money.setFunds(0);
    monthEnd(100);
    EXPECT_EQ(building.monthsWithoutPayingRent, 1);
    EXPECT_DOUBLE_EQ(building.getRent(), 1100 + 1000);
    EXPECT_TRUE(f.logged("You have not paid your rent this month, if you go 3 month(s) without paying rent you "
                         "will lose this game!"));
    EXPECT_EQ(f.loseScreens(), 0);

    monthEnd(100);
    EXPECT_DOUBLE_EQ(building.getRent(), 2100 * 1.1 + 1000);
    EXPECT_EQ(f.loseScreens(), 0);

    monthEnd(100);
    EXPECT_EQ(f.loseScreens(), 1);
    EXPECT_DOUBLE_EQ(building.getRent(), (2100 * 1.1 + 1000) * 1.1);  // nothing else changes

    monthEnd(100);  // play went on: every further refused month loses again
    EXPECT_EQ(f.loseScreens(), 2);
}

// Paying one month resets the count to 0, so two more unpaid months stay inside the grace of 3.
TEST_F(BuildingTest, APaidMonthStartsTheUnpaidCountAgain) {
    money.setFunds(0);
    monthEnd(100);
    monthEnd(100);
    money.setFunds(100000);
    monthEnd(100);
    EXPECT_EQ(building.monthsWithoutPayingRent, 0);
    money.setFunds(0);
    monthEnd(100);
    monthEnd(100);
    EXPECT_EQ(f.loseScreens(), 0);
}

// Any grace of 1 or less loses on the first unpaid month, without the warning shown inside the
// grace.
TEST_F(BuildingTest, GraceOfOneOrLessLosesAtTheFirstUnpaidMonth) {
    for (int16_t grace : {1, 0, -2}) {
        PropertyFixture g;
        g.game.tuning().buildingrent = 1000;
        g.game.tuning().buildingrentgrace = grace;
        g.game.building().init();
        g.random.script.push_back(0.99);
        g.game.building().nextMonth();
        EXPECT_EQ(g.loseScreens(), 1) << grace;
        EXPECT_FALSE(g.logged("You have not paid your rent")) << grace;
    }
}

// In year 3 the price is 50000+3*5000=65000, so 70000 leaves 5000. Once bought, rent stays 0 and
// unpaid months are never counted.
TEST_F(BuildingTest, BuyingTheBuildingEndsTheRent) {
    money.setFunds(1000);
    building.purchase();
    EXPECT_TRUE(f.logged("You cannot yet afford to buy your theater, either continue paying rent or take out a "
                         "loan."));

    f.game.calendar().currentYear = 3;
    EXPECT_EQ(building.getPurchasePrice(), 50000 + 3 * 5000);
    money.setFunds(70000);
    building.purchase();
    EXPECT_EQ(money.getFunds(), 5000);
    EXPECT_EQ(building.getRent(), 0);
    EXPECT_TRUE(f.logged("You have purchased your theater!  No more rent for you!"));

    money.setFunds(0);
    monthEnd(100);
    monthEnd(100);
    monthEnd(100);
    EXPECT_EQ(building.monthsWithoutPayingRent, 0);
    EXPECT_EQ(f.loseScreens(), 0);
    EXPECT_EQ(building.getRent(), 0);

    money.setFunds(1000000);
    building.purchase();
    EXPECT_TRUE(f.logged("You have already purchased your building, you are no longer paying rent!"));
    EXPECT_EQ(money.getFunds(), 1000000);
}

// Values are in window order: years, condition, repair, renovation, rent, rent paid, purchase
// price, seats, remodel price. Renovation at condition -5 is 105*100=10500, "$10.5k". A building
// that is not broken shows repair as "$0".
TEST_F(BuildingTest, FiguresAsTheWindowShowsThem) {
    f.game.calendar().currentYear = 2;
    building.rent = 1500;
    building.totalRentPaid = 2000;
    building.condition = -5;
    building.refresh();
    const auto& v = f.buildingView.figures.values;
    EXPECT_EQ(v[0], "2 Years");
    EXPECT_EQ(v[1], "-5 %");
    EXPECT_EQ(v[2], "$0");
    EXPECT_EQ(v[3], "$10.5k");
    EXPECT_EQ(v[4], "$1.5k");
    EXPECT_EQ(v[5], "$2k");
    EXPECT_EQ(v[6], "$60k");
    EXPECT_EQ(v[7], "100");
    EXPECT_EQ(v[8], "$1k");
}

// 32768 points below 100 times 32767 overflows 16 bits and is held at 32767. The negative cost is
// held at -32768.
TEST_F(BuildingTest, RepairPriceIsHeldWithinSixteenBits) {
    building.condition = -32768;
    tuning.buildingrepaircost = 32767;
    building.IamBroken = true;
    building.refresh();
    EXPECT_EQ(building.repairCost, 32767);
    tuning.buildingrepaircost = -32768;
    building.refresh();
    EXPECT_EQ(building.repairCost, -32768);

    // A huge drop pushes the condition far below the range, and it is held at -32768.
    tuning.buildingconditiondrop = 1e9;  // the monthly drop is held too
    monthEnd(100);
    EXPECT_EQ(building.getCondition(), -32768);
}

// A day step refreshes the building view only when the view is visible.
TEST_F(BuildingTest, DayStepRefreshesOnlyWhileTheWindowIsShown) {
    const int before = f.buildingView.refreshes;
    building.nextDay();
    EXPECT_EQ(f.buildingView.refreshes, before);
    f.buildingView.visible = true;
    building.nextDay();
    EXPECT_EQ(f.buildingView.refreshes, before + 1);
}

// The section is written with CRLF line endings. Reading it back into a fresh game must write the
// same text, which includes the derived renovateCost 2200.
TEST_F(BuildingTest, SectionRoundTrip) {
    breakDownNow();
    building.rent = 2345.5;
    building.totalRentPaid = 1100;
    building.monthsWithoutPayingRent = 2;
    const std::string text = savedSection(building);
    EXPECT_EQ(text,
              "<building>\r\ncondition=78\r\nrepairCost=660\r\nrenovateCost=2200\r\nrent=2345.5\r\n"
              "totalRentPaid=1100\r\nmonthsWithoutPayingRent=2\r\nseating=100\r\nremodelcost=1000\r\n"
              "IamBroken=1\r\n</building>\r\n");

    PropertyFixture g;
    g.game.tuning().buildingrepaircost = 30;
    g.game.tuning().buildingrenovationcost = 100;
    g.game.mainWindow().setSpeed(1);
    // Reading stops at the end tag, so the ratings header that follows is not taken into the
    // building.
    loadSection(g.game.building(), text + "<ratings>\r\n");
    buildingManager& copy = g.game.building();
    EXPECT_EQ(savedSection(copy), text);
    // A broken building is announced and pauses the game again.
    EXPECT_TRUE(g.logged(" !!!  YOUR THEATER HAS BROKE DOWN !!! "));
    EXPECT_EQ(g.mainView.speedImage, 0);
    EXPECT_TRUE(g.buildingView.figures.outOfOrder);
}

// The opening tag is skipped and the key is read with any case and spacing. Lines with no key or
// no '=' are skipped, and stored prices are ignored and derived again. Lines after the end tag are
// not read, so seats fall back to the tuning value.
TEST_F(BuildingTest, LoadingDerivesThePricesAndReadsWhatIsMissingAsANewGameHasIt) {
    building.seating = 120;
    loadSection(building,
         "<ignored>\r\nCONDITION= 60.5\r\n=7\r\nrepairCost=9999\r\nrenovateCost=1\r\nflag\r\n"
         "IamBroken=2\r\nextra=5\r\n</building>\r\nseating=1\r\n");
    f.game.finishLoad();  // the container's end of every load
    EXPECT_EQ(building.getCondition(), 60);  // halves to even
    EXPECT_EQ(building.repairCost, 0);       // derived again: not broken
    EXPECT_EQ(building.renovateCost, 4000);
    EXPECT_TRUE(building.isWorking());
    EXPECT_EQ(building.getSeating(), f.game.tuning().buildingseating) << "a new game's seats, not the 120 before";

    breakDownNow();
    // A section with no IamBroken line reads as a working building, even right after a breakdown.
    loadSection(building, "seating=130\r\n</building>\r\n");  // no IamBroken line: a new game's working building
    EXPECT_EQ(building.getSeating(), 130);
    EXPECT_TRUE(building.isWorking());
}

// Values outside a 16-bit field throw RangeError instead of being held within the range.
TEST_F(BuildingTest, SixteenBitFieldOutOfRangeIsAReadError) {
    EXPECT_THROW(loadSection(building, "condition=40000\r\n</building>\r\n"), RangeError);
    EXPECT_THROW(loadSection(building, "seating=-32769\r\n</building>\r\n"), RangeError);
}

}  // namespace
}  // namespace kestrava::test
