// The windowed game as the player has it after "Play !", with one mode window
// brought up, and days played by clicking the day strip.
#pragma once

#include <string>

#include "frame/frmLoader.h"
#include "frame/frmMain.h"
#include "support/WindowedGame.h"
#include "ui/Names.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {

struct PlayedGame : WindowedGame {
    // pinnedTuning: see WindowedGame::start.
    explicit PlayedGame(int mode, const std::string& pinnedTuning = "") { playInMode(mode, pinnedTuning); }

    void playDays(int days) {
        for (int day = 0; day < days; ++day) click(control(windows.main(), "lbcNextDay"));
        windows.refresh();
    }
    void playToMonthEnd() {
        const int16_t month = game.calendar().getCurrentMonth();
        while (game.calendar().getCurrentMonth() == month) click(control(windows.main(), "lbcNextDay"));
        windows.refresh();
    }
    bool logged(const std::string& text) { return game.log().text().find(text) != std::string::npos; }
};

}  // namespace kestrava::test
