// The main window's own rules: the game speed, the summary panel's state and
// the current mode. The Qt window draws them and owns the timer.
#pragma once

#include <cstdint>
#include <string>

namespace kestrava {

class Game;

class MainWindow {
public:
    explicit MainWindow(Game& game) : game_(game) {}

    // -2 resumes the stored speed, -1 pauses and keeps it, 0 pauses and
    // forgets it, 1..3 run. The caller's variable holds the effective speed.
    void setSpeed(int16_t& speed);
    // "" toggles; "true"/"false" in any case set; any other text keeps the state.
    void expand(const std::string& state);
    void switchMode(int16_t mode);

    int16_t currentMode = 0;
    int16_t speed = 0;
    bool expanded = false;

private:
    Game& game_;
};

}  // namespace kestrava
