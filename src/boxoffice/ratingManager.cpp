/*
 * Computes the theater's daily rating as the sum of eleven weighted terms, clamped to 1..100. Each
 * term is a static function of the tuning values and a RatingInputs snapshot. gatherInputs takes
 * that snapshot from movies, arcades, concessions, staff, promotions, the random source and the
 * building. nextDay stores the rating, folds it into currentAverage and redraws the main window's
 * bar. nextMonth copies the rating into that month's history and draws its bar, while nextYear
 * only recolours the bars. Only gatherInputs reads the game, so the terms can be driven with any
 * inputs.
 */
#include "boxoffice/ratingManager.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "boxoffice/BoxOfficeViews.h"
#include "boxoffice/MovieManager.h"
#include "boxoffice/promoManager.h"
#include "extras/ConcessionManager.h"
#include "extras/arcadeManager.h"
#include "frame/Arith16.h"
#include "frame/Calendar.h"
#include "frame/GameShape.h"
#include "frame/Ports.h"
#include "frame/SavedGame.h"
#include "frame/SavedGameIO.h"
#include "frame/TuningTable.h"
#include "property/buildingManager.h"
#include "staff/employeeManager.h"

namespace kestrava {

using numbers::floor16;
using numbers::saturateInt16;

namespace {

// A zero range gives a percentage of 0 rather than a division by zero.
double pct(double low, double high, double value) { return math::getPercent(low, high, value); }

// Every weight is taken as a double times 0.01 before it meets its input.
double weighted(double weight, double input) { return weight * 0.01 * input; }

}  // namespace

// ---- the eleven terms ----

int16_t ratingManager::getDemandFactor(const TuningValues& t, const RatingInputs& in) {
    // Uses the mean demand per slot: with a mean of 50 and a weight of 20 the term is 20 * 0.01 *
    // 50 = 10, floored.
    return floor16(weighted(t.ratingdemand, in.demandSum / kShowtimeSlots));
}

// Never positive; a fractional product rounds away from zero.
int16_t ratingManager::getAdsFactor(const TuningValues& t, const RatingInputs& in) {
    return floor16(-weighted(t.ratingads, pct(0, t.showtimeadsmaxtotal, in.ads)));
}

int16_t ratingManager::getGamePopsFactor(const TuningValues& t, const RatingInputs& in) {
    // Popularity is placed between the tuning's minimum and maximum before the weight applies.
    const int16_t p = saturateInt16(pct(t.arcadepopmin, t.arcadepopmax, in.arcadePopularity));
    return saturateInt16(weighted(t.ratinggamepops, p));
}

int16_t ratingManager::getGameNumsFactor(const TuningValues& t, const RatingInputs& in) {
    const int16_t p = saturateInt16(pct(0, t.arcademax, in.arcadeMachines));
    return saturateInt16(weighted(t.ratinggamenums, p));
}

int16_t ratingManager::getConcessionsFactor(const TuningValues& t, const RatingInputs& in) {
    return saturateInt16(weighted(t.ratingconcessions, in.concessionQuality));
}

int16_t ratingManager::getAngerFactor(const TuningValues& t, const RatingInputs& in) {
    // An input of -1 drops the term entirely.
    if (in.averageAnger == -1) return 0;
    const int16_t p = saturateInt16(pct(0, t.empangryquit, in.averageAnger));
    // Less anger scores higher: with empangryquit 10 and anger 3, p is 30 and the weight is
    // applied to 70.
    return saturateInt16(weighted(t.ratinganger, numbers::sub16(100, p)));
}

// Whole dollars above the minimum wage, 5 points of percentage each. The
// percentage stops at 100: a typed wage, which the theater need not even be
// able to pay, never gives more than the term's weight.
int16_t ratingManager::getPayFactor(const TuningValues& t, const RatingInputs& in) {
    // With an average wage of 7.80 and a minimum of 5.15, d is 2. That gives 10 percent, so the
    // term is a tenth of its weight.
    const double d = std::floor(in.averageWage - in.minWage);
    return saturateInt16(weighted(t.ratingpay, std::min(pct(0, 20, d), 100.0)));
}

int16_t ratingManager::getAmbitionFactor(const TuningValues& t, const RatingInputs& in) {
    // Each ambition point is 10 percent, so 10 gives the full weight.
    const int16_t p = saturateInt16(pct(0, 10, in.averageAmbition));
    return saturateInt16(weighted(t.ratingambition, p));
}

int16_t ratingManager::getPromoFactor(const TuningValues& t, const RatingInputs& in) {
    const int16_t p = saturateInt16(pct(0, t.promomax, in.promoLevel));
    return saturateInt16(weighted(t.ratingpromo, p));
}

int16_t ratingManager::getRandomFactor(const TuningValues& t, const RatingInputs& in) {
    return saturateInt16(weighted(t.ratingrnd, in.randomRoll));
}

int16_t ratingManager::getBuildingFactor(const TuningValues& t, const RatingInputs& in) {
    return saturateInt16(weighted(t.ratingcurrent, in.buildingCondition));
}

int16_t ratingManager::calcRating(const TuningValues& t, const RatingInputs& in) {
    int16_t (*const terms[])(const TuningValues&, const RatingInputs&) = {
        getDemandFactor,  getAdsFactor,    getGamePopsFactor, getGameNumsFactor,
        getConcessionsFactor, getAngerFactor, getPayFactor,  getAmbitionFactor,
        getPromoFactor,   getRandomFactor, getBuildingFactor,
    };
    int16_t sum = 0;
    for (const auto term : terms) sum = numbers::add16(sum, term(t, in));
    // The sum is clamped: -5 gives 1, 130 gives 100.
    if (sum < 1) return 1;
    if (sum > 100) return 100;
    return sum;
}

RatingInputs ratingManager::gatherInputs() {
    RatingInputs in;
    MovieManager& movies = game_.movies();
    for (int slot = 1; slot <= kShowtimeSlots; ++slot) in.demandSum += movies.getDemand(slot);
    in.ads = movies.getTotalAds();
    in.arcadePopularity = game_.arcades().getAveragePopularity();
    in.arcadeMachines = game_.arcades().getMyGameCount();
    in.concessionQuality = game_.concessions().getQualityRating();
    in.averageAnger = game_.staff().getAverageAnger();
    in.averageWage = game_.staff().getAverageWage();
    in.minWage = game_.staff().getMinWage();
    in.averageAmbition = game_.staff().getAverageAmbition();
    in.promoLevel = game_.promos().getPromoLevel();
    in.randomRoll = static_cast<int16_t>(drawInt(game_.random(), 100));
    in.buildingCondition = game_.building().getCondition();
    return in;
}

int16_t ratingManager::calcRating() { return calcRating(game_.tuning(), gatherInputs()); }

// ---- day, month, year ----

void ratingManager::init() {
    // Every month starts as a zero bar; drawHistoryBar still colours the months up to the current
    // one as done.
    currentAverage = currentRating;
    resetHistoryBars();
    for (int i = 0; i < kMonthsPerYear; ++i) drawHistoryBar(i, "0");
}

void ratingManager::nextDay() {
    currentRating = calcRating();
    // This is not a true mean, since each day weighs as much as all earlier days together: an
    // average of 60 and a rating of 71 give 65.5, stored as 65.
    currentAverage = floor16(numbers::add16(currentAverage, currentRating) / 2.0);
    updateRatingBar();
}

void ratingManager::nextMonth() {
    const int16_t month = game_.calendar().getCurrentMonth();
    // A month outside 0..kMonthsPerYear-1 is ignored, so history is never indexed out of range.
    if (month < 0 || month >= kMonthsPerYear) return;
    history[month] = currentRating;
    // Empty text makes drawHistoryBar show currentRating, which was just stored for this month.
    drawHistoryBar(month, "");
    // The average restarts each month.
    currentAverage = 0;
}

// History values stay; only the bar colours are reset, and each month is overwritten when it comes
// round.
void ratingManager::nextYear() { resetHistoryBars(); }

// ---- the main window's bar and history ----

void ratingManager::updateRatingBar() {
    // The bar is scaled to kBarWidth and floored: a rating of 75 fills three quarters of it.
    const int width = floor16(currentRating * static_cast<double>(RatingView::kBarWidth) / 100);
    game_.ratingView->updateRatingBar(width, std::to_string(currentRating) + " %");
}

void ratingManager::resetHistoryBars() {
    for (int i = 0; i < kMonthsPerYear; ++i) game_.ratingView->colorHistoryBar(i, RatingView::kHistoryResetColour);
}

// Every bar ends at the bottom of its column.
void ratingManager::drawHistoryBar(int16_t i, const std::string& text) {
    const int16_t v = text.empty() ? currentRating : saturateInt16(numbers::leadingNumber(text));
    // Each rating point lifts the top by 7.2 units. A rating of 100 starts at kHistoryTop and a
    // rating of 50 starts 360 units lower, where the height is kHistoryHeight minus 360.
    const int16_t top = floor16((100 - v) * 7.2 + RatingView::kHistoryTop);
    const int16_t height =
        saturateInt16(RatingView::kHistoryHeight - (top - RatingView::kHistoryTop));
    game_.ratingView->drawHistoryBar(i, top, height, std::to_string(v) + "%");
    // Months after the current one keep whatever colour they had.
    if (i <= game_.calendar().getCurrentMonth())
        game_.ratingView->colorHistoryBar(i, RatingView::kHistoryDoneColour);
}

void ratingManager::drawAllHistoryBars() {
    // Passing the stored value as text means a zero month shows 0, not the current rating.
    for (int i = 0; i < kMonthsPerYear; ++i) drawHistoryBar(i, std::to_string(history[i]));
}

void ratingManager::redraw() {
    // The colours are reset first, so that only the months drawHistoryBar recolours end up marked
    // done.
    resetHistoryBars();
    drawAllHistoryBars();
    updateRatingBar();
}

// ---- saved game ----

void ratingManager::registerSections(SavedGame& saved) {
    saved.registerSection("<ratings>", *this, &ratingManager::saveSelf, &ratingManager::loadSelf);
}

void ratingManager::saveSelf(LineWriter& out) {
    using numbers::leadingBlank;
    out.line("<ratings>");
    out.keyValue("currentAverage", leadingBlank(currentAverage));
    out.keyValue("currentRating", leadingBlank(currentRating));
    for (int i = 0; i < kMonthsPerYear; ++i)
        out.keyValue("history(" + std::to_string(i) + ")", leadingBlank(history[i]));
    out.line("</ratings>");
}

void ratingManager::loadSelf(LineReader& in) {
    // What the file lacks is a new game's: no rating yet and no history.
    currentRating = 0;
    currentAverage = 0;
    history.fill(0);
    readLowerCaseKeyValues(in, [this](const std::string& key, const std::string& value) {
        if (key == "currentaverage") currentAverage = int16Field(value);
        else if (key == "currentrating") currentRating = int16Field(value);
        // History keys are matched by prefix, and the month index comes out of the parentheses
        // saveSelf writes.
        if (key.compare(0, 7, "history") == 0) {
            const int16_t rating = int16Field(value);
            // A bar outside 0..100 would stick out of its column.
            if (rating < 0 || rating > 100) throw LoadError("holds a rating outside 0 to 100");
            history[bracketIndex(key, 0, kMonthsPerYear - 1)] = rating;
        }
    });
}

}  // namespace kestrava
