/*
 * Shared moves for the headless players. A Player attaches its own movies window on construction,
 * and playDay runs the player's act before the calendar steps the day. The free helpers read and
 * change the game only through the same managers the windows use.
 */
#include "support/Player.h"

#include "frame/Numbers.h"

namespace kestrava::test {

Player::Player(Game& game) : game_(game) { game_.moviesView.attach(moviesWindow_); }

Player::~Player() {
    // Detaches only while this player's window is still the one attached, so a window attached
    // later stays in place.
    if (&*game_.moviesView == &moviesWindow_) game_.moviesView.detach();
}

void Player::playDay() {
    act();
    game_.calendar().nextDay();
}

double funds(Game& g) { return g.finances().getFunds(); }

double ownFunds(Game& g) { return funds(g) - g.loans().getBalance(); }

bool monthEndsTonight(const Calendar& calendar) {
    return calendar.getCurrentDay() == 6 && calendar.getCurrentWeek() == 3;
}

// Counts from zero: year 1, month 0, week 0, day 0 gives 336.
int daysSinceStart(const Calendar& c) {
    return c.getCurrentYear() * kDaysPerYear + c.getCurrentMonth() * kDaysPerMonth + c.getCurrentWeek() * 7 +
           c.getCurrentDay();
}

// Offers are numbered from 1. A tie keeps the lower index, since only a strictly more popular film
// replaces the best so far.
int16_t mostPopularOffer(MovieManager& movies, double budget, int16_t atLeast) {
    int16_t best = 0;
    for (int16_t i = 1; i <= movies.buyCount; ++i) {
        const Movie& film = *movies.buyMovies[i];
        if (film.getMyPrice() > budget || film.getMyPopularity() < atLeast) continue;
        if (best == 0 || film.getMyPopularity() > movies.buyMovies[best]->getMyPopularity()) best = i;
    }
    return best;
}

int16_t weakestOwned(MovieManager& movies) {
    int16_t weakest = 0;
    for (int16_t m = 1; m <= movies.myCount; ++m)
        if (weakest == 0 || movies.myMovies[m]->getMyPopularity() < movies.myMovies[weakest]->getMyPopularity())
            weakest = m;
    return weakest;
}

void sellFilm(Player& player, int16_t m) {
    MovieManager& movies = player.game().movies();
    // sellMovie sells whatever the window has selected, so the film's list position is set first.
    player.moviesWindow().selected = movies.myMovies[m]->getMyListPos();
    movies.sellMovie();
}

void borrow(Game& g, double amount, int16_t payments) {
    LoansView& window = *g.loansView;
    // The amount goes in as formatted money text, as the box would hold it, and calcProposal must
    // read the boxes before startLoan takes the loan.
    window.setProposedAmountText(numbers::formatMoney(amount));
    window.setProposedPayPlanText(std::to_string(payments));
    g.loans().calcProposal();
    g.loans().startLoan();
}

}  // namespace kestrava::test
