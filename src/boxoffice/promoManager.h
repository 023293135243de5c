// Placeholder until this subsystem's rules land: the operations exist so the
// day cycle, start-up and the saved game call them in their real order.
#pragma once

#include <cstdint>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;

class promoManager {
public:
    explicit promoManager(Game& game) : game_(game) {}

    void init();
    void nextDay();
    void nextYear();
    void updateGrid();
    void saveSelf(LineWriter& out);
    void loadSelf(LineReader& in);
    int16_t getPromoLevel() const;

private:
    Game& game_;
};

}  // namespace kestrava
