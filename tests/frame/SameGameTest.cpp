// A year of play on a fixed little world (tests/frame/same-game/) gives the
// very ledger, log, saved game and screen figures recorded there: any change
// to a rule, to a rounding or to the order of the random draws shows up
// here. When a change of the game is meant, the failure names the files to
// copy over the recorded ones.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "frame/Numbers.h"
#include "support/ExtrasFakes.h"
#include "support/SensiblePlayer.h"

namespace kestrava::test {
namespace {

const std::filesystem::path kWorld = std::filesystem::path(KESTRAVA_TEST_DIR) / "frame" / "same-game";
constexpr int kDays = 340;  // a year and the first days of the next

// The main window's log as the player read it all year, also past the
// clearing of a full log box.
class YearMainView : public RecordingMainView {
public:
    void appendLog(const std::string& text) override {
        RecordingMainView::appendLog(text);
        wholeLog += text;
    }
    std::string wholeLog;
};

struct World {
    World() {
        game.mainView.attach(mainView);
        game.concessionsView.attach(concessionsView);
        random.continueWith(20240613);
    }

    ScriptedRandom random;
    ScriptedDialogs dialogs;
    FakeProgram program{kWorld};
    MemorySettingsStore settings;
    NullSound sound;
    Game game{{random, dialogs, program, settings, sound}};
    YearMainView mainView;
    RecordingConcessionsView concessionsView;
};

void ledger(std::ostream& out, const Finances& money) {
    using numbers::plain;
    out << "ledger " << plain(money.funds) << " " << plain(money.totalincome) << " " << plain(money.totalspent)
        << " " << plain(money.deppromo) << " " << plain(money.deplabor) << " " << plain(money.depmovie) << " "
        << plain(money.deparcade) << " " << plain(money.depconcessions) << " " << plain(money.deploan) << " "
        << plain(money.incdepmovie) << " " << plain(money.incdeparcade) << " " << plain(money.incdepconcessions)
        << "\n";
}

void moneyLabels(std::ostream& out, const MoneyLabels& m) {
    out << "summary " << m.income << " " << m.spent << " " << m.profit << " " << m.funds << " " << m.depPromo
        << " " << m.depLabor << " " << m.depMovie << " " << m.depArcades << " " << m.depConcessions << " "
        << m.depLoan << " " << m.ticketSales << " " << m.arcadeSales << " " << m.concessionSales << "\n";
}

void concessionFigures(std::ostream& out, RecordingConcessionsView& view) {
    for (int i = 0; i < 5; ++i) {
        const ConcessionPriceRow& p = view.priceRows[i];
        const ConcessionStockRow& s = view.stockRows[i];
        out << "item " << i << " " << p.quality << " " << p.price << " " << p.myCost << " " << p.sold << " "
            << p.profit << " | " << s.inStock << " " << s.lastMonthSales << " " << s.buyPerMonth << " "
            << s.costPerItem << " " << s.totalCost << "\n";
    }
    out << "stand " << view.totalMyCost << " " << view.totalSold << " " << view.totalProfit << " "
        << view.totalMonthlyCost << " " << view.lastMonthIncome << "\n";
}

// The ledger and what the summary panel and the concessions window show.
std::string figures(World& world, int day) {
    std::ostringstream out;
    out << "day " << day << "\n";
    ledger(out, world.game.finances());
    moneyLabels(out, world.mainView.money);
    concessionFigures(out, world.concessionsView);
    return out.str();
}

std::string recorded(const std::string& name) { return readFile(kWorld / name); }

// Writes what this run produced where the failure message says.
std::string keep(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / ("kestrava-same-game-" + name);
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

void expectRecorded(const std::string& name, const std::string& produced) {
    if (produced == recorded(name)) return;
    ADD_FAILURE() << name << " differs from the recorded one; this run's is " << keep(name, produced)
                  << " (copy it over " << (kWorld / name).string() << " only when the game is meant to change)";
}

TEST(SameGameTest, AYearOfPlayGivesTheRecordedLedgerLogSavedGameAndScreen) {
    World world;
    world.game.startup().Main("");
    ASSERT_EQ(world.program.ends, 0);
    SensiblePlayer player(world.game);
    std::string screen = figures(world, 0);
    for (int day = 1; day <= kDays; ++day) {
        player.playDay();
        // Mid-month and the last day: views a month or year step has just
        // changed are covered by the days after it.
        if (day % 28 == 14 || day == kDays) screen += figures(world, day);
    }
    const std::string log = world.mainView.wholeLog;
    TempFolder folder;
    world.game.savedGame().currentFile = folder.file("year.zvq").string();
    ASSERT_TRUE(world.game.savedGame().saveGame());

    expectRecorded("year.log", log);
    expectRecorded("year-screen.txt", screen);
    expectRecorded("year.zvq", readFile(folder.file("year.zvq")));
}

// The year read back from its saved game: the load draws no number but those
// of the catalogues and the applicant pool, drawn afresh as at a program
// start; the load and the redraw of every window after it log nothing but
// the load's own line, and the game saves to the very same file again.
TEST(SameGameTest, TheYearReadBackDrawsOnlyItsContentLogsOnlyItsLineAndSavesTheSameFile) {
    World world;
    world.game.startup().Main("");
    ASSERT_EQ(world.program.ends, 0);
    SensiblePlayer player(world.game);
    for (int day = 1; day <= kDays; ++day) player.playDay();
    TempFolder folder;
    const std::string year = folder.file("year.zvq").string();
    world.game.savedGame().currentFile = year;
    ASSERT_TRUE(world.game.savedGame().saveGame());
    ScriptedRandom drawsOfTheContent = world.random;
    {
        ScriptedDialogs dialogs;
        FakeProgram program{kWorld};
        MemorySettingsStore settings;
        NullSound sound;
        Game fresh{{drawsOfTheContent, dialogs, program, settings, sound}};
        std::string mathFile = (kWorld / "math.txt").string();
        fresh.tuning().loadMath(mathFile);
        fresh.drawContentAfresh();
    }

    world.game.savedGame().loadGame(year);
    EXPECT_EQ(world.game.log().text(), "\r\nLoading " + year);
    EXPECT_EQ(world.mainView.log, "\r\nLoading " + year) << "the log box is shown with the rest";
    EXPECT_EQ(world.random.next(), drawsOfTheContent.next());
    world.game.savedGame().currentFile = folder.file("again.zvq").string();
    ASSERT_TRUE(world.game.savedGame().saveGame());
    const std::string expected = asReadBack(readFile(year));
    EXPECT_TRUE(readFile(folder.file("again.zvq")) == expected) << keep("again.zvq", readFile(folder.file("again.zvq")));
}

}  // namespace
}  // namespace kestrava::test
