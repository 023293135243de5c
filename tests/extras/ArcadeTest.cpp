/*
 * Tests the arcade room manager against a fixture that supplies a temporary game folder, scripted
 * random draws, recorded views and a log. The constructor sets the tuning for every test. start()
 * writes a games.lst catalogue, queues each game's popularity, classic and style draws and then
 * the release picks, and runs init. Each test then queues its draws in the order the code takes
 * them, and often checks that the script ends empty, so that no draw goes unused or missing. The
 * tests cover loading the catalogue, the buy list and purchases, cabinet placement and the style
 * slider, plays and breakdowns, monthly aging and releases, selling, inflation, and reading and
 * writing the saved section.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "frame/Numbers.h"
#include "frame/SavedGameIO.h"
#include "support/ExtrasFakes.h"

namespace kestrava::test {
namespace {

constexpr double kHolds = 0.5;  // breakdown roll 501 of 1000: the machine holds
// Title colours the recording view reports: cyan for a working machine's cabinet title, red for a
// broken one, which is also the details panel's colour for Broken.
constexpr uint32_t kCyan = 0xFFFF80;
constexpr uint32_t kRed = 0x0000FF;

// Percent roll r: the draw whose integer part of (u x 100 + 1) is r.
double roll(int r) { return (r - 0.5) / 100; }

// With this tuning a machine costs popularity × 50 and starts at price level 2 ($0.50). The room
// holds three machines, three games are released a month and 30% of the audience plays.
struct ArcadeTest : ::testing::Test {
    TempFolder folder;
    // The game reads its catalogue and builds cabinet picture paths under this folder, so the
    // assertions build the expected paths from folder.path().
    ExtrasFixture f{folder.path()};
    arcadeManager& room = f.game.arcades();
    Finances& money = f.game.finances();

    ArcadeTest() {
        math& t = f.tuning();
        t.arcadepopmin = 10;
        t.arcadepopmax = 90;
        t.arcadeclassicmin = 10;
        t.arcadeclassicmax = 20;
        t.arcadeimages = 10;
        t.arcadeplaypricedefault = 2;
        t.arcadepricemod = 50;
        t.arcadePlayPrice[1] = 0.25;
        t.arcadePlayPrice[2] = 0.5;
        t.arcadePlayPrice[3] = 0.75;
        t.arcadePlayPrice[4] = 1;
        t.arcadeplaychancepricemod = 20;
        t.arcadeplaychanceplayedmod = 2;
        t.arcadebreakchance = 1000;
        t.arcaderepaircost = 25;
        t.arcadepopdropmin = 1;
        t.arcadepopdropmax = 5;
        t.arcadepricebroke = 50;
        t.arcademax = 3;
        t.arcadenewgamespermonth = 3;
        t.arcademaxgamesonbuylist = 10;
        t.percentarcade = 30;
        t.inflation = 10;
        // Funds far above any price, so purchases succeed unless a test lowers them.
        money.setFunds(100000);
    }

    // A catalogue of games "Game1".. with these popularities (classic 10,
    // style 1), then the first release drawing these catalogue numbers.
    void start(const std::vector<int>& pops, const std::vector<int>& picks) {
        std::string list;
        for (std::size_t i = 0; i < pops.size(); ++i) list += "Game" + std::to_string(i + 1) + "\r\n";
        folder.write("games.lst", list);
        for (int pop : pops) {
            // Three draws per game, taken in order as popularity, classic and style. (pop − 9.5) /
            // 90, scaled by 90 and raised by 10, lands on pop + 0.5, so truncation gives pop; the
            // two zeros give classic 10 and style 1.
            f.random.script.push_back((pop - 10 + 0.5) / 90);
            f.random.script.push_back(0);
            f.random.script.push_back(0);
        }
        // The picks go after all catalogue draws because init loads the whole catalogue before the
        // first release draws.
        drawPicks(picks, pops.size());
        room.init();
        // An empty script proves init took exactly the draws queued: one set per game plus the
        // picks.
        ASSERT_TRUE(f.random.script.empty());
    }
    void drawPicks(const std::vector<int>& picks, std::size_t count) {
        // Aims at the middle of a 1-based catalogue slot: pick 2 of 4 draws 1.5 / 4 = 0.375.
        for (int pick : picks) f.random.script.push_back((pick - 0.5) / count);
    }
    std::vector<std::string> names(const arcadeManager::GameList& list) {
        std::vector<std::string> result;
        for (const auto& game : list) result.push_back(game->getName());
        return result;
    }
    // Buys buy-list rows in order until the room holds these games.
    void own(std::initializer_list<int> rows) {
        // Rows count from 1 and the buy list closes up after each purchase, so own({1, 1}) buys
        // the first two games on offer.
        for (int row : rows) room.buyGame(static_cast<int16_t>(row));
    }
};

TEST_F(ArcadeTest, CatalogueTakesEveryLineAsItStandsAndDrawsEachGame) {
    // The empty line and the spaced name are kept as names, a bare \n also ends a line, and the
    // last line needs no terminator.
    folder.write("games.lst", "Alpha\r\n\r\n  Beta  \nGamma");
    f.random.script = {0, 0, 0, 0.9999, 0.9999, 0.9999, 0.5, 0.5, 0.5, 0.25, 0.25, 0.25};
    room.loadGames();
    ASSERT_EQ(names(room.gameDatabase()), (std::vector<std::string>{"Alpha", "", "  Beta  ", "Gamma"}));
    struct Expected {
        int16_t pop, classic, style;
    };
    // From the draws: 0.9999 gives popularity 99, above arcadepopmax's 90, with classic 29 and
    // style 10. The value 0.5 gives 55, 20 and 6, and 0.25 gives 32, 15 and 3.
    const std::vector<Expected> expected = {{10, 10, 1}, {99, 29, 10}, {55, 20, 6}, {32, 15, 3}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const arcade& game = *room.gameDatabase()[i];
        EXPECT_EQ(game.OriginalNum, static_cast<int16_t>(i + 1));
        EXPECT_EQ(game.Num, game.OriginalNum);
        EXPECT_EQ(game.Pop, expected[i].pop);
        EXPECT_EQ(game.Classic, expected[i].classic);
        EXPECT_EQ(game.CabinetImageFileNumber, expected[i].style);
        EXPECT_EQ(game.PricePerPlay, 2);
        // The price is popularity × arcadepricemod: 99 → $4,950.
        EXPECT_EQ(game.cost, expected[i].pop * 50.0);
        EXPECT_EQ(game.Age, 0);
    }
}

TEST_F(ArcadeTest, MissingGameListLeavesAnEmptyCatalogueAndNothingOnOffer) {
    // With nothing in the catalogue, no release draw can find a game; the empty script shows that
    // exactly the 1000 queued draws were spent.
    f.random.script.assign(1000, 0.5);
    room.init();
    EXPECT_TRUE(room.gameDatabase().empty());
    EXPECT_TRUE(room.buyGames().empty());
    EXPECT_TRUE(f.random.script.empty()) << "the release gives up after 1000 draws";
    EXPECT_NE(f.log().find("Could not read the arcade game list " + (folder.path() / "games.lst").string()),
              std::string::npos);
    EXPECT_TRUE(f.arcadeView.buyGrid.empty());
}

TEST_F(ArcadeTest, FolderInPlaceOfTheGameListIsReportedLikeAMissingOne) {
    // A directory at the list's path cannot be read as a file, which gives the same log line and
    // empty catalogue as a missing list.
    std::filesystem::create_directory(folder.file("games.lst"));
    f.random.script.assign(1000, 0.5);
    room.init();
    EXPECT_TRUE(room.gameDatabase().empty());
    EXPECT_NE(f.log().find("Could not read the arcade game list " + (folder.path() / "games.lst").string()),
              std::string::npos);
}

TEST_F(ArcadeTest, StartUpOffersTheFirstGamesAndFillsThePriceList) {
    // The second pick of 2 repeats a game already on offer. So the three releases use four draws
    // and give Game2, Game4, Game1.
    start({40, 50, 60, 70}, {2, 2, 4, 1});
    EXPECT_EQ(names(room.buyGames()), (std::vector<std::string>{"Game2", "Game4", "Game1"}));
    // Num is the place on the buy list, not the catalogue number.
    EXPECT_EQ(room.buyGames()[1]->Num, 2);
    // Level 0 is free play, then arcadePlayPrice[1..4] written as money.
    EXPECT_EQ(f.arcadeView.priceChoices, (std::vector<std::string>{"Free Play", "$0.25", "$0.50", "$0.75", "$1"}));
    // Row 0 is the header, and each price is popularity × 50, e.g. 50 → $2,500.
    EXPECT_EQ(f.arcadeView.buyGrid, (std::vector<ArcadeBuyRow>{{"Game Title", "Popularity", "Price"},
                                                               {"Game2", "50", "$2,500"},
                                                               {"Game4", "70", "$3,500"},
                                                               {"Game1", "40", "$2,000"}}));
}

TEST_F(ArcadeTest, AutoRepairFollowsTheStoredSetting) {
    struct Case {
        std::optional<std::string> stored;
        bool on;
    };
    // Only a value that reads as 1 turns it on: " 1" with a leading space counts, "yes" does not,
    // and no entry means off. Every case is written back as "1" or "0".
    const std::vector<Case> cases = {{std::nullopt, false}, {"1", true}, {"0", false}, {"yes", false}, {" 1", true}};
    for (const auto& c : cases) {
        // A fresh fixture per case reads only that case's setting. No games.lst is written here,
        // so each init's release spends the 1000 queued draws.
        ExtrasFixture g{folder.path()};
        if (c.stored) g.settings.write("vistane", "arcades", "autoRepair", *c.stored);
        g.random.script.assign(1000, 0.5);
        g.game.arcades().init();
        EXPECT_EQ(g.game.arcades().getAutoRepair(), c.on);
        EXPECT_EQ(g.arcadeView.autoRepairChecked, c.on);
        EXPECT_EQ(g.settings.read("vistane", "arcades", "autoRepair", ""), c.on ? "1" : "0");
    }
}

TEST(ArcadeCabinet, PictureNamesHaveThreeDigitsAndTheFacing) {
    struct Case {
        int16_t style;
        bool left;
        const char* file;
    };
    const std::vector<Case> cases = {
        {7, true, "007L.gif"}, {123, false, "123R.gif"}, {12, true, "012L.gif"}, {1234, false, "1234R.gif"},
    };
    // The style is zero-padded to three digits and longer numbers stay whole. L marks a
    // left-facing picture, R any other.
    for (const auto& c : cases) EXPECT_EQ(arcade::cabinetFileName(c.style, c.left), c.file);
    EXPECT_EQ(arcade::cabinetPath("/games", 7, true), (std::filesystem::path("/games") / "images" / "arcades" /
                                                        "007L.gif").string());
}

TEST_F(ArcadeTest, BuyingPutsTheCabinetInTheRoom) {
    start({40, 50, 60, 70}, {2, 4, 1});
    // A left-facing title is centred 277.5 past the cabinet's left, less half the title width; for
    // 301 the expected half is 150.
    f.arcadeView.titleWidthTwips = 301;
    // Row 2 of Game2, Game4, Game1 is Game4, priced 70 × 50.
    room.buyGame(2);
    ASSERT_EQ(names(room.myGames()), std::vector<std::string>{"Game4"});
    const arcade& bought = room.myGame(1);
    EXPECT_EQ(bought.Num, 1);
    EXPECT_EQ(bought.OriginalPrice, 3500);
    EXPECT_EQ(money.getFunds(), 100000 - 3500);
    EXPECT_EQ(money.deparcade, 3500);
    EXPECT_EQ(names(room.buyGames()), (std::vector<std::string>{"Game2", "Game1"}));
    EXPECT_EQ(room.buyGames()[1]->Num, 2) << "the buy list is renumbered";
    EXPECT_NE(f.log().find("Purchased 'Game4' for $3,500"), std::string::npos);
    EXPECT_EQ(f.arcadeView.myArcadeTabs, 1);

    // Cabinets are keyed by owned machine number; a new one starts at 480, 480 facing left.
    const auto& cabinet = f.arcadeView.cabinets.at(1);
    EXPECT_EQ(cabinet.picture, arcade::cabinetPath(folder.path(), 1, true));
    EXPECT_EQ(cabinet.left, 480);
    EXPECT_EQ(cabinet.top, 480);
    EXPECT_EQ(cabinet.caption, "Game4");
    // The title sits 360 above the cabinet top: 480 − 360 = 120.
    EXPECT_EQ(cabinet.titleTop, 120);
    EXPECT_EQ(cabinet.titleLeft, 480 + 277.5f - 150);
    EXPECT_EQ(cabinet.titleColour, kCyan);
}

TEST_F(ArcadeTest, PurchasesThatCannotHappenChangeNothing) {
    start({40, 50, 60, 70}, {2, 4, 1});
    // Row 0 is the header and row 4 is past the three games on offer.
    room.buyGame(0);
    room.buyGame(4);
    EXPECT_TRUE(room.myGames().empty()) << "the header row and rows past the list buy nothing";

    money.setFunds(2500);
    // A purchase that would take every dollar is refused.
    room.buyGame(1);  // $2,500 would leave nothing
    EXPECT_NE(f.log().find("Couldn't afford to buy 'Game2'"), std::string::npos);
    EXPECT_TRUE(room.myGames().empty());
    EXPECT_EQ(room.buyGames().size(), 3u);

    money.setFunds(100000);
    f.tuning().arcademax = 2;
    // Two purchases fill a room limited to 2, leaving Game1 alone on offer.
    own({1, 1});
    EXPECT_EQ(room.myGames().size(), 2u);
    f.game.log().clearLog();
    // The full-room check comes before the row check, so even the header row gets the message.
    room.buyGame(0);
    EXPECT_NE(f.log().find("You cannot fit any more machines into your arcade room!"), std::string::npos)
        << "a full room answers even the header row";
    EXPECT_EQ(room.buyGames().size(), 1u);
}

TEST_F(ArcadeTest, DraggingACabinetAcrossTheDividerTurnsItsPicture) {
    start({40, 50, 60}, {1, 2, 3});
    own({1});
    const std::size_t loads = f.arcadeView.pictureLoads.size();
    // The new place is the old place plus the mouse less the grab point: left 480 + 2600 − 20, top
    // 480 + 100 − 30 = 550.
    room.moveCabinet(1, 2600, 100, 20, 30);  // left 480 + 2580 = 3060: still on the left
    auto& cabinet = f.arcadeView.cabinets.at(1);
    EXPECT_EQ(cabinet.left, 3060);
    EXPECT_EQ(cabinet.top, 550);
    EXPECT_EQ(f.arcadeView.pictureLoads.size(), loads) << "the same picture is not loaded again";
    // One more twip, 3060 → 3061, crosses the divider: the picture turns to R and the title moves
    // to 3061 + 277.5, 360 above the top.
    room.moveCabinet(1, 21, 30, 20, 30);
    EXPECT_EQ(cabinet.picture, arcade::cabinetPath(folder.path(), 1, false));
    EXPECT_EQ(cabinet.titleTop, 550 - 360);
    EXPECT_EQ(cabinet.titleLeft, 3061 + 277.5f);
    // With one machine owned, indexes 0 and 2 are ignored.
    room.moveCabinet(0, 5000, 5000, 0, 0);
    room.moveCabinet(2, 5000, 5000, 0, 0);
    EXPECT_EQ(cabinet.left, 3061) << "indexes that are no machine move nothing";
}

TEST_F(ArcadeTest, ACabinetDraggedOutOfTheRoomStaysWithinReach) {
    start({40, 50, 60}, {1, 2, 3});
    own({1});
    auto& cabinet = f.arcadeView.cabinets.at(1);
    // On the right and bottom the grab point stops at the room's edge, and the cabinet, now on the
    // right side, faces R.
    room.moveCabinet(1, 9000, 9000, 20, 30);  // the mouse far beyond the right and bottom edges
    EXPECT_EQ(cabinet.left, arcade::kRoomWidth - 20) << "the grab point stops at the room's edge";
    EXPECT_EQ(cabinet.top, arcade::kRoomHeight - 30);
    EXPECT_EQ(cabinet.picture, arcade::cabinetPath(folder.path(), 1, false));
    // On the left and top the cabinet's own corner stops at kNearestEdge, whatever the grab point.
    room.moveCabinet(1, -9000, -9000, 20, 30);
    EXPECT_EQ(cabinet.left, arcade::kNearestEdge) << "top and left, the cabinet stops at the edge";
    EXPECT_EQ(cabinet.top, arcade::kNearestEdge);
    EXPECT_EQ(cabinet.titleTop, arcade::kNearestEdge - 360);
}

TEST_F(ArcadeTest, LoadedCabinetPlacesAreWrittenBackInTheirShortForm) {
    start({40, 50, 60}, {1, 2, 3});
    // The stream starts after the <arcades> line, as loadSelf expects, and ends at </arcades>.
    std::istringstream in("<arcade_my>\r\nName=Kept\r\nMyCabTop=100.1\r\nmyCabLeft= 3059.7\r\n</arcade_my>\r\n"
                          "</arcades>\r\n");
    LineReader reader(in);
    room.loadSelf(reader);
    const std::string text = savedSection(room);
    // Numbers are written back with a leading space when not negative; 100.1 and 3059.7 keep their
    // decimals.
    EXPECT_NE(text.find("MyCabTop= 100.1\r\nmyCabLeft= 3059.7\r\n"), std::string::npos) << text;
}

TEST_F(ArcadeTest, StyleSliderMapsTheStripOntoTheStyles) {
    start({40, 50, 60}, {1, 2, 3});
    struct Place {
        int16_t style;
        float markerX;
    };
    // The expected markers equal style × 235.5, truncated: 5 → 1177, 3 → 706, 10 → 2355.
    for (const Place& c : {Place{5, 1177}, Place{1, 235}, Place{10, 2355}, Place{3, 706}}) {
        const SliderPlace place = room.sliderPosition(c.style);
        EXPECT_EQ(place.markerX, c.markerX) << c.style;
        EXPECT_EQ(place.caption, std::to_string(c.style));
    }
    struct Drag {
        float markerX, mouseX;  // the marker before the move, the mouse within the strip
        int16_t style;          // the style shown: taken from the marker before the move
        float newMarkerX;
    };
    // The style is read from the old marker, so 1177, placed for style 5, reads back as 4 (1177 /
    // 235.5 is just under 5), and −40 reads as 1. The new marker is the mouse held within
    // 60..2355: 10 → 60 and 9000 → 2355.
    for (const Drag& c : {Drag{1177, 10, 4, 60}, Drag{60, 500, 1, 500}, Drag{2355, 9000, 10, 2355},
                          Drag{1413, 1413, 6, 1413}, Drag{-40, 0, 1, 60}}) {
        const SliderPlace place = room.dragSlider(c.markerX, c.mouseX);
        EXPECT_EQ(place.style, c.style) << c.markerX;
        EXPECT_EQ(place.caption, std::to_string(c.style));
        EXPECT_EQ(place.markerX, c.newMarkerX) << c.mouseX;
        // Each drag shows the example cabinet for the style read, facing left.
        EXPECT_EQ(f.arcadeView.example, arcade::cabinetPath(folder.path(), c.style, true));
    }
    f.tuning().arcadeimages = 0;
    // With no styles the marker falls back to kSliderLeft instead of dividing by zero.
    EXPECT_EQ(room.sliderPosition(3).markerX, arcadeManager::kSliderLeft) << "no styles: no division by zero";
}

TEST_F(ArcadeTest, DetailsPanelShowsTheMachine) {
    start({40, 50, 60}, {1, 2, 3});
    // Row 3 is Game3: popularity 60, paid $3,000.
    own({3});
    arcade& machine = room.myGame(1);
    machine.Income = 30;
    machine.RepairBillsTotal = 50;
    machine.TotalPlays = 1234;
    machine.Age = 7;
    machine.IamBroke = true;
    room.showDetails(1);
    const ArcadeDetails& d = f.arcadeView.details;
    EXPECT_EQ(d.num, 1);
    EXPECT_EQ(d.name, "Game3");
    EXPECT_EQ(d.picture, arcade::cabinetPath(folder.path(), 1, true));
    EXPECT_EQ(d.style, 1);
    EXPECT_EQ(d.popularity, "60");
    EXPECT_EQ(d.age, "7 months");
    EXPECT_EQ(d.condition, "Broken");
    EXPECT_EQ(d.conditionColour, kRed);
    EXPECT_TRUE(d.repairVisible);
    EXPECT_EQ(d.paid, "$3,000");
    EXPECT_EQ(d.repairs, "$50");
    EXPECT_EQ(d.priceLevel, 2);
    EXPECT_EQ(d.plays, "1234");
    EXPECT_EQ(d.income, "$30");
    // Profit is income less the price paid and the repairs: 30 − 3000 − 50 = −3020.
    EXPECT_EQ(d.profit, "-$3,020");
    // A broken machine is worth half of 60 × 50.
    EXPECT_EQ(d.value, "$1,500");
}

TEST_F(ArcadeTest, PlayChanceFallsWithThePriceAndTheShowingsPlays) {
    struct Case {
        int16_t pricemod;
        int16_t level;
        int16_t playsSoFar;
        int chance;
    };
    // These fit chance = Pop − price × pricemod − plays so far × playedmod, truncated: 70 − 0.25 ×
    // 30 = 62.5 → 62, and 70 − 1 × 20 − 40 × 2 = −30.
    const std::vector<Case> cases = {
        {20, 2, 0, 60}, {20, 2, 5, 50}, {30, 1, 0, 62}, {20, 0, 3, 64}, {20, 4, 40, -30},
    };
    for (const auto& c : cases) {
        // Each case tries a roll equal to the chance, which plays, and one above it, which does
        // not. Rolls are clamped to 1..100, so a chance of −30 refuses even roll 1.
        for (int r : {c.chance, c.chance + 1}) {
            ExtrasFixture g;
            g.game.finances().setFunds(100);
            g.game.tuning().arcadeplaychancepricemod = c.pricemod;
            g.game.tuning().arcadeplaychanceplayedmod = 2;
            g.game.tuning().arcadebreakchance = 1000;
            g.game.tuning().arcadePlayPrice[1] = 0.25;
            g.game.tuning().arcadePlayPrice[2] = 0.5;
            g.game.tuning().arcadePlayPrice[4] = 1;
            arcade machine(g.game);
            machine.Pop = 70;
            machine.setPricePerPlay(c.level);
            // The second draw is the breakdown roll, set so the machine holds.
            g.random.script = {roll(std::clamp(r, 1, 100)), kHolds};
            const bool played = machine.play(c.playsSoFar);
            const bool expected = std::clamp(r, 1, 100) <= c.chance;
            EXPECT_EQ(played, expected) << c.pricemod << "/" << c.level << "/" << c.playsSoFar << " roll " << r;
            EXPECT_EQ(machine.TotalPlays, expected ? 1 : 0);
            // A play books its price as income: level 2 → $0.50.
            EXPECT_EQ(g.game.finances().incdeparcade, expected ? g.game.tuning().arcadePlayPrice[c.level] : 0);
        }
    }
}

TEST_F(ArcadeTest, BreakdownRefundsThePlayAndAutoRepairFixesItAtOnce) {
    start({40, 50, 60}, {1, 2, 3});
    own({1});
    arcade& machine = room.myGame(1);
    machine.Age = 2;
    // With a break chance of 1 the breakdown draw of 0.7 breaks the machine.
    f.tuning().arcadebreakchance = 1;
    room.showDetails(1);
    const double funds = money.getFunds();

    f.random.script = {roll(1), 0.7};
    EXPECT_TRUE(machine.play(0));
    EXPECT_TRUE(machine.IamBroke);
    // The price is paid back, so funds end where they began. The $0.50 stays in incdeparcade and
    // Income, while the refund is added to totalspent after the $2,000 purchase.
    EXPECT_EQ(money.getFunds(), funds) << "the play is paid back";
    EXPECT_EQ(money.incdeparcade, 0.5);
    EXPECT_EQ(money.totalspent, 2000 + 0.5);
    EXPECT_EQ(machine.Income, 0.5);
    EXPECT_NE(f.log().find("The arcade machine Game1 has broke down."), std::string::npos);
    EXPECT_EQ(f.arcadeView.cabinets.at(1).titleColour, kRed);
    f.game.refreshViews();
    EXPECT_EQ(f.arcadeView.details.condition, "Broken");
    EXPECT_EQ(f.arcadeView.details.plays, "1");
    EXPECT_FALSE(machine.play(0)) << "a broken machine draws nothing and plays nothing";

    room.setAutoRepair(true);
    machine.IamBroke = false;
    // With auto repair on, the break is repaired at once. That costs $50 here ($25 × age 2, and
    // $100 at age 4 below), taken from Income: 0.5 + 0.5 − 50.
    f.random.script = {roll(1), 0.7};
    EXPECT_TRUE(machine.play(0));
    EXPECT_FALSE(machine.IamBroke);
    EXPECT_EQ(machine.RepairBillsTotal, 50);
    EXPECT_EQ(machine.Income, 1 - 50);
    EXPECT_EQ(money.deparcade, 2000 + 50);
    EXPECT_NE(f.log().find("Game1 has been repaired for $50"), std::string::npos);
    EXPECT_EQ(f.arcadeView.cabinets.at(1).titleColour, kCyan);
    f.game.refreshViews();
    EXPECT_EQ(f.arcadeView.details.condition, "Working");
    EXPECT_EQ(f.arcadeView.details.repairs, "$50") << "the panel shows the bill just paid";
    EXPECT_FALSE(f.arcadeView.details.repairVisible);
}

TEST_F(ArcadeTest, RepairThatCannotBePaidLeavesTheMachineBroken) {
    start({40, 50, 60}, {1, 2, 3});
    own({1});
    arcade& machine = room.myGame(1);
    machine.IamBroke = true;
    machine.Age = 4;
    // The $100 repair would leave nothing and is refused; with $101 it leaves $1.
    money.setFunds(100);
    room.repairGame(1);
    EXPECT_TRUE(machine.IamBroke);
    EXPECT_NE(f.log().find("Couldn't afford the $100 to fix arcade 'Game1'"), std::string::npos);
    money.setFunds(101);
    room.repairGame(1);
    EXPECT_FALSE(machine.IamBroke);
    EXPECT_EQ(money.getFunds(), 1);
}

TEST_F(ArcadeTest, PlayersAreTheAudienceShareTryingTheMachinesInTurn) {
    start({40, 50, 60}, {1, 2, 3});
    own({1, 1});
    for (int16_t i = 1; i <= 2; ++i) {
        room.myGame(i).Pop = 12;
        room.setPlayPrice(i, 0);
    }
    // Chance 12 - 2 x plays so far: player 1 plays machine 1 (12 of 12) but
    // not machine 2 (11 of 10); player 2 plays machine 1 (10 of 10), not machine 2 (9 of 8).
    f.random.script = {roll(12), kHolds, roll(11), roll(10), kHolds, roll(9)};
    // The plays so far count across players, so player 2 meets machine 1 at 10 after player 1's
    // play.
    int16_t customers = 7;
    room.playGames(customers);
    // The audience count is replaced by the number of players.
    EXPECT_EQ(customers, 2) << "7 x 30% = 2.1 players";
    EXPECT_TRUE(f.random.script.empty());
    EXPECT_EQ(room.myGame(1).TotalPlays, 2);
    EXPECT_EQ(room.myGame(2).TotalPlays, 0);

    f.tuning().percentarcade = 10;
    // 5 × 10% = 0.5 gives no player. Zero and negative audiences also give 0 and draw nothing.
    for (int16_t tickets : {5, 0, -3}) {
        int16_t audience = tickets;
        room.playGames(audience);
        EXPECT_EQ(audience, 0) << tickets;
    }
}

TEST_F(ArcadeTest, EmptyRoomLeavesTheAudienceAlone) {
    start({40, 50, 60}, {1, 2, 3});
    int16_t customers = 100;
    // With no machines the count is left as given.
    room.playGames(customers);
    EXPECT_EQ(customers, 100);
}

TEST_F(ArcadeTest, ReleaseDropsTheLeastPopularGamesFirst) {
    // Game2 and Game4 share popularity 20 and Game1 has 30, the three lowest.
    start({30, 20, 50, 20, 60, 70, 80, 90}, {1, 2, 3});
    drawPicks({4, 5, 6}, 8);
    // Three more picks make six on a list that allows ten.
    room.releaseGames();  // six on offer
    EXPECT_EQ(names(room.buyGames()), (std::vector<std::string>{"Game1", "Game2", "Game3", "Game4", "Game5", "Game6"}));
    f.tuning().arcademaxgamesonbuylist = 6;
    // Game2 and Game4 share the lowest popularity: the earlier leaves first,
    // then Game4, then Game1. A draw of a game still on offer is wasted.
    drawPicks({3, 7, 1, 8}, 8);
    // All three leave before any draw, which is why Game1, dropped third, can be drawn again. The
    // draw of 3 is wasted, and Game7, Game1 and Game8 join the end.
    room.releaseGames();
    EXPECT_TRUE(f.random.script.empty());
    EXPECT_EQ(names(room.buyGames()), (std::vector<std::string>{"Game3", "Game5", "Game6", "Game7", "Game1", "Game8"}));
    // The buy list is renumbered by place.
    for (std::size_t i = 0; i < room.buyGames().size(); ++i) EXPECT_EQ(room.buyGames()[i]->Num, int16_t(i + 1));
}

TEST_F(ArcadeTest, ReleaseGivesUpWhenEveryGameIsTaken) {
    f.tuning().arcadenewgamespermonth = 1;
    // One release a month over two games.
    start({30, 40}, {1});
    own({1});
    drawPicks({2}, 2);
    room.releaseGames();
    // Game1 is owned and Game2 is on offer, so every draw hits a taken game; the release stops
    // once the 1000 queued draws are spent.
    for (int i = 0; i < 500; ++i) f.random.script.insert(f.random.script.end(), {0.1, 0.9});
    room.releaseGames();
    EXPECT_TRUE(f.random.script.empty());
    EXPECT_EQ(names(room.buyGames()), std::vector<std::string>{"Game2"});
}

TEST_F(ArcadeTest, MonthAgesOwnedMachinesTowardsTheirClassicLevel) {
    start({40, 50, 60, 70}, {1, 2, 3});
    own({1, 1});
    arcade& aging = room.myGame(1);
    arcade& classic = room.myGame(2);
    classic.Classic = 55;  // above its popularity of 50
    const arcade& offered = *room.buyGames()[0];
    f.tuning().arcadenewgamespermonth = 1;
    f.random.script = {(4 - 0.5) / 4};  // the release draws Game4
    f.random.script.push_back(0.999);   // Game1 loses 5
    // The release draw comes before the aging draw. Machine 1's panel is opened so the refresh
    // below can show it following the month.
    room.showDetails(1);
    room.nextMonth();
    EXPECT_EQ(aging.Age, 1);
    // A drop of 5 takes 40 to 35, and the price follows: 35 × 50.
    EXPECT_EQ(aging.Pop, 35);
    EXPECT_EQ(aging.cost, 35 * 50);
    // Classic 55 is above popularity 50, so popularity is raised to 55 with no draw and the price
    // follows.
    EXPECT_EQ(classic.Pop, 55) << "no draw for a machine at or below its classic level";
    EXPECT_EQ(classic.cost, 55 * 50);
    EXPECT_EQ(offered.Age, 0) << "games on offer do not age";
    EXPECT_TRUE(f.random.script.empty());
    f.game.refreshViews();
    EXPECT_EQ(f.arcadeView.details.num, 1);
    EXPECT_EQ(f.arcadeView.details.age, "1 months") << "the open panel follows the aging";
    EXPECT_EQ(f.arcadeView.details.popularity, "35");
    EXPECT_EQ(f.arcadeView.details.value, "$1,750");
}

TEST_F(ArcadeTest, SellingPaysTheMarketValueAndClosesTheGap) {
    start({40, 50, 60, 70}, {1, 2, 3});
    own({1, 1, 1});
    // Machine 3 moves from 480, 480 by 1000, 2000 with a zero grab point.
    room.moveCabinet(3, 1000, 2000, 0, 0);
    room.myGame(2).IamBroke = true;
    room.showDetails(2);
    const double funds = money.getFunds();
    room.sellGame(2);
    // Game2's 50 × 50 = 2500 is halved because it is broken.
    EXPECT_EQ(money.getFunds(), funds + 50 * 50 * 0.5) << "a broken machine is worth half";
    // The sale counts in totalincome but not in the arcade's income.
    EXPECT_EQ(money.incdeparcade, 0);
    EXPECT_EQ(money.totalincome, 1250);
    // The panel was showing the machine sold, so it closes.
    EXPECT_FALSE(f.arcadeView.panelVisible);

    ASSERT_EQ(names(room.myGames()), (std::vector<std::string>{"Game1", "Game3"}));
    // Game3 becomes machine 2. Cabinet 3 goes, and cabinet 2 now shows Game3 at the place Game3
    // had.
    EXPECT_EQ(room.myGame(2).Num, 2);
    EXPECT_EQ(f.arcadeView.cabinets.count(3), 0u);
    const auto& moved = f.arcadeView.cabinets.at(2);
    EXPECT_EQ(moved.caption, "Game3");
    EXPECT_EQ(moved.left, 1480) << "the machine keeps its place in the room";
    EXPECT_EQ(moved.top, 2480);

    room.sellGame(0);
    room.sellGame(3);
    EXPECT_EQ(room.myGames().size(), 2u);
    room.sellGame(1);
    // Game1 is working and pays the full 40 × 50.
    EXPECT_EQ(money.getFunds(), funds + 1250 + 2000);
}

TEST_F(ArcadeTest, AveragePopularityOfTheOwnedMachines) {
    // The three bought will be Game1, Game2 and Game4: 40 + 50 + 70 = 160.
    start({40, 50, 60, 70}, {1, 2, 4});
    // An empty room gives 0 rather than dividing by zero.
    EXPECT_EQ(room.getAveragePopularity(), 0);
    own({1, 1, 1});
    EXPECT_EQ(room.getMyGameCount(), 3);
    // 160 / 3 is truncated to 53.
    EXPECT_EQ(room.getAveragePopularity(), 53) << "160 / 3";
}

TEST_F(ArcadeTest, YearRaisesOnlyThePricesOnOffer) {
    start({40, 50, 60, 70}, {1, 2, 3});
    own({1});
    // Owned machines keep their cost; Game2 on offer goes from 2500 × 1.10 to 2750 and its grid
    // row is redrawn.
    room.inflate();
    EXPECT_EQ(room.myGame(1).cost, 2000);
    EXPECT_DOUBLE_EQ(room.buyGames()[0]->cost, 2750);
    EXPECT_EQ(f.arcadeView.buyGrid[1], (ArcadeBuyRow{"Game2", "50", "$2,750"}));
}

TEST_F(ArcadeTest, MachineSoldWhileBrokenReturnsBrokenAtItsReducedPrice) {
    // Two releases a month put both games on offer.
    f.tuning().arcadenewgamespermonth = 2;
    start({40, 50}, {1, 2});
    own({1});
    room.myGame(1).IamBroke = true;
    room.myGame(1).Age = 3;
    // Game1 is broken at age 3 and sells for half of $2,000.
    room.sellGame(1);
    f.tuning().arcadenewgamespermonth = 1;
    f.random.script = {0.1};  // Game1 comes back
    // A draw of 0.1 over two games is Game1, which returns broken at age 3.
    room.releaseGames();
    // The row shows $2,000 while the purchase below takes $1,000.
    EXPECT_EQ(f.arcadeView.buyGrid.back(), (ArcadeBuyRow{"Game1", "40", "$2,000"}));
    const double funds = money.getFunds();
    room.buyGame(2);
    EXPECT_EQ(money.getFunds(), funds - 1000);
    EXPECT_TRUE(room.myGame(1).IamBroke);
    EXPECT_EQ(room.myGame(1).Age, 3);
}

TEST_F(ArcadeTest, SectionSurvivesARoundTripWithTheCabinetsWhereTheyStood) {
    start({40, 50, 60, 70}, {1, 2, 3});
    // Game1 and Game2 are owned; Game3 stays on offer.
    own({1, 1});
    arcade& first = room.myGame(1);
    first.setName("Moon Mop");
    first.Income = -4.5;
    first.IamBroke = true;
    first.TotalPlays = 12;
    first.Age = 2;
    room.setCabinetStyle(1, 7);
    // 480 + 3000 and 480 + 100, across the divider, so the cabinet faces right.
    room.moveCabinet(1, 3000, 100, 0, 0);
    const std::string text = savedSection(room);
    EXPECT_EQ(text.substr(0, 10), "<arcades>\r");
    // Buy-list entries carry no cabinet place and an OriginalPrice of 0. Numbers get a leading
    // space; Name and the 0/1 IamBroke do not.
    EXPECT_NE(text.find("<arcade_buy>\r\nNum= 1\r\nOriginalNum= 3\r\nName=Game3\r\nPop= 60\r\nClassic= 10\r\n"
                        "Age= 0\r\nCabinetImageFileNumber= 1\r\nIamBroke=0\r\nOriginalPrice= 0\r\n"
                        "RepairBillsTotal= 0\r\nPricePerPlay= 2\r\nTotalPlays= 0\r\nIncome= 0\r\ncost= 3000\r\n"
                        "</arcade_buy>\r\n"),
              std::string::npos);
    // Negative Income has no leading space, and the cabinet place sits between Income and cost.
    EXPECT_NE(text.find("<arcade_my>\r\nNum= 1\r\nOriginalNum= 1\r\nName=Moon Mop\r\nPop= 40\r\nClassic= 10\r\n"
                        "Age= 2\r\nCabinetImageFileNumber= 7\r\nIamBroke=1\r\nOriginalPrice= 2000\r\n"
                        "RepairBillsTotal= 0\r\nPricePerPlay= 2\r\nTotalPlays= 12\r\nIncome=-4.5\r\n"
                        "MyCabTop= 580\r\nmyCabLeft= 3480\r\ncost= 2000\r\n</arcade_my>\r\n"),
              std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 12), "</arcades>\r\n");

    ExtrasFixture other{folder.path()};
    // substr(11) skips "<arcades>\r\n", since loadSelf starts after the opening tag.
    std::istringstream in(text.substr(11));
    LineReader reader(in);
    other.game.arcades().loadSelf(reader);
    other.game.finishLoad();  // the container's end of every load
    // The reader has used everything up to and including </arcades>.
    EXPECT_TRUE(reader.atEnd());
    const arcadeManager& back = other.game.arcades();
    EXPECT_EQ(names(back.buyGames()), (std::vector<std::string>{"Game3"}));
    ASSERT_EQ(names(back.myGames()), (std::vector<std::string>{"Moon Mop", "Game2"}));
    const arcade& loaded = *back.myGames()[0];
    EXPECT_TRUE(loaded.IamBroke);
    EXPECT_EQ(loaded.Income, -4.5);
    EXPECT_EQ(loaded.CabinetImageFileNumber, 7);
    const auto& cabinet = other.arcadeView.cabinets.at(1);
    EXPECT_EQ(cabinet.left, 3480);
    EXPECT_EQ(cabinet.top, 580);
    // Style 7 facing right at left 3480, red because the machine is broken.
    EXPECT_EQ(cabinet.picture, arcade::cabinetPath(folder.path(), 7, false));
    EXPECT_EQ(cabinet.titleColour, kRed);
    // Game2 had no place saved beyond the default, so it stands at 480.
    EXPECT_EQ(other.arcadeView.cabinets.at(2).left, 480);
    EXPECT_EQ(other.arcadeView.buyGrid.size(), 2u);
    // Saving the loaded room reproduces the text exactly.
    EXPECT_EQ(savedSection(other.game.arcades()), text);
}

TEST_F(ArcadeTest, ReadingReplacesTheRoomAndKeepsThePanelHonest) {
    start({40, 50, 60, 70}, {1, 2, 3});
    own({1, 1, 1});
    room.showDetails(3);
    std::istringstream in(
        "<ARCADE_MY>\r\nNum=5\r\nName=Solo\r\npop=33\r\nMyCabTop=0\r\nmycableft=-20\r\nPricePerPlay=9\r\nbogus\r\n"
        "</arcade_my>\r\n <arcade_buy>\r\nName=Skipped\r\n</arcade_buy>\r\n<arcade_buy>\r\nNum=7\r\nName=Kept\r\n"
        "</whatever>\r\n</arcades>\r\n");
    LineReader reader(in);
    room.loadSelf(reader);
    f.game.finishLoad();  // the container's end of every load
    ASSERT_EQ(names(room.myGames()), std::vector<std::string>{"Solo"});
    const arcade& solo = room.myGame(1);
    EXPECT_EQ(solo.Num, 1) << "owned machines are numbered by their place";
    EXPECT_EQ(solo.Pop, 33);
    // Price level 9 is held at the top level, 4.
    EXPECT_EQ(solo.PricePerPlay, 4);
    EXPECT_EQ(f.arcadeView.cabinets.size(), 1u);
    EXPECT_EQ(f.arcadeView.cabinets.at(1).left, 480) << "a saved place of 0 or less keeps the template's";
    EXPECT_EQ(f.arcadeView.cabinets.at(1).top, 480);
    ASSERT_EQ(names(room.buyGames()), std::vector<std::string>{"Kept"});
    EXPECT_EQ(room.buyGames()[0]->Num, 7) << "a buy-list game keeps its number from the file";
    EXPECT_FALSE(f.arcadeView.panelVisible) << "machine 3 is no longer owned";
    // The catalogue is not part of the section and keeps its four games.
    EXPECT_EQ(room.gameDatabase().size(), 4u);

    // An age of 40000 does not fit 16 bits, and the load throws RangeError.
    std::istringstream tooBig("<arcade_my>\r\nAge=40000\r\n</arcade_my>\r\n</arcades>\r\n");
    LineReader badReader(tooBig);
    EXPECT_THROW(room.loadSelf(badReader), RangeError);
}

}  // namespace
}  // namespace kestrava::test
