// Placeholder until this subsystem's rules land: the operations exist so the
// day cycle, start-up and the saved game call them in their real order.
#pragma once

#include <cstdint>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;

class ConcessionManager {
public:
    explicit ConcessionManager(Game& game) : game_(game) {}

    void init();
    void nextDay();
    void nextMonth();
    void inflate();
    void buildTables();
    void saveSelf(LineWriter& out);
    void loadSelf(LineReader& in);
    void sellConcessions(int16_t& customers);
    int16_t getQualityRating() const;

private:
    Game& game_;
};

}  // namespace kestrava
