// The balance check: whole games on the shipped tuning, goals and content,
// played by scripted players over several seeds. A retune or a new goal in
// goals.cfg is checked by running these. Every check runs on the suite's
// three seeds and, separately, on six further ones, so that a tuning that
// only fits the first three shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <sstream>

#include "balance/Theater.h"
#include "frame/Numbers.h"
#include "support/Players.h"

namespace kestrava::test::balance {
namespace {

struct SeedSet {
    std::string name;
    std::vector<uint32_t> seeds;
};

void PrintTo(const SeedSet& set, std::ostream* out) { *out << set.name; }

const SeedSet kSuiteSeeds{"SuiteSeeds", {11, 2024, 90210}};
const SeedSet kFurtherSeeds{"FurtherSeeds", {3, 77, 555, 1234, 31337, 424242}};
const std::vector<SeedSet> kSeedSets = {kSuiteSeeds, kFurtherSeeds};

constexpr int kMonth = kDaysPerMonth;
constexpr int kYear = kDaysPerYear;

// A player for the game, with the emphasis of the goal type it plays.
using PlayerFactory = std::function<std::unique_ptr<Player>(Game&, const std::string& goalType)>;

// The check's sensible player: the careful newcomer.
std::unique_ptr<Player> sensible(Game& g, const std::string& goalType) {
    return std::make_unique<CarefulPlayer>(g, focusFor(goalType));
}
std::unique_ptr<Player> strong(Game& g, const std::string& goalType) {
    return std::make_unique<StrongPlayer>(g, focusFor(goalType));
}
std::unique_ptr<Player> sprinter(Game& g, const std::string&) { return std::make_unique<SprinterPlayer>(g); }
// The player who plays to win with every trick. A rating is recomputed
// every day from that day's state, so for a rating goal money borrowed on
// the first day and one-day bursts are the quickest way: the sprinter.
std::unique_ptr<Player> trickster(Game& g, const std::string& goalType) {
    if (focusFor(goalType) == GoalFocus::Rating) return sprinter(g, goalType);
    return std::make_unique<TricksterPlayer>(g, focusFor(goalType));
}
std::unique_ptr<Player> idle(Game& g, const std::string&) { return std::make_unique<IdlePlayer>(g); }
std::unique_ptr<Player> careless(Game& g, const std::string&) { return std::make_unique<CarelessPlayer>(g); }

struct GoalRun {
    Outcome outcome;
    std::string type;
    int daysAllowed = 0;
    bool startConditions = false;
};

GoalRun playGoal(const std::string& goalName, const PlayerFactory& makePlayer, uint32_t seed) {
    Theater theater(seed);
    theater.open(goalName);
    const goal& g = theater.playing();
    GoalRun run;
    run.type = g.getType();
    run.daysAllowed = theater.daysAllowed();
    run.startConditions = !(g.funds.empty() && g.debt.empty() && g.cs.empty() && g.payplan.empty());
    auto player = makePlayer(theater.game(), run.type);
    run.outcome = theater.playGoal(*player, run.daysAllowed);
    return run;
}

Outcome playFree(const PlayerFactory& makePlayer, uint32_t seed, int days) {
    Theater theater(seed);
    theater.open("Free Play");
    auto player = makePlayer(theater.game(), "");
    return theater.playDays(*player, days);
}

// One game per seed, each on its own thread: games share nothing.
template <class Play>
auto eachSeed(const std::vector<uint32_t>& seeds, Play play) {
    std::vector<std::future<decltype(play(uint32_t{}))>> games;
    for (uint32_t seed : seeds) games.push_back(std::async(std::launch::async, play, seed));
    std::vector<decltype(play(uint32_t{}))> results;
    for (auto& game : games) results.push_back(game.get());
    return results;
}

// The day, or "-" when it never came, of every seed, for the messages and
// the report.
std::string days(const std::vector<int>& list) {
    std::ostringstream out;
    for (std::size_t i = 0; i < list.size(); ++i)
        out << (i > 0 ? " " : "") << (list[i] < 0 ? std::string("-") : std::to_string(list[i]));
    return out.str();
}

constexpr int kNever = INT32_MAX;

// The middle of the seeds (the later of the two middle ones for an even
// count), a game where it never happened counting as later than any day
// (kNever when that is the middle).
int middleDay(std::vector<int> list) {
    for (int& d : list)
        if (d < 0) d = kNever;
    std::sort(list.begin(), list.end());
    return list[list.size() / 2];
}

// The middle day for the report, "-" when it never happened.
std::string median(const std::vector<int>& list) {
    const int middle = middleDay(list);
    return middle == kNever ? "-" : std::to_string(middle);
}

std::vector<int> wonDays(const std::vector<GoalRun>& runs) {
    std::vector<int> won;
    for (const GoalRun& r : runs) won.push_back(r.outcome.wonDay);
    return won;
}

std::vector<std::string> shippedGoals() {
    std::vector<std::string> names = shippedGoalNames();
    names.erase(names.begin());  // Free Play has nothing to win
    return names;
}

std::string testName(const std::string& text) {
    std::string name;
    for (char c : text)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

// ---- what a game's outcome counts ----

// On its first day: a loan, then the building with all but $50, so the
// night ends below the funds floor with a loan running.
class BuysTheBuildingWithItsLastDollars : public Player {
public:
    using Player::Player;
    void act() override {
        if (done_) return;
        done_ = true;
        Game& g = game();
        borrow(g, 10000, 12);
        g.finances().setFunds(g.building().getPurchasePrice() + 50);
        g.building().purchase();
    }

private:
    bool done_ = false;
};

TEST(BalanceGameTest, AGoalMetOnTheDayTheGameIsLostCountsAsLost) {
    Theater theater(11);
    theater.open("Landlord at Last");
    BuysTheBuildingWithItsLastDollars player(theater.game());
    const Outcome o = theater.playGoal(player, 3);
    ASSERT_TRUE(theater.playing().getAchieved()) << "the goal's test passed";
    EXPECT_TRUE(o.lost());
    EXPECT_FALSE(o.won()) << "won on day " << o.wonDay;
}

// ---- Free Play ----

class FreePlayBalanceTest : public ::testing::TestWithParam<SeedSet> {};

TEST_P(FreePlayBalanceTest, SensibleFreePlayGrowsForSeveralYearsWithoutRunningAway) {
    const auto& seeds = GetParam().seeds;
    const auto outcomes = eachSeed(seeds, [](uint32_t seed) { return playFree(sensible, seed, 3 * kYear); });
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const Outcome& o = outcomes[i];
        const uint32_t seed = seeds[i];
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_FALSE(o.lost()) << "lost on day " << o.lostDay;
        const double start = o.startFunds;
        std::cout << "sensible free play, seed " << seed << ": " << start << " -> " << o.yearEndFunds(0) << " -> "
                  << o.yearEndFunds(1) << " -> " << o.yearEndFunds(2) << "\n";
        EXPECT_GT(o.yearEndFunds(0), start) << "the first year makes money";
        EXPECT_LE(o.yearEndFunds(0), 3 * start) << "but money still matters after it";
        EXPECT_GT(o.yearEndFunds(1), o.yearEndFunds(0)) << "the second year grows";
        EXPECT_GT(o.yearEndFunds(2), o.yearEndFunds(1)) << "the third year grows";
    }
}

// A strong player makes a good living, but a year of it does not make the
// money goals trivial.
TEST_P(FreePlayBalanceTest, StrongFreePlayEndsItsFirstYearAtMostFiveTimesItsStart) {
    const auto& seeds = GetParam().seeds;
    const auto outcomes = eachSeed(seeds, [](uint32_t seed) { return playFree(strong, seed, kYear); });
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const Outcome& o = outcomes[i];
        SCOPED_TRACE("seed " + std::to_string(seeds[i]));
        ASSERT_FALSE(o.lost()) << "lost on day " << o.lostDay;
        std::cout << "strong free play, seed " << seeds[i] << ": " << o.startFunds << " -> " << o.yearEndFunds(0)
                  << "\n";
        EXPECT_LE(o.yearEndFunds(0), 5 * o.startFunds);
    }
}

TEST_P(FreePlayBalanceTest, IdleTheaterLosesMoneyEveryMonthAndGoesUnderInItsFirstYear) {
    const auto& seeds = GetParam().seeds;
    const auto outcomes = eachSeed(seeds, [](uint32_t seed) { return playFree(idle, seed, kYear); });
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const Outcome& o = outcomes[i];
        SCOPED_TRACE("seed " + std::to_string(seeds[i]));
        const int end = o.brokeDay >= 0 && (!o.lost() || o.brokeDay < o.lostDay) ? o.brokeDay : o.lostDay;
        ASSERT_GE(end, 0) << "neither broke nor lost in a year";
        EXPECT_LT(end, kYear);
        double before = o.startFunds;
        for (std::size_t m = 0; m < o.monthEndFunds.size() && static_cast<int>(m + 1) * kMonth <= end; ++m) {
            EXPECT_LT(o.monthEndFunds[m], before) << "month " << m + 1;
            before = o.monthEndFunds[m];
        }
    }
}

