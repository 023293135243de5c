// Placeholder until this subsystem's rules land: the operations exist so the
// day cycle, start-up and the saved game call them in their real order.
#pragma once

#include <cstdint>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;

class buildingManager {
public:
    explicit buildingManager(Game& game) : game_(game) {}

    void init();
    void nextDay();
    void nextMonth();
    void nextYear();
    void refresh();
    void saveSelf(LineWriter& out);
    void loadSelf(LineReader& in);
    bool isWorking() const;
    int16_t getCondition() const;
    int16_t getSeating() const;
    double getRent() const;

private:
    Game& game_;
};

}  // namespace kestrava
