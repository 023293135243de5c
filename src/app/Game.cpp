#include "app/Game.h"

#include "app/ScratchGame.h"
#include "boxoffice/BoxOfficeViews.h"
#include "boxoffice/MovieManager.h"
#include "boxoffice/promoManager.h"
#include "boxoffice/ratingManager.h"
#include "extras/ConcessionManager.h"
#include "extras/ExtrasViews.h"
#include "extras/arcadeManager.h"
#include "frame/Calendar.h"
#include "frame/Finances.h"
#include "frame/FrameViews.h"
#include "frame/MainWindow.h"
#include "frame/MessageLog.h"
#include "frame/Ports.h"
#include "frame/SavedGame.h"
#include "frame/SoundBoard.h"
#include "frame/Startup.h"
#include "frame/TuningTable.h"
#include "goals/GoalsViews.h"
#include "goals/Tutor.h"
#include "goals/goalManager.h"
#include "property/GraphManager.h"
#include "property/PropertyViews.h"
#include "property/buildingManager.h"
#include "property/loanManager.h"
#include "staff/StaffViews.h"
#include "staff/employeeManager.h"

namespace kestrava {

// What the ground floor asks of the subsystems above it (the day cycle and
// start-up), forwarded to the modules that own each call. The calls both ask
// for (the weekly films, the graph, the lose screen) are one call each.
class Game::Clients : public DayCycleClients, public StartupClients {
public:
    explicit Clients(Game& game) : game_(game) {}

    void staffDay() override { game_.staff().nextDay(); }
    void concessionsDay() override { game_.concessions().nextDay(); }
    void moviesDay() override { game_.movies().nextDay(); }
    void buildingDay() override { game_.building().nextDay(); }
    void promosDay() override { game_.promos().nextDay(); }
    void ratingDay() override { game_.rating().nextDay(); }
    bool graphVisible() override { return game_.graphView->isVisible(); }
    void drawGraph() override { game_.graph().drawGraph(); }
    void goalDay() override { game_.goals().nextDay(); }
    void releaseMovies() override { game_.movies().releaseMovies(); }
    void ratingMonth() override { game_.rating().nextMonth(); }
    void buildingMonth() override { game_.building().nextMonth(); }
    void staffMonth() override { game_.staff().nextMonth(); }
    void concessionsMonth() override { game_.concessions().nextMonth(); }
    void arcadeMonth() override { game_.arcades().nextMonth(); }
    void loanMonth() override { game_.loans().nextMonth(); }
    void buildingYear() override { game_.building().nextYear(); }
    void moviesInflate() override { game_.movies().inflate(); }
    void arcadeInflate() override { game_.arcades().inflate(); }
    void concessionsInflate() override { game_.concessions().inflate(); }
    void promosYear() override { game_.promos().nextYear(); }
    void ratingYear() override { game_.rating().nextYear(); }
    int16_t positionHolder(int16_t position) override { return game_.staff().positionHolder(position); }
    bool buildingWorking() override { return game_.building().isWorking(); }
    double loanBalance() override { return game_.loans().getBalance(); }
    void showLose() override { game_.goals().showLose(); }
    void playGames(int16_t& customers) override { game_.arcades().playGames(customers); }
    void sellConcessions(int16_t& customers) override { game_.concessions().sellConcessions(customers); }

