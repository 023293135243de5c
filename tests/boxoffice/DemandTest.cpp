/*
 * Checks how many seats a slot can fill and what the sold seats pay. The fixture tests set tuning
 * values, call init and then ask the movie manager for a slot's demand; the DemandFormula tests
 * call getDemand(tuning, inputs) directly. The sales tests run doBusiness and nextDay and follow
 * the income to the slot, the film and the finances. Each random script lists the draws the code
 * under test takes, in the order it takes them.
 */
#include <gtest/gtest.h>

#include "boxoffice/Demand.h"
#include "support/BoxOfficeFakes.h"

namespace kestrava::test {
namespace {

struct DemandTest : ::testing::Test {
    BoxOfficeFixture f;

    DemandTest() {
        f.tuning.showtimes = 8;
        f.tuning.demandbase = 20;
        f.tuning.demandpop = 0.5;
        f.tuning.demandprice = 0.1;
        f.tuning.demandShowtime[1] = 5;
        f.tuning.demandrating = 0.2;
        f.tuning.showtimeadpop = 5;
        f.tuning.showtimeadsmax = 10;
        f.tuning.ticketsmatinee = 4;
        f.tuning.moviemaxpop = 100;  // the highest ticket price then comes to $9.40
        // init runs after the tuning is set, and tests that change prices call it again
        // afterwards.
        f.movies.init();
        f.rating.currentRating = 50;
    }
};

// 50 x 0.5 + 20 - 0.1 x 4 x 100 + 5 + 0 + 50 x 0.2 = 20
TEST_F(DemandTest, WorkedExampleGivesTwenty) {
    f.own(f.film("Example", 60));
    f.movies.showtimes[1].setMyMovie(1);
    // Two ads at showtimeadpop 5 take the slot's popularity from 60 to 50. Slot 1 is a matinee, so
    // no draw is needed.
    f.movies.showtimes[1].setAds(2);
    ASSERT_TRUE(f.movies.showtimes[1].getMatinee());
    EXPECT_EQ(f.movies.showtimes[1].getMoviePopularity(), 50);
    EXPECT_DOUBLE_EQ(f.movies.getDemand(1), 20);
}

TEST_F(DemandTest, SlotWithoutAFilmOrNumberHasNoDemand) {
    // Slot 1 is empty, and 0, -3 and 9 lie outside slots 1 to 8.
    EXPECT_EQ(f.movies.getDemand(1), 0);
    EXPECT_EQ(f.movies.getDemand(0), 0);
    EXPECT_EQ(f.movies.getDemand(-3), 0);
    EXPECT_EQ(f.movies.getDemand(9), 0);
}

TEST_F(DemandTest, AdsNeverTakeTheSlotPopularityBelowOne) {
    f.own(f.film("Weak", 8));
    f.movies.showtimes[2].setMyMovie(1);
    // 8 less 4 ads x 5 would come to -12.
    f.movies.showtimes[2].setAds(4);
    EXPECT_EQ(f.movies.showtimes[2].getMoviePopularity(), 1);
}

TEST_F(DemandTest, OtherSlotsShowingTheSameFilmCutTheDemand) {
    // Resets only the TuningValues part to its defaults, so the base and the duplicate cut alone
    // set the demand.
    static_cast<TuningValues&>(f.tuning) = TuningValues{};
    f.tuning.demandbase = 40;
    f.tuning.demanddupe = 10;
    f.own(f.film("Everywhere", 50));
    f.own(f.film("Elsewhere", 50));
    for (int s : {1, 2, 6}) f.movies.showtimes[s].setMyMovie(1);
    f.movies.showtimes[7].setMyMovie(2);
    f.random.script = {0.5, 0.5};  // slots 6 and 7 sell at standard prices: one draw each
    // Slot 6 shares film 1 with slots 1 and 2, giving 40 less 2 x floor(10% of 40) = 32. Slot 7's
    // film shows nowhere else.
    EXPECT_EQ(f.movies.getDemand(6), 32);
    EXPECT_EQ(f.movies.getDemand(7), 40);
}

TEST(DemandFormula, SameFilmInThreeSlotsCutsTwiceTheOneCut) {
    TuningValues t;
    t.demandbase = 40;
    t.demanddupe = 10;
    DemandInputs in;
    in.slot = 3;
    in.sameFilmSlots = 2;
    EXPECT_EQ(getDemand(t, in), 32) << "2 x floor(10% of 40)";
    t.demandbase = 49;
    EXPECT_EQ(getDemand(t, in), 41) << "the cut of 4.9 is taken whole";
}

TEST(DemandFormula, ResultIsClampedTo1Through100AndNotRounded) {
    struct Case {
        double base;
        double expected;
    };
    const std::vector<Case> cases = {{130, 100}, {0.5, 1}, {33.3, 33.3}, {100, 100}};
    for (const auto& c : cases) {
        TuningValues t;
        t.demandbase = c.base;
        // Only demandbase is set, so it is the whole result before the clamp.
        EXPECT_EQ(getDemand(t, DemandInputs{}), c.expected) << c.base;
    }
}

// Otherwise a price a thousand times too high would still fill one seat in a
// hundred, and pay a fortune for it.
TEST(DemandFormula, NoDemandLeftMeansNobodyComes) {
    TuningValues t;
    t.demandbase = 30;
    t.demandprice = 0.05;
    DemandInputs in;
    // The price term is demandprice x price x 100. At $2 it gives 30 - 10 = 20, and at $5.90 the
    // 0.5 left is raised to 1. At $6 or more nothing is left, and the result stays 0 instead.
    for (const auto& [price, expected] : std::vector<std::pair<double, double>>{
             {2, 20}, {5.9, 1}, {6, 0}, {10, 0}, {100000, 0}}) {
        in.price = price;
        EXPECT_DOUBLE_EQ(getDemand(t, in), expected) << price;
    }
}

TEST(DemandFormula, PromotionsAndRatingRaiseTheDemand) {
    TuningValues t;
    t.demandpromotion = 0.25;
    t.demandrating = 0.1;
    t.demandShowtime[8] = 3;
    DemandInputs in;
    in.slot = 8;
    in.promoLevel = 20;
    in.rating = 70;
    // Promotion 20 x 0.25, rating 70 x 0.1, and slot 8's own bonus of 3.
    EXPECT_DOUBLE_EQ(getDemand(t, in), 5 + 7 + 3);
}

TEST_F(DemandTest, StandardSlotDrawsItsBuyerOnEveryCall) {
    f.tuning.percentseniors = 15;
    f.tuning.ticketsstandard = 8;
    f.tuning.ticketsseniors = 3;
    f.movies.init();
    showtime& slot = f.movies.showtimes[4];
    f.random.script = {0.14, 0.15};  // rolls 15 and 16
    // A roll at or below percentseniors (15) sells at the senior price; 16 sells at the standard
    // price.
    EXPECT_EQ(slot.getMyPrice(), 3);
    EXPECT_EQ(slot.getMyPrice(), 8);
    EXPECT_EQ(f.movies.showtimes[1].getMyPrice(), 4) << "a matinee draws nothing";
}

struct SalesTest : ::testing::Test {
    BoxOfficeFixture f;
    std::shared_ptr<Movie> movie = f.film("Hit", 50, 100);

