// A whole theater on the shipped content: start-up, hiring, a film in every
// slot, a year of days, and a saved game that reads back to the same file.
#include <gtest/gtest.h>

#include "support/BoxOfficeFakes.h"

namespace kestrava::test {
namespace {

void startTheater(BoxOfficeFixture& f, uint32_t seed) {
    f.random.continueWith(seed);
    f.game.startup().Main("");
    ASSERT_EQ(f.program.ends, 0);
    employeeManager& staff = f.game.staff();
    for (int hired = 0; hired < 7 && staff.numCandidates > 0; ++hired) staff.hireEmployee(1);
    ASSERT_GE(f.movies.buyCount, 1);
    f.movies.buyMovie(1);
    f.moviesView.setAssignAllChecked(true);
    f.movies.assignShowtimes(1);
}

TEST(WholeGameTest, AYearOfPlaySellsTicketsAndKeepsEveryFigureInRange) {
    BoxOfficeFixture f;
    startTheater(f, 2024);
    f.dialogs.answers.assign(50, Answer::Yes);  // keep playing through any question
    for (int day = 0; day < 340; ++day) f.game.calendar().nextDay();

    EXPECT_EQ(f.game.calendar().getCurrentYear(), 1);
    EXPECT_GT(f.game.finances().incdepmovie, 0) << "the theater opened and sold tickets";
    EXPECT_GT(f.game.finances().deplabor, 0);
    EXPECT_GE(f.game.rating().getRating(), 0);
    EXPECT_LE(f.game.rating().getRating(), 100);
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
        out.push_back(text.substr(from, end - from));
    return out;
}

std::string saveTo(BoxOfficeFixture& f, const std::filesystem::path& file) {
    f.game.savedGame().currentFile = file.string();
    EXPECT_TRUE(f.game.savedGame().saveGame());
    return readFile(file);
}

std::string loadAndSave(const std::filesystem::path& from, const std::filesystem::path& to) {
    BoxOfficeFixture f;
    f.random.continueWith(5);
    f.random.continueWith(1);
    f.game.savedGame().loadGame(from.string());
    return saveTo(f, to);
}

TEST(WholeGameTest, SavedGameReadsBackToTheSameFile) {
    BoxOfficeFixture f;
    startTheater(f, 77);
    for (int day = 0; day < 45; ++day) f.game.calendar().nextDay();
    TempFolder folder;
    const std::string first = saveTo(f, folder.file("first.zvq"));
    const std::string second = loadAndSave(folder.file("first.zvq"), folder.file("second.zvq"));
    const std::string third = loadAndSave(folder.file("second.zvq"), folder.file("third.zvq"));

    for (const auto& tag : f.game.savedGame().tags()) {
        EXPECT_NE(first.find("\r\n" + tag + "\r\n"), std::string::npos) << tag;
    }
    // Two figures are filled in by the load itself: the payments left of a
    // bank that never lent, and the renovation price worked out from the
    // condition. Every other line reads back as it was written.
    const auto before = lines(first);
    const auto after = lines(second);
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i].starts_with("paymentsRemaining=") || before[i].starts_with("renovateCost=")) continue;
        EXPECT_EQ(after[i], before[i]) << "line " << i + 1;
    }
    EXPECT_TRUE(second == third) << "a second round trip changes nothing";
}

}  // namespace
}  // namespace kestrava::test
