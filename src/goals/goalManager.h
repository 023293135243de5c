// The scenario goals: the list read from goals.cfg, the goal being played,
// its daily test against the deadline, and the win and lose screens.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "frame/NumberedList.h"
#include "goals/goal.h"

namespace kestrava {

class Game;

// What the goals read from and do to the rest of the game: the modules that
// hold the figures and the bank. The game's own modules by default; a test
// puts a recorder here to see the start conditions and to set the figures.
class GoalClients {
public:
    virtual ~GoalClients() = default;
    virtual GoalFigures figures() = 0;
    virtual void setFunds(double amount) = 0;
    virtual void setProposal(double amount, double creditScore, int16_t payPlan) = 0;
    virtual void startLoan() = 0;
    // What startLoan would lend after these proposals; nothing changes.
    virtual LoanTerms loanAfter(const std::vector<LoanProposal>& proposals) = 0;
};

class goalManager {
public:
    explicit goalManager(Game& game);
    ~goalManager();

    void loadGoals();
    // The same from a given file, as start-up does with the program folder's goals.cfg.
    void loadGoals(const std::filesystem::path& file);
    void nextDay();
    void showGoalInfo();
    void selectGoal(int16_t index);
    void setInitValues(int16_t index);
    // "Play !" during play: the start of the goal at index applies again once
    // the player agrees to what it changes; a start that changes nothing asks nothing.
    void playAgain(int16_t index);
    // The lose screen, then the quit question; play goes on when it is cancelled.
    void showLose();

    void checkGoal();
    void goalAchieved();

    int16_t getGoalCount() const { return numberedCount(goals); }
    int16_t getCurrentGoal() const { return currentGoal; }
    // Index 0 is "Free Play"; 1..getGoalCount() the blocks of goals.cfg.
    goal& getGoal(int16_t index) { return *goals.at(static_cast<std::size_t>(index)); }

    GoalClients& clients() { return *clients_; }
    void setClients(GoalClients& clients) { clients_ = &clients; }

private:
    // Before the goals are loaded there is nothing to choose.
    bool validIndex(int16_t index) const {
        return index >= 0 && static_cast<std::size_t>(index) < goals.size();
    }
    void addGoal();

    Game& game_;
    std::vector<std::unique_ptr<goal>> goals;
    int16_t currentGoal = 0;
    std::unique_ptr<GoalClients> gameClients_;
    GoalClients* clients_;
};

}  // namespace kestrava
