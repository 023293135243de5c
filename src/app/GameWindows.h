// The windowed game: builds every window, attaches every view to the Game and
// wires the modes, the settings window and the modal screens. main() and the
// widget tests both build the game's windows through this one class.
#pragma once

#include <array>
#include <memory>

#include "frame/GameShape.h"
#include "frame/Ports.h"

namespace kestrava {

class Game;
class frmLoader;
class frmMain;
class frmSettings;
class frmSound;
class frmPromo;
class frmEmployees;
class frmMovies;
class frmArcade;
class frmConcessions;
class frmLoans;
class frmGraphs;
class frmBuilding;
class frmGoal;
class frmLose;
class frmTutor;

namespace ui {
class ModeWindow;
class WindowsOnScreen;
}

class GameWindows {
public:
    explicit GameWindows(Game& game);
    GameWindows(const GameWindows&) = delete;
    GameWindows& operator=(const GameWindows&) = delete;
    ~GameWindows();

    // The modal screens, each a window of its own; the Dialogs port hands
    // them to showScreen.
    static constexpr std::array kWindowedScreens{Screen::GoalChooser, Screen::Win, Screen::Lose};
    void showScreen(Screen screen);
    // Brings every view up to date; the windows call it after each player action.
    void refresh();

    frmLoader& loader() { return *loader_; }
    frmMain& main() { return *main_; }
    frmSettings& settings() { return *settings_; }
    ui::ModeWindow& modeWindow(int mode) { return *modeWindows_[static_cast<std::size_t>(mode)]; }

    frmPromo& promo() { return *promo_; }
    frmEmployees& employees() { return *employees_; }
    frmMovies& movies() { return *movies_; }
    frmArcade& arcade() { return *arcade_; }
    frmConcessions& concessions() { return *concessions_; }
    frmLoans& loans() { return *loans_; }
    frmGraphs& graphs() { return *graphs_; }
    frmBuilding& building() { return *building_; }

    frmGoal& goal() { return *goal_; }
    frmLose& lose() { return *lose_; }
    frmTutor& tutor() { return *tutor_; }

private:
    void attachViews();
    void detachViews();

    Game& game_;
    // Every window opens inside the screen's free area.
    std::unique_ptr<ui::WindowsOnScreen> onScreen_;
    // Declared in the order they are built; the main window goes first at the end.
    std::unique_ptr<frmLoader> loader_;
    std::unique_ptr<frmTutor> tutor_;
    std::unique_ptr<frmSettings> settings_;
    std::unique_ptr<frmSound> sound_;
    std::unique_ptr<frmPromo> promo_;
    std::unique_ptr<frmEmployees> employees_;
    std::unique_ptr<frmMovies> movies_;
    std::unique_ptr<frmArcade> arcade_;
    std::unique_ptr<frmConcessions> concessions_;
    std::unique_ptr<frmLoans> loans_;
    std::unique_ptr<frmGraphs> graphs_;
    std::unique_ptr<frmBuilding> building_;
    std::unique_ptr<frmGoal> goal_;
    std::unique_ptr<frmLose> lose_;
    std::array<ui::ModeWindow*, kModes> modeWindows_{};
    std::unique_ptr<frmMain> main_;
};

}  // namespace kestrava
