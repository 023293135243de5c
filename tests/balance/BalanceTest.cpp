// The balance check: whole games on the shipped tuning, goals and content,
// played by scripted players over several seeds. A retune or a new goal in
// goals.cfg is checked by running these.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <sstream>

#include "balance/Players.h"

namespace kestrava::test::balance {
namespace {

const std::vector<uint32_t> kSeeds = {11, 2024, 90210};
constexpr int kMonth = Theater::kDaysPerMonth;
constexpr int kYear = Theater::kDaysPerYear;

using PlayerFactory = std::function<std::unique_ptr<Player>(const std::string& goalType)>;

std::unique_ptr<Player> sensible(const std::string& goalType) {
    return std::make_unique<SensiblePlayer>(SensiblePlayer::focusFor(goalType));
}
std::unique_ptr<Player> idle(const std::string&) { return std::make_unique<IdlePlayer>(); }
std::unique_ptr<Player> careless(const std::string&) { return std::make_unique<CarelessPlayer>(); }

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
    auto player = makePlayer(run.type);
    run.outcome = theater.playGoal(*player, run.daysAllowed);
    return run;
}

Outcome playFree(const PlayerFactory& makePlayer, uint32_t seed, int days) {
    Theater theater(seed);
    theater.open("Free Play");
    auto player = makePlayer("");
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

// The middle of the seeds, a game where it never happened counting as later
// than any day; "-" when that is the middle.
std::string median(std::vector<int> list) {
    for (int& d : list)
        if (d < 0) d = INT32_MAX;
    std::sort(list.begin(), list.end());
    const int middle = list[list.size() / 2];
    return middle == INT32_MAX ? "-" : std::to_string(middle);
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

TEST_P(GoalBalanceTest, SensiblePlayerWinsInMostSeedsButNotTooSoon) {
    const std::string goalName = GetParam();
    const auto runs = eachSeed([&](uint32_t seed) { return playGoal(goalName, sensible, seed); });
    std::vector<int> won, lost;
    for (const GoalRun& r : runs) {
        won.push_back(r.outcome.wonDay);
        lost.push_back(r.outcome.lostDay);
    }
    const GoalRun& run = runs.front();
    std::cout << GetParam() << ": sensible won on days " << days(won) << "lost on days " << days(lost)
              << "of " << run.daysAllowed << "\n";
    const auto wins = std::count_if(won.begin(), won.end(), [](int d) { return d >= 0; });
    EXPECT_GT(wins * 2, static_cast<long>(kSeeds.size())) << "won in too few seeds";
    // Goals of money, the building, debt and credit take a third of their time.
    const bool patient = run.type != "rating";
    const int earliest = patient ? run.daysAllowed / 3 : kMonth;
    for (int d : won) {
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
    for (uint32_t seed : kSeeds) {
        const GoalRun run = playGoal(GetParam(), idle, seed);
        EXPECT_FALSE(run.outcome.won()) << "seed " << seed << " won on day " << run.outcome.wonDay;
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

// ---- the table for the notes: run with --gtest_also_run_disabled_tests ----

TEST(BalanceReport, DISABLED_MedianDayWonOrLostPerGoalAndPlayer) {
    const std::vector<std::pair<std::string, PlayerFactory>> players = {
        {"sensible", sensible}, {"idle", idle}, {"careless", careless}};
    std::cout << "| goal | player | won | lost | broke | won per seed | lost per seed |\n"
              << "|---|---|---|---|---|---|---|\n";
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
        }
    }
}

}  // namespace
}  // namespace kestrava::test::balance
