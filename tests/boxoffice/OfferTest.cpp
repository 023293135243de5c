/*
 * Checks the weekly offer of films for sale and its sorting, buying and selling films, the owned
 * list shown in the movies window, and putting films into and taking them out of showtime slots.
 * Tests fill the catalogue, offer and owned list through the fixture, call the movie manager, and
 * read the window's fake view. drawFor picks the random value that lands on a given catalogue
 * entry.
 */
#include <gtest/gtest.h>

#include "support/BoxOfficeFakes.h"

namespace kestrava::test {
namespace {

struct OfferTest : ::testing::Test {
    BoxOfficeFixture f;

    OfferTest() {
        f.tuning.movieminreleases = 3;
        f.tuning.moviemaxreleases = 4;
        // Funds of 10000 pay for every film except the $20000 one.
        f.game.finances().setFunds(10000);
    }

    void catalogue(std::initializer_list<std::pair<const char*, double>> films) {
        // Every catalogue film has popularity 50, so only the title and price differ.
        for (const auto& [title, price] : films) f.movies.movieDatabase.push_back(f.film(title, 50, price));
    }

    std::vector<std::string> offerTitles() const {
        std::vector<std::string> titles;
        for (int i = 1; i <= f.movies.buyCount; ++i) titles.push_back(f.movies.buyMovies[i]->getMyTitle());
        return titles;
    }

    // Index r of n catalogue films: the draw that lands on it.
    static double drawFor(int r, int n) { return (r - 0.5) / n; }
};

TEST_F(OfferTest, WeeklyDrawSkipsRepeatsOwnedTitlesAndWhatCannotBePaidButCountsEveryDraw) {
    catalogue({{"Alpha", 100}, {"Beta", 20000}, {"Gamma", 100}, {"Delta", 100}});
    f.own(f.film("GAMMA", 30));  // owned, from a saved game: same title, other object
    f.movies.buyMovies.push_back(f.film("Last week", 40));
    f.random.script = {0.99,  // 6 draws
                       drawFor(1, 4), drawFor(1, 4), drawFor(2, 4), drawFor(3, 4), drawFor(4, 4), drawFor(4, 4)};
    f.movies.releaseMovies();
    // The draws are Alpha, Alpha again, Beta above the funds, Gamma owned as "GAMMA", Delta and
    // Delta again. Alpha and Delta remain, last week's film is gone, and the title match ignores
    // case.
    EXPECT_EQ(offerTitles(), (std::vector<std::string>{"Alpha", "Delta"}));
    EXPECT_EQ(f.movies.buyMovies[1].get(), f.movies.movieDatabase[1].get()) << "the catalogue's own object";
    // Delta, fourth in the catalogue, has num 2, its place in the offer.
    EXPECT_EQ(f.movies.buyMovies[2]->num, 2);
    EXPECT_NE(f.game.log().text().find("6 new movies have been released this week."), std::string::npos);
    ASSERT_EQ(f.moviesView.buyGrid.size(), 3u);
    EXPECT_EQ(f.moviesView.buyGrid[0], (BuyGridRow{"Movie Title", "Popularity", "Price"}));
    EXPECT_EQ(f.moviesView.buyGrid[1], (BuyGridRow{"Alpha", "50", "$100"}));
}

TEST_F(OfferTest, CostlyWeekLeavesAnEmptyOfferAndAnEmptyGrid) {
    catalogue({{"Dear", 20000}});
    f.moviesView.buyGrid = {{"stale", "", ""}};
    // The first 0.0 gives the fewest releases, 3, and each of the three draws lands on the one
    // film the funds cannot pay for.
    f.random.script = {0.0, 0.0, 0.0, 0.0};
    f.movies.releaseMovies();
    EXPECT_EQ(f.movies.buyCount, 0);
    EXPECT_TRUE(f.moviesView.buyGrid.empty()) << "not even the header row";
    EXPECT_NE(f.game.log().text().find("3 new movies have been released this week."), std::string::npos);
}

TEST_F(OfferTest, OfferIsSortedByPopularityKeepingTheOrderOfEquals) {
    f.offer(f.film("First forty", 40));
    f.offer(f.film("Seventy-five", 75));
    f.offer(f.film("Second forty", 40));
    f.offer(f.film("Out of range", 101));
    // Sorted by falling popularity, with equal films keeping their order; the film at 101 no
    // longer appears in the offer.
    f.movies.sortBuyMovies();
    EXPECT_EQ(offerTitles(), (std::vector<std::string>{"Seventy-five", "First forty", "Second forty"}));
}

TEST_F(OfferTest, BuyingLeavesAtLeastOneDollar) {
    f.game.finances().setFunds(1000);
    f.offer(f.film("Too dear", 50, 999.5));
    f.offer(f.film("Just right", 50, 999));
    // $999.50 from $1000 would leave $0.50, under the dollar kept back; $999 leaves exactly 1.
    f.movies.buyMovie(1);
    EXPECT_NE(f.game.log().text().find("You cannot afford this movie!"), std::string::npos);
    EXPECT_EQ(f.movies.myCount, 0);
    EXPECT_EQ(f.movies.buyCount, 2);
    f.movies.buyMovie(2);
    EXPECT_EQ(f.game.finances().getFunds(), 1);
    EXPECT_EQ(f.game.finances().depmovie, 999);
    ASSERT_EQ(f.movies.myCount, 1);
    EXPECT_EQ(f.movies.myMovies[1]->getMyTitle(), "Just right");
    EXPECT_EQ(f.movies.myMovies[1]->firstPrice, 999);
    EXPECT_EQ(f.movies.myMovies[1]->num, 1);
    // The refused film stays on offer, while the bought one leaves it.
    EXPECT_EQ(offerTitles(), std::vector<std::string>{"Too dear"});
    f.game.refreshViews();
    EXPECT_EQ(f.moviesView.myList, std::vector<std::string>{"Just right $999"});
    EXPECT_EQ(f.moviesView.buyGrid.size(), 2u);
}

TEST_F(OfferTest, NothingHappensWithAnEmptyOfferOrOwnedList) {
    f.movies.buyMovie(1);
    f.movies.sellMovie();
    EXPECT_EQ(f.game.finances().getFunds(), 10000);
    EXPECT_TRUE(f.game.log().text().empty());
}

TEST_F(OfferTest, OwnedListCutsLongTitlesAndShowsThePriceInCents) {
    f.own(f.film(std::string(30, 'a'), 50, 1234.5));
    f.own(f.film(std::string(31, 'b'), 50, 99.994));
    f.movies.updateMyList();
    f.game.refreshViews();
    // A 30-character title fits, while 31 characters are cut to 25 plus "...". Prices show cents
    // and thousands separators, and 99.994 shows as $99.99.
    EXPECT_EQ(f.moviesView.myList,
              (std::vector<std::string>{std::string(30, 'a') + " $1,234.50", std::string(25, 'b') + "... $99.99"}));
    // List positions count from 0.
    EXPECT_EQ(f.movies.myMovies[2]->getMyListPos(), 1);
}

struct ScheduleTest : OfferTest {
    std::shared_ptr<Movie> first = f.film("One", 50, 400);
    std::shared_ptr<Movie> second = f.film("Two", 50, 500);
    std::shared_ptr<Movie> third = f.film("Three", 50, 600);