    void initMovies() override { game_.movies().init(); }
    void initLoans() override { game_.loans().init(); }
    void initBuilding() override { game_.building().init(); }
    void initRating() override { game_.rating().init(); }
    void initPromos() override { game_.promos().init(); }
    void setupPositions() override { game_.staff().setupPositions(); }
    void loadGoals() override { game_.goals().loadGoals(); }
    void initConcessions() override { game_.concessions().init(); }
    void loadMovieDatabase() override { game_.movies().loadMovieDatabase(); }
    void loadEmployeeDatabase() override { game_.staff().loadEmployeeDatabase(); }
    void initArcades() override { game_.arcades().init(); }

private:
    Game& game_;
};

Game::Game(Ports ports)
    : ports_(ports),
      math_(std::make_unique<math>(*this)),
      log_(std::make_unique<MessageLog>(*this)),
      finances_(std::make_unique<Finances>(*this)),
      calendar_(std::make_unique<Calendar>(*this)),
      savedGame_(std::make_unique<SavedGame>(*this)),
      startup_(std::make_unique<Startup>(*this)),
      mainWindow_(std::make_unique<MainWindow>(*this)),
      soundBoard_(std::make_unique<SoundBoard>(*this)),
      movies_(std::make_unique<MovieManager>(*this)),
      promos_(std::make_unique<promoManager>(*this)),
      rating_(std::make_unique<ratingManager>(*this)),
      staff_(std::make_unique<employeeManager>(*this)),
      building_(std::make_unique<buildingManager>(*this)),
      loans_(std::make_unique<loanManager>(*this)),
      graph_(std::make_unique<GraphManager>(*this)),
      concessions_(std::make_unique<ConcessionManager>(*this)),
      arcades_(std::make_unique<arcadeManager>(*this)),
      goals_(std::make_unique<goalManager>(*this)),
      tutor_(std::make_unique<Tutor>(*this)),
      clients_(std::make_unique<Clients>(*this)) {
    calendar_->setClients(*clients_);
    startup_->setClients(*clients_);
    registerSections();
}

Game::~Game() = default;

void Game::refreshViews() {
    log_->refreshLog();
    finances_->refreshLabels();
    movies_->refreshViews();
    staff_->refreshViews();
    concessions_->refreshViews();
    arcades_->refreshViews();
}

// The sections in the order of the file; each owner says how its sections
// are written and read.
void Game::registerSections() {
    SavedGame& saved = *savedGame_;
    calendar_->registerSections(saved);
    finances_->registerSections(saved);
    staff_->registerSections(saved);
    movies_->registerSections(saved);
    concessions_->registerSections(saved);
    arcades_->registerSections(saved);
    promos_->registerSections(saved);
    loans_->registerSections(saved);
    rating_->registerSections(saved);
    building_->registerSections(saved);
}

void Game::drawContentAfresh() {
    movies_->drawCatalogueAfresh();
    staff_->drawPoolAfresh();
    arcades_->drawCatalogueAfresh();
}

// A section may look at another (a showtime at the owned films). When every
// section was read, each after those written ahead of it, each looked only at
// what the file holds, and a bare scratch game gives the verdict. Otherwise
// a section may have looked at the game in play: the file is read again on
// a scratch game that first takes this game's state from its saved game.
std::optional<std::string> Game::refusalOf(const std::string& text) {
    const SavedGame::Reading bare = ScratchGame(*this).game.savedGame().readText(text);
    if (bare.everySectionInOrder) return bare.refusal;
    ScratchGame asThis(*this);
    asThis.game.savedGame().readText(savedGame_->text());
    return asThis.game.savedGame().readText(text).refusal;
}

void Game::finishLoad() {
    movies_->emptySlotsOfLostFilms();
    movies_->rejoinCatalogue();
    movies_->priceFreshCatalogueForTheYear();
    arcades_->rejoinCatalogue();
    staff_->rejoinPool();
    redraw();
}

// Every window's figures from the game's state, whatever the load left.
void Game::redraw() {
    calendar_->refreshDisplay();
    finances_->updateLabels();
    rating_->redraw();
    movies_->redraw();
    promos_->updateGrid();
    staff_->redraw();
    building_->refresh();
    loans_->refreshAll();
    graph_->drawGraph();
    concessions_->updateListings();
    arcades_->redraw();
    refreshViews();
}

void Game::showTuningFigures() {
    building_->refresh();
    staff_->updatePositionChart();
    concessions_->buildTables();
    promos_->updateGrid();
}

}  // namespace kestrava
