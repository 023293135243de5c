// Recording stand-ins for the goal and advisor views, the goals' seam to the
// other modules, and a Game fixture on them.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/Fakes.h"

namespace kestrava::test {

class RecordingGoalListView : public GoalListView {
public:
    void clearGoals() override { names.clear(); }
    void addGoal(const std::string& name) override { names.push_back(name); }
    void showStatus(const std::string& text) override { status = text; }
    std::vector<std::string> names;
    std::string status;
};

class RecordingTutorView : public TutorView {
public:
    void show() override { shown = true; }
    void hide() override { shown = false; }
    void showTalk(const std::string& text) override { talks.push_back(text); }
    void showTutorBox(int16_t value) override { box = value; }
    const std::string& lastTalk() const { return talks.back(); }
    bool shown = false;
    std::vector<std::string> talks;
    int16_t box = 1;
};

// Hands out the figures a test sets and writes down the start conditions.
class RecordingGoalClients : public GoalClients {
public:
    GoalFigures figures() override { return now; }
    void setFunds(double amount) override { calls.push_back("setFunds " + text(amount)); }
    void setProposal(double amount, double creditScore, int16_t payPlan) override {
        calls.push_back("setProposal " + text(amount) + " " + text(creditScore) + " " + text(payPlan));
    }
    void startLoan() override { calls.push_back("startLoan"); }
    // The recorder's bank lends nothing.
    LoanTerms loanAfter(const std::vector<LoanProposal>&) override { return {}; }

    GoalFigures now;
    std::vector<std::string> calls;

private:
    static std::string text(double value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }
};

// Scripted dialogs that can act while a modal screen is open, as the
// player (or a timer tick) can.
class ModalDialogs : public ScriptedDialogs {
public:
    void showScreen(Screen screen) override {
        ScriptedDialogs::showScreen(screen);
        if (whileOpen) whileOpen(screen);
    }
    std::function<void(Screen)> whileOpen;
};

// A Game on fakes with the goal views and the goals' seam recorded.
struct GoalsFixture {
    ScriptedRandom random;
    ModalDialogs dialogs;
    FakeProgram program;
    MemorySettingsStore settings;
    NullSound sound;
    Game game{{random, dialogs, program, settings, sound}};
    RecordingGoalListView goalList;
    RecordingTutorView tutorView;
    RecordingGoalClients clients;
    TempFolder folder;

    GoalsFixture() {
        game.goalListView.attach(goalList);
        game.tutorView.attach(tutorView);
        game.goals().setClients(clients);
    }
    goalManager& goals() { return game.goals(); }
    // Reads this text as the goals file.
    void loadGoals(const std::string& text) { goals().loadGoals(folder.write("goals.cfg", text)); }
};

}  // namespace kestrava::test
