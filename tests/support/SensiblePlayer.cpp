#include "support/SensiblePlayer.h"

#include <algorithm>

namespace kestrava::test {

namespace {

// Money the player keeps in hand before buying anything.
constexpr double kReserve = 15000;
constexpr int kFilmsShown = 4;
constexpr int kMostStaff = 9;  // seven positions and two to fill in

}  // namespace

SensiblePlayer::SensiblePlayer(Game& game) : Player(game) { game.arcades().setAutoRepair(true); }

void SensiblePlayer::act() {
    keepBank();
    keepBuilding();
    keepStaff();
    keepFilms();
    keepArcade();
    keepPromotions();
}

// The applicant whose experience fits the position best, then the most
// reliable; never someone already on the staff.
void SensiblePlayer::keepStaff() {
    employeeManager& staff = game().staff();
    for (int16_t p = 1; p <= 7 && staff.numEmps < kMostStaff; ++p) {
        if (staff.positionHolder(p) >= 1) continue;
        int16_t chosen = 0;
        for (int16_t i = 1; i <= staff.numCandidates; ++i) {
            const auto& person = staff.candidates[i];
            if (std::find(staff.employees.begin() + 1, staff.employees.end(), person) != staff.employees.end())
                continue;
            if (person->getMyExp() < p) continue;
            const auto& best = staff.candidates[chosen];
            if (chosen == 0 || person->getMyExp() < best->getMyExp() ||
                (person->getMyExp() == best->getMyExp() && person->getMyRel() > best->getMyRel()))
                chosen = i;
        }
        if (chosen > 0) staff.hireEmployee(chosen);
    }
}

// Up to four films; a much more popular film on offer replaces the weakest.
void SensiblePlayer::keepFilms() {
    MovieManager& movies = game().movies();
    const int16_t best = mostPopularOffer(movies, funds(game()) - kReserve);
    const int16_t weakest = weakestOwned(movies);

    bool changed = false;
    if (best > 0 && movies.myCount < kFilmsShown) {
        movies.buyMovie(best);
        changed = true;
    } else if (best > 0 && weakest > 0 &&
               movies.buyMovies[best]->getMyPopularity() > movies.myMovies[weakest]->getMyPopularity() + 20) {
        sellFilm(*this, weakest);
        movies.buyMovie(best);
        changed = true;
    }
    bool emptySlot = false;
    for (int16_t s = 1; s <= 8; ++s) emptySlot = emptySlot || movies.showtimes[s].getMyMovie() == 0;
    if (changed || (emptySlot && movies.myCount > 0)) schedule();
}

// The most popular film in the first slots, the others in turn after it.
void SensiblePlayer::schedule() {
    MovieManager& movies = game().movies();
    PlayerMoviesView& window = moviesWindow();
    std::vector<int16_t> ranked;
    for (int16_t m = 1; m <= movies.myCount; ++m) ranked.push_back(m);
    std::stable_sort(ranked.begin(), ranked.end(), [&](int16_t a, int16_t b) {
        return movies.myMovies[a]->getMyPopularity() > movies.myMovies[b]->getMyPopularity();
    });
    for (std::size_t k = 0; k < ranked.size(); ++k) {
        for (int s = 1; s <= 8; ++s) window.checked[s] = (static_cast<std::size_t>(s - 1) % ranked.size()) == k;
        movies.assignShowtimes(ranked[k]);
    }
}

// The most popular machine on the list while the room has space.
void SensiblePlayer::keepArcade() {
    arcadeManager& arcades = game().arcades();
    while (arcades.getMyGameCount() < game().tuning().arcademax) {
        const auto& list = arcades.buyGames();
        int16_t best = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i]->getPrice() > funds(game()) - kReserve) continue;
            if (best == 0 || list[i]->getPop() > list[static_cast<std::size_t>(best) - 1]->getPop())
                best = static_cast<int16_t>(i + 1);
        }
        if (best == 0) return;
        arcades.buyGame(best);
    }
}

// Repaired at once, renovated when worn, and enlarged once money allows.
void SensiblePlayer::keepBuilding() {
    buildingManager& building = game().building();
    const math& tuning = game().tuning();
    if (!building.isWorking()) building.repair();
    else if (building.getCondition() < 50 && building.renovateCost < funds(game()) - kReserve) building.renovate();
    else if (building.remodelcost < funds(game()) - 4 * kReserve &&
             building.getSeating() + tuning.buildingremodelseats <= tuning.buildingseatingmax)
        building.remodel();
}

void SensiblePlayer::keepBank() {
    if (funds(game()) >= 10000 || game().loans().getBalance() > 0) return;
    borrow(game(), 30000, 24);
}

void SensiblePlayer::keepPromotions() {
    promoManager& promos = game().promos();
    if (funds(game()) > 4 * kReserve && promos.getPromoLevel() < 20) promos.addPromo(1);
}

}  // namespace kestrava::test
