// Scenarios of the windowed game: every window the program builds, attached
// through ui::GameWindows and drawn offscreen, so the figures follow the
// windows as they are added.
#include <QApplication>

#include "bench/Scenario.h"
#include "bench/Theater.h"
#include "frame/frmMain.h"
#include "ui/GameWindows.h"

namespace kestrava::bench {
namespace {

// A headless game with every window built and attached.
struct WindowedGame {
    HeadlessGame headless;
    ui::GameWindows windows{headless.game};
    Game& game = headless.game;
};

// The full theater in the windowed game: the main window shown over its
// movies window, as during play. Each day step is followed by the event
// loop's turn (the views' refresh and the repaint); after a month of days
// the theater is read back from its saved game.
class WindowedTheaterDays : public Run {
public:
    WindowedTheaterDays() : saved_("windowed-full.zvq") {
        {
            HeadlessGame full;
            full.start();
            fillTheater(full, 150);
            saveTo(full.game, saved_.path());
        }
        windowed_.headless.start();
        windowed_.windows.main().show();
        windowed_.game.mainWindow().switchMode(2);
        reset();
    }
    void operate() override {
        windowed_.game.calendar().nextDay();
        QApplication::processEvents();
    }
    void reset() override {
        windowed_.game.savedGame().loadGame(saved_.path().string());
        QApplication::processEvents();
    }

private:
    WindowedGame windowed_;
    TempFile saved_;
};

Scenario windowedTheaterDay() {
    Scenario s;
    s.name = "day/full-theater-150-seats-windows";
    s.prepare = [] { return std::make_unique<WindowedTheaterDays>(); };
    s.resetEvery = kDaysPerMonth;
    s.instructionRuns = kDaysPerMonth;
    return s;
}

// From nothing to the start window on screen and the game ready behind it;
// the process itself and Qt's own set-up come on top.
Scenario windowedStartUp() {
    Scenario s;
    s.name = "start-up/windows";
    s.prepare = [] {
        return makeRun(std::make_unique<int>(0), [](int&) {
            WindowedGame windowed;
            windowed.headless.start();
            QApplication::processEvents();
        });
    };
    s.unit = benchmark::kMillisecond;
    return s;
}

}  // namespace

void addWindowScenarios(Scenarios& scenarios) {
    scenarios.push_back(windowedTheaterDay());
    scenarios.push_back(windowedStartUp());
}

}  // namespace kestrava::bench
