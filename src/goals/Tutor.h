// Placeholder until the advisor's rules land: the operations exist so the
// start and settings windows can call them.
#pragma once

namespace kestrava {

class Game;

// The advisor (the frmTutor window's rules).
class Tutor {
public:
    explicit Tutor(Game& game) : game_(game) {}

    void startTutor();
    void endTutor();

private:
    Game& game_;
};

}  // namespace kestrava
