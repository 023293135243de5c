// A game of its own, with its own random numbers and no windows, on the
// tuning of the game it stands in for: where a saved game is read through
// before the game in play takes anything from it.
#pragma once

#include "app/Game.h"
#include "frame/Ports.h"
#include "frame/TuningTable.h"

namespace kestrava {

struct ScratchGame {
    explicit ScratchGame(Game& original) : program(original.program().folder()) {
        static_cast<TuningValues&>(game.tuning()) = original.tuning();
    }
    ClockRandom random;
    NullDialogs dialogs;
    NullProgram program;
    NullSettingsStore settings;
    NullSound sound;
    Game game{{random, dialogs, program, settings, sound}};
};

}  // namespace kestrava
