// The concession stand: five fixed items sold to every showing's audience,
// bought in every month, and the stand's term of the theater rating.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "extras/Concession.h"

namespace kestrava {

class Game;
class LineReader;
class LineWriter;
class SavedGame;

class ConcessionManager {
public:
    static constexpr int kItems = 5;

    explicit ConcessionManager(Game& game);

    void init();
    void nextDay();
    void nextMonth();
    void inflate();
    void buildTables();
    // Hands the container how its section is written and read.
    void registerSections(SavedGame& saved);
    void saveSelf(LineWriter& out);
    void loadSelf(LineReader& in);
    void sellConcessions(int16_t& customers);
    int16_t getQualityRating() const;

    // The window's inputs; an item outside 0..4 is ignored.
    void setQuality(int16_t item, int16_t q);
    void setPrice(int16_t item, double p);
    void setBuyQuant(int16_t item, int16_t n);
    // The price and buy-per-month boxes hand on the text as typed. A price is
    // the number made of its digits and points ("$", "," and "-" ignored); a
    // quantity is its leading number, half to even, held to 0..32767.
    void setPriceText(int16_t item, const std::string& text);
    void setBuyQuantText(int16_t item, const std::string& text);

    void buyConcessions();
    // These mark the window's rows and totals; refreshViews shows them.
    void updateListings();
    void updateTotals();
    void updateTotalMonthlyCost();
    // Shown at once: the counters it sums are reset right after.
    void showLastMonthIncome();
    // Shows what changed since the window was last brought up to date.
    void refreshViews();

    Concession& item(int index) { return concessions.at(index); }

    std::array<Concession, kItems> concessions;

private:
    void startItemsAsNew();
    static bool isItem(int16_t item) { return item >= 0 && item < kItems; }
    void showTotals();
    void showTotalMonthlyCost();

    Game& game_;
    bool totalsChanged_ = false;
    bool monthlyCostChanged_ = false;
};

}  // namespace kestrava
