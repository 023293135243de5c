// What every headless player stands on: the few window controls the rules
// read, the day's turn, and the moves more than one player makes. A player
// works the game through the same operations the windows call and draws no
// random numbers of its own, so a game it plays is as repeatable as the
// game's own draws.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/WholeGame.h"

namespace kestrava::test {

inline constexpr int kDaysPerMonth = 4 * 7;
inline constexpr int kDaysPerYear = 12 * kDaysPerMonth;

// The movies window's controls as a player sets them: the showtime boxes and
// the selection in the owned-film list (the window selects the last line).
class PlayerMoviesView : public MoviesView {
public:
    void updateMyList(const std::vector<std::string>& lines) override {
        selected = static_cast<int>(lines.size()) - 1;
    }
    int selectedMovieRow() const override { return selected; }
    bool showtimeChecked(int slot) const override { return slot >= 1 && slot <= 8 && checked[slot]; }
    void setShowtimeChecked(int slot, bool on) override {
        if (slot >= 1 && slot <= 8) checked[slot] = on;
    }
    void setAssignAllChecked(bool on) override {
        for (int s = 1; s <= 8; ++s) checked[s] = on;
    }

    int selected = -1;
    bool checked[9] = {};
};

// A way of playing: what the player does before each day step.
class Player {
public:
    // Attaches the player's movies window to the game.
    explicit Player(Game& game);
    virtual ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    virtual void act() = 0;
    // The player's actions of the day, then the day step.
    void playDay();

    Game& game() { return game_; }
    PlayerMoviesView& moviesWindow() { return moviesWindow_; }

private:
    Game& game_;
    PlayerMoviesView moviesWindow_;
};

double funds(Game& g);
// The funds less what the theater owes the bank.
double ownFunds(Game& g);

// The last day of a month: the next day step ends the month.
bool monthEndsTonight(const Calendar& calendar);
// The date as days since the first day of the first year.
int daysSinceStart(const Calendar& calendar);

// The most popular film on offer within the budget and at least this
// popular; 0 when there is none.
int16_t mostPopularOffer(MovieManager& movies, double budget,
                         int16_t atLeast = std::numeric_limits<int16_t>::min());
// The least popular owned film; 0 when none is owned.
int16_t weakestOwned(MovieManager& movies);
// Owned film m selected in the movies window and sold.
void sellFilm(Player& player, int16_t m);

// A loan as the player asks for it in the loans window: the amount and the
// number of payments typed into their boxes, then the loan taken.
void borrow(Game& g, double amount, int16_t payments);

}  // namespace kestrava::test
