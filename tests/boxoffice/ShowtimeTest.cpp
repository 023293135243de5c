/*
 * Checks the showtime rules of MovieManager through a fixture whose tuning and fake view are set
 * directly, so each test reads game state and the view's price boxes, labels and ads grid without
 * any window. The fixture tunes eight named slots, three ticket prices and the ad limits. Most
 * tests call init() first, so that slots, prices and the grid exist before anything else is set.
 * The free-standing HighestTicketPrice tests build their own fixture to vary the demand tuning,
 * and one of them loads that tuning from a written math file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <optional>

#include "frame/Numbers.h"
#include "support/BoxOfficeFakes.h"

namespace kestrava::test {
namespace {

struct ShowtimeTest : ::testing::Test {
    BoxOfficeFixture f;

    // The slots are named "Slot 1" to "Slot 8" so labels and grid rows can be matched by text. Ads
    // allow 5 a slot and 10 in all, and each ad earns $12.50 a day and costs 3 popularity; the
    // grid expectations below are built from these numbers.
    ShowtimeTest() {
        f.tuning.showtimes = 8;
        for (int i = 1; i <= 8; ++i) f.tuning.showtimeName[i] = "Slot " + std::to_string(i);
        f.tuning.ticketsstandard = 7.5;
        f.tuning.ticketsmatinee = 5;
        f.tuning.ticketsseniors = 0.5;
        f.tuning.showtimeadsmax = 5;
        f.tuning.showtimeadsmaxtotal = 10;
        f.tuning.showtimeadincome = 12.5;
        f.tuning.showtimeadpop = 3;
    }
};

TEST_F(ShowtimeTest, InitSetsPricesAndEverySlotWithTwoMatinees) {
    f.movies.init();
    EXPECT_EQ(f.movies.getTicketPrice(MovieManager::kStandard), 7.5);
    EXPECT_EQ(f.movies.getTicketPrice(MovieManager::kMatinee), 5);
    EXPECT_EQ(f.movies.getTicketPrice(MovieManager::kSenior), 0.5);
    // Kinds outside 0..2 read as 0 rather than failing.
    EXPECT_EQ(f.movies.getTicketPrice(3), 0);
    EXPECT_EQ(f.movies.getTicketPrice(-1), 0);
    // A price under a dollar shows without a zero before the point, as "$.50".
    EXPECT_EQ(f.moviesView.priceBox, (std::map<int, std::string>{{0, "$7.50"}, {1, "$5.00"}, {2, "$.50"}}));
    for (int s = 1; s <= 8; ++s) {
        const showtime& slot = f.movies.showtimes[s];
        EXPECT_EQ(slot.num, s);
        EXPECT_EQ(slot.getMatinee(), s <= 2) << s;
        EXPECT_EQ(f.moviesView.labelColour[s], s <= 2 ? 0xE0E0E0u : 0x80000005u) << s;
        EXPECT_EQ(f.moviesView.labelCaption[s], "Slot " + std::to_string(s));
        EXPECT_EQ(slot.getMyMovie(), 0);
        EXPECT_EQ(slot.getAds(), 0);
    }
    // One header row, eight slot rows and one Totals row.
    ASSERT_EQ(f.moviesView.adsGrid.size(), 10u);
    EXPECT_EQ(f.moviesView.adsGrid[0], (AdsGridRow{"Showtime", "# of ads", "Daily income", "Loss to popularity"}));
    EXPECT_EQ(f.moviesView.adsGrid[9], (AdsGridRow{"Totals", "0", "$0", "0"}));
}

TEST_F(ShowtimeTest, SlotsAboveTheShowtimeCountAreNeverSetUpNorCounted) {
    // With five showtimes, init() leaves slots 6 to 8 untouched. Ads written straight into them
    // are not summed, setAds and toggleMatinee neither act nor log, and a film placed there earns
    // nothing.
    f.tuning.showtimes = 5;
    f.movies.init();
    for (int s = 6; s <= 8; ++s) {
        EXPECT_EQ(f.movies.showtimes[s].num, 0);
        EXPECT_EQ(f.movies.showtimes[s].getName(), "");
        EXPECT_EQ(f.moviesView.labelCaption.count(s), 0u) << "the label keeps its caption";
    }
    f.movies.showtimes[6].ads = 4;
    EXPECT_EQ(f.movies.getTotalAds(), 0);
    f.movies.setAds(7, 2);
    EXPECT_EQ(f.movies.showtimes[7].getAds(), 0) << "a slot that was not set up takes no ads";
    f.movies.showtimes[6].toggleMatinee();
    EXPECT_FALSE(f.movies.showtimes[6].getMatinee()) << "its label cannot be clicked";
    EXPECT_TRUE(f.game.log().text().empty());
    f.tuning.demandbase = 50;
    f.own(f.film("Nowhere", 80));
    f.movies.showtimes[6].setMyMovie(1);
    f.movies.showtimes[6].doBusiness(300);
    EXPECT_EQ(f.movies.showtimes[6].getTodaysTicketSales(), 0) << "a film in it sells nothing";
    EXPECT_EQ(f.game.finances().incdepmovie, 0);
}

TEST_F(ShowtimeTest, AdsAreCappedPerSlotAndRefusedOverTheTotal) {
    f.movies.init();
    // Slot 8 is given 8 ads directly, over the cap of 5; setAds(8, 5) then brings it to 5, the
    // only ads running.
    f.movies.showtimes[8].ads = 8;
    f.movies.setAds(8, 5);
    EXPECT_EQ(f.movies.showtimes[8].getAds(), 5) << "total 5";
    // 50 is checked against the total as entered, before the per-slot cap: 5 + 50 = 55 is over 10,
    // so it is refused and slot 3 keeps 0.
    f.movies.setAds(3, 50);
    EXPECT_NE(f.game.log().text().find(
                  "You are not allowed to show any more ads than you already are in your theater!"),
              std::string::npos)
        << "50 as entered counts towards the total";
    EXPECT_EQ(f.movies.showtimes[3].getAds(), 0);
    // With a total of 100 the same 55 passes, and slot 3 is capped to 5, giving 10 in all.
    f.tuning.showtimeadsmaxtotal = 100;
    f.movies.setAds(3, 50);
    EXPECT_EQ(f.movies.showtimes[3].getAds(), 5);
    EXPECT_EQ(f.movies.getTotalAds(), 10);
    // 5 ads x $12.50 = $62.50 a day and 5 x 3 = 15 popularity; the Totals row doubles both figures
    // for 10 ads.
    EXPECT_EQ(f.moviesView.adsGrid[3], (AdsGridRow{"Slot 3", "5", "$62.50", "15"}));
    EXPECT_EQ(f.moviesView.adsGrid[9], (AdsGridRow{"Totals", "10", "$125", "30"}));
    EXPECT_EQ(f.moviesView.adsLabel[3], "5");
}

TEST_F(ShowtimeTest, ARefusedTotalChangesNothing) {
    f.movies.init();
    f.movies.setAds(1, 5);
    f.movies.setAds(2, 5);
    // 5 + 5 + 1 = 11 is over the total of 10, so slot 3 keeps none and the total stays 10.
    f.movies.setAds(3, 1);
    EXPECT_EQ(f.movies.getTotalAds(), 10);
    EXPECT_EQ(f.movies.showtimes[3].getAds(), 0);
    f.movies.setAds(9, 0);  // the grid's Totals row names no slot
    EXPECT_EQ(f.movies.getTotalAds(), 10);
}

TEST_F(ShowtimeTest, NegativeAdsAreTakenAsNone) {
    f.movies.init();
    f.movies.setAds(4, 3);
    // A negative count sets the slot to 0; it does not subtract.
    f.movies.setAds(4, -7);
    EXPECT_EQ(f.movies.showtimes[4].getAds(), 0);
}

TEST_F(ShowtimeTest, ClickingALabelTwiceSwitchesPricesBackAndSaysSo) {
    f.movies.init();
    f.movies.showtimes[5].toggleMatinee();
    EXPECT_EQ(f.moviesView.labelColour[5], 0xE0E0E0u);
    f.movies.showtimes[5].toggleMatinee();
    EXPECT_EQ(f.moviesView.labelColour[5], 0x80000005u);
    // Each switch logs one line, and each line is led by "\r\n".
    EXPECT_EQ(f.game.log().text(),
              "\r\nSlot 5 is now at matinee prices\r\nSlot 5 is now at standard prices");
}

TEST_F(ShowtimeTest, TicketPriceKindsOutsideTheTableAreIgnored) {
    // Without init(), kind 1 takes its price and shows it, while kind 3 is dropped without adding
    // a box.
    f.movies.setTicketPrice(1, 12.5);
    f.movies.setTicketPrice(3, 99);
    EXPECT_EQ(f.movies.getTicketPrice(1), 12.5);
    EXPECT_EQ(f.moviesView.priceBox, (std::map<int, std::string>{{1, "$12.50"}}));
}

TEST_F(ShowtimeTest, TheAdsQuestionSetsTheSlotOfItsGridRow) {
    struct Case {
        int16_t row;
        std::optional<std::string> answer;
        int16_t slotTwoAds;  // slot 2 starts with 1 ad
        bool refused;
    };
    // Row 2 maps to slot 2. "2.9 ads" is read as 2, and a cancel or an empty answer leaves the 1
    // ad. A negative answer sets 0 without a refusal, while 99999999 passes the total of 10 and is
    // refused. Rows 0 (the header) and 9 (Totals) change nothing, though the question is still
    // asked.
    const Case cases[] = {
        {2, "3", 3, false},         {2, "2.9 ads", 2, false},   {2, std::nullopt, 1, false},
        {2, "", 1, false},          {2, "-4", 0, false},        {2, "99999999", 1, true},
        {2, "-99999999", 0, false}, {0, "3", 1, false},         {9, "3", 1, false},
    };
    for (const Case& c : cases) {
        // A fresh fixture per case keeps each case's answer queue, prompt list and log apart.
        BoxOfficeFixture g;
        g.tuning.showtimes = 8;
        g.tuning.showtimeadsmax = 5;
        g.tuning.showtimeadsmaxtotal = 10;
        g.movies.init();
        g.movies.setAds(2, 1);
        g.dialogs.inputs.push_back(c.answer);
        g.movies.setAdsInput(c.row);
        EXPECT_EQ(g.dialogs.prompts,
                  std::vector<std::string>{"How many ads should be run before the movie on this showtime?"});
        EXPECT_EQ(g.movies.showtimes[2].getAds(), c.slotTwoAds) << c.row << " " << c.answer.value_or("(cancel)");
        EXPECT_EQ(g.movies.getTotalAds(), c.slotTwoAds) << "no other slot changes";
        EXPECT_EQ(g.game.log().text().find("You are not allowed") != std::string::npos, c.refused);
    }
}

TEST_F(ShowtimeTest, PriceBoxShowsAnyPriceWithoutFault) {
    // Prices show with two decimals, no thousands separator and no exponent. The minus sign comes
    // before the dollar sign and no zero comes before the point, up to the largest double.
    const std::pair<double, std::string> cases[] = {
        {12.5, "$12.50"},
        {0, "$.00"},
        {0.05, "$.05"},
        {1234.567, "$1234.57"},
        {-3, "-$3.00"},
        {1e15, "$1000000000000000.00"},
        {1e300, "$1" + std::string(300, '0') + ".00"},
        {std::numeric_limits<double>::max(), "$179769313486232" + std::string(294, '0') + ".00"}};
    for (const auto& [price, shown] : cases) {
        f.movies.setTicketPrice(0, price);
        EXPECT_EQ(f.moviesView.priceBox[0], shown) << price;
    }
}

// Leaving a price box reads its digits again: the price must stay.
TEST_F(ShowtimeTest, PriceBoxReadsBackAsItsPrice) {
    // Each price must survive formatting and numbers::valDigits unchanged, including large values
    // whose text is all digits.
    for (const double price : {12.5, 0.05, 1e15, 4.2e17, 1e300}) {
        f.movies.setTicketPrice(0, price);
        f.movies.setTicketPrice(0, numbers::valDigits(f.moviesView.priceBox[0]));
        EXPECT_EQ(f.movies.getTicketPrice(0), price) << price;
    }
}

// (80 x 0.5 + 10 + best slot + 40 x 0.25 + 100 x 0.1 - 1) / (100 x demandprice),
// down to the cent; slot 4 counts only once it is set up.
TEST(HighestTicketPrice, ComesFromTheDemandOfTheBestShowing) {
    struct Case {
        double demandprice;
        int16_t showtimes;
        std::optional<double> highest;
    };
    // With three showtimes, 80 x 0.5 + 10 + 9 + 40 x 0.25 + 100 x 0.1 - 1 = 78, and 100 x 0.05 = 5
    // gives $15.60. A demandprice of 0 or below, a quotient under a cent (78 / 1e6) or no
    // showtimes gives no highest price.
    const Case cases[] = {
        {0.05, 3, 15.60},          // 78 / 5, slot 2's 9 the best
        {0.07, 3, 11.14},          // 78 / 7 = 11.1428...
        {0.05, 4, 23.80},          // 119 / 5, slot 4's 50 the best
        {0, 3, std::nullopt},      // the price does not lower the demand
        {-0.05, 3, std::nullopt},
        {1e4, 3, std::nullopt},    // below a cent
        {0.05, 0, std::nullopt},   // no showtimes
    };
    for (const Case& c : cases) {
        BoxOfficeFixture f;
        f.tuning.moviemaxpop = 80;
        f.tuning.demandpop = 0.5;
        f.tuning.demandbase = 10;
        // Index 0 comes before slot 1, so slots 1 to 4 take 2, 9, 4 and 50.
        const double timeOfDay[] = {0, 2, 9, 4, 50};
        std::copy(std::begin(timeOfDay), std::end(timeOfDay), f.tuning.demandShowtime);
        f.tuning.promomax = 40;
        f.tuning.demandpromotion = 0.25;
        f.tuning.demandrating = 0.1;
        f.tuning.demandprice = c.demandprice;
        f.tuning.showtimes = c.showtimes;
        EXPECT_EQ(f.movies.getHighestTicketPrice(), c.highest) << c.demandprice << " " << c.showtimes;
    }
}

TEST_F(ShowtimeTest, APriceAboveTheHighestIsRefusedAndTheBoxShowsThePriceKept) {
    f.tuning.demandbase = 41;
    f.tuning.demandprice = 0.1;  // (41 - 1) / 10: $4.00
    f.movies.init();
    // All three starting prices sit under the $4.00 highest, so a refusal shows what was kept.
    f.movies.ticketPrice = {3.5, 3, 2};
    const std::string kept[] = {"$3.50", "$3.00", "$2.00"};
    for (int16_t kind = 0; kind <= 2; ++kind) {
        f.moviesView.priceBox[kind] = "$4.01";  // as typed
        // $4.01 is over $4.00, so the price stays and the box is written back to the kept price
        // rather than left as typed.
        f.movies.setTicketPrice(kind, 4.01);
        EXPECT_EQ(f.moviesView.priceBox[kind], kept[kind]) << kind;
        f.movies.setTicketPrice(kind, 4);
        EXPECT_EQ(f.moviesView.priceBox[kind], "$4.00") << kind;
    }
    EXPECT_EQ(f.movies.ticketPrice, (std::array<double, 3>{4, 4, 4}));
    // The refusal names the highest in whole dollars, as "$4".
    const std::string refused = "\r\nNobody in town would pay more than $4 for a ticket!";
    EXPECT_EQ(f.game.log().text(), refused + refused + refused);
}

// (100 x 0.2 + 10.1 + 15 + 100 x 0.1 + 100 x 0.1 - 1) / (100 x 0.01) = $64.10,
// which binary arithmetic alone puts a hair under.
TEST(HighestTicketPrice, StartingPricesAboveItStartAtIt) {
    BoxOfficeFixture f;
    TempFolder folder;
    // The standard price 64.11 and the senior price 1e9 start over the highest, and the matinee
    // price 64.10 equals it. init() brings all three to exactly 64.1, so the highest must be that
    // cent value and not the figure just under it.
    std::string path = folder.write("high.mth",
                                    "showtimes=2\ndemandshowtime1=3\ndemandshowtime2=15\nmoviemaxpop=100\n"
                                    "demandpop=0.2\ndemandbase=10.1\npromomax=100\ndemandpromotion=0.1\n"
                                    "demandrating=0.1\ndemandprice=0.01\n"
                                    "ticketsstandard=64.11\nticketsmatinee=64.10\nticketsseniors=1e9\n")
                           .string();
    ASSERT_TRUE(f.game.tuning().loadMath(path));
    f.movies.init();
    EXPECT_EQ(f.movies.getHighestTicketPrice(), 64.1);
    EXPECT_EQ(f.movies.ticketPrice, (std::array<double, 3>{64.1, 64.1, 64.1}));
    EXPECT_EQ(f.moviesView.priceBox, (std::map<int, std::string>{{0, "$64.10"}, {1, "$64.10"}, {2, "$64.10"}}));
}

}  // namespace
}  // namespace kestrava::test
