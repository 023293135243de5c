/*
 * Owns the stand's five items and drives them through the day and month, each customer's
 * purchases, the window's totals and the saved-game section. Items and the manager only set marks
 * when figures change; refreshViews, once the view is attached, draws each marked row and total
 * and clears its mark. nextMonth runs its steps in a fixed order: it shows last month's income,
 * buys the new stock, then each item moves its month's counters. Loading resets every item to its
 * new-game state first, then reads each item's block by its number.
 */
#include "extras/ConcessionManager.h"

#include <cmath>
#include <string>

#include "app/Game.h"
#include "extras/ExtrasViews.h"
#include "frame/Arith16.h"
#include "frame/Numbers.h"
#include "frame/SavedGame.h"
#include "frame/SavedGameIO.h"
#include "frame/TuningTable.h"

namespace kestrava {

using numbers::formatMoney;
using numbers::formatMoneyK;

namespace {

void skipBlock(LineReader& in) {
    // Reads through the closing line, so the caller's loop goes on after the skipped block.
    while (!isClosingLine(in.readLine())) {
    }
}

}  // namespace

ConcessionManager::ConcessionManager(Game& game)
    : concessions{Concession(game), Concession(game), Concession(game), Concession(game), Concession(game)},
      game_(game) {
    // Numbers 0..4 are set at construction so each item has its index even before init.
    for (int i = 0; i < kItems; ++i) concessions[i].num = i;
}

void ConcessionManager::init() {
    startItemsAsNew();
    // Running nextMonth here gives a new game its first month's stock and shows an income of 0.
    nextMonth();
}

void ConcessionManager::startItemsAsNew() {
    const math& tuning = game_.tuning();
    for (int i = 0; i < kItems; ++i) {
        concessions[i].init(i, tuning.concessName[i], tuning.concessQualInit[i], tuning.concessPrice[i],
                            tuning.concessCost[i], tuning.concessBuy[i]);
    }
}

void ConcessionManager::nextDay() {
    for (Concession& item : concessions) item.nextDay();
}

void ConcessionManager::nextMonth() {
    showLastMonthIncome();
    buyConcessions();
    for (Concession& item : concessions) item.nextMonth();
}

void ConcessionManager::inflate() {
    for (Concession& item : concessions) item.inflate();
}

void ConcessionManager::buyConcessions() {
    for (Concession& item : concessions) item.buyConcessions();
}

void ConcessionManager::sellConcessions(int16_t& customers) {
    // Example: 200 customers at percentconcessions 30 give 60 buyers. Each buyer considers every
    // item once, so one buyer takes at most five units.
    const double share = customers * static_cast<double>(game_.tuning().percentconcessions) / 100;
    const int16_t buyers = numbers::saturateInt16(share);
    if (buyers < 1) return;
    for (int buyer = 1; buyer <= buyers; ++buyer)
        for (Concession& item : concessions) item.sell_consider();
    // The rows and totals are marked once after all buyers, not at every sale.
    updateListings();
}

int16_t ConcessionManager::getQualityRating() const {
    int score = 0;
    for (const Concession& item : concessions) {
        // Quality 0 scores 0, 1 scores 50 and 2 scores 100; the sum over five items is averaged to
        // 0..100. Example: qualities 2, 2, 1, 0, 0 give 250 / 5 = 50.
        if (item.quality == 1) score += 50;
        else if (item.quality == 2) score += 100;
    }
    return numbers::floor16(score / 5.0);
}

void ConcessionManager::setQuality(int16_t item, int16_t q) {
    // q is a local copy here, so the clamped value goes no further than this call.
    if (isItem(item)) concessions[item].setQuality(q);
}

void ConcessionManager::setPrice(int16_t item, double p) {
    if (isItem(item)) concessions[item].setPrice(p);
}

void ConcessionManager::setBuyQuant(int16_t item, int16_t n) {
    if (isItem(item)) concessions[item].setBuyQuant(n);
}

void ConcessionManager::setPriceText(int16_t item, const std::string& text) {
    setPrice(item, numbers::valDigits(text));
}

void ConcessionManager::setBuyQuantText(int16_t item, const std::string& text) {
    setBuyQuant(item, numbers::saturateInt16(numbers::leadingNumber(text)));
}

void ConcessionManager::buildTables() {
    for (Concession& item : concessions) item.buildTables();
    updateTotalMonthlyCost();
}

void ConcessionManager::updateListings() {
    for (Concession& item : concessions) item.updateMyListing();
    updateTotals();
}

void ConcessionManager::updateTotals() { totalsChanged_ = true; }

void ConcessionManager::updateTotalMonthlyCost() { monthlyCostChanged_ = true; }

void ConcessionManager::refreshViews() {
    // Returning before the show calls leaves every mark set, so a later refresh with the view
    // attached draws it all.
    if (!game_.concessionsView.attached()) return;
    for (Concession& item : concessions) item.refreshRows();
    if (totalsChanged_) showTotals();
    if (monthlyCostChanged_) showTotalMonthlyCost();
}

void ConcessionManager::showTotals() {
    totalsChanged_ = false;
    double costs = 0, profit = 0;
    int sold = 0;
    for (const Concession& item : concessions) {
        // The costs total adds the items' base costs, not their unit costs.
        costs += item.getMyCost();
        sold += item.getTodaysSold();
        profit += item.getTodaysProfit();
    }
    game_.concessionsView->showTotals(formatMoney(costs), numbers::digitsOf(sold),
                                      formatMoneyK(profit));
}

void ConcessionManager::showTotalMonthlyCost() {
    monthlyCostChanged_ = false;
    double total = 0;
    for (const Concession& item : concessions) total += item.getMyMonthlyCost();
    game_.concessionsView->showTotalMonthlyCost(formatMoney(total));
}

void ConcessionManager::showLastMonthIncome() {
    double total = 0;
    for (const Concession& item : concessions) total += item.getLastMonthIncome();
    game_.concessionsView->showLastMonthIncome(formatMoneyK(total));
}

void ConcessionManager::registerSections(SavedGame& saved) {
    saved.registerSection("<concessions>", *this, &ConcessionManager::saveSelf, &ConcessionManager::loadSelf);
}

void ConcessionManager::saveSelf(LineWriter& out) {
    out.line("<concessions>");
    for (const Concession& item : concessions) item.saveSelf(out);
    out.line("</concessions>");
}

void ConcessionManager::loadSelf(LineReader& in) {
    static const std::string opening = "<concession num=";
    // An item or a figure the file lacks is as a new game has it (before its
    // first month's stock), never as the game before the load had it.
    startItemsAsNew();
    for (;;) {
        // Lines are lowercased before matching, so tag case in the file does not matter. Lines
        // that do not open an item block are passed over.
        const std::string line = numbers::toLower(in.readLine());
        if (line == "</concessions>") return;
        if (line.compare(0, opening.size(), opening) != 0) continue;
        // The number is read from the text after "num=".
        const int16_t number = int16Field(std::string_view(line).substr(opening.size()));
        // The stand has five items: a block for any other number is passed over.
        if (isItem(number)) concessions[number].loadSelf(in, number);
        else skipBlock(in);
    }
}

}  // namespace kestrava
