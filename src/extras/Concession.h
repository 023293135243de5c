// One item of the concession stand: its quality, price, stock, monthly
// purchase and the sales counters the concessions window shows.
#pragma once

#include <cstdint>
#include <string>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;

class Concession {
public:
    explicit Concession(Game& game) : game_(game) {}

    void inflate();
    void nextDay();
    void init(int16_t num, const std::string& name, int16_t quality, double price, double cost,
              int16_t buypermonth);
    void nextMonth();
    void sell();
    void sell_consider();
    // The item's rows on the concessions window are marked when they change
    // and shown when the game's views are refreshed: a showing sells
    // hundreds of units. This marks the prices-tab row, then buildTables.
    void updateMyListing();
    // Clamps q to 0..2 and hands the clamped value back to the caller.
    void setQuality(int16_t& q);
    int16_t getQuality() const { return quality; }
    // Only a price above 0 is taken; the row shows the kept one otherwise.
    void setPrice(double p);
    // Marks the stock-tab row and the monthly total.
    void buildTables();
    // Shows the rows marked since they were last shown.
    void refreshRows();
    // What the monthly purchase charges: the units that fit under the stock's
    // 16-bit limit at the base cost. The stock tab shows this figure.
    double getMyMonthlyCost() const { return unitsToBuy() * cost; }
    double getMyCost() const { return cost; }
    int16_t getTodaysSold() const { return todayssold; }
    double getTodaysProfit() const { return todaysprofit; }
    double getLastMonthIncome() const { return lastmonthincome; }
    // A negative quantity is taken as 0.
    void setBuyQuant(int16_t n);
    void buyConcessions();
    void saveSelf(LineWriter& out) const;
    void loadSelf(LineReader& in, int16_t number);

    int16_t num = 0;
    std::string name;
    int16_t quality = 0;
    double price = 0;
    double cost = 0;
    int16_t stock = 0;
    int16_t lastmonthsales = 0;
    int16_t thismonthsales = 0;
    int16_t buypermonth = 0;
    double lastmonthincome = 0;
    double todaysprofit = 0;
    int16_t todayssold = 0;

private:
    double getUnitCost() const;
    // The monthly quantity, less what the stock could not hold.
    int16_t unitsToBuy() const;
    void showPriceRow();
    void showStockRow();

    Game& game_;
    bool priceRowChanged_ = false;
    bool stockRowChanged_ = false;
};

}  // namespace kestrava
