/*
 * Plays one headless game a day at a time and keeps a record of it in an Outcome. open runs the
 * program's start-up and then selects the named goal. playDay lets the player act, steps the
 * calendar, and reads the win and lose screens counted by the dialogs along with the funds and the
 * rating. playGoal and playDays repeat playDay under different stop rules.
 */
#include "balance/Theater.h"

#include <algorithm>
#include <stdexcept>

namespace kestrava::test::balance {

double Outcome::yearEndFunds(int year) const {
    // Year 0 ends with the 12th month, so month is 12 and the figure read is monthEndFunds[11].
    const std::size_t month = static_cast<std::size_t>(year + 1) * 12;
    if (monthEndFunds.empty()) return startFunds;
    if (month > monthEndFunds.size()) return monthEndFunds.back();
    return monthEndFunds[month - 1];
}

int Outcome::bestRatingBefore(int day) const {
    int best = 0;
    for (const auto& [d, rating] : ratings)
        if (d < day) best = std::max(best, rating);
    return best;
}

Theater::Theater(uint32_t seed) {
    fixture_.random.continueWith(seed);
}

void Theater::open(const std::string& goalName) {
    game().startup().Main("");
    if (game().program().ended()) throw std::runtime_error("start-up ended the program");
    goalManager& goals = game().goals();
    // Index 0 is included, so the loop covers getGoalCount() + 1 goals. setInitValues is skipped
    // for index 0, and startFunds is read after it so that a goal's starting money counts.
    for (int16_t i = 0; i <= goals.getGoalCount(); ++i) {
        if (goals.getGoal(i).getName() != goalName) continue;
        goalIndex_ = i;
        goals.selectGoal(i);
        if (i > 0) goals.setInitValues(i);
        outcome_.startFunds = ownFunds(game());
        return;
    }
    throw std::runtime_error("no goal named " + goalName);
}

int Theater::today() { return daysSinceStart(game().calendar()); }

int Theater::daysAllowed() { return (playing().getDeadline() + 1) * kDaysPerYear; }

void Theater::playDay(Player& player) {
    player.act();
    // Read before nextDay, since afterwards the calendar already shows the new month.
    const bool monthEnds = monthEndsTonight(game().calendar());
    // Only wins counted during this day step can mark the goal as won.
    const int winsBefore = fixture_.dialogs.wins;
    game().calendar().nextDay();
    // The goal and money tests close the day step, on the new date.
    const int day = today();
    ++outcome_.daysPlayed;
    if (monthEnds) outcome_.monthEndFunds.push_back(ownFunds(game()));
    outcome_.ratings.emplace_back(day, game().rating().getRating());
    if (fixture_.dialogs.losses > 0 && !outcome_.lost()) outcome_.lostDay = day;
    // A goal met on the day the game is lost is no win: the theater is gone.
    if (fixture_.dialogs.wins > winsBefore && !outcome_.won() && outcome_.lostDay != day) outcome_.wonDay = day;
    // Set once, from getFunds alone, whereas the month-end figures use ownFunds.
    if (outcome_.brokeDay < 0 && game().finances().getFunds() < game().tuning().fundsmin) outcome_.brokeDay = day;
}

Outcome Theater::playGoal(Player& player, int maxDays) {
    for (int d = 0; d < maxDays && !over() && !outcome_.won(); ++d) {
        playDay(player);
        // Out of time: the goal test has fallen back to Free Play.
        if (game().goals().getCurrentGoal() != goalIndex_) break;
    }
    return outcome_;
}

Outcome Theater::playDays(Player& player, int days) {
    for (int d = 0; d < days && !over(); ++d) playDay(player);
    return outcome_;
}

std::vector<std::string> shippedGoalNames() {
    // A fresh theater that is never opened, used only to read the goals file; no start-up runs.
    Theater reader(1);
    goalManager& goals = reader.game().goals();
    goals.loadGoals(std::filesystem::path(KESTRAVA_DATA_DIR) / "goals.cfg");
    std::vector<std::string> names;
    for (int16_t i = 0; i <= goals.getGoalCount(); ++i) names.push_back(goals.getGoal(i).getName());
    return names;
}

}  // namespace kestrava::test::balance
