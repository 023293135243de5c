/*
 * Tests for the arcade and concession parts working with the rest of the game. One test checks
 * that a visit uses up the whole audience's random draws, and another that a saved game carries
 * both sections. Two more check the shipped game list and tuning file. The game tests build an
 * ExtrasFixture over a temporary folder holding games.lst and script the fake random source, so
 * every draw is fixed in advance.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "support/ExtrasFakes.h"

namespace kestrava::test {
namespace {

TEST(ExtrasGame, EachShowingHandsTheStandTheWholeAudience) {
    TempFolder folder;
    folder.write("games.lst", "Only Game\r\n");
    ExtrasFixture f{folder.path()};
    math& t = f.tuning();
    t.arcadepopmin = 50;
    t.arcadepopmax = 1;
    t.arcadenewgamespermonth = 1;
    t.arcademax = 1;
    t.percentarcade = 30;
    t.percentconcessions = 50;
    t.arcadePlayPrice[2] = 0.5;
    f.random.script = {0, 0, 0, 0};  // the game's three draws and its release
    f.game.arcades().init();
    f.game.finances().setFunds(10000);
    f.game.arcades().buyGame(1);
    ASSERT_EQ(f.game.arcades().getMyGameCount(), 1);

    // 10 tickets: 3 players who never play, then 5 buyers of five items each.
    f.random.script.assign(3 + 25, 0.999);
    f.game.calendar().visitExtras(10);
    // An emptied script shows that the visit consumed every scripted draw: one for each of the
    // three non-players and one for each of the 25 items bought.
    EXPECT_TRUE(f.random.script.empty());
}

TEST(ExtrasGame, BothSectionsTravelThroughTheSavedGame) {
    TempFolder folder;
    folder.write("games.lst", "First\r\nSecond\r\n");
    ExtrasFixture f{folder.path()};
    f.tuning().arcadenewgamespermonth = 1;
    f.tuning().arcademax = 2;
    f.random.script = {0, 0, 0, 0, 0, 0, 0.9};  // Second is offered
    f.game.arcades().init();
    f.game.finances().setFunds(10000);
    f.game.arcades().buyGame(1);
    // The cabinet is moved before saving so that its place has to travel through the file to reach
    // the second fixture's view.
    f.game.arcades().moveCabinet(1, 100, 200, 0, 0);
    f.game.concessions().item(4).stock = 77;
    f.game.savedGame().currentFile = folder.file("extras.zvq").string();
    ASSERT_TRUE(f.game.savedGame().saveGame());

    // A fresh fixture over the same folder starts with nothing bought, so whatever it shows after
    // loading comes from the saved file.
    ExtrasFixture other{folder.path()};
    other.random.continueWith(1);
    other.game.savedGame().loadGame(f.game.savedGame().currentFile);
    EXPECT_EQ(other.game.concessions().item(4).stock, 77);
    ASSERT_EQ(other.game.arcades().getMyGameCount(), 1);
    EXPECT_EQ(other.game.arcades().myGames()[0]->getName(), "Second");
    EXPECT_EQ(other.arcadeView.cabinets.at(1).left, 580);
    EXPECT_EQ(other.arcadeView.cabinets.at(1).top, 680);
}

TEST(ExtrasContent, ShippedGameListHoldsEnoughDistinctTitles) {
    std::ifstream list(std::filesystem::path(KESTRAVA_DATA_DIR) / "games.lst", std::ios::binary);
    ASSERT_TRUE(list) << "data/games.lst is missing";
    std::set<std::string> titles;
    std::string line;
    int lines = 0;
    while (std::getline(list, line)) {
        ++lines;
        // A trailing carriage return is stripped so that CRLF and LF lists are read alike, before
        // a line is tested for being empty or padded.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        EXPECT_FALSE(line.empty()) << "line " << lines << " would be a game without a title";
        EXPECT_NE(line.front(), ' ') << "line " << lines;
        EXPECT_NE(line.back(), ' ') << "line " << lines;
        titles.insert(line);
    }
    EXPECT_GE(lines, 40);
    // The set drops repeats, so its size equals the line count only when no title appears twice.
    EXPECT_EQ(titles.size(), static_cast<std::size_t>(lines)) << "every title once";
}

TEST(ExtrasContent, ShippedTuningLetsEveryItemSellAndEveryMachineBePlayed) {
    ExtrasFixture f;
    std::string path = (f.program.folder() / "math.txt").string();
    ASSERT_TRUE(f.game.tuning().loadMath(path));
    const math& t = f.tuning();
    for (int i = 0; i < 5; ++i) {
        // The buy chance is 100, minus the price scaled by concessconsidercost, plus the bonus for
        // the item's starting quality. For example, a price of 0.5, a considercost of 0.2 and a
        // bonus of 5 give 100 - 10 + 5 = 95. It must stay strictly between 0 and 100.
        const double chance = 100 - t.concessPrice[i] * 100 * t.concessconsidercost +
                              t.concessConsiderQual[t.concessQualInit[i]];
        EXPECT_GT(chance, 0) << t.concessName[i];
        EXPECT_LT(chance, 100) << t.concessName[i];
        // Quality level 0 still counts as one level of qualcost, hence the +1.
        EXPECT_GT(t.concessPrice[i], t.concessCost[i] + (t.concessQualInit[i] + 1) * t.concessqualcost)
            << t.concessName[i] << " sells at a profit";
        EXPECT_GT(t.concessBuy[i], 0);
    }
    // Index 1 is the cheapest paid price, since index 0 is Free Play. Even the minimum popularity
    // must stay above what that price subtracts.
    const double cheapest = t.arcadepopmin - t.arcadeplaychancepricemod * t.arcadePlayPrice[1];
    EXPECT_GT(cheapest, 0) << "the least popular game at the lowest paid price still gets players";
    EXPECT_GE(t.arcadeimages, 1);
    // The buy list has to hold at least one month's worth of newly offered games.
    EXPECT_GE(t.arcademaxgamesonbuylist, t.arcadenewgamespermonth);
}

}  // namespace
}  // namespace kestrava::test