TEST_P(FreePlayBalanceTest, CarelessTheaterEndsItsSecondYearPoorerOrLost) {
    const auto& seeds = GetParam().seeds;
    const auto outcomes = eachSeed(seeds, [](uint32_t seed) { return playFree(careless, seed, 2 * kYear); });
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const Outcome& o = outcomes[i];
        SCOPED_TRACE("seed " + std::to_string(seeds[i]));
        if (o.lost()) continue;
        EXPECT_LT(o.yearEndFunds(1), o.startFunds);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FreePlayBalanceTest, ::testing::ValuesIn(kSeedSets),
                         [](const auto& info) { return info.param.name; });

// ---- every shipped goal ----

struct GoalOnSeeds {
    std::string goal;
    SeedSet seedSet;
};

void PrintTo(const GoalOnSeeds& c, std::ostream* out) { *out << c.goal << " on the " << c.seedSet.name; }

std::vector<GoalOnSeeds> onEverySeedSet(const std::vector<std::string>& goals) {
    std::vector<GoalOnSeeds> cases;
    for (const std::string& goalName : goals)
        for (const SeedSet& set : kSeedSets) cases.push_back({goalName, set});
    return cases;
}

std::string goalOnSeedsName(const ::testing::TestParamInfo<GoalOnSeeds>& info) {
    return testName(info.param.goal) + "_" + info.param.seedSet.name;
}

