// The money ledger: the funds, running totals by department since the game
// began, and the funds at the end of each of the last twelve months. A day
// makes more than a thousand bookings, so the summary panel is not repainted
// at each: a booking marks it, and the game's view refresh repaints it once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/GameShape.h"

namespace kestrava {

class Game;
class LineReader;
class LineWriter;
class SavedGame;

class Finances {
public:
    explicit Finances(Game& game) : game_(game) {}

    void setFunds(double amount);
    double getFunds() const { return funds; }
    // Always books, also a negative amount.
    double earn(double amount, std::string_view word);
    // Books only when at least 1 would remain; otherwise changes nothing.
    bool spend(double amount, std::string_view word);
    // Records the funds for the month that ended (month is the new month 1..12).
    void nextMonth(int16_t month);
    double getHistFunds(int16_t index) const;
    std::string getProfit() const;
    // Fills the thirteen labels now.
    void updateLabels();
    // Fills them if a booking changed them since they were last filled.
    void refreshLabels();

    // Hands the container how its section is written and read.
    void registerSections(SavedGame& saved);
    void saveSelf(LineWriter& out) const;
    void loadSelf(LineReader& in);

    double funds = 0;
    double totalincome = 0;
    double totalspent = 0;
    double deppromo = 0;
    double deplabor = 0;
    double depmovie = 0;
    double deparcade = 0;
    double depconcessions = 0;
    double deploan = 0;
    double incdepmovie = 0;
    double incdeparcade = 0;
    double incdepconcessions = 0;
    // Months 0..11, and 12 for a month number that runs past the year.
    std::array<double, kMonthsPerYear + 1> histfunds{};

private:
    void startAsNewLedger();
    // The department a word books into, or nullptr for the totals only.
    double* incomeDepartment(std::string_view word);
    double* paymentDepartment(std::string_view word);

    Game& game_;
    bool labelsChanged_ = false;
};

}  // namespace kestrava
