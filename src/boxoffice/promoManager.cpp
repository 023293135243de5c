/*
 * Keeps how many units of each of five promotion media are running and what each costs per day;
 * the points per unit are read from the tuning table on every use. Buying checks the would-be
 * level against the tuning's promomax. Every change, the daily payment and the yearly inflation
 * end in updateGrid, which pushes fees, the grid, the level and the daily bill to the PromoView.
 * init writes to game_.promoView, so it needs that view to be in place. The saved section holds
 * running and cost per medium, which are loaded over new-game defaults.
 */
#include "boxoffice/promoManager.h"

#include "app/Game.h"
#include "boxoffice/BoxOfficeViews.h"
#include "frame/Arith16.h"
#include "frame/Finances.h"
#include "frame/MessageLog.h"
#include "frame/Ports.h"
#include "frame/SavedGame.h"
#include "frame/SavedGameIO.h"
#include "frame/TuningTable.h"

namespace kestrava {

using numbers::add16;
using numbers::mul16;

// Read from the tuning table each time, so a reload takes effect at once.
int16_t promoManager::points(int16_t i) const { return game_.tuning().promo[i]; }

// Costs start from the tuning's list; the points labels are fixed text, so they are written here
// once rather than in updateGrid.
void promoManager::init() {
    promoNames = {"Nickel", "Paper", "Radio", "Billboard", "TV"};
    for (int i = 0; i <= 4; ++i) {
        cost[i] = game_.tuning().promoCost[i];
        const int16_t p = points(i);
        game_.promoView->setPointsLabel(i, "+" + std::to_string(p) + (p == 1 ? " Point" : " Points"));
    }
    updateGrid();
}

int16_t promoManager::getPromoLevel() {
    int16_t level = 0;
    for (int i = 0; i <= 4; ++i) level = add16(level, mul16(running[i], points(i)));
    promoLevel = level;
    return level;
}

double promoManager::getPromoCost() const {
    double bill = 0;
    for (int i = 0; i <= 4; ++i) bill += running[i] * cost[i];
    return bill;
}

void promoManager::addPromo(int16_t i) {
    if (i < 0 || i > 4) return;
    // Compares against the stored promoLevel, which updateGrid refreshes. With promomax 10 and
    // level 8, a 3-point medium is refused (11) and a 2-point one is allowed (10).
    if (points(i) + promoLevel <= game_.tuning().promomax) {
        running[i] = add16(running[i], 1);
        updateGrid();
    } else {
        game_.log().logMessage("Could not add this promotion, hit maximum possible promotion level.", 0);
    }
}

void promoManager::dropPromo(int16_t i) {
    if (i < 0 || i > 4) return;
    // Refuses below one unit, so a count never goes negative.
    if (running[i] >= 1) {
        --running[i];
        updateGrid();
    } else {
        game_.log().logMessage("You aren't running any " + promoNames[i] + " ads!", 0);
    }
}

void promoManager::dropAllPromos() {
    running.fill(0);
    updateGrid();
}

void promoManager::confirmDropAll() {
    if (game_.dialogs().askYesNo("Are you sure you want to stop all promotions?") == Answer::Yes) dropAllPromos();
}

void promoManager::nextDay() { payPromos(); }

void promoManager::payPromos() {
    // A successful spend returns at once. A refused bill stops every promotion, so no debt builds
    // up.
    if (game_.finances().spend(getPromoCost(), "promotions")) return;
    game_.log().logMessage("Couldn't afford to pay promotions, all promos stopped!!", 0);
    dropAllPromos();
}

void promoManager::nextYear() { inflate(); }

void promoManager::inflate() {
    // The fee grows by the inflation percentage: at inflation 5 a fee of 100 becomes 5 * 0.01 *
    // 100 + 100 = 105.
    for (double& fee : cost) fee = game_.tuning().inflation * 0.01 * fee + fee;
    updateGrid();
}

void promoManager::updateGrid() {
    PromoView& view = *game_.promoView;
    // The header comes first; a medium gets a row only when its points come out above zero.
    std::vector<PromoGridRow> rows = {{"Promo", "PTS", "#", "Price"}};
    for (int i = 0; i <= 4; ++i) {
        view.setPriceLabel(i, numbers::formatMoney(cost[i]));
        const int16_t pts = mul16(running[i], points(i));
        const double daily = running[i] * cost[i];
        if (pts > 0)
            rows.push_back({promoNames[i], numbers::digitsOf(pts), numbers::digitsOf(running[i]),
                            numbers::formatMoneyK(daily)});
    }
    // A fixed header is asked for only when at least one medium row follows it.
    view.updateGrid(rows, rows.size() >= 2);
    // getPromoLevel also stores the level that addPromo checks against.
    view.setPromoLevel(std::to_string(getPromoLevel()));
    view.setDailyPayments(numbers::formatMoney(getPromoCost()));
}

void promoManager::registerSections(SavedGame& saved) {
    saved.registerSection("<promotions>", *this, &promoManager::saveSelf, &promoManager::loadSelf);
}

void promoManager::saveSelf(LineWriter& out) {
    out.line("<promotions>");
    for (int n = 0; n <= 4; ++n) {
        out.keyValue("running" + numbers::leadingBlank(n), std::to_string(running[n]));
        out.keyValue("cost" + numbers::leadingBlank(n), numbers::plain(cost[n]));
    }
    out.line("</promotions>");
}

void promoManager::loadSelf(LineReader& in) {
    // What the file lacks runs as in a new game: nothing, at the tuning's costs.
    for (int n = 0; n <= 4; ++n) {
        // Defaults are set first so that keys missing from the file leave new-game values.
        running[n] = 0;
        cost[n] = game_.tuning().promoCost[n];
    }
    readLowerCaseKeyValues(in, [this](const std::string& key, const std::string& value) {
        for (int n = 0; n <= 4; ++n) {
            const std::string index = numbers::leadingBlank(n);
            // The keys are built with the same leadingBlank form that saveSelf writes.
            if (key == "running" + index) running[n] = int16Field(value);
            else if (key == "cost" + index) cost[n] = numbers::leadingNumber(value);
        }
    });
}

}  // namespace kestrava
