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
// outgrown it replaced before they walk out, the best snacks stocked for the
// month, the building kept up, arcade machines while they pay and promotion
// while it pays for itself.
// For money, the building or credit (and in Free Play) it plays as an expert
// does: every wage at the minimum, a film for every slot, the most popular on
// offer, swapped for a better one before its first popularity drop (when it
// still sells back at what it cost), the standard and matinee prices that
// take the most, more seats when they pay for themselves before the goal
// would come without them, loans to invest and to buy the building (paid
// back as soon as the money allows), and on the day a funds goal can be met,
// its films and machines sold to meet it. For a credit goal it takes the
// most the bank lends over the fewest payments and refinances after each
// month's payment.
// For a rating goal it keeps the starting wages a little above the minimum,
// prices at the level that takes the most, fills the arcade with what the
// money leaves after the films, and bursts on any day that could reach the
// goal (cheap tickets and promotion count little on the other days).
class StrongPlayer : public Player {
public:
    explicit StrongPlayer(Game& game, GoalFocus focus = GoalFocus::None) : Player(game), focus_(focus) {}
    void act() override;

protected:
    GoalFocus focus() const { return focus_; }

private:
    void playForTheRating();
    void playForMoney();
    void promote();
    void keepArcade();
    void measurePace();

    GoalFocus focus_;
    RatingBurst burst_;
    // The arcade's takings: at the start of this month, and last month's per machine.
    double arcadeTakingsAtMonthStart_ = 0;
    double arcadeTakingsPerMachine_ = 0;
    // What the theater's worth grew by a day last month (0 until measured),
    // what it was at this month's start, and the seats paid for since.
    double pace_ = 0;
    bool monthStarted_ = false;
    double worthAtMonthStart_ = 0;
    double remodelled_ = 0;
};

// Plays as the strong player does and tries every trick of a player who
// plays to win, each where it would pay:
// - every evening a funds goal's own test would pass with it, the most the
//   bank lends, with every film and machine sold (the building the strong
//   player already buys with the bank's limit the first evening it can);
// - once a month, the loan paid off and taken again over and over in one
//   sitting while each pay-off raises the score;
// - ticket prices that would take the most if every buyer paid his own price
//   whatever price drew the crowd (a dear standard price over penny
//   seniors, dear seniors in a crowd drawn by a cheap one), tried for a week
//   every month and kept while they take more than honest prices.
// (For a rating goal the sprinter is the trickster.)
class TricksterPlayer : public StrongPlayer {
public:
    using StrongPlayer::StrongPlayer;
    void act() override;

private:
    enum class Pricing { Honest, Trial, Trick };

    void payBackTheTrickLoan();
    void priceTricks();
    void payOffCycles();
    void borrowToWinTonight();

    bool holdsTrickLoan_ = false;
    Pricing pricing_ = Pricing::Honest;
    std::array<double, 3> trickPrices_{};
    int trickKeptUntil_ = 0;
    bool weekStarted_ = false;
    double takenAtWeekStart_ = 0;
    double reckonedThisWeek_ = 0;
    // The last whole honest week's takings, as a share of the reckoning.
    double honestShare_ = 0;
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
