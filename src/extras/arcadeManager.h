// Placeholder until this subsystem's rules land: the operations exist so the
// day cycle, start-up and the saved game call them in their real order.
#pragma once

#include <cstdint>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;

class arcadeManager {
public:
    explicit arcadeManager(Game& game) : game_(game) {}

    void init();
    void nextMonth();
    void inflate();
    void saveSelf(LineWriter& out);
    void loadSelf(LineReader& in);
    void playGames(int16_t& customers);
    int16_t getAveragePopularity() const;
    int16_t getMyGameCount() const;
    void setAutoRepair(bool on);

private:
    Game& game_;
};

}  // namespace kestrava
