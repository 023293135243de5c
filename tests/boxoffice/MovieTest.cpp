/*
 * Checks a film's price, daily aging, classic floor, showing totals and yearly inflation, then
 * loading the catalogue from movies.lst and the shipped list itself. The fixture tests build films
 * through BoxOfficeFixture. CatalogueTest writes the list into a folder and loads it through the
 * game, with each random script giving the classic and popularity draws in the order the loader
 * takes them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "frame/Numbers.h"
#include "support/BoxOfficeFakes.h"

namespace kestrava::test {
namespace {

struct MovieTest : ::testing::Test {
    BoxOfficeFixture f;

    MovieTest() {
        f.tuning.movieminpop = 10;
        f.tuning.moviemaxpop = 100;
        f.tuning.moviemaxprice = 5000;
        f.tuning.resalemin = 100;
    }

    // Builds a film with the given classic floor and first price and puts it in the owned list.
    std::shared_ptr<Movie> owned(int16_t pop, int16_t classic, double firstPrice) {
        auto movie = f.film("Owned", pop);
        movie->classic = classic;
        movie->firstPrice = firstPrice;
        f.own(movie);
        return movie;
    }
};

TEST_F(MovieTest, PriceStepsFollowPopularity) {
    struct Case {
        int16_t pop;
        double price;
    };
    // Price is moviemaxprice x floor(pop x 100 / moviemaxpop) / 100, so 37 gives 37% of 5000 =
    // 1850, and 150 is held at 5000.
    const std::vector<Case> cases = {{37, 1850}, {100, 5000}, {1, 50}, {0, 0}, {150, 5000}};
    for (const auto& c : cases) {
        Movie movie(f.game);
        movie.setMyPopularity(c.pop);
        EXPECT_EQ(movie.getMyPrice(), c.price) << c.pop;
    }
    f.tuning.moviemaxpop = 30;  // 10 x 100 / 30 = 33.3: the step is taken whole
    Movie movie(f.game);
    movie.setMyPopularity(10);
    EXPECT_EQ(movie.getMyPrice(), 5000 * 33 / 100.0);
}

TEST_F(MovieTest, NoPopularityScaleGivesTheHighestPriceInsteadOfDividingByZero) {
    f.tuning.moviemaxpop = 0;
    Movie movie(f.game);
    movie.setMyPopularity(40);
    EXPECT_EQ(movie.getMyPrice(), 5000);
}

TEST_F(MovieTest, InitalizeDrawsTheClassicFloorFromItsRange) {
    f.tuning.movieclassicmin = 5;
    f.tuning.movieclassicmax = 20;
    // classic is movieclassicmin plus floor(draw x 20): a draw of 0 gives 5, and 0.999 gives 5 +
    // 19 = 24.
    f.random.script = {0.0, 0.999};
    Movie low(f.game), high(f.game);
    low.initalize(3, "Low");
    high.initalize(4, "High");
    EXPECT_EQ(low.classic, 5);
    EXPECT_EQ(high.classic, 24);
    EXPECT_EQ(low.num, 3);
    EXPECT_EQ(low.getMyTitle(), "Low");
}

TEST_F(MovieTest, OwnedFilmLosesPopularityOnlyOnItsDropDays) {
    struct Case {
        int16_t dropDays;
        std::vector<int> dropsOn;
    };
    // Drops come on every dropDays-th day of ownership, and 0 or -2 never drop. The script is
    // refilled each day so a drop always has its draw.
    const std::vector<Case> cases = {{3, {3, 6, 9}}, {1, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {0, {}}, {-2, {}}};
    for (const auto& c : cases) {
        BoxOfficeFixture g;
        g.tuning.moviepopdropdays = c.dropDays;
        g.tuning.moviepopdrop = 1;
        g.tuning.moviemaxpop = 100;
        auto movie = g.film("Aging", 90);
        movie->firstPrice = 1000;
        g.own(movie);
        std::vector<int> drops;
        for (int day = 1; day <= 9; ++day) {
            g.random.script = {0.5};
            const int16_t before = movie->pop;
            movie->nextDay();
            if (movie->pop < before) drops.push_back(day);
        }
        EXPECT_EQ(drops, c.dropsOn) << c.dropDays;
        // The day count grows on all nine days, whether or not a drop comes.
        EXPECT_EQ(movie->getMyDays(), 9);
    }
}

TEST_F(MovieTest, FilmBelowItsClassicFloorClimbsBackWithoutADropOrNewPrice) {
    f.tuning.moviepopdropdays = 1;
    f.tuning.moviepopdrop = 5;
    auto movie = owned(12, 10, 2000);
    movie->todaysIncome = 50;
    movie->todaysTickets = 9;
    f.random.script = {0.99};  // the most: 5 points
    f.movies.nextDay();        // no showing: every position is vacant
    // 12 less 5 is 7, below the classic floor of 10, and the day's counts reset.
    EXPECT_EQ(movie->pop, 7);
    EXPECT_EQ(movie->todaysIncome, 0);
    EXPECT_EQ(movie->todaysTickets, 0);
    // Resale: floor(7 x 100 / 90 % of 2000) = 155.
    EXPECT_EQ(movie->getMyPrice(), 155);
    f.game.refreshViews();
    EXPECT_EQ(f.moviesView.myList, std::vector<std::string>{"Owned $155"});
    movie->nextDay();  // no draw: the script is empty
    // The next day lifts it back to the floor of 10, and the price stays at 155.
    EXPECT_EQ(movie->pop, 10);
    EXPECT_EQ(movie->getMyPrice(), 155);
}

TEST_F(MovieTest, DropNeverGoesBelowOneAndResaleNeverBelowTheMinimum) {
    f.tuning.moviepopdropdays = 1;
    f.tuning.moviepopdrop = 50;
    f.tuning.resalemin = 300;
    auto movie = owned(20, -5, 1000);
    f.random.script = {0.99};
    movie->nextDay();
    // 20 less 50 is held at 1. A classic floor of -5 gives no climb, and a resale price below 300
    // is raised to resalemin.
    EXPECT_EQ(movie->pop, 1);
    EXPECT_EQ(movie->getMyPrice(), 300);
}

TEST_F(MovieTest, ShowingsAddUpAndProfitIsIncomeLessFirstPrice) {
    auto movie = owned(50, 5, 800);
    // sellTickets takes the income first and the tickets second, adding to both the lifetime and
    // today's figures.
    movie->sellTickets(300, 40);
    movie->sellTickets(150.5, 20);
    EXPECT_EQ(movie->getMySold(), 60);
    EXPECT_EQ(movie->getMyIncome(), 450.5);
    EXPECT_EQ(movie->todaysIncome, 450.5);
    EXPECT_EQ(movie->todaysTickets, 60);
    EXPECT_EQ(movie->getMyProfit(), 450.5 - 800);
}

TEST_F(MovieTest, YearlyInflationRaisesCatalogueFilmsOnly) {
    f.tuning.inflation = 3;
    auto catalogued = f.film("In the catalogue", 20, 1000);
    f.movies.movieDatabase.push_back(catalogued);
    auto loaded = f.film("From a saved game", 20, 1000);
    f.own(loaded);
    // Only entries of movieDatabase are raised, so 1000 x 1.03 = 1030, while the owned film
    // outside it keeps 1000.
    f.movies.inflate();
    EXPECT_EQ(catalogued->getMyPrice(), 1030);
    EXPECT_EQ(loaded->getMyPrice(), 1000);
}

struct CatalogueTest : ::testing::Test, FolderGameFixture {
    CatalogueTest() {
        game.tuning().movieminpop = 10;
        game.tuning().moviemaxpop = 100;
        game.tuning().moviemaxprice = 5000;
        game.tuning().movieclassicmax = 10;
        game.tuning().movieclassicmin = 1;
    }
};

TEST_F(CatalogueTest, EveryLineIsAFilmWithADrawnPopularityInRange) {
    folder.write("movies.lst", "First Film\r\n\nThird = Film  \n");
    // classic, popularity (105 is above the range and drawn again), ...
    random.script = {0.0, 0.95, 0.5, 0.0, 0.9, 0.0, 0.0};
    // Popularity is floor(moviemaxpop x draw + movieminpop). A draw of 0.95 gives 105, outside 10
    // to 100, so 0.5 is drawn for 60. The second film's 0.9 gives 100 and the third's 0.0 gives
    // 10.
    game.movies().loadMovieDatabase();
    const MovieManager& movies = game.movies();
    ASSERT_EQ(movies.databaseCount, 3);
    EXPECT_EQ(movies.movieDatabase[1]->getMyTitle(), "First Film");
    EXPECT_EQ(movies.movieDatabase[2]->getMyTitle(), "") << "an empty line is a film with no title";
    EXPECT_EQ(movies.movieDatabase[3]->getMyTitle(), "Third = Film  ") << "no trimming";
    EXPECT_EQ(movies.movieDatabase[1]->getMyPopularity(), 60);
    EXPECT_EQ(movies.movieDatabase[1]->getMyPrice(), 3000);
    EXPECT_EQ(movies.movieDatabase[2]->getMyPopularity(), 100);
    EXPECT_EQ(movies.movieDatabase[2]->getMyPrice(), 5000);
    EXPECT_EQ(movies.movieDatabase[3]->getMyPopularity(), 10);
    EXPECT_EQ(movies.movieDatabase[3]->num, 3);
    // All seven draws are used: one classic draw per film, plus one or two popularity draws.
    EXPECT_TRUE(random.script.empty());
}

TEST_F(CatalogueTest, NoDrawWhenZeroAlreadyLiesInTheRange) {
    // Popularity starts at 0, which now lies in 0 to 100, so the loop takes no draw.
    game.tuning().movieminpop = 0;
    folder.write("movies.lst", "Only\n");
    random.script = {0.0};  // the classic floor only
    game.movies().loadMovieDatabase();
    EXPECT_EQ(game.movies().movieDatabase[1]->getMyPopularity(), 0);
}

TEST_F(CatalogueTest, EmptyPopularityRangeTakesItsTopInsteadOfDrawingForever) {
    game.tuning().movieminpop = 60;
    // With the range empty no draw could land in it, so the top, 50, is taken.
    game.tuning().moviemaxpop = 50;
    folder.write("movies.lst", "Only\n");
    random.script = {0.0};
    game.movies().loadMovieDatabase();
    EXPECT_EQ(game.movies().movieDatabase[1]->getMyPopularity(), 50);
}

TEST_F(CatalogueTest, NegativeTopOfTheRangeIsTakenInsteadOfDrawingForever) {
    // Every draw of floor(-5 x r - 10) lies below -10 once r is above 0.
    game.tuning().movieminpop = -10;
    game.tuning().moviemaxpop = -5;
    folder.write("movies.lst", "Only\n");
    random.script = {0.0};  // the classic floor only
    game.movies().loadMovieDatabase();
    EXPECT_EQ(game.movies().movieDatabase[1]->getMyPopularity(), -5);
}

TEST_F(CatalogueTest, MissingListNamesTheFileAndEndsTheProgram) {
    game.movies().loadMovieDatabase();
    // Exactly one message, and it names the full path of the list.
    ASSERT_EQ(dialogs.told.size(), 1u);
    EXPECT_NE(dialogs.told[0].find((folder.path() / "movies.lst").string()), std::string::npos);
    EXPECT_EQ(program.ends, 1);
    EXPECT_EQ(game.movies().databaseCount, 0);
    random.script = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
    game.movies().releaseMovies();  // an empty catalogue offers nothing, and does not crash
    EXPECT_EQ(game.movies().buyCount, 0);
}

TEST_F(CatalogueTest, FolderInPlaceOfTheListIsReportedLikeAMissingFile) {
    std::filesystem::create_directory(folder.file("movies.lst"));
    game.movies().loadMovieDatabase();
    ASSERT_EQ(dialogs.told.size(), 1u);
    EXPECT_NE(dialogs.told[0].find("could not be opened"), std::string::npos);
    EXPECT_EQ(program.ends, 1);
}

TEST(ShippedFilmList, HasAtLeast150DistinctTitles) {
    std::ifstream file(std::filesystem::path(KESTRAVA_DATA_DIR) / "movies.lst", std::ios::binary);
    ASSERT_TRUE(file);
    std::set<std::string> titles;
    std::string line;
    while (std::getline(file, line)) {
        EXPECT_FALSE(line.empty());
        // Titles are compared lower-cased, so two lines differing only in case count once.
        titles.insert(numbers::toLower(line));
    }
    EXPECT_GE(titles.size(), 150u);
}

}  // namespace
}  // namespace kestrava::test
