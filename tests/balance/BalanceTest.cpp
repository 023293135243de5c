// The balance check: whole games on the shipped tuning, goals and content,
// played by scripted players over several seeds. A retune or a new goal in
// goals.cfg is checked by running these.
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

const std::vector<uint32_t> kSeeds = {11, 2024, 90210};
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
auto eachSeed(Play play) {
    std::vector<std::future<decltype(play(uint32_t{}))>> games;
    for (uint32_t seed : kSeeds) games.push_back(std::async(std::launch::async, play, seed));
    std::vector<decltype(play(uint32_t{}))> results;
    for (auto& game : games) results.push_back(game.get());
    return results;
}

// "day 123" or "-" per seed, for the failure messages and the report.
std::string days(const std::vector<int>& list) {
    std::ostringstream out;
    for (int d : list) out << (d < 0 ? std::string("-") : std::to_string(d)) << ' ';
    return out.str();
}

constexpr int kNever = INT32_MAX;

// The middle of the seeds, a game where it never happened counting as later
// than any day (kNever when that is the middle).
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

// ---- Free Play ----

TEST(BalanceTest, SensibleFreePlayGrowsForSeveralYearsWithoutRunningAway) {
    const auto outcomes = eachSeed([](uint32_t seed) { return playFree(sensible, seed, 3 * kYear); });
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const Outcome& o = outcomes[i];
        const uint32_t seed = kSeeds[i];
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
TEST(BalanceTest, StrongFreePlayEndsItsFirstYearAtMostFiveTimesItsStart) {
    const auto outcomes = eachSeed([](uint32_t seed) { return playFree(strong, seed, kYear); });
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const Outcome& o = outcomes[i];
        SCOPED_TRACE("seed " + std::to_string(kSeeds[i]));
        ASSERT_FALSE(o.lost()) << "lost on day " << o.lostDay;
        std::cout << "strong free play, seed " << kSeeds[i] << ": " << o.startFunds << " -> " << o.yearEndFunds(0)
                  << "\n";
        EXPECT_LE(o.yearEndFunds(0), 5 * o.startFunds);
    }
}

TEST(BalanceTest, IdleTheaterLosesMoneyEveryMonthAndGoesUnderInItsFirstYear) {
    const auto outcomes = eachSeed([](uint32_t seed) { return playFree(idle, seed, kYear); });
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const Outcome& o = outcomes[i];
        SCOPED_TRACE("seed " + std::to_string(kSeeds[i]));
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

TEST(BalanceTest, CarelessTheaterEndsItsSecondYearPoorerOrLost) {
    const auto outcomes = eachSeed([](uint32_t seed) { return playFree(careless, seed, 2 * kYear); });
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const Outcome& o = outcomes[i];
        SCOPED_TRACE("seed " + std::to_string(kSeeds[i]));
        if (o.lost()) continue;
        EXPECT_LT(o.yearEndFunds(1), o.startFunds);
    }
}

// ---- every shipped goal ----

class GoalBalanceTest : public ::testing::TestWithParam<std::string> {};

// The strong player sets the pace: a goal takes skill and time, so even it
// needs more than a third of the time allowed, and it makes it well before
// the end.
TEST_P(GoalBalanceTest, StrongPlayerWinsAfterAThirdAndBeforeThreeQuartersOfItsTime) {
    const auto runs = eachSeed([&](uint32_t seed) { return playGoal(GetParam(), strong, seed); });
    const std::vector<int> won = wonDays(runs);
    const int allowed = runs.front().daysAllowed;
    std::cout << GetParam() << ": strong won on days " << days(won) << "of " << allowed << "\n";
    for (int d : won) {
        if (d >= 0) {
            EXPECT_GE(d, allowed / 3) << "won in the first third of its time";
        }
    }
    const int middle = middleDay(won);
    EXPECT_GE(middle, allowed / 3);
    EXPECT_LT(middle, 3 * allowed / 4) << "won too late or not at all (median of the seeds)";
}

