// Games for the benchmarks: a headless game on the program folder's content
// with repeatable draws, and the theaters the figures are measured on.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "frame/Ports.h"
#include "support/SensiblePlayer.h"

namespace kestrava::bench {

using test::kDaysPerMonth;
using test::kDaysPerYear;

// The program folder the build fills: the executable's data beside it.
std::filesystem::path programFolder();

// Draws repeat from run to run: start-up's seeding from the clock keeps the seed.
class RepeatableRandom : public ClockRandom {
public:
    void seedFromClock() override {}
};

// A game with no windows: null ports and views, the real content.
struct HeadlessGame {
    HeadlessGame();

    RepeatableRandom random;
    NullDialogs dialogs;
    NullProgram program{programFolder()};
    NullSettingsStore settings;
    NullSound sound;
    Game game{{random, dialogs, program, settings, sound}};
    test::SensiblePlayer player{game};

    // Start-up as the program runs it, with Free Play.
    void start();
};

// Everything running: eight slots showing films, seven positions filled,
// twelve arcade machines, a loan, promotions, and the given seats.
void fillTheater(HeadlessGame& theater, int16_t seats);

// The game saved to a file, as the File menu saves it.
void saveTo(Game& game, const std::filesystem::path& file);

}  // namespace kestrava::bench
