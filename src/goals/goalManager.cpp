/*
 * Holds the scenario goals and tracks which one is being played; index 0 is rebuilt as Free Play
 * on each load. GameGoalClients adapts the game's finances, rating, building and loans modules to
 * GoalClients, and clients_ points at it until setClients swaps in another. Each day checkGoal
 * tests the current goal's deadline and then its figures. Either goalAchieved or a missed deadline
 * ends the goal.
 */
#include "goals/goalManager.h"

#include <sstream>

#include "app/Game.h"
#include "boxoffice/ratingManager.h"
#include "frame/Calendar.h"
#include "frame/ContentFile.h"
#include "frame/Finances.h"
#include "frame/MessageLog.h"
#include "frame/Numbers.h"
#include "frame/Ports.h"
#include "frame/SavedGameIO.h"
#include "frame/Startup.h"
#include "goals/GoalsViews.h"
#include "property/buildingManager.h"
#include "property/loanManager.h"

namespace kestrava {

namespace {

// The game's own modules behind the goals' seam.
class GameGoalClients : public GoalClients {
public:
    explicit GameGoalClients(Game& game) : game_(game) {}

    GoalFigures figures() override {
        GoalFigures now;
        now.funds = game_.finances().getFunds();
        now.rating = game_.rating().getRating();
        now.rent = game_.building().getRent();
        now.balance = game_.loans().getBalance();
        now.creditScore = game_.loans().getCreditScore();
        return now;
    }
    void setFunds(double amount) override { game_.finances().setFunds(amount); }
    void setProposal(double amount, double creditScore, int16_t payPlan) override {
        game_.loans().setProposal(amount, creditScore, payPlan);
    }
    void startLoan() override { game_.loans().startLoan(); }
    LoanTerms loanAfter(const std::vector<LoanProposal>& proposals) override {
        return game_.loans().loanAfter(proposals);
    }

private:
    Game& game_;
};

}  // namespace

// gameClients_ is declared before clients_, so it is built first and get() already holds the
// adapter.
goalManager::goalManager(Game& game)
    : game_(game), gameClients_(std::make_unique<GameGoalClients>(game)), clients_(gameClients_.get()) {}

goalManager::~goalManager() = default;

void goalManager::addGoal() { goals.push_back(std::make_unique<goal>(game_)); }

void goalManager::loadGoals() { loadGoals(game_.program().folder() / "goals.cfg"); }

// Free Play is added before the file is read, so index 0 exists even when the file cannot be read,
// and any earlier selection is reset to it.
void goalManager::loadGoals(const std::filesystem::path& file) {
    game_.goalListView->clearGoals();
    goals.clear();
    addGoal();
    currentGoal = 0;
    goals[0]->init("Free Play", "", 0, 0, "Play without any goals");

    const auto text = readContentFile(file);
    if (!text) {
        game_.log().logMessage("Could not read the goals file " + file.string() +
                                   "; only Free Play can be chosen",
                               0);
        return;
    }
    std::istringstream in(*text);
    LineReader lines(in);
    while (!lines.atEnd()) {
        // Lines outside a block are skipped, and the match on "<goal>" ignores case. loadSelf then
        // consumes the block through its closing line.
        if (numbers::toLower(lines.readLine()) != "<goal>") continue;
        addGoal();
        goals.back()->loadSelf(lines);
    }
}

void goalManager::selectGoal(int16_t index) {
    // An out-of-range index leaves the current goal unchanged.
    if (!validIndex(index)) return;
    currentGoal = index;
    goals[static_cast<std::size_t>(index)]->showDetails();
}

void goalManager::setInitValues(int16_t index) {
    if (!validIndex(index)) return;
    goals[static_cast<std::size_t>(index)]->setInitValues();
}

void goalManager::playAgain(int16_t index) {
    if (!validIndex(index)) return;
    const std::string question = goals[static_cast<std::size_t>(index)]->playAgainQuestion();
    // Any answer other than No applies the start, as does a start that needs no question.
    if (!question.empty() && game_.dialogs().askYesNo(question) == Answer::No) return;
    setInitValues(index);
}

void goalManager::nextDay() { checkGoal(); }

void goalManager::checkGoal() {
    if (!validIndex(currentGoal)) return;
    const goal& playing = *goals[static_cast<std::size_t>(currentGoal)];
    // Free Play's empty type stops it here, so it is never tested, and a goal already achieved is
    // not tested again.
    if (playing.getType().empty() || playing.getAchieved()) return;
    // The deadline comes first: a goal met in the year after its deadline has failed.
    if (game_.calendar().getCurrentYear() > playing.getDeadline()) {
        game_.log().logMessage("You have failed to achieve your goal in time", 0);
        // The failed goal drops back to Free Play without being marked, so later days test
        // nothing.
        currentGoal = 0;
        return;
    }
    if (playing.isMet(clients_->figures())) goalAchieved();
}

void goalManager::goalAchieved() {
    // The goal is marked before the dialogs so that the next day's check skips it, whether or not
    // play goes on.
    goals[static_cast<std::size_t>(currentGoal)]->setAchieved(true);
    game_.log().logMessage("You have achieved your goal!", 0);
    game_.dialogs().showScreen(Screen::Win);
    if (game_.dialogs().askYesNo("Would you like to continue playing?") == Answer::No)
        game_.startup().quitGame();
}

void goalManager::showGoalInfo() {
    game_.dialogs().showScreen(Screen::GoalChooser);
    if (validIndex(currentGoal)) goals[static_cast<std::size_t>(currentGoal)]->popUpInfo();
}

void goalManager::showLose() {
    game_.dialogs().showScreen(Screen::Lose);
    game_.startup().quitGame();
}

}  // namespace kestrava
