#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "support/BoxOfficeFakes.h"

namespace kestrava::test {
namespace {

using Prices = std::array<double, 3>;  // standard, matinee, senior
using SlotTakings = std::array<double, 9>;

// One film in all eight slots, 200 seats; the demand falls 2 points a dollar
// from 85 plus the slot's time of day. Nobody goes on to the arcade (none
// owned) or the stand (0 %), so the day's only draws are the standard slots'
// buyers, whatever the prices.
SlotTakings playTheDay(const Prices& prices) {
    BoxOfficeFixture f;
    math& t = f.tuning;
    t.showtimes = 8;
    t.demandbase = 60;
    t.demandpop = 0.5;
    t.demandprice = 0.02;
    const double timeOfDay[] = {0, 0, 2, 4, 8, 12, 15, 8, 2};
    std::copy(std::begin(timeOfDay), std::end(timeOfDay), t.demandShowtime);
    t.percentseniors = 15;
    f.movies.init();
    f.own(f.film("Sweep", 50));
    for (int s = 1; s <= 8; ++s) f.movies.showtimes[s].setMyMovie(1);
    f.movies.ticketPrice = prices;
    // Rolls 6, 51, 91, 11, 61, 31: slots 3 and 6 draw a senior buyer.
    f.random.script = {0.05, 0.50, 0.90, 0.10, 0.60, 0.30};
    SlotTakings takings{};
    for (int s = 1; s <= 8; ++s) {
        f.movies.showtimes[s].doBusiness(200);
        takings[s] = f.movies.showtimes[s].getTodaysIncome();
    }
    EXPECT_TRUE(f.random.script.empty()) << "the day draws the same whatever the prices";
    return takings;
}

double sum(const SlotTakings& takings) {
    double total = 0;
    for (const double slot : takings) total += slot;
    return total;
}

TEST(PriceSweep, NoMixOfPricesBeatsTheBestSinglePricePerSlot) {
    const std::vector<double> prices = {0.01, 1, 3, 6.5, 10, 15, 20, 24, 100, 1e4, 1e9};

    // At one price for all three kinds every ticket pays that price.
    SlotTakings bestPerSlot{};
    double bestSingle = 0;
    for (const double p : prices) {
        const SlotTakings day = playTheDay({p, p, p});
        for (int s = 1; s <= 8; ++s) bestPerSlot[s] = std::max(bestPerSlot[s], day[s]);
        bestSingle = std::max(bestSingle, sum(day));
    }
    // A mix can only let the matinee slots and the standard slots each sell at
    // the price that suits their own demand: no slot can take more than at
    // its own best single price, since no ticket pays more than the price its
    // showing's demand was worked out at. The slots differ only in their time
    // of day, so that gain is small (a quarter of a percent here).
    const double bound = sum(bestPerSlot);
    ASSERT_GT(bestSingle, 0);
    ASSERT_LE(bound, 1.25 * bestSingle);

    double best = 0;
    Prices bestMix{};
    for (const double standard : prices)
        for (const double matinee : prices)
            for (const double senior : prices) {
                const double mix = sum(playTheDay({standard, matinee, senior}));
                if (mix <= best) continue;
                best = mix;
                bestMix = {standard, matinee, senior};
            }
    const std::string named = "standard " + std::to_string(bestMix[0]) + ", matinee " +
                              std::to_string(bestMix[1]) + ", senior " + std::to_string(bestMix[2]);
    EXPECT_LE(best, bound * (1 + 1e-12)) << named;
    EXPECT_LE(best, 1.25 * bestSingle) << named;
}

}  // namespace
}  // namespace kestrava::test
