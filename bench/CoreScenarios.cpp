// Scenarios of the headless game: day steps, years of play, saved games and
// start-up, with no window attached.
#include <fstream>
#include <stdexcept>

#include "bench/Scenario.h"
#include "bench/Theater.h"
#include "support/Fakes.h"

namespace kestrava::bench {
namespace {

// A full theater whose day is measured; after a month of days (the mean
// of which is the instruction count) it is read back from the saved game it
// started as, so the figures stay those of a full house.
class FullTheaterDays : public Run {
public:
    explicit FullTheaterDays(int16_t seats) {
        theater_.start();
        fillTheater(theater_, seats);
        saveTo(theater_.game, saved_);
    }
    void operate() override { theater_.game.calendar().nextDay(); }
    void reset() override { theater_.game.savedGame().loadGame(saved_.string()); }

private:
    HeadlessGame theater_;
    test::TempFolder folder_;
    std::filesystem::path saved_ = folder_.file("full.zvq");
};

Scenario fullTheaterDay(int16_t seats) {
    return daysScenario("day/full-theater-" + std::to_string(seats) + "-seats",
                        [seats] { return std::make_unique<FullTheaterDays>(seats); });
}

// A game just started: nobody hired, so the theater stays closed.
std::unique_ptr<HeadlessGame> startedGame() {
    auto theater = std::make_unique<HeadlessGame>();
    theater->start();
    return theater;
}

Scenario emptyTheaterDay() {
    return daysScenario("day/empty-theater", [] {
        return makeRun(startedGame(), [](HeadlessGame& t) { t.game.calendar().nextDay(); });
    });
}

Scenario tenYears() {
    return longScenario("play/ten-years", [] {
        return makeRun(startedGame(), [](HeadlessGame& t) {
            for (int day = 0; day < 10 * kDaysPerYear; ++day) t.player.playDay();
        });
    });
}

Scenario startUp() {
    return startUpScenario("start-up/headless", [] {
        HeadlessGame theater;
        theater.start();
        benchmark::DoNotOptimize(theater.game.finances().getFunds());
    });
}

// A month into a full theater: every list holds what a played game holds.
struct PlayedTheater {
    PlayedTheater() {
        theater.start();
        fillTheater(theater, 150);
        for (int day = 0; day < kDaysPerMonth; ++day) theater.player.playDay();
        saveTo(theater.game, file);
    }
    HeadlessGame theater;
    test::TempFolder folder;
    std::filesystem::path file = folder.file("played.zvq");
};

Scenario saveFullGame() {
    Scenario s;
    s.name = "saved-game/save-full";
    s.prepare = [] {
        return makeRun(std::make_unique<PlayedTheater>(),
                       [](PlayedTheater& p) { saveTo(p.theater.game, p.file); });
    };
    return s;
}

Scenario loadFullGame() {
    Scenario s;
    s.name = "saved-game/load-full";
    s.prepare = [] {
        return makeRun(std::make_unique<PlayedTheater>(), [](PlayedTheater& p) {
            p.theater.game.savedGame().loadGame(p.file.string());
        });
    };
    return s;
}

// The saved game with the first block opened by this line repeated until
// its list holds as many entries as a 16-bit count can number.
std::string repeatBlock(const std::string& saved, const std::string& opening, int listed) {
    const std::size_t begin = saved.find("\r\n" + opening + "\r\n");
    if (begin == std::string::npos) throw std::runtime_error("no " + opening + " block to repeat");
    const std::size_t closing = saved.find("\r\n</", begin + 2);
    const std::size_t end = saved.find("\r\n", closing + 2);
    const std::string block = saved.substr(begin, end - begin);
    std::string copies;
    for (int n = listed; n < 32767; ++n) copies += block;
    return saved.substr(0, end) + copies + saved.substr(end);
}

using CountList = int (*)(Game&);

// A played theater whose list of one kind is read from a saved game at its
// limit, then one day is played.
struct LongList {
    LongList(const std::string& opening, CountList listed) {
        PlayedTheater played;
        const std::string saved = test::readFile(played.file);
        std::ofstream(file, std::ios::binary) << repeatBlock(saved, opening, listed(played.theater.game));
        theater.start();
    }
    HeadlessGame theater;
    test::TempFolder folder;
    std::filesystem::path file = folder.file("long-list.zvq");
};

Scenario longListLoadAndDay(const std::string& list, const std::string& opening, CountList listed) {
    return longScenario("saved-game/load-and-day-" + list + "-at-limit", [opening, listed] {
        return makeRun(std::make_unique<LongList>(opening, listed), [](LongList& l) {
            l.theater.game.savedGame().loadGame(l.file.string());
            l.theater.game.calendar().nextDay();
        });
    });
}

}  // namespace

void addCoreScenarios(Scenarios& scenarios) {
    scenarios.push_back(fullTheaterDay(150));
    scenarios.push_back(fullTheaterDay(400));
    scenarios.push_back(emptyTheaterDay());
    scenarios.push_back(tenYears());
    scenarios.push_back(saveFullGame());
    scenarios.push_back(loadFullGame());
    scenarios.push_back(startUp());
}

void addLongListScenarios(Scenarios& scenarios) {
    scenarios.push_back(longListLoadAndDay("arcade-offer", "<arcade_buy>", [](Game& g) {
        return static_cast<int>(g.arcades().buyGames().size());
    }));
    scenarios.push_back(longListLoadAndDay("film-offer", "<movie_buy>", [](Game& g) {
        return static_cast<int>(g.movies().buyCount);
    }));
    scenarios.push_back(longListLoadAndDay("owned-films", "<movie_my>", [](Game& g) {
        return static_cast<int>(g.movies().myCount);
    }));
    scenarios.push_back(longListLoadAndDay("staff", "<employee>", [](Game& g) {
        return static_cast<int>(g.staff().numEmps);
    }));
}

}  // namespace kestrava::bench
