// Numbers far beyond any sensible figure, in the tuning file or in a saved
// game: the game reads them and plays on.
#include <gtest/gtest.h>

#include "support/Fakes.h"
#include "support/LimitGame.h"

namespace kestrava::test {
namespace {

// One extreme case: either a tuning override given to the program folder, or a saved-game key
// whose value is swapped in before loading.
struct Case {
    const char* what;
    std::map<std::string, std::string> tuning;
    std::string savedKey;  // a line of the saved game given `value`; empty for none
    std::string value;
};

// Hires up to seven candidates, stopping early when none are left. It then buys the first offered
// movie and puts it on all eight showtimes, so the played week sells tickets and moves money with
// the extreme figure in place.
void openTheater(Game& game) {
    employeeManager& staff = game.staff();
    for (int hired = 0; hired < 7 && staff.numCandidates > 0; ++hired) staff.hireEmployee(1);
    MovieManager& movies = game.movies();
    // Without at least one movie on the buy list there is nothing to show, so the case stops here.
    ASSERT_GE(movies.buyCount, 1);
    movies.buyMovie(1);
    for (int s = 1; s <= 8; ++s) movies.showtimes[s].setMyMovie(1);
}

// Finds the key at the start of a line, after a CRLF, and replaces everything up to the next CRLF.
// Adding 2 to start skips that line break. A key on the file's first line has no CRLF before it
// and fails the assert.
void replaceValue(std::string& text, const std::string& key, const std::string& value) {
    const auto start = text.find("\r\n" + key + "=");
    ASSERT_NE(start, std::string::npos) << key;
    const auto end = text.find("\r\n", start + 2);
    text.replace(start + 2, end - start - 2, key + "=" + value);
}

// Each case plays seven days; the week number must change, so no day may stop on an out-of-range
// figure.
TEST(HugeNumbersTest, TheGamePlaysAWeekOnAnyReadableNumber) {
    const Case cases[] = {
        {"standard ticket price in the tuning file", {{"ticketsstandard", "1E+307"}}, "", ""},
        {"standard ticket price in a saved game", {}, "ticketPriceStandard", "1E+307"},
        {"negative standard ticket price in a saved game", {}, "ticketPriceStandard", "-1E+307"},
        {"funds in a saved game", {}, "funds", "1E+307"},
    };
    for (const auto& c : cases) {
        FolderGameFixture t;
        writeProgramFolder(t.folder.path(), KESTRAVA_DATA_DIR, 0, c.tuning);
        t.random.continueWith(21);
        t.dialogs.answers.assign(20, Answer::Yes);  // keep playing through any question
        Game& game = t.game;
        game.startup().Main("");
        openTheater(game);
        // Saved-game cases save a normal game first, swap the one value in the file text, and load
        // it back, so only that figure is extreme.
        if (!c.savedKey.empty()) {
            game.savedGame().currentFile = t.folder.file("huge.zvq").string();
            ASSERT_TRUE(game.savedGame().saveGame());
            std::string text = readFile(t.folder.file("huge.zvq"));
            replaceValue(text, c.savedKey, c.value);
            game.savedGame().loadGame(t.folder.write("huge.zvq", text).string());
        }
        const int16_t week = game.calendar().getCurrentWeek();
        for (int day = 0; day < 7; ++day) game.calendar().nextDay();
        EXPECT_NE(game.calendar().getCurrentWeek(), week) << c.what << ": the week ran to its end";
    }
}

}  // namespace
}  // namespace kestrava::test
