// A saved game carries on the very game it saved. A theater is played by an
// active player and saved at a point where something the next days read is
// pending (a raise due, a broken building, missed loan payments, the day's
// applicants); the file is opened in a freshly started program; then both
// play on, on the same random numbers and with the same moves, for a year,
// and must write the same log, ledger and rating every day.
//
// Carried over by hand, and only for records the file does not hold, is
// what a program start draws and no saved game keeps:
// - the film catalogue: each title's popularity and price are drawn at start;
// - the arcade catalogue: each machine's popularity and cabinet likewise;
// - the applicant pool: each person's face is drawn at start, and people who
//   left the staff keep their figures in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "frame/Numbers.h"
#include "frame/SavedGameIO.h"
#include "support/Fakes.h"
#include "support/SensiblePlayer.h"

namespace kestrava::test {
namespace {

constexpr int kDaysCompared = kDaysPerYear;
constexpr uint32_t kDrawsAfterTheSave = 4242;
constexpr uint32_t kDrawsOfTheOpen = 99;

// The sensible player, busier: machines stay broken until the next Monday,
// on Wednesdays the first applicant is hired whoever he is (perhaps someone
// already on the staff), on Thursdays the least experienced spare hand is
// fired, the stand is stocked to last month's sales and the late show runs
// ads. Every move follows from the game's state alone, so two players on
// two equal games make the same moves.
class ActivePlayer : public SensiblePlayer {
public:
    explicit ActivePlayer(Game& game) : SensiblePlayer(game) { game.arcades().setAutoRepair(false); }

    void act() override {
        const int16_t weekday = game().calendar().getCurrentDay();
        if (weekday == 1) repairMachines();
        SensiblePlayer::act();
        if (weekday == 3) hireTheFirstApplicant();
        if (weekday == 4) fireASpareHand();
        stockTheStand();
        if (game().movies().showtimes[8].getAds() != 2) game().movies().setAds(8, 2);
    }

private:
    void repairMachines() {
        arcadeManager& arcades = game().arcades();
        for (int16_t i = 1; i <= arcades.getMyGameCount(); ++i)
            if (arcades.myGame(i).IamBroke) arcades.repairGame(i);
    }
    void hireTheFirstApplicant() {
        if (game().staff().numCandidates >= 1 && funds(game()) > 20000) game().staff().hireEmployee(1);
    }
    void fireASpareHand() {
        employeeManager& staff = game().staff();
        if (staff.numEmps <= 9) return;
        int16_t chosen = 0;
        for (int16_t i = 1; i <= staff.numEmps; ++i) {
            const employee& person = *staff.employees[i];
            if (person.getMyJob() != 0) continue;
            if (chosen == 0 || person.getMyExp() < staff.employees[chosen]->getMyExp()) chosen = i;
        }
        if (chosen > 0) staff.fireEmployee(chosen);
    }
    void stockTheStand() {
        ConcessionManager& stand = game().concessions();
        for (int i = 0; i < ConcessionManager::kItems; ++i) {
            const Concession& item = stand.item(i);
            const int16_t wanted = static_cast<int16_t>(std::min(30000, item.lastmonthsales * 11 / 10 + 20));
            if (item.buypermonth != wanted) stand.setBuyQuant(static_cast<int16_t>(i), wanted);
        }
    }
};

// Keeps playing after a loss (the lose screen's quit question is answered
// without saving) and answers every other question Yes.
class PlayOnDialogs : public Dialogs {
public:
    Answer askYesNo(const std::string&) override { return Answer::Yes; }
    Answer askYesNoCancel(const std::string&) override { return Answer::No; }
    void tell(const std::string&, const std::string&) override {}
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> openFile(const std::string&) override { return std::nullopt; }
    std::optional<std::string> saveFile(const std::string&) override { return std::nullopt; }
    void showScreen(Screen) override {}
};

struct Theater {
    explicit Theater(uint32_t seed) {
        game.logWindowView.attach(log);
        random.continueWith(seed);
    }
    // Start-up as the program runs it, then "Play !" on Free Play.
    void start(const std::string& commandLine = "") {
        game.startup().Main(commandLine);
        game.goals().setInitValues(0);
        player = std::make_unique<ActivePlayer>(game);
    }
    int day() { return daysSinceStart(game.calendar()); }
    std::string save(const std::filesystem::path& file) {
        game.savedGame().currentFile = file.string();
        EXPECT_TRUE(game.savedGame().saveGame());
        return readFile(file);
    }

