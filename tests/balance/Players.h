// The scripted players of the balance check: small strategies over the
// game's own operations, the same ones the windows call.
#pragma once

#include <string>

#include "balance/Theater.h"

namespace kestrava::test::balance {

// Hires nobody, buys nothing, never touches a window.
class IdlePlayer : public Player {
public:
    void act(Theater&) override {}
};

// Runs the theater as a careful newcomer would: a qualified, reliable
// applicant in every vacant position, four films with the best one in the
// best slots and a weak one swapped for a much more popular one, stock
// bought to last month's sales, prices raised with inflation, the building
// repaired when it breaks, and a loan only to stay afloat. A focus adds the obvious emphasis of a goal.
class SensiblePlayer : public Player {
public:
    enum class Focus {
        None,
        Rating,    // promotions, better snacks, arcade machines, a building in good repair
        Building,  // saves up and buys the building
        Debt,      // pays the loan off once it can spare the money
        Credit,    // borrows what the bank allows and pays on time
    };

    explicit SensiblePlayer(Focus focus = Focus::None) : focus_(focus) {}
    void act(Theater& theater) override;

    // The emphasis a goal of this type calls for.
    static Focus focusFor(const std::string& goalType);

private:
    void promote(Theater& theater);

    Focus focus_;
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
// fullest arcade its money allows; other goals get the sensible player's
// emphasis.
class StrongPlayer : public Player {
public:
    explicit StrongPlayer(SensiblePlayer::Focus focus = SensiblePlayer::Focus::None) : focus_(focus) {}
    void act(Theater& theater) override;

private:
    void promote(Game& g);
    void keepArcade(Game& g);

    SensiblePlayer::Focus focus_;
    // The arcade's takings: at the start of this month, and last month's per machine.
    double arcadeTakingsAtMonthStart_ = 0;
    double arcadeTakingsPerMachine_ = 0;
};

// Opens the theater and then neglects it: anyone in a vacant position, the
// first films bought and never changed, tickets priced far too high, nothing
// repaired.
class CarelessPlayer : public Player {
public:
    void act(Theater& theater) override;

private:
    bool started_ = false;
};

}  // namespace kestrava::test::balance