class GoalBalanceTest : public ::testing::TestWithParam<GoalOnSeeds> {
protected:
    std::vector<GoalRun> play(const PlayerFactory& makePlayer) {
        const std::string goalName = GetParam().goal;
        return eachSeed(GetParam().seedSet.seeds,
                        [&](uint32_t seed) { return playGoal(goalName, makePlayer, seed); });
    }
};

// The first day a goal may fall: a rating goal takes a third of its time,
// since a rating has to be built; any other goal a quarter.
int earliestWin(const GoalRun& run) { return run.type == "rating" ? run.daysAllowed / 3 : run.daysAllowed / 4; }

void expectNoEarlyWin(const std::string& who, const std::vector<GoalRun>& runs) {
    const GoalRun& run = runs.front();
    std::cout << run.type << " goal: " << who << " won on days " << days(wonDays(runs)) << " of "
              << run.daysAllowed;
    if (run.type == "rating") {
        std::vector<int> best;
        for (const GoalRun& r : runs) best.push_back(r.outcome.bestRatingBefore(earliestWin(r)));
        std::cout << ", best rating before day " << earliestWin(run) << ": " << days(best);
    }
    std::cout << "\n";
    for (int d : wonDays(runs)) {
        if (d >= 0) {
            EXPECT_GE(d, earliestWin(run)) << who << " won before day " << earliestWin(run);
        }
    }
}

// The strong player sets the pace: a goal takes skill and time, so even it
// needs more than a quarter of the time allowed (a third for a rating).
TEST_P(GoalBalanceTest, StrongPlayerNeverWinsTooSoon) { expectNoEarlyWin("strong", play(strong)); }

// Loans, typed prices and loans repaid at once buy no early win...
TEST_P(GoalBalanceTest, TricksterNeverWinsTooSoon) { expectNoEarlyWin("trickster", play(trickster)); }

// ...and little time at all: its median day is no earlier than nine tenths
// of the strong player's.
TEST_P(GoalBalanceTest, TricksGainLittleOverTheStrongPlayersPace) {
    const auto tricked = wonDays(play(trickster));
    const auto honest = wonDays(play(strong));
    std::cout << GetParam().goal << ": trickster won on days " << days(tricked) << ", strong on " << days(honest)
              << "\n";
    const int strongMedian = middleDay(honest);
    if (strongMedian == kNever) return;  // the strong player's own case fails
    EXPECT_GE(middleDay(tricked), 0.9 * strongMedian);
}

// And it makes it well before the end (the median of the seeds).
TEST_P(GoalBalanceTest, StrongPlayerWinsBeforeThreeQuartersOfItsTime) {
    const auto runs = play(strong);
    const int allowed = runs.front().daysAllowed;
    std::cout << GetParam().goal << ": strong won on days " << days(wonDays(runs)) << " of " << allowed << "\n";
    EXPECT_LT(middleDay(wonDays(runs)), 3 * allowed / 4) << "won too late or not at all (median of the seeds)";
}