    ScriptedRandom random;
    PlayOnDialogs dialogs;
    FakeProgram program;
    MemorySettingsStore settings;
    NullSound sound;
    Game game{{random, dialogs, program, settings, sound}};
    WholeLogView log;
    std::unique_ptr<ActivePlayer> player;
};

// ---- the records no file holds ----

template <class Record, class Write, class Read>
void copyThroughText(const Record& from, Record& to, Write write, Read read) {
    std::ostringstream text;
    LineWriter out(text);
    write(from, out);
    std::istringstream in(text.str());
    LineReader reader(in);
    reader.readLine();  // its opening line
    read(to, reader);
}

template <class List, class Record>
bool holds(const List& list, const Record* record) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == record; });
}

// For each entry of a catalogue or the pool: held by the lists a file saves
// in the one game exactly when in the other, and when not, carried over.
template <class EntriesOf, class HeldBy, class Copy>
void carryOver(const char* what, Game& from, Game& to, EntriesOf entriesOf, HeldBy heldBy, Copy copy) {
    const auto& source = entriesOf(from);
    const auto& target = entriesOf(to);
    ASSERT_EQ(source.size(), target.size()) << what;
    for (std::size_t k = 0; k < source.size(); ++k) {
        if (!source[k]) continue;
        const bool saved = heldBy(from, source[k].get());
        ASSERT_EQ(heldBy(to, target[k].get()), saved) << what << " " << k << ": one record in the lists and the catalogue";
        if (!saved) copy(*source[k], *target[k]);
    }
}

void carryOverWhatNoFileHolds(Game& from, Game& to) {
    carryOver(
        "film", from, to, [](Game& g) -> const auto& { return g.movies().movieDatabase; },
        [](Game& g, const Movie* film) { return holds(g.movies().buyMovies, film) || holds(g.movies().myMovies, film); },
        [](const Movie& a, Movie& b) {
            copyThroughText(a, b, [](const Movie& m, LineWriter& out) { m.saveSelf(out, "buy"); },
                            [](Movie& m, LineReader& in) { m.loadSelf(in); });
            b.sold = a.sold;
        });
    carryOver(
        "machine", from, to, [](Game& g) -> const auto& { return g.arcades().gameDatabase(); },
        [](Game& g, const arcade* machine) {
            return holds(g.arcades().buyGames(), machine) || holds(g.arcades().myGames(), machine);
        },
        [](const arcade& a, arcade& b) {
            copyThroughText(a, b, [](const arcade& m, LineWriter& out) { m.saveSelf(out, "buy"); },
                            [](arcade& m, LineReader& in) { m.loadSelf(in); });
        });
    carryOver(
        "person", from, to, [](Game& g) -> const auto& { return g.staff().applicantPool; },
        [](Game& g, const employee* person) {
            return holds(g.staff().employees, person) || holds(g.staff().candidates, person);
        },
        [](const employee& a, employee& b) {
            copyThroughText(a, b, [](const employee& p, LineWriter& out) { p.saveSelf(out, "applicant"); },
                            [](employee& p, LineReader& in) { p.loadApplicantSelf(in); });
        });
}

// The first line on which two saved games differ, numbers compared to the
// precision a saved game keeps; empty when they are the same.
std::string firstDifferentLine(const std::string& a, const std::string& b) {
    std::istringstream inA(asReadBack(a)), inB(asReadBack(b));
    std::string lineA, lineB;
    for (int n = 1;; ++n) {
        const bool moreA = static_cast<bool>(std::getline(inA, lineA));
        const bool moreB = static_cast<bool>(std::getline(inB, lineB));
        if (!moreA && !moreB) return "";
        if (lineA == lineB) continue;
        std::string keyA, valueA, keyB, valueB;
        if (splitKeyValue(lineA, keyA, valueA) && splitKeyValue(lineB, keyB, valueB) && keyA == keyB) {
            const double x = numbers::leadingNumber(valueA), y = numbers::leadingNumber(valueB);
            if (std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(x))) continue;
        }
        return "line " + std::to_string(n) + ": " + lineA + " | " + lineB;
    }
}

// ---- a day compared ----

// To the cent: a saved game writes 15 significant digits, and a sum read back
// may differ from the one kept in play in its last binary places.
std::string ledger(Game& g) {
    const Finances& m = g.finances();
    std::string line;
    for (double figure : {m.funds, m.totalincome, m.totalspent, m.deppromo, m.deplabor, m.depmovie, m.deparcade,
                          m.depconcessions, m.deploan, m.incdepmovie, m.incdeparcade, m.incdepconcessions})
        line += numbers::plain(std::round(figure * 100) / 100) + " ";
    return line;
}

