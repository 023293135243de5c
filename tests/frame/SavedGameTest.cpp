/*
 * Tests saving and opening games through SavedGame. Each test gets a GameFixture whose random
 * source is primed before any load, because opening a file draws content afresh. Files are written
 * into a temporary folder as sections of CRLF-ended lines, then passed to loadGame or saveGame.
 * The checks cover fields read back, messages told through the dialogs, the log, the file the
 * dialogs start in and what the settings remember.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/SavedGameIO.h"
#include "support/Fakes.h"

namespace kestrava::test {
namespace {

// The one message a load shows when the version line is missing or differs. It is compared
// exactly, including the double space.
const std::string kMismatch =
    "This saved game is from a different program version.  There may be unexpected results.";

// Opening a file draws the catalogues and the applicant pool afresh.
void roomForContentDraws(GameFixture& g) { g.random.continueWith(1); }

// The constructor primes f before any test body runs. saved is declared after f, so the reference
// is bound only once f.game exists.
struct SavedGameTest : ::testing::Test {
    SavedGameTest() { roomForContentDraws(f); }
    GameFixture f;
    TempFolder folder;
    SavedGame& saved = f.game.savedGame();

    // Handing loadGame a path skips the open dialog. The result is not checked here; each test
    // checks the fields instead.
    void load(const std::string& text) {
        saved.loadGame(folder.write("game.zvq", text).string());
    }
};

TEST_F(SavedGameTest, CalendarAndFinancesSurviveARoundTrip) {
    Calendar& calendar = f.game.calendar();
    Finances& money = f.game.finances();
    calendar.currentDay = 4;
    calendar.currentWeek = 2;
    calendar.currentMonth = 9;
    calendar.currentYear = 3;
    calendar.oneDayClose = true;
    money.funds = 12345.75;
    money.totalincome = 1e16;
    money.totalspent = 0.1;
    money.histfunds[0] = -250.5;
    money.histfunds[11] = 42;
    money.deplabor = 7;
    money.incdepconcessions = 3.25;

    // Setting currentFile first makes saveGame write there without asking for a file.
    saved.currentFile = folder.file("round.zvq").string();
    ASSERT_TRUE(saved.saveGame());
    const std::string text = readFile(saved.currentFile);
    // Sections come in the order version, calendar, finances, and a true flag is written as 1.
    const std::string head =
        "<version>\r\nprogramVersion=2.0.1\r\n</version>\r\n<calendar>\r\ncurrentday=4\r\n"
        "currentweek=2\r\ncurrentmonth=9\r\ncurrentyear=3\r\nonedayclose=1\r\n</calendar>\r\n"
        "<finances>\r\nfunds=12345.75\r\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    // 1e16 is written as 1E+16, while 0.1 and -250.5 keep their short decimal form. totalspent
    // precedes totalincome in the file.
    EXPECT_NE(text.find("totalspent=0.1\r\ntotalincome=1E+16\r\nhistfunds(0)=-250.5\r\n"), std::string::npos);
    EXPECT_NE(text.find("histfunds(11)=42\r\ndeppromo=0\r\ndeplabor=7\r\n"), std::string::npos);

    GameFixture other;

    // A second fixture needs its own priming, since its load draws content too.
    roomForContentDraws(other);
    other.game.savedGame().loadGame(saved.currentFile);
    Calendar& loaded = other.game.calendar();
    EXPECT_EQ(loaded.currentDay, 4);
    EXPECT_EQ(loaded.currentWeek, 2);
    EXPECT_EQ(loaded.currentMonth, 9);
    EXPECT_EQ(loaded.currentYear, 3);
    EXPECT_TRUE(loaded.oneDayClose);
    const Finances& back = other.game.finances();
    EXPECT_EQ(back.funds, 12345.75);
    EXPECT_EQ(back.totalincome, 1e16);
    EXPECT_EQ(back.totalspent, 0.1);
    EXPECT_EQ(back.histfunds[0], -250.5);
    EXPECT_EQ(back.histfunds[11], 42);
    EXPECT_EQ(back.deplabor, 7);
    EXPECT_EQ(back.incdepconcessions, 3.25);
    EXPECT_TRUE(other.dialogs.told.empty()) << "same version: no message";
    // The labels are read only after refreshViews, so they show the loaded figures, e.g. 12345.75
    // as "$12,345.75".
    other.game.refreshViews();
    EXPECT_EQ(other.mainView.money.funds, "$12,345.75");
    EXPECT_EQ(other.mainView.nextDayCaption, ">>>");
    EXPECT_EQ(other.mainView.years, "3");
    EXPECT_FALSE(other.game.savedGame().gameSaved) << "a load never sets the saved flag";
}

TEST_F(SavedGameTest, TagsMatchInAnyCaseButFinanceKeysOnlyAsWritten) {
    // Tag names match in any case, so CurrentDay=5 is read. The version key matches in any case
    // too, since no message is told. "Funds" with a capital F is not the funds key, and "
    // <finances>" with a leading space opens no section, so its funds=30 is never read.
    load("<VERSION>\r\nProgramVersion=2.0.1\r\n</VERSION>\r\n"
         "<Calendar>\r\nCurrentDay=5\r\n</Calendar>\r\n"
         "<FINANCES>\r\nFunds=10\r\ntotalincome=20\r\n</FINANCES>\r\n"
         " <finances>\r\nfunds=30\r\n</finances>\r\n");
    EXPECT_EQ(f.game.calendar().currentDay, 5);
    EXPECT_EQ(f.game.finances().funds, 0) << "a capital F is another key; a padded tag is no tag";
    EXPECT_EQ(f.game.finances().totalincome, 20);
    EXPECT_TRUE(f.dialogs.told.empty());
}

TEST_F(SavedGameTest, AMathLineIsPassedOverLikeAnyLineThatOpensNoSection) {
    // The fundsmin line sits in a section no reader takes, so it is skipped like any other line.
    load("<math>\r\nfundsmin=5\r\n</math>\r\n<calendar>\r\ncurrentday=4\r\n</calendar>\r\n");
    EXPECT_EQ(f.game.calendar().currentDay, 4);
    EXPECT_EQ(f.game.tuning().fundsmin, 0) << "the tuning table is never read from a saved game";
}

struct VersionCase {
    // Prepended before a calendar section. matches says whether the load should stay silent.
    std::string versionLine;
    bool matches;
};

TEST_F(SavedGameTest, VersionMessageAfterAMismatchedOrMissingVersion) {
    const std::vector<VersionCase> cases = {
        {"<version>\r\nprogramVersion=2.0.1\r\n</version>\r\n", true},
        {"<version>\r\nPROGRAMVERSION=2.0.1\r\n</version>\r\n", true},
        {"<version>\r\nprogramVersion=2.0.1 \r\n</version>\r\n", false},
        {"<version>\r\nprogramVersion=1.9\r\n</version>\r\n", false},
        {"", false},
    };
    // A fresh fixture per case keeps one case's told messages out of the next. A trailing space
    // after 2.0.1 already counts as a mismatch.
    for (const auto& c : cases) {
        GameFixture g;
        roomForContentDraws(g);
        g.game.savedGame().loadGame(
            folder.write("v.zvq", c.versionLine + "<calendar>\r\ncurrentday=2\r\n</calendar>\r\n").string());
        // The calendar is read in every case: a version mismatch only warns, it does not stop the
        // load.
        EXPECT_EQ(g.game.calendar().currentDay, 2) << c.versionLine;
        EXPECT_EQ(g.dialogs.told, c.matches ? std::vector<std::string>{} : std::vector<std::string>{kMismatch})
            << c.versionLine;
    }
}

TEST_F(SavedGameTest, LoadEmptiesTheLogAndSaysWhatItLoads) {
    f.game.log().logMessage("old news", 0);
    const auto path = folder.write("g.zvq", "<calendar>\r\ncurrentday=2\r\n</calendar>\r\n");
    saved.loadGame(path.string());
    // The earlier "old news" is gone. The log holds only a CRLF and the load's line.
    EXPECT_EQ(f.game.log().text(), "\r\nLoading " + path.string());
    EXPECT_EQ(saved.currentFile, path.string());
}

TEST_F(SavedGameTest, CancelledOpenDialogChangesNothing) {
    f.game.log().logMessage("kept", 0);
    // An empty path opens the dialog, and with no scripted answer it is cancelled, leaving the log
    // and currentFile alone.
    saved.loadGame("");
    EXPECT_EQ(f.game.log().text(), "\r\nkept");
    EXPECT_EQ(saved.currentFile, "");
}

TEST_F(SavedGameTest, FirstSaveAsksForAFileLaterSavesDoNot) {
    const std::string path = folder.file("asked.zvq").string();
    // One scripted answer serves the first save. The second save reuses currentFile, so the dialog
    // count stays at 1.
    f.dialogs.savePaths = {path};
    EXPECT_TRUE(saved.saveGame());
    EXPECT_TRUE(saved.saveGame());
    EXPECT_EQ(f.dialogs.saveDialogs, 1);
    EXPECT_TRUE(saved.gameSaved);
    EXPECT_NE(f.game.log().text().find("\r\nsaved " + path), std::string::npos);

    saved.currentFile.clear();  // "Save As..."
    // The dialog has no answers left, so it is cancelled. saveGame returns false and leaves
    // currentFile empty.
    EXPECT_FALSE(saved.saveGame()) << "cancelled";
    EXPECT_EQ(saved.currentFile, "");
    EXPECT_EQ(f.dialogs.saveDialogs, 2);
}

// The dialogs start in the player's saved-games folder the first time, made
// then, and afterwards wherever the player last chose a file, also in a new
// session; a remembered folder that is gone sends them back to the first one.
TEST_F(SavedGameTest, FileDialogsStartInTheSavedGamesFolderThenInTheFolderLastUsed) {
    f.program.data = folder.path() / "data home" / "vistane";
    const std::string saves = (f.program.data / "saves").string();
    ASSERT_FALSE(std::filesystem::exists(saves));

    // This first dialog starts in the saves folder and creates it.
    saved.loadGame("");  // cancelled
    ASSERT_EQ(f.dialogs.dialogFolders.size(), 1u);
    EXPECT_EQ(f.dialogs.dialogFolders[0], saves);
    EXPECT_TRUE(std::filesystem::is_directory(saves)) << "made when first needed";

    const std::filesystem::path elsewhere = folder.path() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    f.dialogs.savePaths = {(elsewhere / "mine.zvq").string()};
    ASSERT_TRUE(saved.saveGame());
    // The save dialog also started in saves, because lastFolder was written only after the player
    // chose elsewhere.
    EXPECT_EQ(f.dialogs.dialogFolders[1], saves);
    EXPECT_EQ(f.settings.read("vistane", "files", "lastFolder", ""), elsewhere.string()) << "kept with the settings";

    saved.currentFile.clear();  // "Save As..."
    EXPECT_FALSE(saved.saveGame());
    saved.loadGame("");
    GameFixture next;  // the next session reads the same settings
    roomForContentDraws(next);
    next.settings.values = f.settings.values;
    next.game.savedGame().loadGame("");
    std::filesystem::remove_all(elsewhere);
    saved.loadGame("");
    // The order traced: the load dialog, then the first save in saves; the Save As and the load in
    // elsewhere; after elsewhere is removed, back to saves.
    EXPECT_EQ(f.dialogs.dialogFolders,
              (std::vector<std::string>{saves, saves, elsewhere.string(), elsewhere.string(), saves}));
    // The copied settings carry lastFolder into the next session.
    EXPECT_EQ(next.dialogs.dialogFolders, std::vector<std::string>{elsewhere.string()});
}

// As the command line's saved game is loaded at start-up.
TEST_F(SavedGameTest, AGivenPathIsTakenAsItIsAndNotRemembered) {
    f.program.data = folder.path() / "vistane";
    const auto path = folder.write("given.zvq", "<calendar>\r\ncurrentday=2\r\n</calendar>\r\n");
    // A path given directly opens no dialog and leaves lastFolder unwritten.
    saved.loadGame(path.string());
    EXPECT_EQ(saved.currentFile, path.string());
    EXPECT_EQ(f.settings.read("vistane", "files", "lastFolder", "none"), "none");
    EXPECT_TRUE(f.dialogs.dialogFolders.empty());
}

TEST_F(SavedGameTest, FailedSaveKeepsThePreviousFileAndReportsFailure) {
    const std::string path = folder.file("precious.zvq").string();
    saved.currentFile = path;
    ASSERT_TRUE(saved.saveGame());
    const std::string before = readFile(path);
    // The first save set the flag. Clearing it shows that the failed save below does not set it
    // again.
    saved.gameSaved = false;
    const std::string logBefore = f.game.log().text();

    // This section writes its tag and then throws midway. The throw must not reach the file
    // already on disk, nor leave the .saving file behind.
    saved.registerSection("<broken>", [](LineWriter& out) {
        out.line("<broken>");
        throw std::runtime_error("disk full");
    }, [](LineReader&) {});
    EXPECT_FALSE(saved.saveGame());
    EXPECT_EQ(readFile(path), before);
    EXPECT_FALSE(saved.gameSaved);
    EXPECT_EQ(f.game.log().text(), logBefore) << "a failed save logs nothing";
    EXPECT_FALSE(std::filesystem::exists(path + ".saving"));
}

TEST_F(SavedGameTest, SaveIntoAMissingFolderFails) {
    // The missing folders are not created, so the save fails and the flag stays unset.
    saved.currentFile = (folder.path() / "no" / "such" / "game.zvq").string();
    EXPECT_FALSE(saved.saveGame());
    EXPECT_FALSE(saved.gameSaved);
}

}  // namespace
}  // namespace kestrava::test
