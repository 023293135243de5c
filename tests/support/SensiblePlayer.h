// The sensible player for whole-game runs (the same-game test and the
// benchmark): keeps every position filled, shows the most popular films it
// can afford, fills the arcade room, keeps the building working and borrows
// when money runs short.
#pragma once

#include "support/Player.h"

namespace kestrava::test {

class SensiblePlayer : public Player {
public:
    // Also switches the arcade's automatic repair on.
    explicit SensiblePlayer(Game& game);

    // What the player does before a day: also called on its own to set a game up.
    void act() override;

private:
    void keepStaff();
    void keepFilms();
    void schedule();
    void keepArcade();
    void keepBuilding();
    void keepBank();
    void keepPromotions();
};

}  // namespace kestrava::test