    ScheduleTest() {
        f.own(first);
        f.own(second);
        f.own(third);
        f.movies.updateMyList();
        f.game.refreshViews();
    }

    // Ticks the slots' boxes and assigns film number film; 0 leaves the choice to the selected
    // row.
    void assign(int16_t film, std::initializer_list<int> slots) {
        for (int s : slots) f.moviesView.checked[s] = true;
        f.movies.assignShowtimes(film);
    }
};

TEST_F(ScheduleTest, SellingTheFirstOfThreeScheduledFilmsRepointsTheOthers) {
    assign(1, {1});
    assign(2, {2});
    assign(3, {3});
    for (int s = 1; s <= 3; ++s) {
        f.movies.showtimes[s].todaysTicketSales = 10;
        f.movies.showtimes[s].todaysIncome = 50;
    }
    f.moviesView.selected = 0;
    f.movies.sellMovie();
    // Selling row 0 pays film One's price of 400.
    EXPECT_EQ(f.game.finances().getFunds(), 10400);
    EXPECT_EQ(f.game.finances().totalincome, 400);
    EXPECT_EQ(f.game.finances().incdepmovie, 0) << "a sale counts in the totals only";
    const auto& slots = f.movies.showtimes;
    // Slot 1 loses its film. Slots 2 and 3 follow their films from numbers 2 and 3 to 1 and 2 as
    // the owned list closes up.
    EXPECT_EQ(slots[1].getMyMovie(), 0);
    EXPECT_EQ(slots[2].getMyMovie(), 1);
    EXPECT_EQ(slots[3].getMyMovie(), 2);
    EXPECT_EQ(f.movies.myMovies[1], second);
    EXPECT_EQ(f.movies.myMovies[2], third);
    // Every slot's day figures are cleared, not only those of the sold film's slot.
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(slots[s].getTodaysTicketSales(), 0) << s;
        EXPECT_EQ(slots[s].getTodaysIncome(), 0) << s;
    }
    EXPECT_FALSE(first->getRunning());
    EXPECT_EQ(f.moviesView.chart[0].title, "(No Movie)");
    EXPECT_EQ(f.moviesView.chart[1].title, "Two");
    EXPECT_EQ(f.moviesView.chart[1].sold, "0");
    f.game.refreshViews();
    EXPECT_EQ(f.moviesView.myList, (std::vector<std::string>{"Two $500", "Three $600"}));
    EXPECT_EQ(second->getMyListPos(), 0);
}

TEST_F(ScheduleTest, SellingWithoutASelectedRowSellsNothing) {
    f.moviesView.selected = -1;
    f.movies.sellMovie();
    EXPECT_EQ(f.movies.myCount, 3);
    EXPECT_EQ(f.game.finances().getFunds(), 10000);
}

TEST_F(ScheduleTest, AssigningUsesTheSelectionAndUnchecksEveryBox) {
    f.moviesView.selected = 1;
    assign(0, {4, 6});
    // Row 1 is the second film, number 2: rows count from 0 and films from 1.
    EXPECT_EQ(f.movies.showtimes[4].getMyMovie(), 2);
    EXPECT_EQ(f.movies.showtimes[6].getMyMovie(), 2);
    EXPECT_TRUE(second->getRunning());
    for (int s = 1; s <= 8; ++s) EXPECT_FALSE(f.moviesView.checked[s]) << s;
    f.moviesView.selected = -1;
    assign(0, {5});
    EXPECT_EQ(f.movies.showtimes[5].getMyMovie(), 0) << "no row selected: boxes only unchecked";
    EXPECT_FALSE(f.moviesView.checked[5]);
}

TEST_F(ScheduleTest, StoppingOneOfTwoSlotsClearsTheRunningFlag) {
    assign(2, {3, 7});
    f.moviesView.checked[7] = true;
    // Only the checked slot, 7, is stopped.
    f.movies.stopShowtimes(0);
    EXPECT_EQ(f.movies.showtimes[7].getMyMovie(), 0);
    EXPECT_EQ(f.movies.showtimes[3].getMyMovie(), 2);
    EXPECT_FALSE(second->getRunning()) << "cleared although slot 3 still shows it";
    EXPECT_EQ(f.moviesView.clearedRows.back(), 7);
    EXPECT_FALSE(f.moviesView.checked[7]);
}

TEST_F(ScheduleTest, BoughtFilmIsTheCatalogueObjectAndIsOfferedAgainAtItsResalePrice) {
    auto catalogued = f.film("Recycled", 90, 2000);
    f.movies.movieDatabase.push_back(catalogued);
    f.offer(catalogued);
    f.movies.buyMovie(1);
    ASSERT_EQ(f.movies.myMovies[4], catalogued);
    f.tuning.moviemaxpop = 100;
    f.tuning.moviepopdropdays = 1;
    f.tuning.moviepopdrop = 10;
    f.random.script = {0.99};
    catalogued->nextDay();  // pop 80: resale floor(80% of 2000)
    EXPECT_EQ(catalogued->getMyPrice(), 1600);
    f.moviesView.selected = 3;
    // Row 3 is the fourth owned film, the catalogue object just bought.
    f.movies.sellMovie();
    f.random.script = {0.0, 0.0, 0.0, 0.0};
    // The first 0.0 asks for 3 releases, and all three draws land on the lone catalogue film. It
    // is offered once, still at its resale price and with its day of age.
    f.movies.releaseMovies();
    ASSERT_EQ(f.movies.buyCount, 1);
    EXPECT_EQ(f.movies.buyMovies[1]->getMyPrice(), 1600);
    EXPECT_EQ(f.movies.buyMovies[1]->getMyDays(), 1);
}

}  // namespace
}  // namespace kestrava::test
