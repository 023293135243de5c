/*
 * Builds the funds graph as one GraphDrawing per call and hands it to the graph view.
 * setMonthLabels maps each slot to a month in graphMonth, and calcScale sets low and high.
 * plotPoint reads both to place a cross for each month, and each cross is joined to the one before
 * it. graphMonth, pointX, pointY, low and high outlive the call, and showMonthFunds reads
 * graphMonth from the last drawing.
 */
#include "property/GraphManager.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "frame/Arith16.h"
#include "frame/Calendar.h"
#include "frame/Finances.h"
#include "frame/GameShape.h"
#include "frame/Numbers.h"
#include "frame/Ports.h"
#include "property/PropertyViews.h"

namespace kestrava {

using numbers::formatMoney;
using numbers::formatMoneyK;

struct GraphManager::Drawing : GraphDrawing {
    void line(int x1, int y1, int x2, int y2) { lines.push_back({x1, y1, x2, y2, kLineColour}); }
};

void GraphManager::drawGraph() {
    Drawing drawing;  // starts empty: the picture is cleared
    // The order matters: plotPoint reads graphMonth from the labels and low and high from the
    // scale.
    setMonthLabels(drawing);
    calcScale(drawing);
    drawGrid(drawing);
    for (int slot = 0; slot < kMonthsPerYear; ++slot) {
        plotPoint(slot, drawing);
        if (slot >= 1) joinPoints(slot, slot - 1, drawing);
    }
    game_.graphView->showGraph(drawing);
}

void GraphManager::initMonthNames() {
    std::copy(kMonthNames.begin(), kMonthNames.end(), monthNames.begin());
    monthNames[kMonthsPerYear] = "";
}

void GraphManager::setMonthLabels(Drawing& drawing) {
    initMonthNames();
    int16_t month = game_.calendar().getCurrentMonth();
    if (month < 0 || month >= kMonthsPerYear) month = 0;  // only 0..11 stand between two days
    for (int slot = kMonthsPerYear - 1; slot >= 0; --slot) {
        // Slot 11 keeps the current month and each earlier slot steps one month back, wrapping
        // around. With the current month 2, slots 11 down to 0 hold 2, 1, 0, 11, 10 and so on down
        // to 3.
        if (slot < kMonthsPerYear - 1 && --month < 0) month = kMonthsPerYear - 1;
        graphMonth[slot] = month;
        drawing.monthLabels[slot] = monthNames[month];
    }
}

void GraphManager::calcScale(Drawing& drawing) {
    Finances& ledger = game_.finances();
    const double funds = ledger.getFunds();
    low = 999999999;
    high = 1;
    for (int month = 0; month < kMonthsPerYear; ++month) {
        const double stored = ledger.getHistFunds(month);
        // Only positive stored funds can lower low, but the current funds below can still pull it
        // under 0.
        if (stored > 0 && stored < low) low = stored;
        if (stored > high) high = stored;
    }
    if (funds > high) high = funds;
    if (funds < low) low = funds;

    drawing.high = formatMoney(high);
    drawing.low = formatMoney(low);
    drawing.current = formatMoney(funds);

    drawing.fundsLabels[0] = formatMoneyK(std::floor(low));
    drawing.fundsLabels[9] = formatMoneyK(std::floor(high));
    const double step = (high - low) / 10;
    double value = low;
    // Label k for k from 1 to 8 is low plus k tenths of the range. With low 1000 and high 11000
    // these read 2000 to 9000, and label 9 reads 11000.
    for (int k = 1; k <= 8; ++k) {
        value += step;
        drawing.fundsLabels[k] = formatMoneyK(std::floor(value));
    }
}

int16_t GraphManager::getFundsY(int k) {
    const int top = kFundsLabelTop0 - kFundsLabelStep * k;
    const int top9 = kFundsLabelTop0 - kFundsLabelStep * 9;
    // Measured from the top of label 9: k = 0 gives 2700 + 127 = 2827, and k = 9 gives 127.
    return static_cast<int16_t>(top - top9 + kFundsLabelHeight / 2);
}

int16_t GraphManager::getMonthX(int slot) {
    const int left = kMonthLabelLeft0 + kMonthLabelStep * slot;
    // Slot 0 gives 217, and slot 11 gives 5280 + 217 = 5497.
    return static_cast<int16_t>(left - kMonthLabelLeft0 + kMonthLabelWidth / 2);
}

void GraphManager::drawGrid(Drawing& drawing) const {
    for (int k = 0; k <= 9; ++k) drawing.line(0, getFundsY(k), kPictureWidth, getFundsY(k));
    for (int slot = 0; slot < kMonthsPerYear; ++slot) drawing.line(getMonthX(slot), 0, getMonthX(slot), kPictureHeight);
}

double GraphManager::fundsOf(int16_t month) const {
    if (month == game_.calendar().getCurrentMonth()) return game_.finances().getFunds();
    return game_.finances().getHistFunds(month);
}

int16_t GraphManager::getFundsPercent(int16_t month) const {
    // Equal ends would divide by zero, so the point is put at the top instead.
    if (high == low) return 100;
    // The scale holds every value drawn, so this lies at most at 100; far
    // below the scale it is held at the 16-bit limit.
    return numbers::floor16((fundsOf(month) - low) * 100 / (high - low));
}

void GraphManager::plotPoint(int slot, Drawing& drawing) {
    const int x = getMonthX(slot);
    const int percent = getFundsPercent(graphMonth[slot]);
    double y = kPictureHeight;
    // Subtracts kPictureHeight/100 once for each of percent + 1 steps, at most 101 of them. For
    // example, 50 percent gives 3015 − 51 × 30.15 ≈ 1477, and a negative percent leaves y at the
    // bottom.
    for (int step = 0; step <= percent && step <= 100; ++step) y -= kPictureHeight / 100.0;
    pointX[slot] = static_cast<int16_t>(x);
    pointY[slot] = numbers::floor16(y);
    const int py = pointY[slot];
    // Two diagonals 100 twips across mark the point as a cross.
    drawing.line(x - 50, py - 50, x + 50, py + 50);
    drawing.line(x + 50, py - 50, x - 50, py + 50);
}

void GraphManager::joinPoints(int a, int b, Drawing& drawing) const {
    drawing.line(pointX[a], pointY[a], pointX[b], pointY[b]);
}

void GraphManager::showMonthFunds(int16_t slot) {
    if (slot < 0 || slot >= kMonthsPerYear) return;
    const int16_t month = graphMonth[slot];
    // Names are filled here as well, since a click may come before any drawing, while graphMonth
    // still holds zeros.
    initMonthNames();
    game_.dialogs().tell("Funds for the month of " + monthNames[month] + ": " + formatMoney(fundsOf(month)));
}

}  // namespace kestrava
