/*
 * Builds every module inside one Game, connects the calendar's day cycle to them and registers
 * each module's save and load with the saved-game container. GameDayCycle is the DayCycleClients
 * used here: each call forwards to the Game's module for that duty, so the calendar reaches the
 * other modules only through it. The constructor needs an order: the modules are built first, then
 * the forwarding object, then the calendar gets its clients and the sections are registered.
 */
#include "frame/Game.h"

#include "frame/SavedGameIO.h"

namespace kestrava {

namespace {

// The day cycle's calls, forwarded to the modules that own them.
class GameDayCycle : public DayCycleClients {
public:
    // Holds the Game and looks each module up at call time, so while it is being built it needs
    // only the Game's address.
    explicit GameDayCycle(Game& game) : game_(game) {}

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
    void showLose() override { game_.startup().showLose(); }
    // The customer count passes through by reference, so whatever the arcade does to it reaches
    // the caller's copy.
    void playGames(int16_t& customers) override { game_.arcades().playGames(customers); }
    void sellConcessions(int16_t& customers) override { game_.concessions().sellConcessions(customers); }

private:
    Game& game_;
};

}  // namespace

// Members are built in the order the class declares them, not the order written here; each module
// gets the Game, and one that reaches another module while being built finds only those declared
// before it already constructed.
Game::Game(Ports ports)
    : ports_(ports),
      math_(*this),
      log_(*this),
      finances_(*this),
      calendar_(*this),
      savedGame_(*this),
      startup_(*this),
      mainWindow_(*this),
      soundBoard_(*this),
      movies_(*this),
      promos_(*this),
      rating_(*this),
      staff_(*this),
      building_(*this),
      loans_(*this),
      graph_(*this),
      concessions_(*this),
      arcades_(*this),
      goals_(*this),
      tutor_(*this),
      dayCycle_(std::make_unique<GameDayCycle>(*this)) {
    // Until this line the calendar has no clients, so no day step may run before it.
    calendar_.setClients(*dayCycle_);
    // Each registered lambda captures this, so the sections call into this Game's modules only.
    registerSections();
}

Game::~Game() = default;

void Game::refreshViews() {
    // Each refresh repaints only what bookings and sales marked since the last one; Finances, for
    // one, skips its panel when nothing changed or no window is attached.
    log_.refreshLog();
    finances_.refreshLabels();
    movies_.refreshViews();
    staff_.refreshViews();
    concessions_.refreshViews();
    arcades_.refreshViews();
}

void Game::registerSections() {
    SavedGame& saved = savedGame_;
    // Thirteen sections, each a tag paired with a writer and a reader; staff and movies each own
    // two, so positions and employees, and films and showtimes, are written and read as separate
    // sections.
    saved.registerSection("<math>", [this](LineWriter& out) { math_.saveSelf(out); },
                          [this](LineReader& in) { math_.loadSelf(in); });
    saved.registerSection("<calendar>", [this](LineWriter& out) { calendar_.saveSelf(out); },
                          [this](LineReader& in) { calendar_.loadSelf(in); });
    saved.registerSection("<finances>", [this](LineWriter& out) { finances_.saveSelf(out); },
                          [this](LineReader& in) { finances_.loadSelf(in); });
    saved.registerSection("<positions>", [this](LineWriter& out) { staff_.savePositions(out); },
                          [this](LineReader& in) { staff_.loadPositions(in); });
    saved.registerSection("<emps>", [this](LineWriter& out) { staff_.saveEmployees(out); },
                          [this](LineReader& in) { staff_.loadEmployees(in); });
    saved.registerSection("<movies>", [this](LineWriter& out) { movies_.saveSelf(out); },
                          [this](LineReader& in) { movies_.loadSelf(in); });
    saved.registerSection("<showtimes>", [this](LineWriter& out) { movies_.saveShowtimes(out); },
                          [this](LineReader& in) { movies_.loadShowtimes(in); });
    saved.registerSection("<concessions>", [this](LineWriter& out) { concessions_.saveSelf(out); },
                          [this](LineReader& in) { concessions_.loadSelf(in); });
    saved.registerSection("<arcades>", [this](LineWriter& out) { arcades_.saveSelf(out); },
                          [this](LineReader& in) { arcades_.loadSelf(in); });
    saved.registerSection("<promotions>", [this](LineWriter& out) { promos_.saveSelf(out); },
                          [this](LineReader& in) { promos_.loadSelf(in); });
    saved.registerSection("<loans>", [this](LineWriter& out) { loans_.saveSelf(out); },
                          [this](LineReader& in) { loans_.loadSelf(in); });
    saved.registerSection("<ratings>", [this](LineWriter& out) { rating_.saveSelf(out); },
                          [this](LineReader& in) { rating_.loadSelf(in); });
    saved.registerSection("<building>", [this](LineWriter& out) { building_.saveSelf(out); },
                          [this](LineReader& in) { building_.loadSelf(in); });
}

}  // namespace kestrava
