// One scenario goal: what it asks for, by when, and the start conditions it
// applies when the player starts playing it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "property/loanManager.h"

namespace kestrava {

class Game;
class LineReader;

// The figures a goal is tested against, gathered in one place.
struct GoalFigures {
    double funds = 0;
    double rating = 0;
    double rent = 0;
    double balance = 0;
    double creditScore = 0;
};

// What a goal's start does, in its order: the funds set, the proposals made
// to the bank, and whether the loan on offer is then taken.
struct GoalStart {
    std::optional<double> funds;
    std::vector<LoanProposal> proposals;
    bool takesLoan = false;
};

class goal {
public:
    explicit goal(Game& game) : game_(game) {}

    void setAchieved(bool bAchieved) { achieved = bAchieved; }
    bool getAchieved() const { return achieved; }
    const std::string& getType() const { return type; }
    double getValue() const { return value; }
    int16_t getDeadline() const { return deadline; }
    const std::string& getName() const { return name; }
    const std::string& getDesc() const { return desc; }

    void init(const std::string& goalName, const std::string& goalType, double goalValue,
              int16_t goalDeadline, const std::string& goalDesc);
    // Reads the block after its "<goal>" line, up to and including the first
    // line beginning "</", or to the end of the file.
    void loadSelf(LineReader& in);
    void setInitValues();
    // The start conditions as setInitValues applies them.
    GoalStart start() const;
    // The question "Play !" asks during play before this start changes the
    // theater: its funds, its credit score or a loan taken. Empty when the
    // start changes none of them.
    std::string playAgainQuestion() const;
    void showDetails();
    void popUpInfo();

    // Met by these figures; a type that is none of the five is never met.
    bool isMet(const GoalFigures& figures) const;
    // The seven lines of the "Goal Details" box.
    std::string infoText() const;

    std::string name;
    std::string type;
    double value = 0;
    int16_t deadline = 0;
    std::string desc;
    bool achieved = false;
    std::string debt;
    std::string funds;
    std::string cs;
    std::string payplan;

private:
    void addToList();
    void readKey(const std::string& key, const std::string& text);

    Game& game_;
};

}  // namespace kestrava