// The first day on which the two games differ, described; empty when they never do.
std::string firstDifference(Theater& saving, Theater& opened, int days) {
    for (int n = 1; n <= days; ++n) {
        const std::size_t logA = saving.log.written.size(), logB = opened.log.written.size();
        saving.player->playDay();
        opened.player->playDay();
        const std::string dayA = saving.log.written.substr(logA), dayB = opened.log.written.substr(logB);
        const std::string when = "day " + std::to_string(saving.day()) + " (" + std::to_string(n) + " after the open)";
        if (dayA != dayB) return when + ", the log:\n  saved game: " + dayA + "\n  opened: " + dayB;
        if (ledger(saving.game) != ledger(opened.game))
            return when + ", the ledger:\n  saved game: " + ledger(saving.game) + "\n  opened: " + ledger(opened.game);
        if (saving.game.rating().getRating() != opened.game.rating().getRating())
            return when + ", the rating: " + std::to_string(saving.game.rating().getRating()) + " and " +
                   std::to_string(opened.game.rating().getRating());
    }
    return "";
}

// ---- save points ----

struct SavePoint {
    std::string name;
    uint32_t seed;
    // Asked after each day step: save now?
    std::function<bool(Game&, int day)> now;
    // Before the player's moves of a day that has not saved yet (missed payments).
    std::function<void(Game&, int day)> beforeTheDay;
    int daysAtMost = 2 * kDaysPerYear;
};

void PrintTo(const SavePoint& point, std::ostream* out) { *out << point.name; }

// A loan too large for a day's takings, and the month's last day begun with
// $1: the payment cannot be met.
std::function<void(Game&, int)> missPayments(int16_t misses) {
    return [misses](Game& g, int day) {
        loanManager& bank = g.loans();
        if (day < 60 || !monthEndsTonight(g.calendar()) || bank.missedPayments >= misses) return;
        if (bank.monthlyPayment < 10000) {
            bank.payOff();
            bank.payOff();  // the paid loan cleared
            if (bank.getBalance() > 0) return;
            borrow(g, 50000, 3);
        }
        g.finances().spend(g.finances().getFunds() - 1, "");
    };
}

// Plays from start-up until the save point comes, and saves.
std::string playToTheSavePoint(Theater& theater, const SavePoint& point, const std::filesystem::path& file) {
    theater.start();
    for (int n = 0; n < point.daysAtMost; ++n) {
        if (point.beforeTheDay) point.beforeTheDay(theater.game, theater.day());
        theater.player->playDay();
        if (point.now(theater.game, theater.day())) return theater.save(file);
    }
    ADD_FAILURE() << point.name << ": the save point never came";
    return "";
}

const std::vector<SavePoint>& savePoints() {
    static const std::vector<SavePoint> points = {
        {"MidWeekBeforeAHiringDay", 11, [](Game& g, int day) { return day > 40 && g.calendar().getCurrentDay() == 3; }},
        {"TheLastDayOfAMonth", 12, [](Game&, int day) { return day > 80 && day % kDaysPerMonth == kDaysPerMonth - 1; }},
        {"TheLastDayOfTheYearWithARaiseDue", 13,
         [](Game& g, int) {
             return g.calendar().getCurrentMonth() == 11 && monthEndsTonight(g.calendar()) &&
                    g.staff().monthsSinceRaise == g.tuning().empraisemonths - 1;
         }},
        {"TheBuildingBroken", 14, [](Game& g, int) { return !g.building().isWorking(); }, nullptr, 4 * kDaysPerYear},
        {"AMachineBroken", 15,
         [](Game& g, int) {
             for (const auto& machine : g.arcades().myGames())
                 if (machine->IamBroke) return true;
             return false;
         }},
        {"AfterOneMissedPayment", 16, [](Game& g, int) { return g.loans().missedPayments == 1; }, missPayments(1)},
        {"AfterTwoMissedPayments", 17, [](Game& g, int) { return g.loans().missedPayments == 2; }, missPayments(2)},
    };
    return points;
}

class CarryOnTest : public ::testing::TestWithParam<SavePoint> {};

