// The players of the balance check, beside the sensible player: small
// strategies over the game's own operations, the same ones the windows call.
#pragma once

#include <array>
#include <cstdint>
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

// What the rating will read tonight, worked out from the state as it stands
// with this roll of its random term and this much anger added; a standard
// showing's buyer is a senior as often as the tuning says (a player draws no
// random numbers of its own).
RatingInputs ratingInputsTonight(Game& game, int16_t roll, int angerAdded = 0);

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

// One day of everything that lifts tonight's rating at once, for a rating
// goal: penny tickets, every wage $20 above the minimum, one wage typed far
// beyond what the theater can pay (the paycheck bounces, the wage still
// counts) and the most promotion the free money pays for a day. Taken on any
// day it could reach the goal with the luckiest roll of the rating's random
// term; everything is put back the next morning.
class RatingBurst {
public:
    // Last of the day's moves: bursts when it is worth it.
    void consider(Game& game);
    // First of the next day's moves.
    void putBack(Game& game);

private:
    bool on_ = false;
    std::array<double, 3> prices_{};
    std::array<double, 8> wages_{};
    double minWage_ = 0;
    std::array<int16_t, 5> promotion_{};
};

// Plays as an experienced player of management games does: reliable staff
// in every post, grown employees moved up the ladder and those who have
// outgrown it replaced before they walk out, wages a little above the
// minimum, the most popular films it can afford in every slot (a loan buys
// fresh ones when its films fade and money is short), ticket prices at the
// level that takes the most, the best snacks stocked for the month, as much
// promotion as pays for itself, the building kept up, and arcade machines
// while they pay. For a rating goal it fills the arcade with what the money
// leaves after the films, and bursts on any day that could reach the goal
// (cheap tickets and promotion count little on the other days); other goals
// get the careful player's emphasis.
class StrongPlayer : public Player {
public:
    explicit StrongPlayer(Game& game, GoalFocus focus = GoalFocus::None) : Player(game), focus_(focus) {}
    void act() override;

private:
    void promote();
    void keepArcade();

    GoalFocus focus_;
    RatingBurst burst_;
    // The arcade's takings: at the start of this month, and last month's per machine.
    double arcadeTakingsAtMonthStart_ = 0;
    double arcadeTakingsPerMachine_ = 0;
};

// Plays a rating goal to win it fast with every legal move. On its first day
// it pays off a loan it starts with (when it can) and borrows the most the
// bank allows; every day it keeps the building at 100 %, the best snacks,
// the promotion that lifts the rating most, a room of the most popular
// machines the money buys, the most ambitious and calm staff it can find, no
// pre-show ads, and the strong player's films and prices; and it bursts on
// any day a burst could reach the goal.
class SprinterPlayer : public Player {
public:
    using Player::Player;
    void act() override;

private:
    bool started_ = false;
    RatingBurst burst_;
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
