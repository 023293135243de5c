// The composition root: one instance of every module plus the ports and the
// views. Modules reach each other only through the Game they belong to, so a
// test can build a Game, drive it and throw it away.
#pragma once

#include <memory>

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

struct Ports {
    Random& random;
    Dialogs& dialogs;
    Program& program;
    SettingsStore& settings;
    Sound& sound;
};

// A view slot: the null view until a window attaches itself.
template <class View>
class ViewSlot {
public:
    View& operator*() const { return *current_; }
    View* operator->() const { return current_; }
    void attach(View& view) { current_ = &view; }
    void detach() { current_ = &null_; }
    // A null view shows nothing: what is marked for it waits until a window
    // attaches, and nothing is made for it meanwhile.
    bool attached() const { return current_ != &null_; }

private:
    View null_;
    View* current_ = &null_;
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

    math& tuning() { return math_; }
    Calendar& calendar() { return calendar_; }
    Finances& finances() { return finances_; }
    MessageLog& log() { return log_; }
    SavedGame& savedGame() { return savedGame_; }
    Startup& startup() { return startup_; }
    MainWindow& mainWindow() { return mainWindow_; }
    SoundBoard& soundBoard() { return soundBoard_; }

    MovieManager& movies() { return movies_; }
    promoManager& promos() { return promos_; }
    ratingManager& rating() { return rating_; }
    employeeManager& staff() { return staff_; }
    buildingManager& building() { return building_; }
    loanManager& loans() { return loans_; }
    GraphManager& graph() { return graph_; }
    ConcessionManager& concessions() { return concessions_; }
    arcadeManager& arcades() { return arcades_; }
    goalManager& goals() { return goals_; }
    Tutor& tutor() { return tutor_; }

    // Brings the views that bookings and sales only mark up to date: once at
    // the end of each day step, and by the windows after each player action.
    void refreshViews();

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
    void registerSections();

    Ports ports_;
    math math_;
    MessageLog log_;
    Finances finances_;
    Calendar calendar_;
    SavedGame savedGame_;
    Startup startup_;
    MainWindow mainWindow_;
    SoundBoard soundBoard_;

    MovieManager movies_;
    promoManager promos_;
    ratingManager rating_;
    employeeManager staff_;
    buildingManager building_;
    loanManager loans_;
    GraphManager graph_;
    ConcessionManager concessions_;
    arcadeManager arcades_;
    goalManager goals_;
    Tutor tutor_;

    std::unique_ptr<DayCycleClients> dayCycle_;
};

}  // namespace kestrava
