/*
 * Tests Startup on a GameFixture. Main's command line decides between a fresh start that reports
 * each stage to a recording loader view and advances the first day, and an autoload of a saved
 * game. Other tests check which tuning file the command line selects and the save prompts of
 * quitGame and newGame. The fixture attaches the loader view and sets the scripted random source
 * to keep returning 1.
 */
#include <gtest/gtest.h>


#include "frame/Numbers.h"
#include "support/Fakes.h"

namespace kestrava::test {
namespace {

struct StartupTest : ::testing::Test {
    GameFixture f;
    RecordingLoaderView loader;
    // Temporary folder for the saved-game files the tests write and read.
    TempFolder folder;

    StartupTest() {
        f.game.loaderView.attach(loader);
        // Start-up draws for the catalogues, the applicants' looks and the
        // first releases; spread draws let each release find new entries quickly.
        f.random.continueWith(1);
    }
};

TEST_F(StartupTest, StatusLinesInOrderWithoutACommandLine) {
    // An empty command line gives a fresh start with the standard tuning file.
    f.game.startup().Main("");
    const std::vector<std::string> expected = {
        "Kestrava v2.0.1",
        "Initializing random number generator",
        "Loading registry settings",
        "Loading math variables from " + (f.program.folder() / "math.txt").string(),
        "setting up forms",
        "setting default values",
        "setting up promotions",
        "setting up job positions",
        "loading goals",
        "setting up concessions",
        "loading movies database",
        "loading employee database",
        "loading arcade database and releasing some games",
        "releasing first set of movies",
        "setting up graph",
        "starting sound board",
        "invoking next day",
    };
    EXPECT_EQ(loader.lines, expected);
    EXPECT_EQ(loader.version, "Kestrava v2.0.1");
    EXPECT_TRUE(loader.shown);
    EXPECT_EQ(f.random.seeded, 1);
    // A fresh start ends by invoking the next day, which moves the calendar from its start to day
    // 1.
    EXPECT_EQ(f.game.calendar().currentDay, 1) << "start-up advances the first day";
    EXPECT_EQ(f.mainView.speedImage, 0) << "paused";
    EXPECT_FALSE(f.mainView.summaryExpanded);
}

TEST_F(StartupTest, FundsAndModeColoursComeFromTheTuningFile) {
    f.game.startup().Main("");
    // The funds start at initfunds; start-up's own purchases (the first
    // month's concession stock) then go through the ledger.
    const Finances& money = f.game.finances();
    // Subtracting income and adding spending undoes start-up's own ledger entries; what is left
    // must equal initfunds, so those purchases changed the funds only through the ledger.
    EXPECT_DOUBLE_EQ(money.getFunds() - money.totalincome + money.totalspent, f.game.tuning().initfunds);
    // Each of the modes 0 to 7 takes its colour from numbers::leadingNumber applied to that mode's
    // formColor text.
    for (int mode = 0; mode <= 7; ++mode)
        EXPECT_EQ(f.mainView.modeColour[mode],
                  static_cast<uint32_t>(numbers::leadingNumber(f.game.tuning().formColor[mode])));
}

TEST_F(StartupTest, QuotedSavedGameOnTheCommandLineOpensAsSavedWithNoDayStep) {
    // A minimal saved file with CRLF lines, a version section and a calendar at day 3; the space
    // in the name checks that a quoted path is accepted whole.
    const auto path = folder.write("My Game.ZVQ", "<version>\r\nprogramVersion=2.0.1\r\n</version>\r\n"
                                                  "<calendar>\r\ncurrentday=3\r\n</calendar>\r\n");
    // Main strips the surrounding quotes before opening the file.
    f.game.startup().Main("\"" + path.string() + "\"");
    // Autoloading replaces the day step, so the calendar keeps the file's day 3 instead of moving
    // to 1.
    EXPECT_EQ(loader.lines.back(), "Autoloading " + path.string()) << "no day is invoked";
    EXPECT_EQ(f.game.calendar().currentDay, 3);
    // The log holds only the line the load writes.
    EXPECT_EQ(f.game.log().text(), "\r\nLoading " + path.string());
    EXPECT_EQ(f.game.savedGame().currentFile, path.string());
    EXPECT_TRUE(f.dialogs.told.empty());
}

// A file that cannot be read whole leaves the game a start without it gives.
TEST_F(StartupTest, ARefusedSavedGameOnTheCommandLineLeavesAFreshGameAndSaysWhy) {
    // The calendar section is never closed, so the reader refuses the file as cut off.
    const auto path = folder.write("cut.zvq", "<calendar>\r\ncurrentday=3\r\n");
    f.game.startup().Main(path.string());
    // A second game started without a file, using the same random script, gives the reference log
    // and saved-game text; matching both shows the refused file left no trace.
    GameFixture fresh;
    fresh.random.continueWith(1);
    fresh.game.startup().Main("");

    EXPECT_EQ(loader.lines.back(), "invoking next day");
    EXPECT_EQ(f.game.calendar().currentDay, 1);
    EXPECT_EQ(f.dialogs.told, std::vector<std::string>{"\"" + path.string() +
                                                       "\" could not be opened: it ends inside its calendar "
                                                       "section (the file is cut off). Your game goes on as it was."});
    EXPECT_EQ(f.game.savedGame().currentFile, "") << "no file is named";
    EXPECT_EQ(f.game.log().text(), fresh.game.log().text());
    EXPECT_EQ(f.game.savedGame().text(), fresh.game.savedGame().text());
}

TEST_F(StartupTest, CommandLineChoosesTheTuningFile) {
    struct Case {
        std::string commandLine;
        std::string mathFile;
    };
    // The standard tuning file is math.txt in the program folder.
    const std::string standard = (f.program.folder() / "math.txt").string();
    // Among these cases, only the quoted .MTH path replaces the tuning file; a saved-game path and
    // a .txt path both fall back to the standard one.
    const std::vector<Case> cases = {
        {"", standard},
        {"\"/games/hard.MTH\"", "/games/hard.MTH"},
        {"/games/save.zvq", standard},
        {"/games/notes.txt", standard},
    };
    for (const auto& c : cases) {
        f.game.startup().setCommandLine(c.commandLine);
        EXPECT_EQ(f.game.startup().getMathFile(), c.mathFile) << c.commandLine;
    }
}

TEST_F(StartupTest, QuitAsksOnlyWhenNotSavedToday) {
    // A game marked as saved today quits at once without any question.
    f.game.savedGame().gameSaved = true;
    f.game.startup().quitGame();
    EXPECT_EQ(f.program.ends, 1);
    EXPECT_TRUE(f.dialogs.questions.empty());
}

TEST_F(StartupTest, QuitAnswers) {
    struct Case {
        Answer answer;
        std::optional<std::string> savePath;
        bool ends;
    };
    // No ends without saving and Cancel keeps playing; Yes with no save path means the save dialog
    // was cancelled, so play goes on; Yes with a path saves and then ends.
    const std::vector<Case> cases = {
        {Answer::No, std::nullopt, true},
        {Answer::Cancel, std::nullopt, false},
        {Answer::Yes, std::nullopt, false},  // save dialog cancelled: play on
        {Answer::Yes, folder.file("q.zvq").string(), true},
    };
    for (const auto& c : cases) {
        // Each case gets its own fixture, so ends and questions count from zero.
        GameFixture g;
        g.dialogs.answers = {c.answer};
        g.dialogs.savePaths = {c.savePath};
        g.game.startup().quitGame();
        EXPECT_EQ(g.dialogs.questions, std::vector<std::string>{"Save your theater before quitting?"});
        EXPECT_EQ(g.program.ends == 1, c.ends);
    }
}

TEST_F(StartupTest, NewGameOnANeverSavedGameAsksOnlyToProceed) {
    // The first call gets No and does not restart; the second finds the scripted answers used up
    // and restarts.
    f.dialogs.answers = {Answer::No};
    f.game.startup().newGame();
    EXPECT_EQ(f.program.restarts, 0);
    f.game.startup().newGame();
    EXPECT_EQ(f.program.restarts, 1);
    EXPECT_EQ(f.dialogs.questions,
              (std::vector<std::string>{"Unsaved game, proceed?", "Unsaved game, proceed?"}));
}

TEST_F(StartupTest, NewGameOnASavedGameOffersToSaveFirst) {
    // Having a current file and being marked saved makes newGame ask "Save first?" instead of
    // "Unsaved game, proceed?".
    f.game.savedGame().currentFile = folder.file("n.zvq").string();
    f.game.savedGame().gameSaved = true;
    // Cancel keeps the game; Yes saves to currentFile, so the file then exists, and restarts.
    f.dialogs.answers = {Answer::Cancel, Answer::Yes};
    f.game.startup().newGame();
    EXPECT_EQ(f.program.restarts, 0);
    f.game.startup().newGame();
    EXPECT_EQ(f.program.restarts, 1);
    EXPECT_TRUE(std::filesystem::exists(folder.file("n.zvq")));
    EXPECT_EQ(f.dialogs.questions, (std::vector<std::string>{"Save first?", "Save first?"}));
}

}  // namespace
}  // namespace kestrava::test
