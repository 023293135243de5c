// Opening is all or nothing. A file that cannot be read whole (not there, a
// folder, not a saved game, cut off, or holding a line its section cannot
// take) is refused with one message that says why, and the game in play
// goes on as though the file had never been tried: its figures, its log, its
// file name, its saved flag and its run of random numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "frame/Numbers.h"
#include "support/Fakes.h"
#include "support/SensiblePlayer.h"

namespace kestrava::test {
namespace {

namespace fs = std::filesystem;

// A theater a sensible player has run for some days, then saved to its own file.
struct PlayedGame {
    PlayedGame(uint32_t seed, int days, const fs::path& ownFile) {
        fixture.game.logWindowView.attach(log);
        fixture.random.continueWith(seed);
        fixture.game.startup().Main("");
        player = std::make_unique<SensiblePlayer>(game());
        for (int day = 0; day < days; ++day) player->playDay();
        game().savedGame().currentFile = ownFile.string();
        EXPECT_TRUE(game().savedGame().saveGame());
    }
    Game& game() { return fixture.game; }
    // What "Save" would write now.
    std::string text() { return game().savedGame().text(); }

    GameFixture fixture;
    WholeLogView log;
    std::unique_ptr<SensiblePlayer> player;
};

// What a refused file must leave as it was, beside the game's figures.
struct Kept {
    explicit Kept(PlayedGame& g)
        : text(g.text()),
          log(g.game().log().text()),
          logBox(g.fixture.mainView.log),
          logWindow(g.log.written),
          currentFile(g.game().savedGame().currentFile),
          gameSaved(g.game().savedGame().gameSaved) {}
    std::string text, log, logBox, logWindow, currentFile;
    bool gameSaved;
};

void expectKept(const Kept& before, PlayedGame& g, const std::string& what) {
    const Kept after(g);
    EXPECT_TRUE(after.text == before.text) << what << ": the game's figures";
    EXPECT_EQ(after.log, before.log) << what;
    EXPECT_EQ(after.logBox, before.logBox) << what;
    EXPECT_EQ(after.logWindow, before.logWindow) << what;
    EXPECT_EQ(after.currentFile, before.currentFile) << what;
    EXPECT_EQ(after.gameSaved, before.gameSaved) << what;
}

std::string refusal(const fs::path& path, const std::string& why) {
    return "\"" + path.string() + "\" could not be opened: " + why + ". Your game goes on as it was.";
}

const std::string kNotASavedGame = "it is not a saved game: it holds none of a game's sections";

std::string cutOff(const std::string& section) {
    return "it ends inside its " + section + " section (the file is cut off)";
}

std::string nameOf(const std::string& tag) { return tag.substr(1, tag.size() - 2); }

int lineNumberAt(const std::string& text, std::size_t at) {
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
}

// A file to try, and why it is refused.
struct Tried {
    std::string text;
    std::string why;
};

// The saved game cut at the line end half-way through the section's lines.
Tried cutInside(const std::string& saved, const std::string& tag) {
    const std::size_t opening = saved.find(tag + "\r\n");
    const std::size_t closing = saved.find("</" + nameOf(tag) + ">\r\n", opening);
    std::size_t cut = opening;
    for (int half = (lineNumberAt(saved, closing) - lineNumberAt(saved, opening) + 1) / 2; half > 0; --half)
        cut = saved.find("\r\n", cut) + 2;
    return {saved.substr(0, cut), cutOff(nameOf(tag))};
}

// The saved game with the section's first line that begins with the key
// replaced by a line the section cannot take.
Tried withLine(const std::string& saved, const std::string& tag, const std::string& key, const std::string& line,
               const std::string& what) {
    const std::size_t at = saved.find("\r\n" + key, saved.find(tag + "\r\n")) + 2;
    const std::size_t end = saved.find("\r\n", at);
    return {saved.substr(0, at) + line + saved.substr(end),
            "line " + std::to_string(lineNumberAt(saved, at)) + " of its " + nameOf(tag) + " section, \"" + line +
                "\", " + what};
}

const std::string kTooBig = "holds a number that does not fit its field";

// Written into the folder; what the open dialog is given.
using MakeFile = std::function<fs::path(TempFolder&)>;

struct Refused {
    std::string name;
    MakeFile file;
    std::string why;
};

MakeFile written(const std::string& text) {
    return [text](TempFolder& folder) { return folder.write("tried.zvq", text); };
}

std::vector<Refused> refusedFiles(const std::string& saved, const std::vector<std::string>& tags) {
    std::vector<Refused> cases = {
        {"not there", [](TempFolder& folder) { return folder.file("missing.zvq"); }, "there is no such file"},
        {"a folder",
         [](TempFolder& folder) {
             fs::create_directory(folder.file("folder.zvq"));
             return folder.file("folder.zvq");
         },
         "it is a folder, not a saved game"},
        {"empty", written(""), kNotASavedGame},
        {"a letter", written("Dear manager,\r\nthe popcorn was cold.\r\n<Yours>\r\n"), kNotASavedGame},
        {"a picture", written(readFile(fs::path(KESTRAVA_DATA_DIR) / "images" / "ads.png")), kNotASavedGame},
        {"a version block alone", written("<version>\r\nprogramVersion=2.0.1\r\n</version>\r\n"), kNotASavedGame},
        {"a version block and a math line", written("<version>\r\nprogramVersion=2.0.1\r\n</version>\r\n<math>\r\n"),
         kNotASavedGame},
    };
    std::vector<std::pair<std::string, Tried>> damaged;
    for (const std::string& tag : tags) damaged.push_back({"cut in " + tag, cutInside(saved, tag)});
    damaged.push_back({"cut in <version>", cutInside(saved, "<version>")});
    damaged.push_back({"a seating too big", withLine(saved, "<building>", "seating=", "seating=99999", kTooBig)});
    damaged.push_back({"experience too big", withLine(saved, "<emps>", "exp=", "exp=40000", kTooBig)});
    damaged.push_back({"a month outside the history",
                       withLine(saved, "<ratings>", "history(11)=", "history(12)= 50", "names a place outside its table")});
    damaged.push_back({"a month outside the year",
                       withLine(saved, "<calendar>", "currentmonth=", "currentmonth=12", "holds a date outside its range")});
    damaged.push_back({"a film not owned",
                       withLine(saved, "<showtimes>", "movie=", "movie= 99", "names a film the theater does not own")});
    for (auto& [name, tried] : damaged) cases.push_back({name, written(tried.text), tried.why});
    return cases;
}

// To the cent, as a saved game keeps it.
std::string ledger(Game& g) {
    const Finances& m = g.finances();
    std::string line;
    for (double figure : {m.funds, m.totalincome, m.totalspent, m.deplabor, m.depmovie, m.incdepmovie})
        line += numbers::plain(std::round(figure * 100) / 100) + " ";
    return line;
}

// Tried in a played game through the File menu's open dialog, every file is
// refused with its message; the game plays on exactly as its twin, which
// never saw them.
TEST(RefusedFileTest, EveryDamagedOrForeignFileIsRefusedAndTheGamePlaysOnAsItsTwin) {
    TempFolder folder;
    PlayedGame other(77, 90, folder.file("other.zvq"));
    PlayedGame tried(2025, 60, folder.file("own.zvq"));
    PlayedGame twin(2025, 60, folder.file("own.zvq"));
    ASSERT_TRUE(tried.text() == twin.text());
    ASSERT_NE(other.text(), tried.text()) << "a file read half-way would show";

    for (const Refused& c : refusedFiles(other.text(), tried.game().savedGame().tags())) {
        const fs::path path = c.file(folder);
        const Kept before(tried);
        tried.fixture.dialogs.told.clear();
        tried.fixture.dialogs.openPaths.push_back(path.string());
        EXPECT_FALSE(tried.game().savedGame().loadGame("")) << c.name;
        EXPECT_EQ(tried.fixture.dialogs.told, std::vector<std::string>{refusal(path, c.why)}) << c.name;
        expectKept(before, tried, c.name);
    }

    for (int day = 1; day <= 60; ++day) {
        const std::size_t logA = tried.log.written.size(), logB = twin.log.written.size();
        tried.player->playDay();
        twin.player->playDay();
        ASSERT_EQ(tried.log.written.substr(logA), twin.log.written.substr(logB)) << "day " << day;
        ASSERT_EQ(ledger(tried.game()), ledger(twin.game())) << "day " << day;
    }
    EXPECT_TRUE(tried.text() == twin.text());
}

// Each section of a saved game as written, by its opening tag; a section cut
// off is not among them.
std::map<std::string, std::string> sectionsOf(const std::string& text, const std::vector<std::string>& tags) {
    std::map<std::string, std::string> sections;
    for (const std::string& tag : tags) {
        const std::size_t opening = text.find("\r\n" + tag + "\r\n");
        const std::size_t closing = text.find("\r\n</" + nameOf(tag) + ">\r\n", opening);
        if (opening != std::string::npos && closing != std::string::npos)
            sections[tag] = text.substr(opening, closing - opening);
    }
    return sections;
}

// A saved game cut at each of its line ends in turn: a cut inside a section
// is refused and leaves the game as it was; a cut between sections opens
// the sections before it.
TEST(RefusedFileTest, ACutInsideASectionIsRefusedAndACutBetweenSectionsOpensTheSectionsBeforeIt) {
    TempFolder folder;
    PlayedGame other(77, 90, folder.file("other.zvq"));
    PlayedGame tried(2025, 60, folder.file("own.zvq"));
    const std::vector<std::string> tags = tried.game().savedGame().tags();
    const std::string saved = asReadBack(other.text());
    const fs::path path = folder.file("cut.zvq");
    ScriptedDialogs& dialogs = tried.fixture.dialogs;

    std::string inside;  // the section the cut falls in, if any
    bool sectionRead = false;
    for (std::size_t end = 0;;) {
        const std::string cut = saved.substr(0, end);
        folder.write(path.filename().string(), cut);
        const std::string at = "cut after line " + std::to_string(lineNumberAt(saved, end) - 1);
        const Kept before(tried);
        dialogs.told.clear();
        const bool opened = tried.game().savedGame().loadGame(path.string());
        if (!inside.empty() || !sectionRead) {
            EXPECT_FALSE(opened) << at;
            EXPECT_EQ(dialogs.told, std::vector<std::string>{refusal(path, inside.empty() ? kNotASavedGame
                                                                                          : cutOff(inside))})
                << at;
            expectKept(before, tried, at);
        } else {
            EXPECT_TRUE(opened) << at;
            EXPECT_TRUE(dialogs.told.empty()) << at;
            const auto read = sectionsOf(cut, tags);
            auto now = sectionsOf(asReadBack(tried.text()), tags);
            for (const auto& [tag, section] : read) EXPECT_EQ(now[tag], section) << at;
        }

        const std::size_t next = saved.find("\r\n", end);
        if (next == std::string::npos) break;
        const std::string line = saved.substr(end, next - end);
        end = next + 2;
        if (inside.empty() && (line == "<version>" || std::find(tags.begin(), tags.end(), line) != tags.end())) {
            inside = nameOf(line);
        } else if (!inside.empty() && line == "</" + inside + ">") {
            sectionRead = sectionRead || inside != "version";
            inside.clear();
        }
    }
    EXPECT_TRUE(asReadBack(tried.text()) == saved) << "the whole file opens";
}

}  // namespace
}  // namespace kestrava::test
