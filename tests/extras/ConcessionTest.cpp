/*
 * Tests the concession stand manager with five identical items, so each rule shows on any one of
 * them. Draws are scripted as five percent rolls per buyer, one for each item in order, and the
 * money ledger and a recording view are checked against the costs the constructor sets up. The
 * cases cover start-up buying, how many buyers a showing has, the buy chance, profit bookkeeping,
 * running out of stock, monthly purchases against funds and the 16-bit stock limit, checks on
 * window input, the quality rating, inflation and the saved section. The constructor's init
 * already pays for the first month, so funds start each test at $950.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "frame/Numbers.h"
#include "frame/SavedGameIO.h"
#include "support/ExtrasFakes.h"

namespace kestrava::test {
namespace {

constexpr double kBuys = 0.0;     // percent roll 1: every item with a chance above 0 is bought
constexpr double kPasses = 0.99;  // percent roll 100

// Five items at $3 with a $1 base cost and quality 1: unit cost $1.25 and a
// buy chance of 100 - 3 x 100 x 0.2 + 10 = 50.
struct ConcessionTest : ::testing::Test {
    ExtrasFixture f;
    ConcessionManager& stand = f.game.concessions();
    Finances& money = f.game.finances();

    ConcessionTest() {
        math& t = f.tuning();
        for (int i = 0; i < 5; ++i) {
            t.concessName[i] = "Item" + std::to_string(i);
            for (int q = 0; q < 3; ++q) t.concessQual[i][q] = "I" + std::to_string(i) + "Q" + std::to_string(q);
            t.concessPrice[i] = 3;
            t.concessCost[i] = 1;
            t.concessQualInit[i] = 1;
            t.concessBuy[i] = 10;
            t.imgConcession[i] = "item" + std::to_string(i) + ".gif";
        }
        t.concessqualcost = 0.125;
        t.concessconsidercost = 0.2;
        t.concessConsiderQual[0] = 0;
        t.concessConsiderQual[1] = 10;
        t.concessConsiderQual[2] = 20;
        t.percentconcessions = 50;
        t.inflation = 10;
        money.setFunds(1000);
        // init buys each item's first month at the base cost: 5 × 10 × $1 = $50.
        stand.init();
    }

    // One buyer's five rolls, items 0..4.
    void buyer(std::initializer_list<double> rolls) {
        // Rolls go in item order 0..4, the order one buyer takes them.
        for (double roll : rolls) f.random.script.push_back(roll);
    }
    void sell(int16_t customers) { stand.sellConcessions(customers); }
    // The window as it stands once the views are refreshed, as after every step.
    RecordingConcessionsView& shown() {
        // Every call refreshes, yet rows are repainted only when changed, as the repaint test
        // shows.
        f.game.refreshViews();
        return f.concessionsView;
    }
};

TEST_F(ConcessionTest, StartUpShowsEachItemAndBuysTheFirstMonth) {
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(shown().qualityNames[i],
                  (std::vector<std::string>{"I" + n + "Q0", "I" + n + "Q1", "I" + n + "Q2"}));
        EXPECT_EQ(shown().pictures[i], (f.program.folder() / ("item" + n + ".gif")).string());
        EXPECT_EQ(shown().tooltips[i], "Item" + n);
        EXPECT_EQ(stand.item(i).stock, 10);
        EXPECT_EQ(shown().stockRows[i].inStock, "10");
        // The window shows the unit cost, $1.25, not the base cost.
        EXPECT_EQ(shown().priceRows[i].myCost, "$1.25");
    }
    // The first purchase charges the base cost of $1, not the unit cost.
    EXPECT_EQ(money.getFunds(), 950);
    EXPECT_EQ(money.depconcessions, 50);
    EXPECT_EQ(shown().totalMonthlyCost, "$50");
    EXPECT_EQ(shown().lastMonthIncome, "$0");
}

TEST_F(ConcessionTest, StartingQualitiesAndQuantitiesOutsideTheirRangeAreCorrected) {
    math& t = f.tuning();
    t.concessQualInit[0] = 7;
    t.concessQualInit[1] = -2;
    t.concessBuy[2] = -40;
    // Funds are reset so the second init's purchase can be read on its own.
    money.setFunds(1000);
    stand.init();
    EXPECT_EQ(stand.item(0).quality, 2);
    EXPECT_EQ(stand.item(1).quality, 0);
    EXPECT_EQ(stand.item(2).buypermonth, 0);
    EXPECT_EQ(stand.item(2).stock, 0) << "a negative purchase would pay out money";
    // Items 0, 1, 3 and 4 buy 10 each at $1: 1000 − 40.
    EXPECT_EQ(money.getFunds(), 960);
}

TEST_F(ConcessionTest, BuyersAreTheAudienceShareRoundedHalfToEven) {
    struct Case {
        int16_t customers;
        int16_t percent;
        int buyers;
    };
    // Buyers are customers × percent / 100, rounded half to even: 1.5 → 2, 2.5 → 2, 3.5 → 4 and
    // 0.5 → 0; negative audiences give 0.
    const std::vector<Case> cases = {
        {0, 50, 0}, {1, 40, 0}, {1, 50, 0}, {3, 50, 2}, {5, 50, 2}, {7, 50, 4}, {-10, 50, 0},
    };
    for (const auto& c : cases) {
        f.tuning().percentconcessions = c.percent;
        // Every buyer spends five rolls, so the draws used, divided by 5, count the buyers.
        f.random.script.assign(200, kPasses);
        const int totalsBefore = f.concessionsView.totalsUpdates;
        sell(c.customers);
        f.game.refreshViews();
        EXPECT_EQ(200 - f.random.script.size(), c.buyers * 5u) << c.customers << " at " << c.percent;
        EXPECT_EQ(f.concessionsView.totalsUpdates - totalsBefore, c.buyers > 0 ? 1 : 0)
            << "an empty showing shows nothing";
    }
}

TEST_F(ConcessionTest, ChanceFallsWithPriceAndRisesWithQuality) {
    struct Case {
        double price;
        int16_t quality;
        double roll;
        bool buys;
    };
    // The buy chance is 100 − price × 100 × 0.2 + concessConsiderQual[quality]. A roll of u buys
    // when int(u × 100 + 1) is at most the chance.
    const std::vector<Case> cases = {
        {3, 1, 0.49, true},    // roll 50 against chance 50
        {3, 1, 0.50, false},   // roll 51
        {3, 2, 0.59, true},    // chance 60
        {3, 0, 0.40, false},   // chance 40, roll 41
        {6.5, 2, 0.0, false},  // chance 100 - 130 + 20 below 0: nobody buys
    };
    for (const auto& c : cases) {
        Concession& item = stand.item(0);
        item.price = c.price;
        int16_t q = c.quality;
        item.setQuality(q);
        const int16_t before = item.stock;
        f.random.script = {c.roll, kPasses, kPasses, kPasses, kPasses};
        // 2 × 50% makes one buyer, so only item 0's roll matters.
        sell(2);  // one buyer
        EXPECT_EQ(before - item.stock, c.buys ? 1 : 0) << c.price << "/" << c.quality << "/" << c.roll;
    }
    // A chance of 100 or more: every buyer buys while stock lasts.
    stand.item(0).price = 0.05;
    // Clears todayssold so the count below starts at 0.
    stand.nextDay();
    f.random.script.assign(10, kPasses);
    // Price 0.05 gives 100 − 1 + 10 = 109, and 4 customers make 2 buyers using all ten rolls.
    sell(4);
    EXPECT_EQ(f.random.script.size(), 0u);
    EXPECT_EQ(stand.item(0).todayssold, 2) << "roll 100 against a chance above 100";
}

TEST_F(ConcessionTest, SaleBooksItsProfitAndBelowCostANegativeIncome) {
    Concession& item = stand.item(3);
    item.price = 1;  // unit cost 1 + 2 x 0.125 = 1.25
    buyer({kPasses, kPasses, kPasses, kBuys, kPasses});
    buyer({kPasses, kPasses, kPasses, kBuys, kBuys});
    sell(4);
    EXPECT_EQ(item.todayssold, 2);
    EXPECT_EQ(item.thismonthsales, 2);
    EXPECT_EQ(item.stock, 8);
    // Each sale below cost loses 1 − 1.25: two lose $0.50.
    EXPECT_DOUBLE_EQ(item.todaysprofit, -0.5);
    EXPECT_DOUBLE_EQ(item.lastmonthincome, -0.5);
    EXPECT_EQ(stand.item(4).todayssold, 1);
    // The ledger books the profit, not the takings: −0.5 from item 3 plus 3 − 1.25 from item 4.
    EXPECT_DOUBLE_EQ(money.incdepconcessions, -0.5 + 1.75);
    EXPECT_DOUBLE_EQ(money.getFunds(), 950 - 0.5 + 1.75);
    EXPECT_EQ(shown().priceRows[3].profit, "-$0.50");
    EXPECT_EQ(shown().totalSold, "3");
    EXPECT_EQ(shown().totalProfit, "$1.25");
    // The total cost is the sum of the five $1 base costs, not the unit costs.
    EXPECT_EQ(shown().totalMyCost, "$5") << "the sum of the base costs";
}

TEST_F(ConcessionTest, AShowingsSalesRepaintEachRowOnceWhenTheViewsAreRefreshed) {
    f.game.refreshViews();
    const int rowsBefore = f.concessionsView.priceRowUpdates;
    const int totalsBefore = f.concessionsView.totalsUpdates;
    f.random.script.assign(50, kBuys);
    // 20 × 50% = 10 buyers × 5 rolls = 50 draws, each one buying.
    sell(20);  // ten buyers, each buying every item
    EXPECT_EQ(f.concessionsView.priceRowUpdates, rowsBefore) << "nothing repainted inside the showing";
    EXPECT_EQ(shown().priceRows[0].sold, "10");
    EXPECT_EQ(shown().totalSold, "50");
    // Two refreshes repaint each row once, so a refresh with nothing changed repaints nothing.
    EXPECT_EQ(f.concessionsView.priceRowUpdates, rowsBefore + 5);
    EXPECT_EQ(f.concessionsView.totalsUpdates, totalsBefore + 1);
}

TEST_F(ConcessionTest, RunningOutMidShowingLogsOnlyTheFirstMessageOfTheDay) {
    stand.item(1).stock = 1;
    stand.item(2).stock = 0;
    // Buyer 1 takes Item1's last unit and finds Item2 empty, which is logged. Buyer 2 finds Item1
    // empty, but that message is held back once one has been logged that day.
    buyer({kPasses, kBuys, kBuys, kPasses, kPasses});
    buyer({kPasses, kBuys, kPasses, kPasses, kPasses});
    sell(4);
    EXPECT_EQ(stand.item(1).stock, 0);
    EXPECT_EQ(stand.item(1).todayssold, 1);
    EXPECT_EQ(stand.item(2).todayssold, 0);
    EXPECT_NE(f.log().find("I was unable to sell any Item2 today, out of stock!!!"), std::string::npos);
    EXPECT_EQ(f.log().find("I was unable to sell any Item1"), std::string::npos);
    // Only Item1's sale counts: 950 + (3 − 1.25).
    EXPECT_DOUBLE_EQ(money.getFunds(), 950 + 1.75);

    // Clearing the flags lets the next out-of-stock be logged.
    f.game.log().resetMessageFlags();
    buyer({kPasses, kBuys, kPasses, kPasses, kPasses});
    sell(2);
    EXPECT_NE(f.log().find("I was unable to sell any Item1 today, out of stock!!!"), std::string::npos);
}

TEST_F(ConcessionTest, MonthPurchaseRefusedForLackOfMoneyDoesNotStopTheOthers) {
    stand.item(0).buypermonth = 100;  // $100
    stand.item(1).buypermonth = 0;
    stand.item(2).buypermonth = 20;   // $20
    stand.item(3).buypermonth = 0;
    stand.item(4).buypermonth = 0;
    // Item0's $100 is refused, but Item2's $20 still goes through and leaves $1.
    money.setFunds(21);
    stand.nextMonth();
    EXPECT_NE(f.log().find("Unable to buy Item0 this month, not enough money!!"), std::string::npos);
    EXPECT_EQ(stand.item(0).stock, 10);
    EXPECT_EQ(stand.item(2).stock, 30) << "a purchase that leaves exactly $1 is accepted";
    EXPECT_EQ(money.getFunds(), 1);
    // The refused item's stock stays as it was.
    EXPECT_EQ(shown().stockRows[0].inStock, "10");

    // A quantity of 0 still asks the ledger for $0, which it refuses below $1.
    stand.item(0).buypermonth = 0;
    f.game.log().clearLog();
    f.game.log().resetMessageFlags();
    money.setFunds(0.5);
    stand.nextMonth();
    EXPECT_NE(f.log().find("Unable to buy Item0 this month, not enough money!!"), std::string::npos);
    EXPECT_EQ(stand.item(0).stock, 10);
}

TEST_F(ConcessionTest, MonthShowsTheEndedMonthsIncomeThenRollsTheCounters) {
    // Items 0 and 1 sell: 2 × (3 − 1.25) = $3.50.
    buyer({kBuys, kBuys, kPasses, kPasses, kPasses});
    sell(2);
    stand.nextMonth();
    EXPECT_EQ(shown().lastMonthIncome, "$3.50");
    EXPECT_EQ(stand.item(0).lastmonthsales, 1);
    EXPECT_EQ(stand.item(0).thismonthsales, 0);
    // Each item's lastmonthincome holds the running month's income and is cleared when the month
    // rolls over, while the window keeps the ended month's total.
    EXPECT_EQ(stand.item(0).lastmonthincome, 0);
    // 10 − 1 sold + 10 bought.
    EXPECT_EQ(stand.item(0).stock, 19);
    EXPECT_EQ(shown().stockRows[0].lastMonthSales, "1") << "the stock tab shows the ended month";
}

TEST_F(ConcessionTest, StockStopsAtTheSixteenBitLimitAndOnlyWhatFitsIsPaid) {
    for (int i = 1; i < 5; ++i) stand.item(i).buypermonth = 0;
    stand.item(0).stock = 32000;
    stand.item(0).buypermonth = 1000;
    money.setFunds(5000);
    stand.nextMonth();
    // 32000 + 1000 is capped at 32767, and only the 767 that fit are paid for at $1.
    EXPECT_EQ(stand.item(0).stock, 32767);
    EXPECT_EQ(money.getFunds(), 5000 - 767);
}

// The stock tab's monthly costs are what the next purchase charges: the
// quantity less what the 16-bit stock cannot take, at the base cost.
TEST_F(ConcessionTest, MonthlyCostShownIsWhatThePurchaseCharges) {
    struct Case {
        int16_t stock, quantity;
        double cost;
        const char* shown;
        double charged;
    };
    // 450 leaves room for 32317, and 32317 × 0.90 = 29,085.30. Stock of −5 takes all 100, and full
    // stock charges $0.
    for (const Case& c : {Case{450, 32767, 0.90, "$29,085.30", 29085.30}, Case{0, 32767, 0.90, "$29,490.30", 29490.30},
                          Case{32000, 1000, 1, "$767", 767}, Case{32767, 500, 1, "$0", 0},
                          Case{-5, 100, 1, "$100", 100}, Case{10, 40, 1.25, "$50", 50}}) {
        // Zeroing the others makes the total equal item 0's cost.
        for (int i = 1; i < 5; ++i) stand.setBuyQuant(static_cast<int16_t>(i), 0);
        Concession& item = stand.item(0);
        item.cost = c.cost;
        item.stock = c.stock;
        stand.setBuyQuant(0, c.quantity);
        EXPECT_EQ(shown().stockRows[0].totalCost, c.shown) << c.stock << " + " << c.quantity;
        EXPECT_EQ(shown().totalMonthlyCost, c.shown) << c.stock << " + " << c.quantity;
        money.setFunds(100000);
        // The purchase charges the same figure the window showed.
        stand.buyConcessions();
        EXPECT_NEAR(100000 - money.getFunds(), c.charged, 1e-9) << c.stock << " + " << c.quantity;
    }
}

TEST_F(ConcessionTest, NewDayClearsTheDayFiguresButNotTheTotals) {
    buyer({kBuys, kPasses, kPasses, kPasses, kPasses});
    sell(2);
    f.game.refreshViews();  // the end of the day of the showing
    stand.nextDay();
    EXPECT_EQ(stand.item(0).todayssold, 0);
    EXPECT_EQ(stand.item(0).todaysprofit, 0);
    // The row shows today's sales; the total keeps the earlier sale.
    EXPECT_EQ(shown().priceRows[0].sold, "0");
    EXPECT_EQ(shown().totalSold, "1");
}

TEST_F(ConcessionTest, WindowInputsAreCheckedBeforeTheyAreTaken) {
    // The quality is passed by reference, so the clamped value 2 is written back.
    int16_t q = 9;
    stand.item(2).setQuality(q);
    EXPECT_EQ(q, 2) << "the clamped quality goes back to the caller";
    stand.setQuality(2, -1);
    EXPECT_EQ(stand.item(2).quality, 0);
    EXPECT_EQ(shown().priceRows[2].quality, 0);

    stand.setPrice(1, 3.5);
    EXPECT_EQ(shown().priceRows[1].price, "$3.50");
    // Zero and negative prices are ignored, keeping 3.5.
    stand.setPrice(1, 0);
    stand.setPrice(1, -2);
    EXPECT_EQ(stand.item(1).price, 3.5);
    EXPECT_EQ(shown().priceRows[1].price, "$3.50");

    stand.setBuyQuant(4, 25);
    EXPECT_EQ(shown().stockRows[4].buyPerMonth, "25");
    // Four items at 10 × $1 plus 25 × $1.
    EXPECT_EQ(shown().totalMonthlyCost, "$65");
    stand.setBuyQuant(4, -5);
    // A negative quantity is stored as 0.
    EXPECT_EQ(stand.item(4).buypermonth, 0);

    // Items outside the stand are ignored.
    stand.setPrice(5, 1);
    stand.setQuality(-1, 1);
    stand.setBuyQuant(32767, 1);
}

TEST_F(ConcessionTest, TypedPricesAndQuantitiesAreReadLikeTheBoxesShowThem) {
    struct Typed {
        std::string text;
        double price;      // the price kept after typing it
        int16_t quantity;  // the monthly quantity it gives
    };
    // In these cases the price keeps only digits and the point ("-4" → 4, "1e9" → 19), and text
    // giving no positive value keeps the last price. The quantity reads a leading number, rounded
    // half to even and held within 0..32767: "2.5" → 2, "3.5" → 4, "$3.50" → 0.
    const std::vector<Typed> cases = {
        {"$3.50", 3.5, 0},
        {"2.5", 2.5, 2},
        {"3.5", 3.5, 4},
        {"12 boxes", 12, 12},
        {"$1,250.75", 1250.75, 0},
        {"-4", 4, 0},
        {"abc", 4, 0},
        {"", 4, 0},
        {"0", 4, 0},
        {"99999", 99999, 32767},
        {"1e9", 19, 32767},
    };
    for (const auto& c : cases) {
        stand.setPriceText(3, c.text);
        stand.setBuyQuantText(3, c.text);
        EXPECT_EQ(stand.item(3).price, c.price) << c.text;
        EXPECT_EQ(stand.item(3).buypermonth, c.quantity) << c.text;
    }
    // The last price typed was 19 and the last quantity 32767.
    EXPECT_EQ(shown().priceRows[3].price, "$19");
    EXPECT_EQ(shown().stockRows[3].buyPerMonth, "32767");
}

TEST_F(ConcessionTest, QualityRatingAveragesTheFiveScores) {
    struct Case {
        std::vector<int16_t> qualities;
        int16_t rating;
    };
    // The rating is the sum of the qualities × 10: {2, 2, 1, 0, 0} → 50 and {2, 1, 1, 1, 1} → 60.
    const std::vector<Case> cases = {
        {{2, 2, 2, 2, 2}, 100}, {{1, 1, 1, 1, 1}, 50}, {{2, 2, 1, 0, 0}, 50}, {{0, 0, 0, 0, 1}, 10},
        {{2, 1, 1, 1, 1}, 60}, {{0, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 5; ++i) stand.item(i).quality = c.qualities[i];
        EXPECT_EQ(stand.getQualityRating(), c.rating);
    }
}

TEST_F(ConcessionTest, YearRaisesBaseCostsButNotPrices) {
    // The base cost goes up by 10%; the unit cost becomes 1.1 + 0.25 and the monthly cost 50 ×
    // 1.1.
    stand.inflate();
    EXPECT_DOUBLE_EQ(stand.item(0).cost, 1.1);
    EXPECT_EQ(stand.item(0).price, 3);
    EXPECT_EQ(shown().stockRows[0].costPerItem, "$1.10");
    EXPECT_EQ(shown().priceRows[0].myCost, "$1.35");
    EXPECT_EQ(shown().totalMonthlyCost, "$55");
}

// Reads the opening tag first, since loadSelf starts after it and reads up to the closing tag.
void load(ConcessionManager& stand, const std::string& text) {
    std::istringstream in(text);
    LineReader reader(in);
    ASSERT_EQ(reader.readLine(), "<concessions>");
    stand.loadSelf(reader);
}

TEST_F(ConcessionTest, SectionSurvivesARoundTrip) {
    Concession& item = stand.item(1);
    item.name = "Fizz Cup";
    item.quality = 2;
    item.price = 0.5;
    item.cost = 1.1;
    // A negative stock is saved and loaded as it stands.
    item.stock = -3;
    item.lastmonthsales = 40;
    item.thismonthsales = 12;
    item.buypermonth = 300;
    item.lastmonthincome = -4.25;
    item.todaysprofit = 2.5;
    item.todayssold = 7;
    const std::string text = savedSection(stand);
    EXPECT_EQ(text.substr(0, 15), "<concessions>\r\n");
    // A fraction below 1 is written without its leading zero (" .5"), and negatives have no
    // leading space.
    EXPECT_NE(text.find("<concession num=1>\r\nname=Fizz Cup\r\nquality= 2\r\nprice= .5\r\ncost= 1.1\r\n"
                        "stock=-3\r\nlastmonthsales= 40\r\nthismonthsales= 12\r\nbuypermonth= 300\r\n"
                        "lastmonthincome=-4.25\r\ntodaysprofit= 2.5\r\ntodayssold= 7\r\n</concession>\r\n"
                        "<concession num=2>"),
              std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 16), "</concessions>\r\n");

    ExtrasFixture other;
    // substr(15) skips "<concessions>\r\n".
    std::istringstream in(text.substr(15));
    LineReader reader(in);
    ConcessionManager& back = other.game.concessions();
    back.loadSelf(reader);
    other.game.finishLoad();  // the container's end of every load
    EXPECT_TRUE(reader.atEnd());
    const Concession& loaded = back.item(1);
    EXPECT_EQ(loaded.num, 1);
    EXPECT_EQ(loaded.name, "Fizz Cup");
    EXPECT_EQ(loaded.quality, 2);
    EXPECT_EQ(loaded.price, 0.5);
    EXPECT_EQ(loaded.cost, 1.1);
    EXPECT_EQ(loaded.stock, -3);
    EXPECT_EQ(loaded.lastmonthsales, 40);
    EXPECT_EQ(loaded.thismonthsales, 12);
    EXPECT_EQ(loaded.buypermonth, 300);
    EXPECT_EQ(loaded.lastmonthincome, -4.25);
    EXPECT_EQ(loaded.todaysprofit, 2.5);
    EXPECT_EQ(loaded.todayssold, 7);
    other.game.refreshViews();
    EXPECT_EQ(other.concessionsView.stockRows[1].inStock, "3") << "plain digits drop the sign";
    EXPECT_EQ(savedSection(back), text);
}

TEST_F(ConcessionTest, ReadingKeepsMissingFieldsAndRefusesWhatTheStandCannotHold) {
    load(stand,
         "<concessions>\r\n"
         "<CONCESSION NUM=2>\r\nNAME=Crunch\r\nStock=4.5\r\nquality=5\r\nbuypermonth=-8\r\n"
         "noequals\r\n=3\r\n</concession>\r\n"
         "<concession num=9>\r\nname=Ghost\r\n</concession>\r\n"
         "<concession num=-1>\r\nname=Ghost\r\n</concession>\r\n"
         "</CONCESSIONS>\r\n");
    const Concession& item = stand.item(2);
    EXPECT_EQ(item.name, "Crunch");
    EXPECT_EQ(item.stock, 4) << "half to even";
    EXPECT_EQ(item.price, 3) << "no price line keeps the price";
    EXPECT_EQ(item.quality, 2);
    EXPECT_EQ(item.buypermonth, 0);
    for (int i = 0; i < 5; ++i) EXPECT_NE(stand.item(i).name, "Ghost");

    // A stock of 40000 does not fit 16 bits, and the load throws RangeError.
    std::istringstream tooBig("<concession num=0>\r\nstock=40000\r\n</concession>\r\n</concessions>\r\n");
    LineReader reader(tooBig);
    EXPECT_THROW(stand.loadSelf(reader), RangeError);
}

}  // namespace
}  // namespace kestrava::test
