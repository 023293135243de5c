// The sound board: the click, one sound per mode and the looping music. The
// settings window's boxes decide what is heard.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "frame/GameShape.h"

namespace kestrava {

class Game;

class SoundBoard {
public:
    explicit SoundBoard(Game& game) : game_(game) {}

    // Opens the players once the tuning file has named the sounds.
    void init();
    void playClick();
    void startMusic();
    void stopMusic();
    // Stops the last mode sound, then plays this mode's once.
    void startMM(Mode mode);
    // The music player's end: the music starts again while Music is on.
    void pollMusic();

    int16_t currentSound = 0;

private:
    std::filesystem::path soundFile(const std::string& name) const;

    Game& game_;
    // Mode sounds opened by init; empty where the mode has none.
    std::array<std::filesystem::path, kModes> modeFiles_;
};

}  // namespace kestrava
