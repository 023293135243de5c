// The main window's own rules: the game speed, the summary panel's state and
// the current mode. The Qt window draws them and owns the timer.
#pragma once

#include <cstdint>
#include <string>

#include "frame/GameShape.h"

namespace kestrava {

class Game;

class MainWindow {
public:
    explicit MainWindow(Game& game) : game_(game) {}

    // 0 pauses and forgets the running speed; 1..3 run at that speed.
    void setSpeed(int16_t newSpeed);
    // Stops the clock and keeps the speed for resume().
    void pause();
    // Runs the clock again at the kept speed (stays paused after setSpeed(0)).
    void resume();
    // "" toggles; "true"/"false" in any case set; any other text keeps the state.
    void expand(const std::string& state);
    void switchMode(Mode mode);

    Mode currentMode = Mode::Promos;
    int16_t speed = 0;
    bool expanded = false;

private:
    // Shows a speed on the images and runs or stops the clock.
    void run(int16_t shown);

    Game& game_;
};

}  // namespace kestrava
