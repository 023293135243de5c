/*
 * Builds the headless games the benchmarks measure on. fillTheater gives the game funds, then lets
 * the player buy from fresh offers round after round until full() holds. It then adds a loan,
 * promotions and the seating. saveTo writes the result to a chosen file.
 */
#include "bench/Theater.h"

#include <stdexcept>

namespace kestrava::bench {

std::filesystem::path programFolder() { return KESTRAVA_PROGRAM_DIR; }

HeadlessGame::HeadlessGame() = default;

void HeadlessGame::start() { game.startup().Main(""); }

namespace {

bool everyPositionHeld(Game& game) {
    for (int16_t p = 1; p <= 7; ++p)
        if (game.staff().positionHolder(p) < 1) return false;
    return true;
}

// Full means all eight showtime slots hold a film numbered at least 1, positions 1 to 7 are held,
// at least twelve arcade games are owned and the building works.
bool full(Game& game) {
    MovieManager& movies = game.movies();
    for (int16_t s = 1; s <= 8; ++s)
        if (movies.showtimes[s].getMyMovie() < 1) return false;
    return everyPositionHeld(game) && game.arcades().getMyGameCount() >= 12 && game.building().isWorking();
}

}  // namespace

void fillTheater(HeadlessGame& theater, int16_t seats) {
    Game& game = theater.game;
    game.finances().setFunds(1e6);
    // The player buys what today's lists offer; new lists until all is there.
    for (int round = 0; round < 100 && !full(game); ++round) {
        theater.player.act();
        game.staff().fillVacancies();
        game.staff().newCandidates();
        game.movies().releaseMovies();
        game.arcades().releaseGames();
    }
    // After 100 rounds without a full theater it throws rather than measure a partly filled one.
    if (!full(game)) throw std::runtime_error("the theater could not be filled");
    game.loans().setProposal(50000, 0, 24);
    game.loans().startLoan();
    for (int16_t medium = 0; medium <= 4; ++medium) game.promos().addPromo(medium);
    game.building().seating = seats;
    // Set last, after the loan has started, so every filled theater begins its days with 200000
    // whatever its purchases cost.
    game.finances().setFunds(200000);
}

void saveTo(Game& game, const std::filesystem::path& file) {
    // The file becomes the game's current file before saving; a failed save throws.
    game.savedGame().currentFile = file.string();
    if (!game.savedGame().saveGame()) throw std::runtime_error("could not save " + file.string());
}

}  // namespace kestrava::bench
