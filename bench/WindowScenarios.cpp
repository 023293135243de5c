// Scenarios of the windowed game: every window the program builds, attached
// through GameWindows and drawn offscreen, so the figures follow the
// windows as they are added.
#include <QApplication>

#include "app/GameWindows.h"
#include "bench/Scenario.h"
#include "bench/Theater.h"
#include "frame/frmMain.h"
#include "support/Fakes.h"

namespace kestrava::bench {
namespace {

// A headless game with every window built and attached.
struct WindowedGame {
    HeadlessGame headless;
    GameWindows windows{headless.game};
    Game& game = headless.game;
};

// The full theater in the windowed game: the main window shown over its
// movies window, as during play. Each day step is followed by the event
// loop's turn (the views' refresh and the repaint); after a month of days
// the theater is read back from its saved game.
class WindowedTheaterDays : public Run {
public:
    WindowedTheaterDays() {
        {
            HeadlessGame full;
            full.start();
            fillTheater(full, 150);
            saveTo(full.game, saved_);
        }
        windowed_.headless.start();
        windowed_.windows.main().show();
        windowed_.game.mainWindow().switchMode(Mode::Movies);
        reset();
    }
    void operate() override {
        windowed_.game.calendar().nextDay();
        QApplication::processEvents();
    }
    void reset() override {
        windowed_.game.savedGame().loadGame(saved_.string());
        QApplication::processEvents();
    }

private:
    WindowedGame windowed_;
    test::TempFolder folder_;
    std::filesystem::path saved_ = folder_.file("full.zvq");
};

Scenario windowedTheaterDay() {
    return daysScenario("day/full-theater-150-seats-windows", [] { return std::make_unique<WindowedTheaterDays>(); });
}

// From nothing to the start window on screen and the game ready behind it;
// the process itself and Qt's own set-up come on top.
Scenario windowedStartUp() {
    return startUpScenario("start-up/windows", [] {
        WindowedGame windowed;
        windowed.headless.start();
        QApplication::processEvents();
    });
}

}  // namespace

void addWindowScenarios(Scenarios& scenarios) {
    scenarios.push_back(windowedTheaterDay());
    scenarios.push_back(windowedStartUp());
}

}  // namespace kestrava::bench
