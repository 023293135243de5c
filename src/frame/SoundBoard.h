// The sound board: the click, one sound per mode and the looping music.
#pragma once

#include <cstdint>

namespace kestrava {

class Game;

class SoundBoard {
public:
    explicit SoundBoard(Game& game) : game_(game) {}

    void init();
    void playClick();
    void startMM(int16_t mode);

private:
    Game& game_;
};

}  // namespace kestrava
