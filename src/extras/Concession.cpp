/*
 * Keeps one concession item's price, quality, stock and counters, and sells it one customer at a
 * time: sell_consider rolls against a chance set by price and quality, and sell takes a unit from
 * stock and books the profit. Changes do not draw the window at once; they set the item's
 * price-row and stock-row marks and the manager's monthly-total mark, and refreshRows later shows
 * only the marked rows. init must run before sales, because it sets the item number that indexes
 * the tuning tables and the view. The monthly purchase is charged and counted through unitsToBuy,
 * so stock never passes 32767.
 */
#include "extras/Concession.h"

#include <algorithm>
#include <vector>

#include "app/Game.h"
#include "extras/ConcessionManager.h"
#include "extras/ExtrasViews.h"
#include "frame/Arith16.h"
#include "frame/Finances.h"
#include "frame/MessageLog.h"
#include "frame/Numbers.h"
#include "frame/Ports.h"
#include "frame/SavedGameIO.h"
#include "frame/TuningTable.h"

namespace kestrava {

using numbers::digitsOf;
using numbers::formatMoney;
using numbers::leadingBlank;

namespace {

// Qualities outside 0..2 would select no quality name and no buy bonus.
int16_t clampQuality(int16_t q) { return std::clamp<int16_t>(q, 0, 2); }

}  // namespace

void Concession::inflate() {
    // Raises the base cost by the inflation percent: inflation 3 on a cost of 2.00 gives 0.03 ×
    // 2.00 + 2.00 = 2.06.
    cost = game_.tuning().inflation * 0.01 * cost + cost;
    // The unit cost and the monthly cost on both tabs follow the base cost.
    updateMyListing();
}

void Concession::nextDay() {
    // Only the day's counters are reset here; the month's sales and income carry on until
    // nextMonth.
    todaysprofit = 0;
    todayssold = 0;
    updateMyListing();
}

void Concession::init(int16_t number, const std::string& itemName, int16_t q, double p, double c,
                      int16_t buy) {
    // num is set first because the tuning lookups and view calls below use it as the item index.
    num = number;
    name = itemName;
    quality = clampQuality(q);
    price = p;
    cost = c;
    // A negative purchase quantity is stored as 0, so the monthly cost is never negative.
    buypermonth = std::max<int16_t>(buy, 0);
    // A new item starts with no stock; the first purchase comes from the manager's nextMonth.
    stock = 0;
    lastmonthsales = 0;
    thismonthsales = 0;
    lastmonthincome = 0;
    todaysprofit = 0;
    todayssold = 0;

    const math& tuning = game_.tuning();
    std::vector<std::string> levels;
    // The three names, for qualities 0, 1 and 2, come from the tuning table in order.
    for (int level = 0; level <= 2; ++level) levels.push_back(tuning.concessQual[num][level]);
    game_.concessionsView->setQualityNames(num, levels);
    game_.concessionsView->setPicture(num, (game_.program().folder() / tuning.imgConcession[num]).string(),
                                      name);
    updateMyListing();
}

void Concession::nextMonth() {
    // lastmonthincome is zeroed here, so ConcessionManager::nextMonth shows the total before it
    // calls this.
    lastmonthsales = thismonthsales;
    thismonthsales = 0;
    lastmonthincome = 0;
    // The stock tab shows last month's sales.
    buildTables();
}

void Concession::sell() {
    if (stock < 1) {
        // Every later customer of the day asks again: the text is made only when it is shown.
        MessageLog& log = game_.log();
        // Level 5 is checked first so the message string is not built when the log would drop it.
        if (log.wouldShow(5)) log.logMessage("I was unable to sell any " + name + " today, out of stock!!!", 5);
        return;
    }
    --stock;
    // profit is negative when the price is below the unit cost; the loss is still booked. Example:
    // price 3, cost 1, quality 2 and concessqualcost 0.5 give a unit cost of 1 + 3 × 0.5 = 2.5 and
    // a profit of 0.5.
    const double profit = price - getUnitCost();
    // A saved game may carry counters near the 16-bit limit: they stop there.
    todayssold = numbers::add16(todayssold, 1);
    todaysprofit += profit;
    lastmonthincome += profit;
    thismonthsales = numbers::add16(thismonthsales, 1);
    game_.finances().earn(profit, "concessions");
    updateMyListing();
}

void Concession::sell_consider() {
    const math& tuning = game_.tuning();
    // chance = 100 − price × 100 × concessconsidercost + the quality bonus. Example: price 2.50
    // and concessconsidercost 0.2 give 100 − 50 = 50, plus the bonus; a higher price lowers the
    // chance.
    double chance = price * 100;
    chance = chance * tuning.concessconsidercost;
    chance = 100 - chance;
    chance = chance + tuning.concessConsiderQual[clampQuality(quality)];
    if (drawInt(game_.random(), 100) <= chance) sell();
}

void Concession::updateMyListing() {
    priceRowChanged_ = true;
    buildTables();
}

void Concession::refreshRows() {
    // Each show method clears its own mark, so a row is drawn once per refresh however many sales
    // marked it.
    if (priceRowChanged_) showPriceRow();
    if (stockRowChanged_) showStockRow();
}

void Concession::showPriceRow() {
    priceRowChanged_ = false;
    ConcessionPriceRow row;
    row.quality = quality;
    row.price = formatMoney(price);
    row.myCost = formatMoney(getUnitCost());
    row.sold = digitsOf(todayssold);
    row.profit = formatMoney(todaysprofit);
    game_.concessionsView->showPriceRow(num, row);
}

void Concession::setQuality(int16_t& q) {
    // The clamped value is written back through the reference before it is stored.
    q = clampQuality(q);
    quality = q;
    updateMyListing();
}

void Concession::setPrice(double p) {
    if (p > 0) price = p;
    updateMyListing();
}

void Concession::buildTables() {
    stockRowChanged_ = true;
    // The manager's total is marked because this item's monthly cost may have changed.
    game_.concessions().updateTotalMonthlyCost();
}

void Concession::showStockRow() {
    stockRowChanged_ = false;
    ConcessionStockRow row;
    row.inStock = digitsOf(stock);
    row.lastMonthSales = digitsOf(lastmonthsales);
    row.buyPerMonth = digitsOf(buypermonth);
    // The stock tab shows the base cost; the prices tab shows the unit cost with the quality
    // surcharge.
    row.costPerItem = formatMoney(cost);
    row.totalCost = formatMoney(getMyMonthlyCost());
    game_.concessionsView->showStockRow(num, row);
}

void Concession::setBuyQuant(int16_t n) {
    buypermonth = std::max<int16_t>(n, 0);
    // The manager's buildTables marks every item's stock row, not just this one, along with the
    // total.
    game_.concessions().buildTables();
}

// Units beyond what the 16-bit stock can hold are neither bought nor paid.
int16_t Concession::unitsToBuy() const {
    // room is what the stock can still take below 32767; a negative stock counts as 0. Example:
    // stock 32700 and buypermonth 100 give room 67, so 67 units are bought.
    const int16_t room = static_cast<int16_t>(std::max(0, 32767 - std::max<int>(stock, 0)));
    return std::min(buypermonth, room);
}

void Concession::buyConcessions() {
    // units and the charge both come from unitsToBuy, so what is paid matches what is added. The
    // sum stays at or under 32767.
    const int16_t units = unitsToBuy();
    if (game_.finances().spend(getMyMonthlyCost(), "concessions")) {
        stock = static_cast<int16_t>(stock + units);
    } else {
        game_.log().logMessage("Unable to buy " + name + " this month, not enough money!!", 6);
    }
    // The stock row is marked on both paths; on a failed purchase it still shows the unchanged
    // stock.
    buildTables();
}

void Concession::saveSelf(LineWriter& out) const {
    out.line("<concession num=" + std::to_string(num) + ">");
    out.keyValue("name", name);
    out.keyValue("quality", leadingBlank(quality));
    out.keyValue("price", leadingBlank(price));
    out.keyValue("cost", leadingBlank(cost));
    out.keyValue("stock", leadingBlank(stock));
    out.keyValue("lastmonthsales", leadingBlank(lastmonthsales));
    out.keyValue("thismonthsales", leadingBlank(thismonthsales));
    out.keyValue("buypermonth", leadingBlank(buypermonth));
    out.keyValue("lastmonthincome", leadingBlank(lastmonthincome));
    out.keyValue("todaysprofit", leadingBlank(todaysprofit));
    out.keyValue("todayssold", leadingBlank(todayssold));
    out.line("</concession>");
}

void Concession::loadSelf(LineReader& in, int16_t number) {
    num = number;
    readLowerCaseKeyValues(in, [this](const std::string& key, const std::string& value) {
        const double read = numbers::leadingNumber(value);
        // Keys are matched lowercased and unknown keys are ignored. Quality and purchase quantity
        // are clamped here as in init, but stock and the counters are taken as read.
        if (key == "name") name = value;
        else if (key == "quality") quality = clampQuality(int16Field(value));
        else if (key == "price") price = read;
        else if (key == "cost") cost = read;
        else if (key == "stock") stock = int16Field(value);
        else if (key == "lastmonthsales") lastmonthsales = int16Field(value);
        else if (key == "thismonthsales") thismonthsales = int16Field(value);
        else if (key == "buypermonth") buypermonth = std::max<int16_t>(int16Field(value), 0);
        else if (key == "lastmonthincome") lastmonthincome = read;
        else if (key == "todaysprofit") todaysprofit = read;
        else if (key == "todayssold") todayssold = int16Field(value);
    });
}

double Concession::getUnitCost() const {
    // Quality 0, 1 and 2 add one, two and three times concessqualcost to the base cost.
    return cost + (quality + 1) * game_.tuning().concessqualcost;
}

}  // namespace kestrava