TEST_P(GoalBalanceTest, SensiblePlayerNeverWinsTooSoonNorSinksUnderTheStartingConditions) {
    const auto runs = play(sensible);
    std::vector<int> lost;
    for (const GoalRun& r : runs) lost.push_back(r.outcome.lostDay);
    const GoalRun& run = runs.front();
    std::cout << GetParam().goal << ": sensible won on days " << days(wonDays(runs)) << ", lost on days "
              << days(lost) << " of " << run.daysAllowed << "\n";
    // Every goal takes a third of its time.
    for (int d : wonDays(runs)) {
        if (d >= 0) {
            EXPECT_GE(d, run.daysAllowed / 3) << "won too soon";
        }
    }
    if (run.startConditions) {
        for (int d : lost) {
            if (d >= 0) {
                EXPECT_GE(d, 3 * kMonth) << "the starting conditions sink a careful player";
            }
        }
    }
}

TEST_P(GoalBalanceTest, IdlePlayerNeverWins) {
    const auto runs = play(idle);
    for (std::size_t i = 0; i < runs.size(); ++i)
        EXPECT_FALSE(runs[i].outcome.won())
            << "seed " << GetParam().seedSet.seeds[i] << " won on day " << runs[i].outcome.wonDay;
}

TEST_P(GoalBalanceTest, CarelessPlayerNeverWins) {
    const auto runs = play(careless);
    for (std::size_t i = 0; i < runs.size(); ++i)
        EXPECT_FALSE(runs[i].outcome.won())
            << "seed " << GetParam().seedSet.seeds[i] << " won on day " << runs[i].outcome.wonDay;
}

INSTANTIATE_TEST_SUITE_P(ShippedGoals, GoalBalanceTest, ::testing::ValuesIn(onEverySeedSet(shippedGoals())),
                         goalOnSeedsName);

// The text has the number as a word of its own, not as part of another.
bool mentionsNumber(const std::string& text, const std::string& number) {
    for (auto at = text.find(' ' + number); at != std::string::npos; at = text.find(' ' + number, at + 1)) {
        const std::size_t after = at + 1 + number.size();
        if (after == text.size() || !std::isdigit(static_cast<unsigned char>(text[after]))) return true;
    }
    return false;
}

class GoalTextTest : public ::testing::TestWithParam<std::string> {};

// A retune moves the numbers: the text the player reads must move with them.
TEST_P(GoalTextTest, TextNamesTheGoalsOwnNumbers) {
    Theater theater(1);
    theater.open(GetParam());
    const goal& g = theater.playing();
    const std::string& text = g.getDesc();
    auto says = [&](const std::string& words) { EXPECT_NE(text.find(words), std::string::npos) << words; };
    auto amount = [](const std::string& written) { return numbers::leadingNumber(written); };
    const std::string value = g.getType() == "funds" ? numbers::formatMoney(g.getValue())
                                                    : std::to_string(static_cast<int>(g.getValue()));
    if (g.getType() != "purchase" && g.getType() != "debt") says(value + " before the end of your");
    static const char* const kYears[] = {"first", "second", "third", "fourth", "fifth", "sixth"};
    ASSERT_LT(g.getDeadline(), 6);
    says(std::string("before the end of your ") + kYears[g.getDeadline()] + " year");
    if (amount(g.funds) > 0) says(numbers::formatMoney(amount(g.funds)));
    // A start loan's money lands in the till beside the funds.
    if (amount(g.debt) > 0) {
        says(numbers::formatMoney(amount(g.debt)));
        says(numbers::formatMoney(theater.game().finances().getFunds()) + " in the till");
    }
    // Borrowed money is not counted.
    if (g.getType() == "funds") says("less what you owe the bank");
    if (amount(g.payplan) > 0) says(g.payplan + " months");
    if (amount(g.cs) > 0) {
        says("credit score");
        EXPECT_TRUE(mentionsNumber(text, g.cs)) << g.cs;
    }
}

// "Play !" pressed again during play sets the funds back to the goal's
// starting funds: a goal of money or the building must not start with any,
// or cash parked in films could be topped up again and again.
TEST_P(GoalTextTest, MoneyGoalsStartWithNoFundsToTopUp) {
    Theater theater(1);
    theater.open(GetParam());
    const goal& g = theater.playing();
    if (g.getType() != "funds" && g.getType() != "purchase") return;
    if (g.funds.empty()) return;  // the usual funds, left as they are
    EXPECT_LE(numbers::leadingNumber(g.funds), 0) << "funds=" << g.funds;
}

INSTANTIATE_TEST_SUITE_P(ShippedGoals, GoalTextTest, ::testing::ValuesIn(shippedGoals()),
                         [](const auto& info) { return testName(info.param); });

