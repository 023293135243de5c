// Games whose lists and tuning values stand at the 16-bit limit: they start,
// load, play a day through every roll-over, and keep everything they hold.
#include <gtest/gtest.h>

#include "support/Fakes.h"
#include "support/LimitGame.h"

namespace kestrava::test {
namespace {

// A Game on fakes whose program folder holds content lists of `count` entries
// and the given tuning values.
struct LimitTheater : FolderGameFixture {
    explicit LimitTheater(int count, const std::map<std::string, std::string>& tuning = {}) {
        writeProgramFolder(folder.path(), KESTRAVA_DATA_DIR, count, tuning);
        random.continueWith(12);
        dialogs.answers.assign(10, Answer::Yes);  // keep playing through any question
    }
    void startAndLoad(const SavedLists& lists) {
        game.startup().Main("");
        ASSERT_EQ(program.ends, 0);
        game.savedGame().loadGame(folder.write("limit.zvq", limitSavedGame(lists)).string());
    }
    std::string saved() {
        game.savedGame().currentFile = folder.file("again.zvq").string();
        EXPECT_TRUE(game.savedGame().saveGame());
        return readFile(folder.file("again.zvq"));
    }
};

int occurrences(const std::string& text, const std::string& line) {
    int count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
    return count;
}

TEST(ListLimitTest, CountsAndTuningValuesAtTheLimitPlayADayToItsEnd) {
    // Every showing sells out, and every buyer and player count reaches the limit.
    LimitTheater t(kListLimit, {{"movieminreleases", "32767"},
                                {"moviemaxreleases", "0"},
                                {"percentconcessions", "32767"},
                                {"percentarcade", "32767"},
                                {"demandbase", "1000"}});
    SavedLists lists;
    lists.machines = 2;  // players times machines: two keep the day short
    t.startAndLoad(lists);  // start-up draws 32767 films into the offer
    MovieManager& movies = t.game.movies();
    ASSERT_EQ(movies.myCount, kListLimit);
    const double inflation = t.game.tuning().inflation;
    const double catalogueBefore = movies.movieDatabase[kListLimit]->getMyPrice();

    t.game.calendar().nextDay();

    EXPECT_EQ(t.game.calendar().getCurrentYear(), 1);
    EXPECT_EQ(movies.myCount, kListLimit);
    EXPECT_EQ(movies.myMovies[kListLimit]->getMyDays(), 3) << "the last owned film had its day";
    EXPECT_EQ(movies.showtimes[8].getTodaysTicketSales(), t.game.building().getSeating());
    EXPECT_DOUBLE_EQ(movies.movieDatabase[kListLimit]->getMyPrice(),
                     catalogueBefore + inflation * 0.01 * catalogueBefore)
        << "the year end raised the last catalogue film's price";
    EXPECT_NE(t.game.log().text().find("32767 new movies have been released this week."), std::string::npos);
    EXPECT_GT(t.game.arcades().myGame(2).TotalPlays, 0);
    EXPECT_GT(t.game.finances().incdepconcessions, 0);
}

TEST(ListLimitTest, EveryListAtTheLimitLoadsPlaysADayAndSavesWhole) {
    LimitTheater t(kListLimit);
    t.startAndLoad({});
    EXPECT_EQ(t.game.arcades().myGames().size(), std::size_t{kListLimit}) << "read after a full buy list";
    t.game.calendar().nextDay();

    EXPECT_EQ(t.game.calendar().getCurrentYear(), 1);
    EXPECT_EQ(t.game.staff().numEmps, kListLimit);
    EXPECT_EQ(t.game.movies().myCount, kListLimit);
    EXPECT_EQ(t.game.arcades().myGames().size(), std::size_t{kListLimit});
    const math& tuning = t.game.tuning();
    EXPECT_EQ(static_cast<int>(t.game.arcades().buyGames().size()),
              tuning.arcademaxgamesonbuylist - tuning.arcadenewgamespermonth)
        << "the month made room for its new games; the room holds every catalogue game, so none came";
    const std::string text = t.saved();
    EXPECT_EQ(occurrences(text, "\r\n<employee>\r\n"), kListLimit);
    EXPECT_EQ(occurrences(text, "\r\n<movie_my>\r\n"), kListLimit);
    EXPECT_EQ(occurrences(text, "\r\n<arcade_my>\r\n"), kListLimit);
}

}  // namespace
}  // namespace kestrava::test
