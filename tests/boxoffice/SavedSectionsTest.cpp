/*
 * Tests the four save-file sections of the box office: movies, showtimes, promotions and ratings.
 * Single sections are written through LineWriter into a string and compared text for text, with
 * CRLF line ends. Whole games are saved with saveGame into a temporary folder and opened again
 * with loadGame in a fixture set up alike. The load tests cover tags in capitals, missing lines
 * that fall back to a new game's values, prices capped at the highest, bad lines that refuse the
 * whole file with one dialog message, and slots whose films or slot numbers are not set up.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "frame/SavedGameIO.h"
#include "support/BoxOfficeFakes.h"

namespace kestrava::test {
namespace {

// Every hand-made file starts with this version block; load puts it before the test's own text.
const std::string kVersion = "<version>\r\nprogramVersion=2.0.1\r\n</version>\r\n";

struct SavedSectionsTest : ::testing::Test {
    BoxOfficeFixture f;
    TempFolder folder;

    SavedSectionsTest() { prepare(f); }

    // Gives each fixture the same eight named slots and the same ads limit, so a file saved by one
    // reads back in another set up the same way.
    static void prepare(BoxOfficeFixture& g) {
        g.tuning.showtimes = 8;
        for (int i = 1; i <= 8; ++i) g.tuning.showtimeName[i] = "Show " + std::to_string(i);
        g.tuning.showtimeadsmax = 10;
        g.movies.init();
    }

    // Saves to the named file in the temporary folder, expects success and returns the file's
    // text, so two saves can be compared byte for byte.
    std::string saveAs(BoxOfficeFixture& g, const std::string& name) {
        g.game.savedGame().currentFile = folder.file(name).string();
        EXPECT_TRUE(g.game.savedGame().saveGame());
        return readFile(folder.file(name));
    }

    template <class Write>
    static std::string written(Write write) {
        // Runs one section writer into a string stream and returns exactly the text that section
        // would put in a file.
        std::ostringstream text;
        LineWriter out(text);
        write(out);
        return text.str();
    }

    void load(BoxOfficeFixture& into, const std::string& text) {
        into.random.continueWith(1);  // opening a file draws the catalogues afresh
        into.random.continueWith(1);
        // The loaded file is game.zvq in the temporary folder, holding the version block followed
        // by the test's text.
        into.game.savedGame().loadGame(folder.write("game.zvq", kVersion + text).string());
    }
};

TEST_F(SavedSectionsTest, MoviesSectionWritesPricesPlainAndFilmsWithLeadingBlanks) {
    f.movies.ticketPrice = {7.5, 5, 4};
    f.offer(f.film("Offered", 62, 3100));
    f.offer(f.film("Also offered", 20, 1000));
    auto mine = f.film("Mine", 45, 500);
    mine->num = 1;
    mine->income = 0.5;
    mine->profit = -499.5;
    mine->days = 3;
    mine->classic = 7;
    mine->firstPrice = 1000;
    mine->todaysTickets = 12;
    mine->running = true;
    f.own(mine);
    const std::string text = written([&](LineWriter& out) { f.movies.saveSelf(out); });
    // Prices print plain, while film fields put a blank before a number that is not negative (Num=
    // 0, Pop= 62) and drop the zero before a fraction (Income= .5); a minus sign takes the blank's
    // place (Profit=-499.5).
    EXPECT_EQ(text.substr(0, text.find("<movie_buy>")),
              "<movies>\r\nticketPriceStandard=7.5\r\nticketPriceMatinee=5\r\nticketPriceSenior=4\r\n");
    EXPECT_NE(text.find("<movie_buy>\r\nNum= 0\r\nTitle=Offered\r\n"), std::string::npos);
    EXPECT_NE(text.find("Pop= 62\r\n"), std::string::npos);
    EXPECT_NE(text.find("<movie_my>\r\nNum= 1\r\nTitle=Mine\r\nIncome= .5\r\ntodaysIncome= 0\r\n"
                        "todaysTickets= 12\r\nProfit=-499.5\r\nDays= 3\r\nPop= 45\r\nClassic= 7\r\n"
                        "Price= 500\r\nfirstPrice= 1000\r\nRunning=1\r\n</movie_my>\r\n</movies>\r\n"),
              std::string::npos);
    // Every offered film is written before the owned ones.
    EXPECT_LT(text.find("Also offered"), text.find("<movie_my>"));
}

TEST_F(SavedSectionsTest, ShowtimesSectionWritesEverySlot) {
    f.own(f.film("Mine", 45));
    f.movies.showtimes[3].setMyMovie(1);
    f.movies.showtimes[3].setAds(2);
    f.movies.showtimes[3].todaysIncome = 12.25;
    const std::string text = written([&](LineWriter& out) { f.movies.saveShowtimes(out); });
    EXPECT_NE(text.find("<showtime num=3>\r\nmatinee=0\r\nmovie= 1\r\ntodaysticketsales= 0\r\n"
                        "todaysincome= 12.25\r\nads= 2\r\nname=Show 3\r\n</showtime>\r\n"),
              std::string::npos);
    // Slot 1 is written first, and in this setup it is a matinee.
    EXPECT_TRUE(text.starts_with("<showtimes>\r\n<showtime num=1>\r\nmatinee=1\r\n"));
    // 27 characters hold the two closing tags and their CRLFs, 13 + 14.
    EXPECT_EQ(text.substr(text.size() - 27), "</showtime>\r\n</showtimes>\r\n");
}

TEST_F(SavedSectionsTest, AllFourSectionsSurviveARoundTrip) {
    f.movies.ticketPrice = {7.5, 5, 4};
    f.offer(f.film("Low", 30, 1500));
    f.offer(f.film("High", 80, 4000));
    // A title with " = " in it checks that a line is split only at its first "=".
    for (const char* title : {"First = Best", "Second"}) {
        auto mine = f.film(title, 55, 800);
        mine->classic = 9;
        mine->days = 12;
        mine->income = 1234.5;
        mine->firstPrice = 2000;
        mine->running = true;
        f.own(mine);
    }
    showtime& slot = f.movies.showtimes[2];
    slot.setMyMovie(2);
    slot.setAds(4);
    slot.todaysTicketSales = 77;
    slot.todaysIncome = 420.5;
    f.movies.showtimes[6].toggleMatinee();
    f.tuning.promo[1] = 3;
    f.tuning.promomax = 100;
    f.promos.addPromo(1);
    f.promos.addPromo(1);
    f.promos.cost[3] = 91.25;
    f.rating.currentRating = 64;
    f.rating.currentAverage = 59;
    f.rating.history = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0, 5};
    f.game.calendar().currentMonth = 9;
    f.game.savedGame().currentFile = folder.file("round.zvq").string();
    ASSERT_TRUE(f.game.savedGame().saveGame());

    BoxOfficeFixture g;
    // The level is computed from the tuning table, so the loading fixture needs the same points
    // for medium 1: 2 units × 3 = 6.
    g.tuning.promo[1] = 3;
    g.random.continueWith(1);
    g.game.savedGame().loadGame(f.game.savedGame().currentFile);
    EXPECT_TRUE(g.dialogs.told.empty());
    const MovieManager& m = g.movies;
    EXPECT_EQ(m.ticketPrice, (std::array<double, 3>{7.5, 5, 4}));
    ASSERT_EQ(m.buyCount, 2);
    // Offered films are sorted again on load, most popular first, so High (80) comes before Low
    // (30).
    EXPECT_EQ(m.buyMovies[1]->getMyTitle(), "High") << "re-sorted by popularity";
    ASSERT_EQ(m.myCount, 2);
    const Movie& first = *m.myMovies[1];
    EXPECT_EQ(first.getMyTitle(), "First = Best");
    EXPECT_EQ(first.getMyPopularity(), 55);
    EXPECT_EQ(first.classic, 9);
    EXPECT_EQ(first.getMyDays(), 12);
    EXPECT_EQ(first.getMyIncome(), 1234.5);
    EXPECT_EQ(first.getMyPrice(), 800);
    EXPECT_EQ(first.firstPrice, 2000);
    EXPECT_TRUE(first.getRunning());
    // Views are refreshed before being read, so the checks below see what the loaded game shows.
    g.game.refreshViews();
    EXPECT_EQ(g.moviesView.myList, (std::vector<std::string>{"First = Best $800", "Second $800"}));
    EXPECT_EQ(g.moviesView.priceBox[0], "$7.50");
    for (int s = 1; s <= 8; ++s) {
        const showtime& a = f.movies.showtimes[s];
        const showtime& b = m.showtimes[s];
        EXPECT_EQ(b.num, a.num) << s;
        EXPECT_EQ(b.getMatinee(), a.getMatinee()) << s;
        EXPECT_EQ(b.getMyMovie(), a.getMyMovie()) << s;
        EXPECT_EQ(b.getAds(), a.getAds()) << s;
        EXPECT_EQ(b.getName(), a.getName()) << s;
        EXPECT_EQ(b.getTodaysTicketSales(), a.getTodaysTicketSales()) << s;
        EXPECT_EQ(b.getTodaysIncome(), a.getTodaysIncome()) << s;
    }
    // Slot 6 was toggled before the save, and its label shows the colour that goes with that.
    EXPECT_EQ(g.moviesView.labelColour[6], 0xE0E0E0u);
    EXPECT_EQ(g.moviesView.labelCaption[6], "Show 6");
    EXPECT_EQ(g.moviesView.adsLabel[2], "4");
    EXPECT_EQ(g.moviesView.chart[1].sold, "77");
    EXPECT_EQ(g.game.log().text().find("matinee prices"), std::string::npos) << "loading logs no matinee message";
    EXPECT_EQ(g.promos.running, (std::array<int16_t, 5>{0, 2, 0, 0, 0}));
    EXPECT_EQ(g.promos.cost[3], 91.25);
    EXPECT_EQ(g.promos.promoLevel, 6);
    EXPECT_EQ(g.promoView.level, "6");
    EXPECT_EQ(g.rating.getRating(), 64);
    EXPECT_EQ(g.rating.currentAverage, 59);
    EXPECT_EQ(g.rating.history, f.rating.history);
    EXPECT_EQ(g.ratingView.caption, "64 %");
    // The saved current month, 9, gets the green bar, and month 10 stays pale.
    EXPECT_EQ(g.ratingView.bars[9].colour, 0x00C000u);
    EXPECT_EQ(g.ratingView.bars[10].colour, 0x80FFFFu);
    EXPECT_EQ(g.ratingView.bars[9].tooltip, "100%");
}

TEST_F(SavedSectionsTest, PromotionAndRatingLinesAsWritten) {
    f.promos.running = {1, 0, 0, 0, 12};
    f.promos.cost = {5, 20, 50.5, 90, 200};
    const std::string promos = written([&](LineWriter& out) { f.promos.saveSelf(out); });
    // Promotion lines name the medium by its index and print numbers without a blank, while rating
    // lines carry one (currentAverage= 0).
    EXPECT_EQ(promos,
              "<promotions>\r\nrunning 0=1\r\ncost 0=5\r\nrunning 1=0\r\ncost 1=20\r\nrunning 2=0\r\n"
              "cost 2=50.5\r\nrunning 3=0\r\ncost 3=90\r\nrunning 4=12\r\ncost 4=200\r\n</promotions>\r\n");
    f.rating.currentRating = 57;
    f.rating.history[11] = 3;
    const std::string ratings = written([&](LineWriter& out) { f.rating.saveSelf(out); });
    EXPECT_TRUE(ratings.starts_with("<ratings>\r\ncurrentAverage= 0\r\ncurrentRating= 57\r\nhistory(0)= 0\r\n"));
    EXPECT_NE(ratings.find("history(11)= 3\r\n</ratings>\r\n"), std::string::npos);
}

TEST_F(SavedSectionsTest, CapitalTagsAndMissingLinesAreReadAsTheyShouldBe) {
    // Values a new game would not have, so the checks below can tell a reset from a leftover.
    f.promos.cost[2] = 77;
    f.rating.currentRating = 41;
    // Tags and keys come in capitals here, the film has no Running line, promotions has no cost
    // lines and ratings has no currentRating line.
    load(f,
         "<MOVIES>\r\nTICKETPRICESTANDARD=9\r\n<MOVIE_MY>\r\nTitle=Kept\r\nPop= 12\r\n</MOVIE_MY>\r\n"
         "</MOVIES>\r\n"
         "<showtimes>\r\n<SHOWTIME NUM=4>\r\nMovie= 1\r\nMATINEE=1\r\n</SHOWTIME>\r\n</SHOWTIMES>\r\n"
         "<promotions>\r\nrunning 2=3\r\n</promotions>\r\n"
         "<ratings>\r\nhistory(1)= 33\r\n</ratings>\r\n");
    EXPECT_EQ(f.movies.getTicketPrice(0), 9);
    ASSERT_EQ(f.movies.myCount, 1);
    EXPECT_FALSE(f.movies.myMovies[1]->getRunning()) << "no Running line";
    EXPECT_EQ(f.movies.showtimes[4].getMyMovie(), 1);
    EXPECT_TRUE(f.movies.showtimes[4].getMatinee());
    EXPECT_EQ(f.promos.running[2], 3);
    EXPECT_EQ(f.promos.cost[2], f.tuning.promoCost[2]) << "no cost line: a new game's fee, not the one before";
    EXPECT_EQ(f.rating.getRating(), 0) << "no currentRating line: a new game's rating, not the one before";
    EXPECT_EQ(f.ratingView.caption, "0 %");
    EXPECT_EQ(f.rating.history[1], 33);
}

// Opening a file draws the catalogue afresh; in play every year's price rise
// has reached the catalogue, and so it has after the open. The films the
// file holds are the catalogue's records of their titles, at their own prices.
TEST_F(SavedSectionsTest, AFileOfALaterYearFindsTheCatalogueAtThatYearsPrices) {
    f.tuning.moviemaxprice = 1000;  // every film drawn costs the most
    // 10 % a year: the file is in year 2, so the catalogue's 1000 is raised twice, 1000 × 1.1 ×
    // 1.1 = 1210.
    f.tuning.inflation = 10;
    const std::string file =
        "<calendar>\r\ncurrentyear=2\r\n</calendar>\r\n"
        "<movies>\r\n<movie_my>\r\nTitle=Seven Umbrellas for Petunia\r\nPrice= 500\r\n</movie_my>\r\n</movies>\r\n";
    // The same fixture opens the file twice; the second open starts again from a freshly drawn
    // price instead of raising the old one.
    for (int opened = 1; opened <= 2; ++opened) {
        load(f, file);
        const MovieManager::MovieList& catalogue = f.movies.movieDatabase;
        ASSERT_GT(catalogue.size(), 3u);
        EXPECT_DOUBLE_EQ(catalogue[1]->getMyPrice(), 1210) << "opened " << opened << " times: two rises, once";
        // The owned film is the very catalogue entry with that title, and it keeps the price the
        // file gave it.
        EXPECT_EQ(catalogue[2], f.movies.myMovies[1]);
        EXPECT_EQ(catalogue[2]->getMyPrice(), 500);
    }
    // No file exists at this path.
    f.game.savedGame().loadGame(folder.file("missing.zvq").string());
    EXPECT_DOUBLE_EQ(f.movies.movieDatabase[1]->getMyPrice(), 1210) << "a file that cannot be opened draws nothing";
}

TEST_F(SavedSectionsTest, PricesAboveTheHighestLoadAsTheHighest) {
    f.tuning.demandbase = 41;
    f.tuning.demandprice = 0.1;  // (41 - 1) / 10: $4.00
    load(f, "<movies>\r\nticketPriceStandard=1000000\r\nticketPriceMatinee=3.5\r\n"
            "ticketPriceSenior=4.01\r\n</movies>\r\n");
    // Standard and senior, above $4, are cut to 4; the matinee's 3.5 is kept.
    EXPECT_EQ(f.movies.ticketPrice, (std::array<double, 3>{4, 3.5, 4}));
    EXPECT_EQ(f.moviesView.priceBox[0], "$4.00");
}

// Each line below is one the box office cannot take: the file is refused,
// and the calendar after it is not read either.
TEST_F(SavedSectionsTest, LinesOutsideTheirFieldsOrTablesRefuseTheFile) {
    struct Case {
        std::string text;
        std::string why;  // the message, after the path
    };
    const std::vector<Case> cases = {
        {"<movies>\r\n<movie_my>\r\nPop=40000\r\n</movie_my>\r\n</movies>\r\n",
         "line 6 of its movies section, \"Pop=40000\", holds a number that does not fit its field"},
        {"<showtimes>\r\n<showtime num=9>\r\nads= 1\r\n</showtime>\r\n</showtimes>\r\n",
         "line 5 of its showtimes section, \"<showtime num=9>\", names a showtime outside the table"},
        {"<showtimes>\r\n<showtime num=2>\r\nmovie= 3\r\n</showtime>\r\n</showtimes>\r\n",
         "line 6 of its showtimes section, \"movie= 3\", names a film the theater does not own"},
        {"<promotions>\r\nrunning 1=99999\r\n</promotions>\r\n",
         "line 5 of its promotions section, \"running 1=99999\", holds a number that does not fit its field"},
        {"<ratings>\r\nhistory(12)= 50\r\n</ratings>\r\n",
         "line 5 of its ratings section, \"history(12)= 50\", names a place outside its table"},
        {"<ratings>\r\nhistory(2)= 150\r\n</ratings>\r\n",
         "line 5 of its ratings section, \"history(2)= 150\", holds a rating outside 0 to 100"},
    };
    for (const auto& c : cases) {
        BoxOfficeFixture g;
        load(g, c.text + "<calendar>\r\ncurrentday=5\r\n</calendar>\r\n");
        // A calendar block follows each bad section; currentDay staying 0 shows it was not read.
        EXPECT_EQ(g.game.calendar().currentDay, 0) << c.text;
        EXPECT_EQ(g.dialogs.told, std::vector<std::string>{"\"" + folder.file("game.zvq").string() +
                                                           "\" could not be opened: " + c.why +
                                                           ". Your game goes on as it was."});
    }
}

TEST_F(SavedSectionsTest, SlotsWhoseFilmsAreGoneAfterALoadHaveNoFilmAndTheNextSaveReadsBack) {
    struct Case {
        const char* route;
        std::string file;
        std::vector<int16_t> slots;  // films of slots 1..3 after the load
    };
    // A section written between the slots and the films, so the reload below can show that reading
    // goes on past the showtimes.
    const std::string bank = "<loans>\r\npaymentsRemaining=0\r\n</loans>\r\n";
    const std::vector<Case> cases = {
        {"films read after the slots",
         "<showtimes>\r\n<showtime num=2>\r\nmovie= 3\r\n</showtime>\r\n</showtimes>\r\n" + bank +
             "<movies>\r\n<movie_my>\r\nTitle=Only\r\n</movie_my>\r\n</movies>\r\n",
         {0, 0, 0}},  // slot 1 has no block: a new game's empty slot, never another film at its old index
        {"films read, slots not",
         bank + "<movies>\r\n<movie_my>\r\nTitle=Only\r\n</movie_my>\r\n<movie_my>\r\nTitle=Second\r\n"
                "</movie_my>\r\n</movies>\r\n",
         {1, 2, 0}},
    };
    for (const auto& c : cases) {
        BoxOfficeFixture g;
        prepare(g);
        for (int16_t m = 1; m <= 3; ++m) {
            g.own(g.film("Film " + std::to_string(m), 50));
            g.movies.showtimes[m].setMyMovie(m);
        }
        g.game.building().condition = 77;  // written after the slots
        load(g, c.file);
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(g.movies.showtimes[s].getMyMovie(), c.slots[s - 1]) << c.route << ", slot " << s;

        // The file saved after the load must open in a fresh fixture and save again to the same
        // bytes.
        const std::string first = saveAs(g, "first.zvq");
        BoxOfficeFixture h;
        prepare(h);
        h.random.continueWith(1);
        h.game.savedGame().loadGame(folder.file("first.zvq").string());
        EXPECT_EQ(h.game.building().getCondition(), 77) << c.route << ": read past the slots";
        EXPECT_EQ(saveAs(h, "second.zvq"), first) << c.route;
    }
}

TEST_F(SavedSectionsTest, BlockOfASlotThatWasNeverSetUpChangesNoSetUpSlot) {
    // Block for slot 0, which init never sets up.
    load(f, "<showtimes>\r\n<showtime num=0>\r\nads= 4\r\nname=Nobody\r\n</showtime>\r\n</showtimes>\r\n");
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(f.movies.showtimes[s].getAds(), 0) << s;
    EXPECT_EQ(f.moviesView.labelCaption.count(0), 0u) << "slot 0 has no label";
}

TEST_F(SavedSectionsTest, SlotsThatWereNeverSetUpKeepTheirFilmsThroughARoundTrip) {
    BoxOfficeFixture five;
    // Only five slots are set up, so slots 6 to 8 keep number 0 but can still hold films and
    // takings.
    five.tuning.showtimes = 5;
    for (int i = 1; i <= 8; ++i) five.tuning.showtimeName[i] = "Show " + std::to_string(i);
    five.movies.init();
    five.own(five.film("Late", 40));
    five.own(five.film("Later", 50));
    five.movies.showtimes[6].setMyMovie(1);
    five.movies.showtimes[8].setMyMovie(2);
    five.movies.showtimes[8].todaysIncome = 3.5;
    five.game.savedGame().currentFile = folder.file("five.zvq").string();
    ASSERT_TRUE(five.game.savedGame().saveGame());

    BoxOfficeFixture g;
    g.tuning.showtimes = 5;
    for (int i = 1; i <= 8; ++i) g.tuning.showtimeName[i] = "Show " + std::to_string(i);
    g.movies.init();
    g.own(g.film("Stale", 10));
    g.movies.showtimes[7].setMyMovie(1);  // from the game played before the load
    // Cleared so that any caption seen afterwards was set by the load.
    g.moviesView.labelCaption.clear();
    g.random.continueWith(1);
    g.game.savedGame().loadGame(five.game.savedGame().currentFile);
    const auto& slots = g.movies.showtimes;
    EXPECT_EQ(slots[6].getMyMovie(), 1);
    EXPECT_EQ(slots[7].getMyMovie(), 0) << "nothing of the game before stays";
    EXPECT_EQ(slots[8].getMyMovie(), 2);
    EXPECT_EQ(slots[8].getTodaysIncome(), 3.5);
    EXPECT_EQ(slots[0].getMyMovie(), 0);
    for (int s = 6; s <= 8; ++s) {
        EXPECT_EQ(slots[s].num, 0) << s;
        EXPECT_EQ(g.moviesView.labelCaption.count(s), 0u) << "the label keeps its caption";
    }
    EXPECT_EQ(g.moviesView.labelCaption[5], "Show 5");
}

}  // namespace
}  // namespace kestrava::test