// Opened through the File menu in a program just started.
TEST_P(CarryOnTest, AGameOpenedInAFreshProgramPlaysOnAsTheGameThatSavedIt) {
    const SavePoint& point = GetParam();
    TempFolder folder;
    const auto file = folder.file("saved.zvq");
    Theater saving(point.seed);
    const std::string saved = playToTheSavePoint(saving, point, file);
    ASSERT_FALSE(saved.empty());

    Theater opened(point.seed + 1000);
    opened.start();
    opened.random.continueWith(kDrawsOfTheOpen);
    opened.game.savedGame().loadGame(file.string());
    carryOverWhatNoFileHolds(saving.game, opened.game);
    EXPECT_EQ(firstDifferentLine(opened.save(folder.file("opened.zvq")), saved), "") << "read back whole";

    saving.random.continueWith(kDrawsAfterTheSave);
    opened.random.continueWith(kDrawsAfterTheSave);
    EXPECT_EQ(firstDifference(saving, opened, kDaysCompared), "");
    EXPECT_EQ(firstDifferentLine(opened.save(folder.file("opened-later.zvq")), saving.save(folder.file("saving-later.zvq"))), "");
}

INSTANTIATE_TEST_SUITE_P(SavePoints, CarryOnTest, ::testing::ValuesIn(savePoints()),
                         [](const auto& info) { return info.param.name; });

// Named on the command line: start-up opens it as it was saved, with no day
// step, so that saving it at once writes the same file; then both play on.
TEST(CarryOnFromTheCommandLineTest, AGameOpenedAtStartUpIsTheGameThatSavedItAndPlaysOnAsIt) {
    const SavePoint point{"MidMonth", 21, [](Game& g, int day) { return day > 100 && g.calendar().getCurrentWeek() == 2; }};
    TempFolder folder;
    const auto file = folder.file("saved.zvq");
    Theater saving(point.seed);
    const std::string saved = playToTheSavePoint(saving, point, file);
    ASSERT_FALSE(saved.empty());

    Theater opened(point.seed + 1000);
    opened.start(file.string());
    EXPECT_EQ(asReadBack(opened.save(folder.file("opened.zvq"))), asReadBack(saved));
    carryOverWhatNoFileHolds(saving.game, opened.game);
    saving.random.continueWith(kDrawsAfterTheSave);
    opened.random.continueWith(kDrawsAfterTheSave);
    EXPECT_EQ(firstDifference(saving, opened, kDaysCompared), "");
}

// Opened in a program that has played a theater of its own for months, with
// missed payments and staff, films and machines of its own: nothing of that
// game stays. The opened game is the very game a program just started
// opens, and plays on as the game that saved it.
TEST(CarryOnIntoAPlayedGameTest, NothingOfTheGamePlayedBeforeStays) {
    const SavePoint point{"TheLastDayOfAMonth", 31, [](Game&, int day) { return day > 100 && day % kDaysPerMonth == kDaysPerMonth - 1; }};
    TempFolder folder;
    const auto file = folder.file("saved.zvq");
    Theater saving(point.seed);
    const std::string saved = playToTheSavePoint(saving, point, file);
    ASSERT_FALSE(saved.empty());

    Theater played(point.seed + 2000);
    const SavePoint ownGame{"", 0, [](Game& g, int) { return g.loans().missedPayments == 2; }, missPayments(2)};
    ASSERT_FALSE(playToTheSavePoint(played, ownGame, folder.file("own.zvq")).empty());
    Theater fresh(point.seed + 3000);
    fresh.start();
    for (Theater* opening : {&played, &fresh}) {
        opening->random.continueWith(kDrawsOfTheOpen);
        opening->game.savedGame().loadGame(file.string());
    }
    // What the two hold: the saved game, and every record of the catalogues and the pool.
    auto everything = [&folder](Theater& t, const std::string& name) {
        std::ostringstream text;
        LineWriter out(text);
        for (std::size_t k = 1; k < t.game.movies().movieDatabase.size(); ++k)
            t.game.movies().movieDatabase[k]->saveSelf(out, "catalogue");
        for (const auto& machine : t.game.arcades().gameDatabase()) machine->saveSelf(out, "catalogue");
        for (std::size_t k = 1; k < t.game.staff().applicantPool.size(); ++k)
            t.game.staff().applicantPool[k]->saveSelf(out, "pool");
        return t.save(folder.file(name)) + text.str();
    };
    EXPECT_EQ(firstDifferentLine(everything(played, "played.zvq"), everything(fresh, "fresh.zvq")), "");

    carryOverWhatNoFileHolds(saving.game, played.game);
    saving.random.continueWith(kDrawsAfterTheSave);
    played.random.continueWith(kDrawsAfterTheSave);
    EXPECT_EQ(firstDifference(saving, played, kDaysCompared), "");
}

}  // namespace
}  // namespace kestrava::test
