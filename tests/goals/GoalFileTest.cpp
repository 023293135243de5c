/*
 * Tests how goals files are parsed. A block opens at a line that is exactly "<goal>" (in any case)
 * and closes at a line starting "</". A key is the text before the first '=', matched in any case,
 * and its value is everything after that '='. Numbers are read from the leading digits. Free Play
 * sits at index 0 and is not counted by getGoalCount. GoalsFixture's loadGoals writes the text to
 * a file and loads it, and goalList.names records the names the list shows.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/GoalsFakes.h"

namespace kestrava::test {
namespace {

struct GoalFileTest : ::testing::Test {
    GoalsFixture f;
};

// An empty file leaves only Free Play, with an empty type, a value and deadline of 0, and its
// fixed description.
TEST_F(GoalFileTest, FreePlayComesFirst) {
    f.loadGoals("");
    EXPECT_EQ(f.goalList.names, std::vector<std::string>{"Free Play"});
    EXPECT_EQ(f.goals().getGoalCount(), 0);
    goal& freePlay = f.goals().getGoal(0);
    EXPECT_EQ(freePlay.getName(), "Free Play");
    EXPECT_EQ(freePlay.getType(), "");
    EXPECT_EQ(freePlay.getValue(), 0);
    EXPECT_EQ(freePlay.getDeadline(), 0);
    EXPECT_EQ(freePlay.getDesc(), "Play without any goals");
}

// In this file, lines outside a block are ignored, and so are " <goal>" with blanks around it,
// "=5", a line without '=', a key "name " with a trailing blank and the unknown key colour.
// "FUNDS" is stored lowercased. The value skips leading blanks and trailing words, so it reads
// 1500.5. A bare "</" closes the second block, and the third block's "deadline=abc" reads 0.
TEST_F(GoalFileTest, BlockAndKeyRules) {
    f.loadGoals("name=outside any block\r\n"
         " <goal>\r\n"           // blanks around it: not an opening line
         "<GOAL>\r\n"
         "NAME=First\r\n"
         "Type=FUNDS\r\n"
         "value=  1500.5 dollars\r\n"
         "deadline=2.5\r\n"
         "desc=Earn it = keep it\r\n"
         "=5\r\n"
         "no equals sign here\r\n"
         "name =not the name key\r\n"
         "colour=red\r\n"
         "name=First goal\r\n"   // a later line with the same key wins
         "</goal>\n"
         "name=between blocks\n"
         "<goal>\n"
         "name=Runs on\n"
         "type=debt\n"
         "</\n"
         "<goal>\n"
         "name=Open ended\n"
         "desc=\n"
         "deadline=abc\n");      // no closing line: runs to the end of the file
    // The count covers the three loaded goals, while the list also shows Free Play ahead of them.
    EXPECT_EQ(f.goals().getGoalCount(), 3);
    EXPECT_EQ(f.goalList.names, (std::vector<std::string>{"Free Play", "First goal", "Runs on", "Open ended"}));

    const goal& first = f.goals().getGoal(1);
    EXPECT_EQ(first.getType(), "funds");
    EXPECT_EQ(first.getValue(), 1500.5);
    EXPECT_EQ(first.getDeadline(), 2) << "halves to even";
    EXPECT_EQ(first.getDesc(), "Earn it = keep it") << "value after the first '=', untrimmed";
    EXPECT_EQ(f.goals().getGoal(2).getType(), "debt");
    EXPECT_EQ(f.goals().getGoal(3).getDeadline(), 0);
    EXPECT_EQ(f.goals().getGoal(3).getDesc(), "");
}

TEST_F(GoalFileTest, UnclosedBlockSwallowsTheBlocksAfterIt) {
    f.loadGoals("<goal>\nname=Unclosed\ntype=rating\nvalue=60\n"
         "<goal>\nname=Swallowed\nvalue=75\n</goal>\n"
         "<goal>\nname=After\n</goal>\n");
    // The second "<goal>" line is inside the first block, whose "</" ends it.
    EXPECT_EQ(f.goals().getGoalCount(), 2);
    // Inside the unclosed block, the later keys overwrite its earlier ones: the name becomes
    // "Swallowed" and the value 75, while type rating stays from the first lines.
    EXPECT_EQ(f.goalList.names, (std::vector<std::string>{"Free Play", "Swallowed", "After"}));
    EXPECT_EQ(f.goals().getGoal(1).getType(), "rating");
    EXPECT_EQ(f.goals().getGoal(1).getValue(), 75);

    // A file that never closes its block still yields one goal, holding the last name and type it
    // read.
    f.loadGoals("<goal>\nname=To the end\n<goal>\nname=Overwrites\ntype=purchase\n");
    EXPECT_EQ(f.goals().getGoalCount(), 1);
    EXPECT_EQ(f.goals().getGoal(1).getName(), "Overwrites");
    EXPECT_EQ(f.goals().getGoal(1).getType(), "purchase");
}

// Deadlines are clamped to the int16_t range: 99999 becomes 32767, and -1E9, read with its
// exponent, becomes -32768.
TEST_F(GoalFileTest, DeadlineBeyondSixteenBitsIsClamped) {
    f.loadGoals("<goal>\ndeadline=99999\n</goal>\n<goal>\ndeadline=-1E9\n</goal>\n");
    EXPECT_EQ(f.goals().getGoal(1).getDeadline(), 32767);
    EXPECT_EQ(f.goals().getGoal(2).getDeadline(), -32768);
}

// A missing file and a folder path are both treated as unreadable. The list keeps only Free Play,
// the log names the path, and a day played under Free Play opens no screen.
TEST_F(GoalFileTest, MissingOrUnreadableFileLeavesFreePlayAlone) {
    for (const auto& path : {f.folder.file("nowhere.cfg"), f.folder.path()}) {
        GoalsFixture g;
        g.game.goals().loadGoals(path);
        EXPECT_EQ(g.goalList.names, std::vector<std::string>{"Free Play"});
        EXPECT_EQ(g.game.goals().getGoalCount(), 0);
        EXPECT_NE(g.game.log().text().find(path.string()), std::string::npos) << "the message names the file";
        g.game.goals().selectGoal(0);
        g.game.goals().nextDay();
        EXPECT_TRUE(g.dialogs.screens.empty());
    }
}

// With no argument, loadGoals reads the goals file in the program folder and logs no message about
// it.
TEST_F(GoalFileTest, LoadGoalsReadsTheProgramFolder) {
    f.goals().loadGoals();
    EXPECT_GT(f.goals().getGoalCount(), 0);
    EXPECT_EQ(f.game.log().text().find("goals file"), std::string::npos);
}

TEST_F(GoalFileTest, ShippedGoalsCoverEveryType) {
    f.goals().loadGoals(std::filesystem::path(KESTRAVA_DATA_DIR) / "goals.cfg");
    ASSERT_GE(f.goals().getGoalCount(), 8);
    std::set<std::string> types;
    // The loop runs from 1 to the count inclusive, because index 0 is Free Play.
    for (int16_t i = 1; i <= f.goals().getGoalCount(); ++i) {
        const goal& g = f.goals().getGoal(i);
        SCOPED_TRACE(g.getName());
        EXPECT_FALSE(g.getName().empty());
        EXPECT_FALSE(g.getDesc().empty());
        EXPECT_GE(g.getDeadline(), 0);
        types.insert(g.getType());
    }
    // No debt goal: a loan's money lands in the till, so paying it back
    // costs a month's interest and a debt goal would fall in days.
    EXPECT_EQ(types, (std::set<std::string>{"funds", "rating", "purchase", "creditscore"}));
}

}  // namespace
}  // namespace kestrava::test
