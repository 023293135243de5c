// Placeholder until this subsystem's rules land: the operations exist so the
// day cycle, start-up and the saved game call them in their real order.
#pragma once

#include <cstdint>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;

class ratingManager {
public:
    explicit ratingManager(Game& game) : game_(game) {}

    void init();
    void nextDay();
    void nextMonth();
    void nextYear();
    void saveSelf(LineWriter& out);
    void loadSelf(LineReader& in);
    int16_t getRating() const;

private:
    Game& game_;
};

}  // namespace kestrava
