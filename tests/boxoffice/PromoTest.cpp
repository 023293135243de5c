/*
 * Tests the promotion manager through a fixture whose tuning table gives five media their points
 * and daily fees, a 50-point ceiling and $10,000 of funds. Each test drives f.promos with
 * addPromo, dropPromo, dropAllPromos, nextDay or nextYear, then reads the running counts, the
 * level, the finances, the promotion view's labels, grid and totals, or the newest line of the
 * game log.
 */
#include <gtest/gtest.h>

#include "support/BoxOfficeFakes.h"

namespace kestrava::test {
namespace {

struct PromoTest : ::testing::Test {
    BoxOfficeFixture f;

    PromoTest() {
        // Medium 2 earns 0 points, so the level check never refuses it; medium 4, at 25 points, is
        // the one that meets the ceiling in the tests below.
        const int16_t points[5] = {1, 5, 0, 10, 25};
        const double fees[5] = {2, 10, 30, 50, 100};
        for (int i = 0; i < 5; ++i) {
            f.tuning.promo[i] = points[i];
            f.tuning.promoCost[i] = fees[i];
        }
        // addPromo compares the level a new unit would give against this; a level equal to it is
        // accepted, as 25 + 25 = 50 shows below.
        f.tuning.promomax = 50;
        f.promos.init();
        f.game.finances().setFunds(10000);
    }

    // Returns the text after the last CRLF of the log; it is kept in the member so the returned
    // reference stays valid until the next call.
    const std::string& lastLogLine() {
        text = f.game.log().text();
        text = text.substr(text.rfind("\r\n") + 2);
        return text;
    }
    std::string text;
};

TEST_F(PromoTest, InitLabelsEveryMediumAndShowsAnEmptyGrid) {
    EXPECT_EQ(f.promoView.pointsLabel[0], "+1 Point");
    EXPECT_EQ(f.promoView.pointsLabel[2], "+0 Points");
    EXPECT_EQ(f.promoView.pointsLabel[4], "+25 Points");
    EXPECT_EQ(f.promoView.priceLabel[4], "$100");
    EXPECT_EQ(f.promoView.grid, (std::vector<PromoGridRow>{{"Promo", "PTS", "#", "Price"}}));
    EXPECT_FALSE(f.promoView.headerFixed);
    EXPECT_EQ(f.promoView.level, "0");
    EXPECT_EQ(f.promoView.payments, "$0");
}

TEST_F(PromoTest, UnitIsAddedOnlyWhileTheLevelStaysWithinTheMaximum) {
    for (int i = 0; i < 3; ++i) f.promos.addPromo(3);  // level 30
    f.promos.addPromo(4);
    EXPECT_EQ(f.promos.running[4], 0) << "30 + 25 > 50";
    EXPECT_EQ(lastLogLine(), "Could not add this promotion, hit maximum possible promotion level.");
    // Dropping a medium with no units only logs a message; the level stays at 30.
    f.promos.dropPromo(1);
    EXPECT_EQ(lastLogLine(), "You aren't running any Paper ads!");
    f.promos.dropPromo(3);  // level 20
    f.promos.addPromo(0);
    f.promos.addPromo(0);
    f.promos.addPromo(0);
    f.promos.addPromo(0);
    f.promos.addPromo(0);  // level 25
    f.promos.addPromo(4);
    EXPECT_EQ(f.promos.running[4], 1) << "25 + 25 = 50 is allowed";
    EXPECT_EQ(f.promos.getPromoLevel(), 50);
    EXPECT_EQ(f.promoView.level, "50");
}

TEST_F(PromoTest, PointlessMediumIsChargedButNeverListed) {
    // Medium 2 costs $30 a unit, so 40 units make a $1,200 daily bill.
    for (int i = 0; i < 40; ++i) f.promos.addPromo(2);
    EXPECT_EQ(f.promos.running[2], 40);
    EXPECT_EQ(f.promos.getPromoLevel(), 0);
    EXPECT_EQ(f.promoView.grid.size(), 1u);
    EXPECT_EQ(f.promoView.payments, "$1,200");
    // nextDay charges the bill once and books it as deppromo: 10,000 − 1,200 = 8,800.
    f.promos.nextDay();
    EXPECT_EQ(f.game.finances().getFunds(), 8800);
    EXPECT_EQ(f.game.finances().deppromo, 1200);
}

TEST_F(PromoTest, GridListsRunningMediaUnderAFixedHeader) {
    f.promos.addPromo(1);
    f.promos.addPromo(1);
    f.promos.addPromo(4);
    // PTS is points times units (5 × 2 = 10) and Price is fee times units (10 × 2 = $20); payments
    // is their sum, 20 + 100.
    EXPECT_EQ(f.promoView.grid, (std::vector<PromoGridRow>{{"Promo", "PTS", "#", "Price"},
                                                           {"Paper", "10", "2", "$20"},
                                                           {"TV", "25", "1", "$100"}}));
    EXPECT_TRUE(f.promoView.headerFixed);
    EXPECT_EQ(f.promoView.payments, "$120");
    f.promos.dropAllPromos();
    EXPECT_EQ(f.promoView.grid.size(), 1u);
    EXPECT_EQ(f.promos.getPromoLevel(), 0);
}

TEST_F(PromoTest, RefusedBillStopsEveryPromotion) {
    f.promos.addPromo(4);
    f.promos.addPromo(3);
    f.game.finances().setFunds(150);
    f.promos.nextDay();  // 150 - 150 leaves less than a dollar
    // The refused bill is not taken at all, so the funds stay at 150.
    EXPECT_EQ(f.game.finances().getFunds(), 150);
    EXPECT_EQ(lastLogLine(), "Couldn't afford to pay promotions, all promos stopped!!");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f.promos.running[i], 0);
    EXPECT_EQ(f.promos.promoLevel, 0) << "the next demand and rating see no promotion";
    EXPECT_EQ(f.promoView.level, "0");
}

TEST_F(PromoTest, EmptyBillIsStillRefusedBelowOneDollar) {
    // Nothing runs, so the bill is 0, yet 0.5 is already below the dollar that must remain.
    f.game.finances().setFunds(0.5);
    f.promos.nextDay();
    EXPECT_EQ(lastLogLine(), "Couldn't afford to pay promotions, all promos stopped!!");
}

TEST_F(PromoTest, YearlyInflationRaisesTheFees) {
    f.tuning.inflation = 3;
    f.promos.nextYear();
    // A 3 % rise multiplies each fee: 100 × 1.03 = 103 and 2 × 1.03 = 2.06; the label shows cents
    // only when the fee has them.
    EXPECT_DOUBLE_EQ(f.promos.cost[4], 103);
    EXPECT_EQ(f.promoView.priceLabel[4], "$103");
    EXPECT_DOUBLE_EQ(f.promos.cost[0], 2.06);
    EXPECT_EQ(f.promoView.priceLabel[0], "$2.06");
}

TEST_F(PromoTest, PointsFollowAReloadedTuningTableAtOnce) {
    f.promos.addPromo(1);
    // The level is worked out from the tuning table when asked, not from points stored when the
    // unit was added, so the one unit now counts 7.
    f.tuning.promo[1] = 7;
    EXPECT_EQ(f.promos.getPromoLevel(), 7);
}

}  // namespace
}  // namespace kestrava::test
