#include "boxoffice/showtime.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "boxoffice/BoxOfficeViews.h"
#include "boxoffice/MovieManager.h"
#include "frame/Arith16.h"
#include "frame/Calendar.h"
#include "frame/Finances.h"
#include "frame/GameShape.h"
#include "frame/MessageLog.h"
#include "frame/Ports.h"
#include "frame/SavedGameIO.h"
#include "frame/TuningTable.h"
#include "property/buildingManager.h"

namespace kestrava {

using numbers::floor16;

int16_t showtime::getMoviePopularity() const {
    const Movie* film = game_.movies().ownedMovie(movie);
    if (!film) return 0;
    const int16_t lowered =
        numbers::sub16(film->getMyPopularity(), numbers::mul16(ads, game_.tuning().showtimeadpop));
    return lowered < 1 ? int16_t{1} : lowered;
}

void showtime::init(int16_t number, bool isMatinee) {
    num = number;
    matinee = isMatinee;
    name = number >= 1 && number <= kShowtimeSlots ? game_.tuning().showtimeName[number] : std::string();
    colorLabel();
    if (index_ >= 1) game_.moviesView->setShowtimeCaption(index_, name);
}

void showtime::clear() {
    num = 0;
    matinee = false;
    movie = 0;
    todaysTicketSales = 0;
    todaysIncome = 0;
    ads = 0;
    name.clear();
}

void showtime::setAds(int16_t n) {
    const int16_t most = game_.tuning().showtimeadsmax;
    ads = n > most ? most : n;
}

void showtime::setMyMovie(int16_t m) {
    movie = m;
    todaysTicketSales = 0;
    todaysIncome = 0;
}

// Slot 0 has no label on the window.
void showtime::colorLabel() {
    if (index_ < 1) return;
    game_.moviesView->colorShowtimeLabel(index_, matinee ? MoviesView::kMatineeColour
                                                         : MoviesView::kStandardColour);
}

void showtime::setMatinee(bool b) {
    matinee = b;
    game_.log().logMessage(name + (b ? " is now at matinee prices" : " is now at standard prices"), 0);
    colorLabel();
}

// A slot that was never set up has no label of its own to click.
void showtime::toggleMatinee() {
    if (num < 1) return;
    setMatinee(!matinee);
}

double showtime::getMyPrice() const {
    MovieManager& movies = game_.movies();
    if (matinee) return movies.getTicketPrice(MovieManager::kMatinee);
    const int roll = drawInt(game_.random(), 100);
    return roll <= game_.tuning().percentseniors ? movies.getTicketPrice(MovieManager::kSenior)
                                                 : movies.getTicketPrice(MovieManager::kStandard);
}

void showtime::doBusiness() { doBusiness(game_.building().getSeating()); }

void showtime::doBusiness(int16_t seats) {
    todaysTicketSales = 0;
    todaysIncome = 0;
    const MovieManager::SlotDemand demand = game_.movies().getSlotDemand(num);
    sellTickets(floor16(demand.percent * seats / 100), demand.price);
    if (movie > 0) game_.finances().earn(ads * game_.tuning().showtimeadincome, "ads");
}

// The audience splits into seniors only while seniors pay less than a
// matinee. No ticket pays more than the price the demand saw: otherwise a
// crowd drawn by a cheap price would pay a price nobody comes for.
void showtime::sellTickets(int16_t tickets, double demandPrice) {
    MovieManager& movies = game_.movies();
    const double senior = movies.getTicketPrice(MovieManager::kSenior);
    const double matineePrice = movies.getTicketPrice(MovieManager::kMatinee);
    int16_t seniors = 0;
    if (matineePrice > senior)
        seniors = floor16(numbers::mul16(tickets, game_.tuning().percentseniors) / 100.0);
    const int16_t others = numbers::sub16(tickets, seniors);
    const double own = matinee ? matineePrice : movies.getTicketPrice(MovieManager::kStandard);
    const double income = others * std::min(own, demandPrice) + seniors * std::min(senior, demandPrice);
    todaysTicketSales = numbers::add16(todaysTicketSales, tickets);
    game_.finances().earn(income, "movie");
    todaysIncome += income;
    movies.sellTickets(movie, income, tickets);
    game_.calendar().visitExtras(tickets);
}

void showtime::saveSelf(LineWriter& out) const {
    using numbers::leadingBlank;
    out.line("<showtime num=" + std::to_string(num) + ">");
    out.keyValue("matinee", matinee ? "1" : "0");
    out.keyValue("movie", leadingBlank(movie));
    out.keyValue("todaysticketsales", leadingBlank(todaysTicketSales));
    out.keyValue("todaysincome", leadingBlank(todaysIncome));
    out.keyValue("ads", leadingBlank(ads));
    out.keyValue("name", name);
    out.line("</showtime>");
}

// A slot names a film by its place in the owned list as it stands when the
// slot is read; a place past its end is a read error.
int16_t showtime::ownedFilmField(const std::string& value) const {
    const int16_t film = int16Field(value);
    if (film < 0 || film > game_.movies().myCount) throw LoadError("names a film the theater does not own");
    return film;
}

void showtime::loadSelf(LineReader& in, int16_t number) {
    num = number;
    readLowerCaseKeyValues(in, [this](const std::string& key, const std::string& value) {
        if (key == "matinee") matinee = flagField(value);
        else if (key == "movie") movie = ownedFilmField(value);
        else if (key == "todaysticketsales") todaysTicketSales = int16Field(value);
        else if (key == "ads") ads = int16Field(value);
        else if (key == "todaysincome") todaysIncome = numbers::leadingNumber(value);
        else if (key == "name") name = value;
    });
}

void showtime::showLabel() {
    if (index_ < 1) return;
    if (num >= 1) {  // a slot never set up keeps its label's caption and colour
        colorLabel();
        game_.moviesView->setShowtimeCaption(index_, name);
    }
    game_.moviesView->setAdsLabel(index_, numbers::digitsOf(ads));
}

}  // namespace kestrava
