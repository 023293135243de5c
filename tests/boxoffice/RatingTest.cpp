/*
 * Tests the rating manager at two levels. RatingTermTest calls each static term on its own, with a
 * TuningValues weight table and a RatingInputs bundle, and checks worked numbers: rounding, caps,
 * and ranges of 0 that must not be divided by. calcRating adds the terms and keeps the sum within
 * 1 to 100. RatingTest then drives f.rating through the whole fixture with nextDay, nextMonth and
 * nextYear, checking the rating, its running average, the monthly history and the view's caption
 * and bars.
 */
#include <gtest/gtest.h>

#include "support/BoxOfficeFakes.h"

namespace kestrava::test {
namespace {

using Term = int16_t (*)(const TuningValues&, const RatingInputs&);

struct RatingTermTest : ::testing::Test {
    TuningValues t;
    RatingInputs in;

    RatingTermTest() {
        // The ranges the scaled terms measure against: ads against 20, arcade popularity over the
        // span from 10 to 90, machines against 12, anger and promotion against 100.
        t.showtimeadsmaxtotal = 20;
        t.arcadepopmin = 10;
        t.arcadepopmax = 90;
        t.arcademax = 12;
        t.empangryquit = 100;
        t.promomax = 100;
    }
};

TEST_F(RatingTermTest, AdsTermRoundsAwayFromZero) {
    t.ratingads = 10;
    in.ads = 3;  // 15 % of the total allowed: 1.5
    // The ads term is negative, so 1.5 becomes −2, not −1.
    EXPECT_EQ(ratingManager::getAdsFactor(t, in), -2);
    in.ads = 0;
    EXPECT_EQ(ratingManager::getAdsFactor(t, in), 0);
}

// Five points of percentage per whole dollar above the minimum wage, and
// never more than the whole weight, however high a wage is typed.
TEST_F(RatingTermTest, PayTermCountsWholeDollarsAboveTheMinimumWageUpToItsWeight) {
    t.ratingpay = 10;
    in.minWage = 5.15;
    struct Case {
        double above;
        int16_t term;
        const char* why;
    };
    // Each whole dollar above the minimum counts 5 %: 3.99 counts 3 dollars, 15 % of the weight of
    // 10 is 1.5, shown as 2, while 20 dollars already reach 100 %.
    const std::vector<Case> cases = {
        {0.5, 0, "nearest(0)"},
        {3.99, 2, "nearest(10 x 0.01 x 15) = nearest(1.5)"},
        {4, 2, "nearest(2)"},
        {19.99, 10, "nearest(9.5), the last whole dollar below the cap"},
        {20, 10, "the whole weight"},
        {22, 10, "no more than the weight"},
        {100, 10, "no more than the weight"},
    };
    for (const auto& c : cases) {
        in.averageWage = in.minWage + c.above;
        EXPECT_EQ(ratingManager::getPayFactor(t, in), c.term) << c.above << ": " << c.why;
    }
    // One position at $999 an hour and six at the minimum.
    in.averageWage = (999 + 6 * in.minWage) / 7;
    EXPECT_EQ(ratingManager::getPayFactor(t, in), 10);
}

TEST_F(RatingTermTest, StaffCalmTerm) {
    t.ratinganger = 20;
    struct Case {
        int16_t anger;
        int16_t term;
    };
    // Anger from 0 to 100 gives the weight times (100 − anger) / 100, so 50 gives 10 and 150 gives
    // −10; a negative average gives 0, not more than the weight.
    const std::vector<Case> cases = {{-1, 0}, {0, 20}, {50, 10}, {100, 0}, {150, -10}};
    for (const auto& c : cases) {
        in.averageAnger = c.anger;
        EXPECT_EQ(ratingManager::getAngerFactor(t, in), c.term) << c.anger;
    }
}

TEST_F(RatingTermTest, RandomTermSpansZeroToItsWeight) {
    t.ratingrnd = 10;
    // The roll's ends, 1 and 100, give 0 and the whole weight.
    in.randomRoll = 1;
    EXPECT_EQ(ratingManager::getRandomFactor(t, in), 0);
    in.randomRoll = 100;
    EXPECT_EQ(ratingManager::getRandomFactor(t, in), 10);
}

TEST_F(RatingTermTest, EachTermReadsItsOwnInput) {
    struct Case {
        const char* name;
        Term term;
        // Member pointer to the case's own weight, so each case raises only that weight in a copy
        // of t.
        int16_t TuningValues::*weight;
        void (*set)(RatingInputs&);
        int16_t expected;
    };
    const std::vector<Case> cases = {
        {"demand", ratingManager::getDemandFactor, &TuningValues::ratingdemand,
         [](RatingInputs& r) { r.demandSum = 8 * 63.9; }, 31},  // floor(50 x 0.01 x 63.9)
        {"arcade popularity", ratingManager::getGamePopsFactor, &TuningValues::ratinggamepops,
         [](RatingInputs& r) { r.arcadePopularity = 40; }, 25},  // nearest(40 x 100 / 80) = 50
        {"concessions", ratingManager::getConcessionsFactor, &TuningValues::ratingconcessions,
         [](RatingInputs& r) { r.concessionQuality = 75; }, 38},  // nearest(37.5) = 38
        {"ambition", ratingManager::getAmbitionFactor, &TuningValues::ratingambition,
         [](RatingInputs& r) { r.averageAmbition = 7; }, 35},
        {"promotion", ratingManager::getPromoFactor, &TuningValues::ratingpromo,
         [](RatingInputs& r) { r.promoLevel = 45; }, 22},  // nearest(22.5) = 22
        {"building", ratingManager::getBuildingFactor, &TuningValues::ratingcurrent,
         [](RatingInputs& r) { r.buildingCondition = 85; }, 42},  // nearest(42.5) = 42
    };
    for (const auto& c : cases) {
        // A fresh copy per case keeps one case's weight out of the next; t keeps every rating
        // weight at 0, so the second check must give 0.
        TuningValues weights = t;
        weights.*c.weight = 50;
        RatingInputs inputs;
        c.set(inputs);
        // In the halves shown here the result goes to the even neighbour: 37.5 gives 38, while
        // 22.5 gives 22 and 42.5 gives 42.
        EXPECT_EQ(c.term(weights, inputs), c.expected) << c.name;
        EXPECT_EQ(c.term(t, inputs), 0) << c.name << " without weight";
    }
    t.ratinggamenums = 50;
    in.arcadeMachines = 3;  // 25 %
    // 3 of the 12 machines is 25 %, and 50 × 0.25 = 12.5.
    EXPECT_EQ(ratingManager::getGameNumsFactor(t, in), 12) << "nearest(12.5) = 12";
}

TEST_F(RatingTermTest, ZeroRangesGiveNoTermInsteadOfDividingByZero) {
    // A fresh TuningValues leaves every range at 0, so the ads, arcade and promotion terms give 0
    // instead of dividing; the anger term still gives its whole weight of 50.
    TuningValues zero;
    zero.ratingads = zero.ratinggamepops = zero.ratinganger = zero.ratingpromo = 50;
    zero.ratinggamenums = 50;
    in.ads = 5;
    in.arcadePopularity = 30;
    in.arcadeMachines = 4;
    in.averageAnger = 10;
    in.promoLevel = 20;
    EXPECT_EQ(ratingManager::getAdsFactor(zero, in), 0);
    EXPECT_EQ(ratingManager::getGamePopsFactor(zero, in), 0);
    EXPECT_EQ(ratingManager::getGameNumsFactor(zero, in), 0);
    EXPECT_EQ(ratingManager::getAngerFactor(zero, in), 50);
    EXPECT_EQ(ratingManager::getPromoFactor(zero, in), 0);
}

TEST_F(RatingTermTest, RatingStaysWithin1And100) {
    // With every weight at 0 the sum is 0, and the clamp lifts it to 1.
    EXPECT_EQ(ratingManager::calcRating(t, in), 1) << "all weights 0";
    t.ratingcurrent = 100;
    t.ratingconcessions = 100;
    in.buildingCondition = 90;
    in.concessionQuality = 90;
    // The building and concessions terms are weight × value / 100, so 90 + 90 = 180, which is cut
    // to 100.
    EXPECT_EQ(ratingManager::calcRating(t, in), 100);
    t.ratingconcessions = 0;
    t.ratingads = 100;
    in.ads = 20;
    EXPECT_EQ(ratingManager::calcRating(t, in), 1) << "90 - 100";
}

struct RatingTest : ::testing::Test {
    BoxOfficeFixture f;