// Weaker than the pace the goals are set for, a careful newcomer still wins
// at least half of them in time (the median of the seeds). Every game on a
// thread of its own: games share nothing.
class SeedSetBalanceTest : public ::testing::TestWithParam<SeedSet> {};

TEST_P(SeedSetBalanceTest, SensiblePlayerWinsAtLeastHalfTheGoals) {
    const std::vector<std::string> goals = shippedGoals();
    const auto& seeds = GetParam().seeds;
    std::vector<std::future<GoalRun>> games;
    for (const std::string& goalName : goals)
        for (uint32_t seed : seeds)
            games.push_back(
                std::async(std::launch::async, [goalName, seed] { return playGoal(goalName, sensible, seed); }));
    std::size_t won = 0;
    auto game = games.begin();
    for (const std::string& goalName : goals) {
        std::vector<GoalRun> runs;
        for (std::size_t i = 0; i < seeds.size(); ++i) runs.push_back((game++)->get());
        const bool wonInTime = middleDay(wonDays(runs)) != kNever;
        std::cout << goalName << ": sensible won on days " << days(wonDays(runs)) << "\n";
        if (wonInTime) ++won;
    }
    EXPECT_GE(2 * won, goals.size()) << "won " << won << " of " << goals.size() << " goals";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeedSetBalanceTest, ::testing::ValuesIn(kSeedSets),
                         [](const auto& info) { return info.param.name; });

// ---- the table for the notes: run with --gtest_also_run_disabled_tests ----

struct NamedPlayer {
    std::string name;
    PlayerFactory make;
};

// The suite's seeds and the further ones, as "a b c / d e f g h i".
std::string bySeedSet(const std::vector<int>& all, std::string (*show)(const std::vector<int>&)) {
    const auto suite = static_cast<std::ptrdiff_t>(kSuiteSeeds.seeds.size());
    return show(std::vector<int>(all.begin(), all.begin() + suite)) + " / " +
           show(std::vector<int>(all.begin() + suite, all.end()));
}

// One row: the median and the day of every seed, and for the sprinter its
// best rating in the first third.
void reportRow(const std::string& goalName, const NamedPlayer& player) {
    std::vector<GoalRun> runs;
    for (const SeedSet& set : kSeedSets) {
        auto played = eachSeed(set.seeds, [&](uint32_t seed) { return playGoal(goalName, player.make, seed); });
        runs.insert(runs.end(), played.begin(), played.end());
    }
    std::vector<int> won, lost, best;
    for (const GoalRun& run : runs) {
        won.push_back(run.outcome.wonDay);
        lost.push_back(run.outcome.lostDay);
        best.push_back(run.outcome.bestRatingBefore(run.daysAllowed / 3));
    }
    std::cout << "| " << goalName << " | " << player.name << " | " << bySeedSet(won, median) << " | "
              << bySeedSet(won, days) << " | " << bySeedSet(lost, days) << " | "
              << (player.name == "sprinter" ? bySeedSet(best, days) : "") << " |\n";
}

TEST(BalanceReport, DISABLED_DayWonOrLostPerGoalAndPlayer) {
    const std::vector<NamedPlayer> players = {{"strong", strong}, {"trickster", trickster}, {"sprinter", sprinter},
                                              {"sensible", sensible}, {"idle", idle},         {"careless", careless}};
    const std::vector<int> suite(kSuiteSeeds.seeds.begin(), kSuiteSeeds.seeds.end());
    const std::vector<int> further(kFurtherSeeds.seeds.begin(), kFurtherSeeds.seeds.end());
    std::cout << "Seeds: " << days(suite) << " / " << days(further) << "\n\n"
              << "| goal | player | won, median | won per seed | lost per seed | best rating in the first third |\n"
              << "|---|---|---|---|---|---|\n";
    for (const std::string& goalName : shippedGoals())
        for (const NamedPlayer& player : players) reportRow(goalName, player);
    std::cout << "\n| Free Play | funds at the end of year 1 / start, per seed |\n|---|---|\n";
    for (const NamedPlayer& player : players) {
        if (player.name == "sprinter") continue;
        std::cout << "| " << player.name << " |";
        for (const SeedSet& set : kSeedSets) {
            const auto year = eachSeed(set.seeds, [&](uint32_t seed) { return playFree(player.make, seed, kYear); });
            for (const Outcome& o : year) {
                if (o.lost()) std::cout << " lost";
                else std::cout << ' ' << std::round(o.yearEndFunds(0) / o.startFunds * 100) / 100;
            }
            std::cout << " /";
        }
        std::cout << " |\n";
    }
}

}  // namespace
}  // namespace kestrava::test::balance
