// The composition root: one instance of every module plus the ports and the
// views. Modules reach each other only through the Game they belong to, so a
// test can build a Game, drive it and throw it away. It stands above every
// subsystem, yet this header only names them: a file that includes it brings
// in none of them and includes the modules it uses itself.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace kestrava {

class Random;
class Dialogs;
class Program;
class SettingsStore;
class Sound;

class math;
class Calendar;
class Finances;
class MessageLog;
class SavedGame;
class Startup;
class MainWindow;
class SoundBoard;
class MovieManager;
class promoManager;
class ratingManager;
class employeeManager;
class buildingManager;
class loanManager;
class GraphManager;
class ConcessionManager;
class arcadeManager;
class goalManager;
class Tutor;

class MainView;
class LoaderView;
class LogWindowView;
class SettingsWindowView;
class MoviesView;
class PromoView;
class RatingView;
class EmployeesView;
class BuildingView;
class LoansView;
class GraphView;
class ConcessionsView;
class ArcadeView;
class GoalListView;
class TutorView;

struct Ports {
    Random& random;
    Dialogs& dialogs;
    Program& program;
    SettingsStore& settings;
    Sound& sound;
};

// A view slot: the null view until a window attaches itself. The null view
// is made where the Game is built, so a slot needs only its view's name.
template <class View>
class ViewSlot {
public:
    ViewSlot() : null_(std::make_unique<View>()), current_(null_.get()) {}
    View& operator*() const { return *current_; }
    View* operator->() const { return current_; }
    void attach(View& view) { current_ = &view; }
    void detach() { current_ = null_.get(); }
    // A null view shows nothing: what is marked for it waits until a window
    // attaches, and nothing is made for it meanwhile.
    bool attached() const { return current_ != null_.get(); }

private:
    std::unique_ptr<View> null_;
    View* current_;
};

class Game {
public:
    explicit Game(Ports ports);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    Random& random() { return ports_.random; }
    Dialogs& dialogs() { return ports_.dialogs; }
    Program& program() { return ports_.program; }
    SettingsStore& settings() { return ports_.settings; }
    Sound& sound() { return ports_.sound; }

    math& tuning() { return *math_; }
    Calendar& calendar() { return *calendar_; }
    Finances& finances() { return *finances_; }
    MessageLog& log() { return *log_; }
    SavedGame& savedGame() { return *savedGame_; }
    Startup& startup() { return *startup_; }
    MainWindow& mainWindow() { return *mainWindow_; }
    SoundBoard& soundBoard() { return *soundBoard_; }

    MovieManager& movies() { return *movies_; }
    promoManager& promos() { return *promos_; }
    ratingManager& rating() { return *rating_; }
    employeeManager& staff() { return *staff_; }
    buildingManager& building() { return *building_; }
    loanManager& loans() { return *loans_; }
    GraphManager& graph() { return *graph_; }
    ConcessionManager& concessions() { return *concessions_; }
    arcadeManager& arcades() { return *arcades_; }
    goalManager& goals() { return *goals_; }
    Tutor& tutor() { return *tutor_; }

    // Brings the views that bookings and sales only mark up to date: once at
    // the end of each day step, and by the windows after each player action.
    void refreshViews();
    // Before a load, once the file is open: the film and arcade catalogues and
    // the applicant pool as a program start draws them, so that nothing of
    // the game played before stays.
    void drawContentAfresh();
    // Why a saved game's text cannot be opened into this game, in plain
    // words, or nothing when it reads whole. It is read through on a scratch
    // game, so nothing of this one changes, its run of random numbers included.
    std::optional<std::string> refusalOf(const std::string& text);
    // After a load: what the sections read cannot settle on their own, then
    // every view redrawn from the game's state, once.
    void finishLoad();
    // After the tuning file is read again: the figures that come straight
    // from tuning values.
    void showTuningFigures();

    // Views of the windows; each is a null view until its window attaches.
    ViewSlot<MainView> mainView;
    ViewSlot<LoaderView> loaderView;
    ViewSlot<LogWindowView> logWindowView;
    ViewSlot<SettingsWindowView> settingsWindowView;
    ViewSlot<MoviesView> moviesView;
    ViewSlot<PromoView> promoView;
    ViewSlot<RatingView> ratingView;
    ViewSlot<EmployeesView> employeesView;
    ViewSlot<BuildingView> buildingView;
    ViewSlot<LoansView> loansView;
    ViewSlot<GraphView> graphView;
    ViewSlot<ConcessionsView> concessionsView;
    ViewSlot<ArcadeView> arcadeView;
    ViewSlot<GoalListView> goalListView;
    ViewSlot<TutorView> tutorView;

private:
    class Clients;

    void registerSections();
    void redraw();

    Ports ports_;
    std::unique_ptr<math> math_;
    std::unique_ptr<MessageLog> log_;
    std::unique_ptr<Finances> finances_;
    std::unique_ptr<Calendar> calendar_;
    std::unique_ptr<SavedGame> savedGame_;
    std::unique_ptr<Startup> startup_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<SoundBoard> soundBoard_;

    std::unique_ptr<MovieManager> movies_;
    std::unique_ptr<promoManager> promos_;
    std::unique_ptr<ratingManager> rating_;
    std::unique_ptr<employeeManager> staff_;
    std::unique_ptr<buildingManager> building_;
    std::unique_ptr<loanManager> loans_;
    std::unique_ptr<GraphManager> graph_;
    std::unique_ptr<ConcessionManager> concessions_;
    std::unique_ptr<arcadeManager> arcades_;
    std::unique_ptr<goalManager> goals_;
    std::unique_ptr<Tutor> tutor_;

    std::unique_ptr<Clients> clients_;
};

}  // namespace kestrava