    RatingTest() {
        f.tuning.showtimes = 8;
        // With a weight of 100 the scripted roll goes into the rating unscaled: a roll of 30 adds
        // 30.
        f.tuning.ratingrnd = 100;
        f.tuning.showtimeadsmaxtotal = 20;
        f.tuning.demandbase = 40;
        f.tuning.ratingdemand = 80;
        f.movies.init();
    }
};

TEST_F(RatingTest, DayComputesTheRatingFromTheGameAndDrawsDemandFirst) {
    f.own(f.film("Shown", 50));
    f.movies.showtimes[1].setMyMovie(1);  // matinee: no draw
    f.movies.showtimes[5].setMyMovie(1);  // standard: one senior draw
    f.tuning.demanddupe = 0;
    f.random.script = {0.5, 0.295};  // the senior draw, then the roll of 30
    f.rating.nextDay();
    // demand: floor(0.8 x 80 / 8) = 8; random: 30; building stub 100 x 0; anger stub 0 x 0
    EXPECT_EQ(f.rating.getRating(), 38);
    EXPECT_TRUE(f.random.script.empty());
    // The running average is (previous + today) / 2 as a whole number: (0 + 38) / 2 = 19.
    EXPECT_EQ(f.rating.currentAverage, 19);
    EXPECT_EQ(f.ratingView.barWidth, 1624) << "floor(38 x 4275 / 100)";
    EXPECT_EQ(f.ratingView.caption, "38 %");
}

TEST_F(RatingTest, RunningAverageHalvesEachDayAndRestartsAtTheMonthEnd) {
    f.tuning.demandbase = 0;
    f.tuning.ratingdemand = 0;
    f.rating.currentAverage = 61;
    f.random.script = {0.399};  // roll 40
    f.rating.nextDay();
    // Only the random term is left, so roll 40 makes the rating 40, and (61 + 40) / 2 = 50.5 is
    // kept as 50.
    EXPECT_EQ(f.rating.currentAverage, 50);
    f.rating.nextMonth();
    EXPECT_EQ(f.rating.currentAverage, 0);
}

TEST_F(RatingTest, MonthEndAtFiftySevenDrawsAGreenBar) {
    f.game.calendar().currentMonth = 4;
    f.rating.currentRating = 57;
    f.rating.nextMonth();
    EXPECT_EQ(f.rating.history[4], 57);
    const auto& bar = f.ratingView.bars[4];
    // Every bar ends at 2835 (top + height), rising from 15 units tall at 0 to 735 at 100.
    EXPECT_EQ(bar.top, 2409);
    EXPECT_EQ(bar.height, 426);
    // The bar of the current month is drawn green.
    EXPECT_EQ(bar.colour, 0x00C000u);
    EXPECT_EQ(bar.tooltip, "57%");
}

TEST_F(RatingTest, BarsFillTheirColumnToTheBottom) {
    struct Case {
        const char* text;
        int top, height;
    };
    const std::vector<Case> cases = {{"100", 2100, 735}, {"0", 2820, 15}, {"12.5", 2733, 102}};  // 12.5 is read as 12
    for (const auto& c : cases) {
        f.rating.drawHistoryBar(11, c.text);
        EXPECT_EQ(f.ratingView.bars[11].top, c.top) << c.text;
        EXPECT_EQ(f.ratingView.bars[11].height, c.height) << c.text;
    }
    EXPECT_EQ(f.ratingView.bars[11].colour, 0u) << "a later month keeps its colour";
}

TEST_F(RatingTest, InitDrawsEmptyBarsAndOnlyJanuaryGreen) {
    f.rating.init();
    // init greens only month 0, and nextYear turns it back to the pale colour of the other months.
    EXPECT_EQ(f.ratingView.bars[0].colour, 0x00C000u);
    EXPECT_EQ(f.ratingView.bars[0].height, 15);
    for (int m = 1; m <= 11; ++m) EXPECT_EQ(f.ratingView.bars[m].colour, 0x80FFFFu) << m;
    f.rating.nextYear();
    EXPECT_EQ(f.ratingView.bars[0].colour, 0x80FFFFu);
}

}  // namespace
}  // namespace kestrava::test
