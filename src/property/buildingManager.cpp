/*
 * Keeps the theater building's state: its condition, rent and seats, the repair, renovation and
 * remodel costs derived from them, and whether it is out of order. Each month the rent inflates,
 * the condition wears, the building may break down, and the rent is paid. Most changes end in
 * refresh, which recomputes the costs and pushes formatted figures to the building view. The
 * player's remodel, repair, renovate and purchase change state only when Finances::spend succeeds.
 * A breakdown switches the main window to the building and pauses it, fixing resumes it, and the
 * state is saved and loaded as a <building> section.
 */
#include "property/buildingManager.h"

#include <string>

#include "app/Game.h"
#include "frame/Arith16.h"
#include "frame/Calendar.h"
#include "frame/Finances.h"
#include "frame/MainWindow.h"
#include "frame/MessageLog.h"
#include "frame/Numbers.h"
#include "frame/Ports.h"
#include "frame/SavedGame.h"
#include "frame/SavedGameIO.h"
#include "frame/Startup.h"
#include "frame/TuningTable.h"
#include "property/PropertySupport.h"
#include "property/PropertyViews.h"

namespace kestrava {

using numbers::formatMoneyK;
using property::shownNumber;

void buildingManager::init() {
    // startAsNewBuilding leaves the repair and renovation costs at 0, so refresh recomputes them
    // from the condition.
    startAsNewBuilding();
    refresh();
}

// The building of a new game; also what a load starts from, so that a figure
// the file lacks is never the one of the game before the load.
void buildingManager::startAsNewBuilding() {
    const math& tuning = game_.tuning();
    condition = tuning.buildingconditioninit;
    IamBroken = false;
    rent = tuning.buildingrent;
    seating = tuning.buildingseating;
    repairCost = 0;
    renovateCost = 0;
    totalRentPaid = 0;
    monthsWithoutPayingRent = 0;
    calcRemodelCost();
}

void buildingManager::nextDay() {
    if (game_.buildingView->isVisible()) refresh();
}

void buildingManager::nextMonth() {
    // The rent is inflated before it is paid, so a month's payment includes that month's rise. The
    // condition also drops before the breakdown roll reads it.
    inflateRent();
    condition = numbers::saturateInt16(condition - game_.tuning().buildingconditiondrop);
    rollBreakdown();
    payRent();
    refresh();
}

void buildingManager::nextYear() { refresh(); }

double buildingManager::getPurchasePrice() const {
    const math& tuning = game_.tuning();
    // Rises linearly with the year: year 3 with an increment of 10000 and a base of 50000 gives
    // 80000.
    return game_.calendar().getCurrentYear() * tuning.buildingpurchaseinc + tuning.buildingpurchasebase;
}

// A condition of 80 gives 20; a condition above 100 gives a negative loss.
int16_t buildingManager::conditionLost() const { return numbers::sub16(100, condition); }

void buildingManager::calcRepairCosts() {
    const math& tuning = game_.tuning();
    // The product leaves 16 bits for a condition far below 0 or a large
    // price per point; it is held at the limit rather than wrapping.
    repairCost = IamBroken ? numbers::mul16(conditionLost(), tuning.buildingrepaircost)
                           : int16_t{0};
    // The renovation cost is worked out whether or not the building is broken: 20 points lost at
    // 500 a point give 10000.
    renovateCost = static_cast<double>(conditionLost()) * tuning.buildingrenovationcost;
}

void buildingManager::calcRemodelCost() { remodelcost = seating * game_.tuning().buildingremodelcost; }

void buildingManager::inflateRent() { rent = rent + game_.tuning().inflation * 0.01 * rent; }

void buildingManager::rollBreakdown() {
    const int draw = drawInt(game_.random(), 100);
    const double chance = conditionLost() * game_.tuning().buildingbreakdownchance;
    // The threshold grows with the condition lost, and at condition 100 it is 0.
    if (draw <= chance) breakDown();
}

void buildingManager::payRent() {
    // Rent below 1 means the building has been bought.
    if (rent < 1) return;
    const math& tuning = game_.tuning();
    if (game_.finances().spend(rent, "")) {
        totalRentPaid += rent;
        monthsWithoutPayingRent = 0;
        // A payment resets the rent to the base figure, dropping any inflation it had gathered.
        rent = tuning.buildingrent;
        return;
    }
    monthsWithoutPayingRent = numbers::add16(monthsWithoutPayingRent, 1);
    // On the month the count reaches the grace figure, the lose path runs instead of carrying the
    // rent any further.
    if (monthsWithoutPayingRent >= tuning.buildingrentgrace) {
        game_.startup().showLose();
        return;
    }
    // Unpaid rent is carried forward: a base of 1000 left unpaid becomes 2000, which is inflated
    // the next month and then owed in full.
    rent = rent + tuning.buildingrent;
    game_.log().logMessage("You have not paid your rent this month, if you go " +
                               shownNumber(tuning.buildingrentgrace) +
                               " month(s) without paying rent you will lose this game!",
                           0);
}

void buildingManager::breakDown() {
    IamBroken = true;
    // refresh comes after the flag is set, so the repair cost and the out-of-order notice reflect
    // the breakdown.
    refresh();
    game_.log().logMessage(" !!!  YOUR THEATER HAS BROKE DOWN !!! ", 0);
    game_.mainWindow().switchMode(Mode::Building);
    game_.mainWindow().pause();
}

void buildingManager::fixBuilding() {
    IamBroken = false;
    refresh();  // also hides the out-of-order notice
    game_.mainWindow().resume();
}

void buildingManager::refresh() {
    // Costs are recomputed first so the figures match the current condition and broken state.
    calcRepairCosts();
    BuildingFigures figures;
    figures.values = {
        shownNumber(game_.calendar().getCurrentYear()) + " Years",
        shownNumber(condition) + " %",
        formatMoneyK(repairCost),
        formatMoneyK(renovateCost),
        formatMoneyK(rent),
        formatMoneyK(totalRentPaid),
        formatMoneyK(getPurchasePrice()),
        shownNumber(seating),
        formatMoneyK(remodelcost),
    };
    figures.outOfOrder = IamBroken;
    game_.buildingView->showFigures(figures);
}

void buildingManager::remodel() {
    const math& tuning = game_.tuning();
    const int16_t newSeats = numbers::add16(seating, tuning.buildingremodelseats);
    // The seat limit is checked before any money is spent.
    if (newSeats > tuning.buildingseatingmax) {
        game_.log().logMessage("You cannot add on to your building any more, sorry!", 0);
        return;
    }
    if (game_.finances().spend(remodelcost, "")) {
        seating = newSeats;
        calcRemodelCost();
        // Example: condition 70 with a gain of 12.5 gives 82.5, which rounds half-even to 82;
        // anything above 100 is held at 100.
        const double raised = numbers::roundHalfEven(condition + tuning.buildingremodelcondition);
        condition = numbers::saturateInt16(raised > 100 ? 100 : raised);
        game_.log().logMessage("Theater remodelled, you now have a seating capacity of " + shownNumber(seating) +
                                   " and your building condition has been increased to " +
                                   shownNumber(condition) + "%",
                               0);
    } else {
        game_.log().logMessage("You can't afford to remodel!  Perhaps you could take out a loan?", 0);
    }
    refresh();
}

void buildingManager::repair() {
    if (!IamBroken) {
        game_.log().logMessage("Your theater is not out of order, no repairs are needed.", 0);
        return;
    }
    // repairCost is the figure computed by the last refresh.
    if (game_.finances().spend(repairCost, "")) fixBuilding();
    else game_.log().logMessage("You cannot afford to repair your theater, consider taking out a loan.", 0);
}

void buildingManager::renovate() {
    if (condition >= 100) {
        game_.log().logMessage("Your theater is already in good condition.", 0);
        return;
    }
    if (game_.finances().spend(renovateCost, "")) {
        // Renovating also clears a breakdown, through fixBuilding's refresh and resume.
        condition = 100;
        fixBuilding();
    } else {
        game_.log().logMessage("You cannot afford to renovate, consider taking out a loan or just repairing.", 0);
    }
}

void buildingManager::purchase() {
    if (rent < 1) {
        game_.log().logMessage("You have already purchased your building, you are no longer paying rent!", 0);
        return;
    }
    if (game_.finances().spend(getPurchasePrice(), "")) {
        // Rent 0 is what payRent and the check above read as an owned building.
        rent = 0;
        game_.log().logMessage("You have purchased your theater!  No more rent for you!", 0);
        refresh();
    } else {
        game_.log().logMessage(
            "You cannot yet afford to buy your theater, either continue paying rent or take out a loan.", 0);
    }
}

void buildingManager::registerSections(SavedGame& saved) {
    saved.registerSection("<building>", *this, &buildingManager::saveSelf, &buildingManager::loadSelf);
}

void buildingManager::saveSelf(LineWriter& out) {
    using numbers::plain;
    out.line("<building>");
    // Keys are written in mixed case; the loader lower-cases them before comparing.
    out.keyValue("condition", plain(condition));
    out.keyValue("repairCost", plain(repairCost));
    out.keyValue("renovateCost", plain(renovateCost));
    out.keyValue("rent", plain(rent));
    out.keyValue("totalRentPaid", plain(totalRentPaid));
    out.keyValue("monthsWithoutPayingRent", plain(monthsWithoutPayingRent));
    out.keyValue("seating", plain(seating));
    out.keyValue("remodelcost", plain(remodelcost));
    out.keyValue("IamBroken", IamBroken ? "1" : "0");
    out.line("</building>");
}

// A building read as broken breaks down again, once its whole section is read.
void buildingManager::loadSelf(LineReader& in) {
    startAsNewBuilding();
    readLowerCaseKeyValues(in, [this](const std::string& key, const std::string& value) {
        const double number = numbers::leadingNumber(value);
        // Sixteen-bit fields go through int16Field and the rest keep the leading number; unknown
        // keys are ignored.
        if (key == "condition") condition = int16Field(value);
        else if (key == "repaircost") repairCost = int16Field(value);
        else if (key == "monthswithoutpayingrent") monthsWithoutPayingRent = int16Field(value);
        else if (key == "seating") seating = int16Field(value);
        else if (key == "renovatecost") renovateCost = number;
        else if (key == "rent") rent = number;
        else if (key == "totalrentpaid") totalRentPaid = number;
        else if (key == "remodelcost") remodelcost = number;
        else if (key == "iambroken") IamBroken = flagField(value);
    });
    // Breaking down only now lets its refresh use the loaded condition and seats. It also pauses
    // the main window as a live breakdown does.
    if (IamBroken) breakDown();
}

}  // namespace kestrava