    SalesTest() {
        // Seniors pay $4, less than the matinee's $6.
        openWithPrices(f, 4);
        movie->firstPrice = 100;
        f.own(movie);
    }

    // Tickets at 8 standard, 6 matinee and the given senior price; 15 % seniors.
    static void openWithPrices(BoxOfficeFixture& g, double seniorPrice) {
        g.tuning.showtimes = 8;
        g.tuning.ticketsstandard = 8;
        g.tuning.ticketsmatinee = 6;
        g.tuning.ticketsseniors = seniorPrice;
        g.tuning.percentseniors = 15;
        g.tuning.showtimeadsmax = 10;
        g.tuning.showtimeadincome = 15;
        g.movies.init();
    }
};

TEST_F(SalesTest, ThreeHundredSeatsAtOneThirdSellNinetyNineWithFourteenSeniors) {
    f.tuning.demandbase = 33.3;
    showtime& slot = f.movies.showtimes[1];
    slot.setMyMovie(1);
    // 33.3% of 300 is 99.9, taken as 99 tickets. 15% of 99 is 14.85, taken as 14 seniors at $4,
    // and the other 85 pay the $6 matinee price. Profit subtracts firstPrice 100.
    slot.doBusiness(300);
    EXPECT_EQ(slot.getTodaysTicketSales(), 99);
    const double income = 85 * 6 + 14 * 4;
    EXPECT_EQ(slot.getTodaysIncome(), income);
    EXPECT_EQ(f.game.finances().incdepmovie, income);
    EXPECT_EQ(movie->todaysTickets, 99);
    EXPECT_EQ(movie->getMySold(), 99);
    EXPECT_EQ(movie->todaysIncome, income);
    EXPECT_EQ(movie->getMyProfit(), income - 100);
}

TEST_F(SalesTest, SeniorsPayTheirOwnPriceOnlyWhileItIsBelowTheMatineePrice) {
    struct Case {
        int16_t slot;
        double seniorPrice;
        double income;
    };
    const std::vector<Case> cases = {
        {1, 6, 100 * 6},            // matinee at or below the senior price: nobody pays less
        {5, 6, 100 * 8},            // the same test in a standard slot
        {5, 4, 85 * 8 + 15 * 4},    // standard slot with cheaper seniors
    };
    for (const auto& c : cases) {
        BoxOfficeFixture g;
        g.tuning.demandbase = 100;
        openWithPrices(g, c.seniorPrice);
        g.own(g.film("Hit", 50));
        g.movies.showtimes[c.slot].setMyMovie(1);
        g.random.script = {0.99};  // a standard slot's demand draws a full-price buyer
        // Demand 100 sells every one of the 100 seats.
        g.movies.showtimes[c.slot].doBusiness(100);
        EXPECT_EQ(g.movies.showtimes[c.slot].getTodaysIncome(), c.income) << c.slot << " " << c.seniorPrice;
    }
}

TEST_F(SalesTest, AdsEarnOnAnOpenDayEvenWithoutTickets) {
    // Filled positions open the day, so ads earn even though the stub building has no seats to
    // sell.
    f.fillPositions();
    showtime& slot = f.movies.showtimes[3];
    slot.setMyMovie(1);
    slot.setAds(3);
    f.random.script = {0.5};  // the senior draw of the standard slot's demand
    f.movies.nextDay();       // the stub building has no seats
    EXPECT_EQ(slot.getTodaysTicketSales(), 0);
    EXPECT_EQ(f.game.finances().incdepmovie, 0);
    EXPECT_EQ(f.game.finances().totalincome, 45) << "3 ads x 15 under \"ads\"";
    EXPECT_EQ(f.game.finances().getFunds(), 45);
}

TEST_F(SalesTest, ClosedDayAgesFilmsButSellsNothingAndKeepsYesterdaysFigures) {
    f.tuning.moviepopdropdays = 1;
    f.tuning.moviepopdrop = 4;
    f.tuning.moviemaxpop = 100;
    f.tuning.resalemin = 1;
    showtime& slot = f.movies.showtimes[3];
    slot.setMyMovie(1);
    slot.setAds(3);
    slot.todaysTicketSales = 40;
    slot.todaysIncome = 320;
    movie->todaysTickets = 40;
    f.random.script = {0.99};  // the popularity drop: 4 points
    f.movies.nextDay();        // every position is vacant
    // The film still ages a day, drops 4 points and resets its own counts. The slot keeps
    // yesterday's 40 tickets and $320, and the chart still shows them.
    EXPECT_EQ(movie->getMyDays(), 1);
    EXPECT_EQ(movie->getMyPopularity(), 46);
    EXPECT_EQ(movie->todaysTickets, 0);
    EXPECT_EQ(slot.getTodaysTicketSales(), 40);
    EXPECT_EQ(slot.getTodaysIncome(), 320);
    EXPECT_EQ(f.game.finances().totalincome, 0) << "no ad income either";
    EXPECT_NE(f.game.log().text().find("Not all employee positions are filled"), std::string::npos);
    EXPECT_EQ(f.moviesView.chart[2].sold, "40");
}

TEST_F(SalesTest, ShowtimeChartShowsTheDayAndItsTotals) {
    f.tuning.demandbase = 50;
    f.tuning.demanddupe = 10;  // 45 of 100 seats in each of the two slots
    f.tuning.showtimeadpop = 2;
    f.movies.showtimes[1].setMyMovie(1);
    f.movies.showtimes[2].setMyMovie(1);
    f.movies.showtimes[2].setAds(5);
    // Slots 1 and 2 are matinees at $6. floor(15% of 45) = 6 seniors pay $24 and the other 39 pay
    // $234, so each slot takes $258.
    f.movies.showtimes[1].doBusiness(100);
    f.movies.showtimes[2].doBusiness(100);
    f.movies.updateShowtimeChart();
    const auto& chart = f.moviesView.chart;
    ASSERT_EQ(chart.size(), 8u);
    EXPECT_EQ(chart[0], (ShowtimeChartRow{"Hit", "0", "45", "$258", "0", "50"}));
    // Five ads x showtimeadpop 2 bring slot 2's popularity from 50 to 40, shown in the last
    // column. Chart rows count from 0, so row 1 is slot 2.
    EXPECT_EQ(chart[1], (ShowtimeChartRow{"Hit", "5", "45", "$258", "0", "40"}));
    EXPECT_EQ(chart[2].title, "(No Movie)");
    EXPECT_EQ(f.moviesView.totalSold, "90");
    EXPECT_EQ(f.moviesView.totalIncome, "$516");
}

}  // namespace
}  // namespace kestrava::test
