// A whole game played headless on the shipped data: the real modules and a
// seeded random stream. A player acts between two day steps.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/Fakes.h"
#include "support/Player.h"

namespace kestrava::test::balance {

// Questions a player answers the same way every time: keep playing after a
// win, and at the lose screen quit without saving.
class PlayerDialogs : public Dialogs {
public:
    Answer askYesNo(const std::string&) override { return Answer::Yes; }
    Answer askYesNoCancel(const std::string& text) override {
        return text == "Save your theater before quitting?" ? Answer::No : Answer::Yes;
    }
    void tell(const std::string&, const std::string&) override {}
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> openFile(const std::string&) override { return std::nullopt; }
    std::optional<std::string> saveFile(const std::string&) override { return std::nullopt; }
    void showScreen(Screen screen) override {
        if (screen == Screen::Win) ++wins;
        if (screen == Screen::Lose) ++losses;
    }

    int wins = 0;
    int losses = 0;
};

// What became of one game. Days are dates counted from the start of the
// first year (start-up has already played day 0);
// -1 means it never happened.
struct Outcome {
    // A goal met on the day the game is lost counts as lost.
    int wonDay = -1;
    int lostDay = -1;
    // First day that ended with the funds below the floor of the money test.
    int brokeDay = -1;
    int daysPlayed = 0;
    // What the theater owns (its funds less the loan balance) at the start,
    // and at the end of every month played, in order.
    double startFunds = 0;
    std::vector<double> monthEndFunds;
    // The rating after every day played, by the day it closed on.
    std::vector<std::pair<int, int>> ratings;

    bool won() const { return wonDay >= 0; }
    bool lost() const { return lostDay >= 0; }
    // Funds at the end of year y (0-based); the last figure when the game stopped before.
    double yearEndFunds(int year) const;
    // The highest rating of the days before this one; 0 without any.
    int bestRatingBefore(int day) const;
};

class Theater {
public:
    explicit Theater(uint32_t seed);
    Theater(const Theater&) = delete;
    Theater& operator=(const Theater&) = delete;

    // Start-up as the program runs it, then "Play !" on the goal of this name
    // ("Free Play" applies nothing).
    void open(const std::string& goalName);

    Game& game() { return fixture_.game; }
    const goal& playing() { return game().goals().getGoal(goalIndex_); }

    // Days since the first day of play.
    int today();

    // The player, who plays this theater's game, acts; then one day passes.
    void playDay(Player& player);
    bool over() const { return outcome_.lost(); }
    const Outcome& outcome() const { return outcome_; }

    // The goal's time: the days from the start to the end of its deadline year.
    int daysAllowed();
    // Plays until the goal is won, lost or out of time, or the days run out.
    Outcome playGoal(Player& player, int maxDays);
    // Plays the days, whatever happens to the goal; stops only when the game is lost.
    Outcome playDays(Player& player, int days);

private:
    struct Fixture {
        ScriptedRandom random;
        PlayerDialogs dialogs;
        FakeProgram program;
        MemorySettingsStore settings;
        NullSound sound;
        Game game{{random, dialogs, program, settings, sound}};
    };

    Fixture fixture_;
    int16_t goalIndex_ = 0;
    Outcome outcome_;
};

// Every goal of the shipped goals file, "Free Play" first.
std::vector<std::string> shippedGoalNames();

}  // namespace kestrava::test::balance
