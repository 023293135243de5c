/*
 * Keeps the ledger's figures and books each earning or payment into the funds, a running total
 * and, when the word names one, a department. Every change to the funds sets labelsChanged_, and
 * refreshLabels turns that mark into one repaint of the summary panel. At each month change the
 * calendar stores the funds in histfunds. The save section writes every figure and reads it back
 * over a new game's ledger.
 */
#include "frame/Finances.h"

#include <utility>
#include <vector>

#include "app/Game.h"
#include "frame/FrameViews.h"
#include "frame/Numbers.h"
#include "frame/SavedGame.h"
#include "frame/SavedGameIO.h"
#include "frame/TuningTable.h"

namespace kestrava {

using numbers::formatMoney;
using numbers::formatMoneyK;

// What a new game's ledger holds: the starting funds and no bookings. A
// figure the file lacks keeps this, never the game's before the load.
void Finances::startAsNewLedger() {
    funds = game_.tuning().initfunds;
    totalincome = totalspent = 0;
    deppromo = deplabor = depmovie = deparcade = depconcessions = deploan = 0;
    incdepmovie = incdeparcade = incdepconcessions = 0;
    histfunds.fill(0);
    // Marked so the panel shows the reset figures at the next refresh.
    labelsChanged_ = true;
}

void Finances::setFunds(double amount) {
    funds = amount;
    labelsChanged_ = true;
}

double* Finances::incomeDepartment(std::string_view word) {
    using numbers::equalsIgnoringCase;
    // Words match in any letter case; any other word books into the totals only.
    if (equalsIgnoringCase(word, "movie")) return &incdepmovie;
    if (equalsIgnoringCase(word, "arcade")) return &incdeparcade;
    if (equalsIgnoringCase(word, "concessions")) return &incdepconcessions;
    return nullptr;
}

double* Finances::paymentDepartment(std::string_view word) {
    using numbers::equalsIgnoringCase;
    if (equalsIgnoringCase(word, "promotions")) return &deppromo;
    if (equalsIgnoringCase(word, "labor")) return &deplabor;
    if (equalsIgnoringCase(word, "movie")) return &depmovie;
    if (equalsIgnoringCase(word, "arcades")) return &deparcade;
    if (equalsIgnoringCase(word, "concessions")) return &depconcessions;
    if (equalsIgnoringCase(word, "loan")) return &deploan;
    return nullptr;
}

double Finances::earn(double amount, std::string_view word) {
    // A negative amount lowers the funds and the income total alike; the return value is the funds
    // after the booking.
    setFunds(funds + amount);
    totalincome += amount;
    if (double* department = incomeDepartment(word)) *department += amount;
    return funds;
}

bool Finances::spend(double amount, std::string_view word) {
    // Refused when less than 1 would be left: with funds of 100, a payment of 99 leaves exactly 1
    // and is booked, while one of 99.5 is refused.
    if (funds - amount < 1) {
        labelsChanged_ = true;  // a refused payment repaints the labels all the same
        return false;
    }
    setFunds(funds - amount);
    if (double* department = paymentDepartment(word)) *department += amount;
    totalspent += amount;
    return true;
}

void Finances::nextMonth(int16_t month) {
    // The new month is one past the month that ended: month 1 stores at index 0, and month 0
    // stores at the last month's index.
    int index = month - 1;
    if (index < 0) index = kMonthsPerYear - 1;
    if (index > kMonthsPerYear) index = kMonthsPerYear;  // only 1..12 are passed; stay inside the table
    histfunds[index] = funds;
}

double Finances::getHistFunds(int16_t index) const {
    // Any index outside the table reads as 0 rather than failing.
    return index >= 0 && index <= kMonthsPerYear ? histfunds[index] : 0.0;
}

// Profit comes from the two totals, so the starting funds never count as profit.
std::string Finances::getProfit() const { return formatMoney(totalincome - totalspent); }

void Finances::refreshLabels() {
    // With only the null view attached the mark stays set, so the panel fills once a window
    // attaches.
    if (labelsChanged_ && game_.mainView.attached()) updateLabels();
}

void Finances::updateLabels() {
    labelsChanged_ = false;
    MoneyLabels labels;
    labels.income = formatMoney(totalincome);
    labels.spent = formatMoney(totalspent);
    labels.profit = getProfit();
    labels.funds = formatMoney(funds);
    labels.depPromo = formatMoneyK(deppromo);
    labels.depLabor = formatMoneyK(deplabor);
    labels.depMovie = formatMoneyK(depmovie);
    labels.depArcades = formatMoneyK(deparcade);
    labels.depConcessions = formatMoneyK(depconcessions);
    labels.depLoan = formatMoneyK(deploan);
    labels.ticketSales = formatMoneyK(incdepmovie);
    labels.arcadeSales = formatMoneyK(incdeparcade);
    labels.concessionSales = formatMoneyK(incdepconcessions);
    game_.mainView->showMoney(labels);
}

void Finances::registerSections(SavedGame& saved) {
    saved.registerSection("<finances>", *this, &Finances::saveSelf, &Finances::loadSelf);
}

void Finances::saveSelf(LineWriter& out) const {
    using numbers::plain;
    out.line("<finances>");
    out.keyValue("funds", plain(funds));
    out.keyValue("totalspent", plain(totalspent));
    out.keyValue("totalincome", plain(totalincome));
    // Only months 0 to 11 are written; the extra slot at index 12 is not saved.
    for (int m = 0; m < kMonthsPerYear; ++m)
        out.keyValue("histfunds(" + std::to_string(m) + ")", plain(histfunds[m]));
    out.keyValue("deppromo", plain(deppromo));
    out.keyValue("deplabor", plain(deplabor));
    out.keyValue("depmovie", plain(depmovie));
    out.keyValue("deparcade", plain(deparcade));
    out.keyValue("depconcessions", plain(depconcessions));
    out.keyValue("deploan", plain(deploan));
    out.keyValue("incdepmovie", plain(incdepmovie));
    out.keyValue("incdeparcade", plain(incdeparcade));
    out.keyValue("incdepconcessions", plain(incdepconcessions));
    out.line("</finances>");
}

void Finances::loadSelf(LineReader& in) {
    // Resets first, so any figure the file lacks takes the new game's value, with the funds at the
    // tuned initial funds.
    startAsNewLedger();
    const std::vector<std::pair<const char*, double*>> fields = {
        {"funds", &funds},
        {"totalspent", &totalspent},
        {"totalincome", &totalincome},
        {"deppromo", &deppromo},
        {"deplabor", &deplabor},
        {"depmovie", &depmovie},
        {"deparcade", &deparcade},
        {"depconcessions", &depconcessions},
        {"deploan", &deploan},
        {"incdepmovie", &incdepmovie},
        {"incdeparcade", &incdeparcade},
        {"incdepconcessions", &incdepconcessions},
    };
    readKeyValues(in, [&](const std::string& key, const std::string& value) {
        // Keys compare exactly as written: only the writer's lower-case keys count.
        if (key.compare(0, 9, "histfunds") == 0) {
            histfunds[bracketIndex(key, 0, kMonthsPerYear)] = numbers::leadingNumber(value);
            return;
        }
        // A key matching none of the names is ignored; a repeated key keeps its last value.
        for (const auto& [name, field] : fields)
            if (key == name) *field = numbers::leadingNumber(value);
    });
}

}  // namespace kestrava