TEST_P(GoalBalanceTest, SensiblePlayerNeverWinsTooSoonNorSinksUnderTheStartingConditions) {
    const auto runs = eachSeed([&](uint32_t seed) { return playGoal(GetParam(), sensible, seed); });
    std::vector<int> lost;
    for (const GoalRun& r : runs) lost.push_back(r.outcome.lostDay);
    const GoalRun& run = runs.front();
    std::cout << GetParam() << ": sensible won on days " << days(wonDays(runs)) << "lost on days " << days(lost)
              << "of " << run.daysAllowed << "\n";
    // Goals of money, the building, debt and credit take a third of their time.
    const bool patient = run.type != "rating";
    const int earliest = patient ? run.daysAllowed / 3 : kMonth;
    for (int d : wonDays(runs)) {
        if (d >= 0) {
            EXPECT_GE(d, earliest) << "won too soon";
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
    const auto runs = eachSeed([&](uint32_t seed) { return playGoal(GetParam(), idle, seed); });
    for (std::size_t i = 0; i < runs.size(); ++i)
        EXPECT_FALSE(runs[i].outcome.won()) << "seed " << kSeeds[i] << " won on day " << runs[i].outcome.wonDay;
}

TEST_P(GoalBalanceTest, CarelessPlayerNeverWins) {
    const auto runs = eachSeed([&](uint32_t seed) { return playGoal(GetParam(), careless, seed); });
    for (std::size_t i = 0; i < runs.size(); ++i)
        EXPECT_FALSE(runs[i].outcome.won()) << "seed " << kSeeds[i] << " won on day " << runs[i].outcome.wonDay;
}

// The text has the number as a word of its own, not as part of another.
bool mentionsNumber(const std::string& text, const std::string& number) {
    for (auto at = text.find(' ' + number); at != std::string::npos; at = text.find(' ' + number, at + 1)) {
        const std::size_t after = at + 1 + number.size();
        if (after == text.size() || !std::isdigit(static_cast<unsigned char>(text[after]))) return true;
    }
    return false;
}

// A retune moves the numbers: the text the player reads must move with them.
TEST_P(GoalBalanceTest, TextNamesTheGoalsOwnNumbers) {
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
    if (amount(g.debt) > 0) says(numbers::formatMoney(amount(g.debt)));
    if (amount(g.payplan) > 0) says(g.payplan + " months");
    if (amount(g.cs) > 0) {
        says("credit score");
        EXPECT_TRUE(mentionsNumber(text, g.cs)) << g.cs;
    }
}

std::vector<std::string> shippedGoals() {
    std::vector<std::string> names = shippedGoalNames();
    names.erase(names.begin());  // Free Play has nothing to win
    return names;
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(ShippedGoals, GoalBalanceTest, ::testing::ValuesIn(shippedGoals()), testName);

// Weaker than the pace the goals are set for, a careful newcomer still wins
// at least half of them in time (the median of the seeds). Every game on a
// thread of its own: games share nothing.
TEST(BalanceTest, SensiblePlayerWinsAtLeastHalfTheGoals) {
    const std::vector<std::string> goals = shippedGoals();
    std::vector<std::future<GoalRun>> games;
    for (const std::string& goalName : goals)
        for (uint32_t seed : kSeeds)
            games.push_back(std::async(std::launch::async, [goalName, seed] { return playGoal(goalName, sensible, seed); }));
    std::size_t won = 0;
    auto game = games.begin();
    for (const std::string& goalName : goals) {
        std::vector<GoalRun> runs;
        for (std::size_t i = 0; i < kSeeds.size(); ++i) runs.push_back((game++)->get());
        const bool wonInTime = middleDay(wonDays(runs)) != kNever;
        std::cout << goalName << ": sensible won on days " << days(wonDays(runs)) << "\n";
        if (wonInTime) ++won;
    }
    EXPECT_GE(2 * won, goals.size()) << "won " << won << " of " << goals.size() << " goals";
}

// ---- the table for the notes: run with --gtest_also_run_disabled_tests ----

TEST(BalanceReport, DISABLED_MedianDayWonOrLostPerGoalAndPlayer) {
    const std::vector<std::pair<std::string, PlayerFactory>> players = {
        {"strong", strong}, {"sensible", sensible}, {"idle", idle}, {"careless", careless}};
    std::cout << "| goal | player | won | lost | broke | won per seed | lost per seed |\n"
              << "|---|---|---|---|---|---|---|\n";
    std::ostringstream freePlay;
    for (const std::string& goalName : shippedGoalNames()) {
        for (const auto& [who, make] : players) {
            std::vector<int> won, lost, broke;
            const auto runs = eachSeed([&](uint32_t seed) {
                return goalName == "Free Play" ? GoalRun{playFree(make, seed, 3 * kYear), "", 0, false}
                                               : playGoal(goalName, make, seed);
            });
            for (const GoalRun& run : runs) {
                won.push_back(run.outcome.wonDay);
                lost.push_back(run.outcome.lostDay);
                broke.push_back(run.outcome.brokeDay);
            }
            std::cout << "| " << goalName << " | " << who << " | " << median(won) << " | " << median(lost) << " | "
                      << median(broke) << " | " << days(won) << "| " << days(lost) << "|\n";
            if (goalName != "Free Play") continue;
            freePlay << "| " << who << " |";
            for (const GoalRun& run : runs) {
                const Outcome& o = run.outcome;
                if (o.lost() && o.lostDay <= kYear) freePlay << " lost";
                else freePlay << ' ' << std::round(o.yearEndFunds(0) / o.startFunds * 100) / 100;
            }
            freePlay << " |\n";
        }
    }
    std::cout << "\n| Free Play | funds at the end of year 1 / start, per seed |\n|---|---|\n" << freePlay.str();
}

}  // namespace
}  // namespace kestrava::test::balance
