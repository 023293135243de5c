// The saved-game readers under a fuzzer. Each input is the text of a saved
// game, tried on a played game two ways: by the check that decides whether a
// file is opened, and read straight into a copy of that game. The two must
// give the same verdict for the same reason, and a game that a file opened
// must save a file that opens again. Anything else, a crash, a hang or a
// sanitizer report, is a finding.
//
// tests/fuzz/run.sh builds this with libFuzzer. Built as the tests are, its
// main() replays the files and folders it is given, so CTest replays the
// corpus of inputs kept in tests/fuzz/corpus/.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ScratchGame.h"
#include "support/Fakes.h"
#include "support/SensiblePlayer.h"

namespace kestrava::test {
namespace {

// A theater played for a week, a staff and films of its own: the game in
// play every input is tried on.
struct GameInPlay {
    GameInPlay() {
        fixture.random.continueWith(11);
        fixture.game.startup().Main("");
        SensiblePlayer player(fixture.game);
        for (int day = 0; day < 7; ++day) player.playDay();
        text = fixture.game.savedGame().text();
    }
    GameFixture fixture;
    std::string text;
};

[[noreturn]] void finding(const std::string& what) {
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    std::abort();
}

// A scratch game holding what the game in play holds.
struct CopyOf : ScratchGame {
    explicit CopyOf(GameInPlay& inPlay) : ScratchGame(inPlay.fixture.game) {
        if (game.savedGame().readText(inPlay.text).refusal) finding("the game's own file is refused");
    }
};

void tryText(const std::string& text) {
    static GameInPlay inPlay;
    const std::optional<std::string> verdict = inPlay.fixture.game.refusalOf(text);
    CopyOf straight(inPlay);
    const std::optional<std::string> read = straight.game.savedGame().readText(text).refusal;
    if (verdict != read)
        finding("the check says \"" + verdict.value_or("open") + "\", a straight read \"" + read.value_or("open") + "\"");
    if (verdict) return;
    straight.game.finishLoad();
    if (const auto again = inPlay.fixture.game.refusalOf(straight.game.savedGame().text()))
        finding("a game a file opened saves a file that is refused: " + *again);
}

}  // namespace
}  // namespace kestrava::test

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kestrava::test::tryText(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}

#ifndef KESTRAVA_LIBFUZZER
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!fs::is_directory(argv[i])) {
            inputs.emplace_back(argv[i]);
            continue;
        }
        for (const auto& entry : fs::directory_iterator(argv[i]))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    for (const fs::path& input : inputs) kestrava::test::tryText(kestrava::test::readFile(input));
    std::printf("%zu inputs tried\n", inputs.size());
    return inputs.empty() ? 1 : 0;
}
#endif
