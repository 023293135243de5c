/*
 * Each film works out its own price and popularity from the game's tuning and random numbers.
 * initalize draws a classic floor, and setMyPopularity prices the film against that popularity.
 * After that, nextDay clears the day's figures, counts the day and, on drop days, lowers
 * popularity no further than the classic floor, then reprices the film from its purchase price.
 * Ticket sales add to the running totals, and the film saves and loads itself as one tagged block
 * of key-value lines.
 */
#include "boxoffice/Movie.h"

#include "app/Game.h"
#include "frame/Arith16.h"
#include "frame/Ports.h"
#include "frame/SavedGameIO.h"
#include "frame/TuningTable.h"

namespace kestrava {

using numbers::floor16;

void Movie::initalize(int16_t number, const std::string& name) {
    num = number;
    title = name;
    sold = 0;
    income = 0;
    const math& t = game_.tuning();
    // The floor of movieclassicmax times a random draw plus movieclassicmin. For example, max 20,
    // min 10 and a draw of 0.5 give 20.
    classic = floor16(t.movieclassicmax * game_.random().next() + t.movieclassicmin);
}

void Movie::setMyPopularity(int16_t p) {
    pop = p;
    updatePrice();
}

// Prices move in steps of a hundredth of the most expensive film's price.
void Movie::updatePrice() {
    const math& t = game_.tuning();
    if (t.moviemaxpop == 0) {
        // No scale to price against: every film costs the most a film may cost.
        price = t.moviemaxprice;
        return;
    }
    // Example: pop 57, moviemaxpop 100 and moviemaxprice 5000 give 5700 and 57 steps, so the price
    // is 2850. mul16 holds a large product at the 16-bit limit.
    const int16_t hundredfold = numbers::mul16(pop, 100);
    const double steps = std::floor(static_cast<double>(hundredfold) / t.moviemaxpop);
    price = t.moviemaxprice * steps / 100;
    if (price > t.moviemaxprice) price = t.moviemaxprice;
}

bool Movie::nextDay() {
    todaysIncome = 0;
    todaysTickets = 0;
    days += 1;
    return dropPopularity();
}

bool Movie::isDropDay() const {
    const int16_t every = game_.tuning().moviepopdropdays;
    if (every < 1) return false;
    if (every == 1) return true;
    // days is a double, so the quotient has a fraction unless days is a multiple. With every 3,
    // day 6 gives 2 and drops, while day 7 gives 2.33 and does not.
    const double quotient = days / every;
    return std::trunc(quotient) == quotient;
}

bool Movie::dropPopularity() {
    // A film at or below its classic floor is pinned there and stops losing popularity.
    if (pop <= classic) {
        pop = classic;
        return false;
    }
    if (!isDropDay()) return false;
    const int16_t loss = floor16(game_.tuning().moviepopdrop * game_.random().next() + 1);
    pop = numbers::sub16(pop, loss);
    // Popularity never falls below 1, even when the loss overshoots.
    if (pop < 1) pop = 1;
    updateResalePrice();
    return true;
}

void Movie::updateResalePrice() {
    const math& t = game_.tuning();
    // The resale price is getPercent's share of what was paid, rounded down, and never less than
    // resalemin.
    price = std::floor(math::getPercent(t.movieminpop, t.moviemaxpop, pop) * 0.01 * firstPrice);
    if (price < t.resalemin) price = t.resalemin;
}

void Movie::inflate() { price = price + game_.tuning().inflation * 0.01 * price; }

void Movie::sellTickets(double showingIncome, int16_t tickets) {
    sold += tickets;
    income += showingIncome;
    todaysIncome += showingIncome;
    todaysTickets = numbers::add16(todaysTickets, tickets);
    profit = income - firstPrice;
}

void Movie::saveSelf(LineWriter& out, const std::string& kind) const {
    using numbers::leadingBlank;
    out.line("<movie_" + kind + ">");
    out.keyValue("Num", leadingBlank(num));
    out.keyValue("Title", title);
    out.keyValue("Income", leadingBlank(income));
    out.keyValue("todaysIncome", leadingBlank(todaysIncome));
    out.keyValue("todaysTickets", leadingBlank(todaysTickets));
    out.keyValue("Profit", leadingBlank(profit));
    out.keyValue("Days", leadingBlank(days));
    out.keyValue("Pop", leadingBlank(pop));
    out.keyValue("Classic", leadingBlank(classic));
    out.keyValue("Price", leadingBlank(price));
    out.keyValue("firstPrice", leadingBlank(firstPrice));
    out.keyValue("Running", running ? "1" : "0");
    out.line("</movie_" + kind + ">");
}

void Movie::loadSelf(LineReader& in) {
    // Keys arrive in lower case. Unknown keys are ignored, and a missing key leaves the field as
    // it was.
    readLowerCaseKeyValues(in, [this](const std::string& key, const std::string& value) {
        const double number = numbers::leadingNumber(value);
        if (key == "num") num = int16Field(value);
        else if (key == "todaystickets") todaysTickets = int16Field(value);
        else if (key == "pop") pop = int16Field(value);
        else if (key == "classic") classic = int16Field(value);
        else if (key == "income") income = number;
        else if (key == "todaysincome") todaysIncome = number;
        else if (key == "profit") profit = number;
        else if (key == "days") days = number;
        else if (key == "price") price = number;
        else if (key == "firstprice") firstPrice = number;
        else if (key == "title") title = value;
        else if (key == "running") running = flagField(value);
    });
}

}  // namespace kestrava
