/*
 * Builds every window of the program over one Game and plugs them into the Game's view slots, so
 * calls that reached null views now reach real windows. The constructor makes the windows and
 * gives the main window its eight mode windows and the settings window. It also links the loader
 * and the tutor to their neighbours. Then it attaches the views, installs the on-screen event
 * filter on the application, and ties refresh to the event loop. The destructor detaches the views
 * again.
 */
#include "app/GameWindows.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include "app/Game.h"
#include "boxoffice/BoxOfficeViews.h"
#include "boxoffice/frmMovies.h"
#include "boxoffice/frmPromo.h"
#include "extras/ExtrasViews.h"
#include "extras/frmArcade.h"
#include "extras/frmConcessions.h"
#include "frame/FrameViews.h"
#include "frame/Ports.h"
#include "frame/frmLoader.h"
#include "frame/frmMain.h"
#include "frame/frmSettings.h"
#include "frame/frmSound.h"
#include "goals/GoalsViews.h"
#include "goals/frmGoal.h"
#include "goals/frmLose.h"
#include "goals/frmTutor.h"
#include "property/PropertyViews.h"
#include "property/frmBuilding.h"
#include "property/frmGraphs.h"
#include "property/frmLoans.h"
#include "staff/StaffViews.h"
#include "staff/frmEmployees.h"
#include "ui/ModeWindow.h"
#include "ui/OnScreen.h"

namespace kestrava {

// modeWindows_ holds plain pointers to windows that stay owned by their own unique_ptr members.
GameWindows::GameWindows(Game& game)
    : game_(game),
      onScreen_(std::make_unique<ui::WindowsOnScreen>()),
      loader_(std::make_unique<frmLoader>(game)),
      tutor_(std::make_unique<frmTutor>(game)),
      settings_(std::make_unique<frmSettings>(game)),
      sound_(std::make_unique<frmSound>(game)),
      promo_(std::make_unique<frmPromo>(game)),
      employees_(std::make_unique<frmEmployees>(game)),
      movies_(std::make_unique<frmMovies>(game)),
      arcade_(std::make_unique<frmArcade>(game)),
      concessions_(std::make_unique<frmConcessions>(game)),
      loans_(std::make_unique<frmLoans>(game)),
      graphs_(std::make_unique<frmGraphs>(game)),
      building_(std::make_unique<frmBuilding>(game)),
      goal_(std::make_unique<frmGoal>(game)),
      lose_(std::make_unique<frmLose>(game)),
      modeWindows_{promo_.get(), employees_.get(), movies_.get(),  arcade_.get(),
                   concessions_.get(), loans_.get(), graphs_.get(), building_.get()},
      main_(std::make_unique<frmMain>(game)) {
    // Each mode window is registered under the mode it reports, so the main window can find its
    // form when switching modes.
    for (ui::ModeWindow* window : modeWindows_) main_->setModeForm(window->mode(), window);
    main_->setSettingsWindow(settings_.get());
    loader_->setMainWindow(main_.get());
    tutor_->setSettingsWindow(settings_.get());
    // From here on the Game's views are these windows; before this, everything the Game sent went
    // to its null views.
    attachViews();
    // Installed on the application object, the filter sees the events of every object, not only
    // these windows.
    QCoreApplication::instance()->installEventFilter(onScreen_.get());
    // Whenever control goes back to an event loop, the program's own or that
    // of a modal box a rule opened, the screen shows what the rules changed.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, main_.get(),
                     [this] { refresh(); });
}

// Detaching first leaves the Game on its null views, so a Game that outlives its windows never
// calls into a destroyed one.
GameWindows::~GameWindows() { detachViews(); }

void GameWindows::attachViews() {
    game_.mainView.attach(*main_);
    // The main window fills two slots, as both the main view and the rating view.
    game_.ratingView.attach(*main_);
    game_.moviesView.attach(*movies_);
    game_.promoView.attach(*promo_);
    game_.loaderView.attach(*loader_);
    // The loader window also serves as the goal-list view.
    game_.goalListView.attach(*loader_);
    game_.settingsWindowView.attach(*settings_);
    game_.tutorView.attach(*tutor_);
    game_.employeesView.attach(*employees_);
    game_.buildingView.attach(*building_);
    game_.loansView.attach(*loans_);
    game_.graphView.attach(*graphs_);
    game_.concessionsView.attach(*concessions_);
    game_.arcadeView.attach(*arcade_);
}

// The Game may outlive its windows (tests); its views fall back to the null views.
void GameWindows::detachViews() {
    game_.mainView.detach();
    game_.ratingView.detach();
    game_.moviesView.detach();
    game_.promoView.detach();
    game_.loaderView.detach();
    game_.goalListView.detach();
    game_.settingsWindowView.detach();
    game_.tutorView.detach();
    game_.employeesView.detach();
    game_.buildingView.detach();
    game_.loansView.detach();
    game_.graphView.detach();
    game_.concessionsView.detach();
    game_.arcadeView.detach();
}

// Each screen is shown modally; the goal chooser is the loader window.
void GameWindows::showScreen(Screen screen) {
    switch (screen) {
        case Screen::GoalChooser: loader_->showModal(); break;
        case Screen::Win: goal_->showModal(); break;
        case Screen::Lose: lose_->showModal(); break;
    }
}

// Runs each time an event loop is about to wait, including the loop of a modal box. It forwards to
// Game::refreshViews, which brings the marked views up to date.
void GameWindows::refresh() { game_.refreshViews(); }

}  // namespace kestrava
