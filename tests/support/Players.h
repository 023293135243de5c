// The players of the balance check, beside the sensible player: small
// strategies over the game's own operations, the same ones the windows call.
#pragma once

#include <string>

#include "support/Player.h"

namespace kestrava::test {

// The obvious emphasis a goal adds to a player's day.
enum class GoalFocus {
    None,
    Rating,    // promotions, better snacks, arcade machines, a building in good repair
    Building,  // saves up and buys the building
    Debt,      // pays the loan off once it can spare the money
    Credit,    // borrows what the bank allows and pays on time
};

// The emphasis a goal of this type calls for.
GoalFocus focusFor(const std::string& goalType);

// Hires nobody, buys nothing, never touches a window.
class IdlePlayer : public Player {
public:
    using Player::Player;
    void act() override {}
};

// Runs the theater as a careful newcomer would (the balance check's sensible
// player): a qualified, reliable applicant in every vacant position, four
// films with the best one in the best slots and a weak one swapped for a much
// more popular one, stock bought to last month's sales, prices raised with
// inflation, the building repaired when it breaks, and a loan only to stay
// afloat. A focus adds the obvious emphasis of a goal.
class CarefulPlayer : public Player {
public:
    explicit CarefulPlayer(Game& game, GoalFocus focus = GoalFocus::None) : Player(game), focus_(focus) {}
    void act() override;

private:
    void promote();

    GoalFocus focus_;
    int16_t pricedYear_ = 0;
};

// Plays as an experienced player of management games does: reliable staff
// in every post, grown employees moved up the ladder and those who have
// outgrown it replaced before they walk out, wages a little above the
// minimum, the most popular films it can afford in every slot (a loan buys
// fresh ones when its films fade and money is short), ticket prices at the
// level that takes the most, the best snacks stocked for the month, as much
// promotion as pays for itself, the building kept up, and arcade machines
// while they pay. For a rating goal it buys all the promotion and the
// fullest arcade its money allows; other goals get the careful player's
// emphasis.
class StrongPlayer : public Player {
public:
    explicit StrongPlayer(Game& game, GoalFocus focus = GoalFocus::None) : Player(game), focus_(focus) {}
    void act() override;

private:
    void promote();
    void keepArcade();

    GoalFocus focus_;
    // The arcade's takings: at the start of this month, and last month's per machine.
    double arcadeTakingsAtMonthStart_ = 0;
    double arcadeTakingsPerMachine_ = 0;
};

// Opens the theater and then neglects it: anyone in a vacant position, the
// first films bought and never changed, tickets priced far too high, nothing
// repaired.
class CarelessPlayer : public Player {
public:
    using Player::Player;
    void act() override;

private:
    bool started_ = false;
};

}  // namespace kestrava::test
