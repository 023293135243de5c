// Placeholder until this subsystem's rules land: the operations exist so the
// day cycle, start-up and the saved game call them in their real order.
#pragma once

#include <cstdint>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;

class GraphManager {
public:
    explicit GraphManager(Game& game) : game_(game) {}

    void drawGraph();

private:
    Game& game_;
};

}  // namespace kestrava
