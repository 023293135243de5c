// A simple sensible player for whole-game runs (the same-game test and the
// benchmark): keeps every position filled, shows the most popular films it
// can afford, fills the arcade room, keeps the building working and borrows
// when money runs short. It draws no random numbers of its own, so a game
// it plays is as repeatable as the game's own draws.
#pragma once

#include <vector>

#include "support/WholeGame.h"

namespace kestrava::test {

// The movies window's controls the player works: the showtime boxes and the
// selection in the owned-film list (the window selects the last line).
class ShowtimeBoxes : public MoviesView {
public:
    void updateMyList(const std::vector<std::string>& lines) override {
        selected = static_cast<int>(lines.size()) - 1;
    }
    int selectedMovieRow() const override { return selected; }
    bool showtimeChecked(int slot) const override { return checked[slot]; }
    void setShowtimeChecked(int slot, bool on) override { checked[slot] = on; }
    void setAssignAllChecked(bool on) override {
        for (int s = 1; s <= 8; ++s) checked[s] = on;
    }

    int selected = -1;
    bool checked[9] = {};
};

class SensiblePlayer {
public:
    // Attaches the player's showtime boxes as the movies view.
    explicit SensiblePlayer(Game& game);

    // The player's actions of the day, then the day step.
    void playDay();
    // What the player does before a day: also called on its own to set a game up.
    void act();

private:
    void keepStaff();
    void keepFilms();
    void schedule();
    void keepArcade();
    void keepBuilding();
    void keepBank();
    void keepPromotions();
    double funds();

    Game& game_;
    ShowtimeBoxes boxes_;
};

}  // namespace kestrava::test
