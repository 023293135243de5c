// Placeholder until this subsystem's rules land: the operations exist so the
// day cycle, start-up and the saved game call them in their real order.
#pragma once

#include <cstdint>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;

class goalManager {
public:
    explicit goalManager(Game& game) : game_(game) {}

    void loadGoals();
    void nextDay();
    void showGoalInfo();
    void selectGoal(int16_t index);
    void setInitValues(int16_t index);

private:
    Game& game_;
};

}  // namespace kestrava
