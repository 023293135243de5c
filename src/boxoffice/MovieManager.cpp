#include "boxoffice/MovieManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_set>
#include <utility>

#include "app/Game.h"
#include "boxoffice/BoxOfficeViews.h"
#include "boxoffice/Demand.h"
#include "boxoffice/promoManager.h"
#include "boxoffice/ratingManager.h"
#include "frame/Arith16.h"
#include "frame/Calendar.h"
#include "frame/ContentFile.h"
#include "frame/Finances.h"
#include "frame/GameShape.h"
#include "frame/MessageLog.h"
#include "frame/Ports.h"
#include "frame/SavedGame.h"
#include "frame/SavedGameIO.h"
#include "frame/TuningTable.h"

namespace kestrava {

using numbers::digitsOf;
using numbers::floor16;
using numbers::formatMoney;

namespace {

// "$#.00": money as the screen rounds it, without grouping, always with
// cents, and no digit before the point below one dollar. All digits, never
// an exponent, so the box reads back as the price it shows.
std::string ticketPriceText(double price) {
    std::string text;
    for (const char c : formatMoney(price))
        if (c != ',') text += c;
    if (text.find('.') == std::string::npos) text += ".00";
    const auto zero = text.find("$0.");
    if (zero != std::string::npos) text.erase(zero + 1, 1);
    return text;
}

}  // namespace

MovieManager::MovieManager(Game& game)
    : movieDatabase(1), buyMovies(1), myMovies(1), game_(game) {
    showtimes.reserve(kShowtimeSlots + 1);
    for (int i = 0; i <= kShowtimeSlots; ++i) showtimes.emplace_back(game, i);
}

int16_t MovieManager::lastSlot() const {
    return std::min<int16_t>(game_.tuning().showtimes, kShowtimeSlots);
}

// ---- start-up and catalogue ----

void MovieManager::init() {
    startPricesAsNew();
    for (int kind = 0; kind <= 2; ++kind) updateTicketPrice(kind);
    for (int i = 1; i <= lastSlot(); ++i) {
        showtimes[i].init(i, i <= 2);
        clearShowtimeRow(i);
    }
    updateAdsGrid();
}

void MovieManager::startPricesAsNew() {
    const math& t = game_.tuning();
    ticketPrice = {withinHighest(t.ticketsstandard), withinHighest(t.ticketsmatinee),
                   withinHighest(t.ticketsseniors)};
}

// What start-up leaves in the slots: the day's showtimes set up, with the
// first two matinees, and no film; the slots beyond them never set up.
void MovieManager::startShowtimesAsNew() {
    for (int s = 1; s <= kShowtimeSlots; ++s) showtimes[s].clear();
    for (int s = 1; s <= lastSlot(); ++s) showtimes[s].init(s, s <= 2);
}

void MovieManager::loadMovieDatabase() {
    const auto path = game_.program().folder() / "movies.lst";
    const auto lines = readContentLines(path);
    if (!lines) {
        game_.dialogs().tell("The film list \"" + path.string() +
                             "\" could not be opened. The program will end.");
        game_.program().end();
        return;
    }
    addCatalogueFilms(*lines, path);
}

// Opening a saved game starts from the catalogue a program start draws; a
// list that can no longer be read leaves the one the program has.
void MovieManager::drawCatalogueAfresh() {
    const auto path = game_.program().folder() / "movies.lst";
    const auto lines = readContentLines(path);
    if (!lines) return;
    movieDatabase.assign(1, nullptr);
    addCatalogueFilms(*lines, path);
    catalogueDrawnAfresh_ = true;
}

void MovieManager::addCatalogueFilms(const std::vector<std::string>& titles, const std::filesystem::path& path) {
    for (const std::string& title : titles) {
        if (databaseCount == INT16_MAX) {
            game_.dialogs().tell("The film list \"" + path.string() + "\" holds more than " +
                                 std::to_string(INT16_MAX) + " films; the rest were not read.");
            return;
        }
        addCatalogueFilm(title);
    }
}

void MovieManager::addCatalogueFilm(const std::string& title) {
    const math& t = game_.tuning();
    auto film = std::make_shared<Movie>(game_);
    movieDatabase.push_back(film);
    film->initalize(databaseCount, title);
    int16_t p = 0;
    if (t.movieminpop > t.moviemaxpop || t.moviemaxpop < 0) {
        // No popularity lies in the range, or a negative top makes every draw
        // fall below it: take its top rather than draw forever.
        p = t.moviemaxpop;
    } else {
        while (p < t.movieminpop || p > t.moviemaxpop)
            p = floor16(t.moviemaxpop * game_.random().next() + t.movieminpop);
    }
    film->setMyPopularity(p);
}

void MovieManager::inflate() { inflateDatabase(); }

void MovieManager::inflateDatabase() {
    for (int i = 1; i <= databaseCount; ++i) movieDatabase[i]->inflate();
}

// ---- offer and owned films ----

std::unordered_set<std::string> MovieManager::takenTitles() const {
    std::unordered_set<std::string> taken;
    for (int i = 1; i <= buyCount; ++i) taken.insert(numbers::toLower(buyMovies[i]->getMyTitle()));
    for (int i = 1; i <= myCount; ++i) taken.insert(numbers::toLower(myMovies[i]->getMyTitle()));
    return taken;
}

void MovieManager::releaseMovies() {
    const math& t = game_.tuning();
    const int16_t draws = floor16(game_.random().next() * t.moviemaxreleases + t.movieminreleases);
    buyMovies.resize(1);
    // Titles compare without regard to case; a film added this week takes its title too.
    std::unordered_set<std::string> titles = takenTitles();
    std::unordered_set<int16_t> drawn;
    for (int k = 1; k <= draws; ++k) {
        const int16_t c = floor16(databaseCount * game_.random().next() + 1);
        if (c < 1 || c > databaseCount) continue;  // an empty catalogue has nothing to offer
        if (drawn.count(c)) continue;
        const Movie& film = *movieDatabase[c];
        const std::string title = numbers::toLower(film.getMyTitle());
        if (titles.count(title)) continue;
        if (film.getMyPrice() > game_.finances().getFunds()) continue;
        drawn.insert(c);
        titles.insert(title);
        addBuyMovie(c);
    }
    updateBuyGrid();
    game_.log().logMessage(std::to_string(draws) + " new movies have been released this week.", 0);
}

void MovieManager::addBuyMovie(int16_t r) {
    buyMovies.push_back(movieDatabase[r]);
    buyMovies.back()->setMyNum(buyCount);
}

// By popularity, highest first, keeping the present order among equals.
void MovieManager::sortBuyMovies() {
    if (buyCount < 1) return;
    MovieList sorted(1);
    for (int p = 100; p >= 1; --p)
        for (int i = 1; i <= buyCount; ++i)
            if (buyMovies[i]->getMyPopularity() == p) sorted.push_back(buyMovies[i]);
    buyMovies = std::move(sorted);
}

void MovieManager::buyMovie(int16_t i) {
    if (buyCount < 1 || i < 1 || i > buyCount) return;
    const double price = buyMovies[i]->getMyPrice();
    if (game_.finances().spend(price, "movie")) {
        addMyMovie(i, price);
        removeBuyMovie(i);
        updateMyList();
    } else {
        game_.log().logMessage("You cannot afford this movie!", 0);
    }
    updateBuyGrid();
}

void MovieManager::addMyMovie(int16_t i, double price) {
    myMovies.push_back(buyMovies[i]);
    myMovies.back()->setMyNum(myCount);
    myMovies.back()->setFirstPrice(price);
}

void MovieManager::removeBuyMovie(int16_t i) {
    if (i < 1 || i > buyCount) return;
    buyMovies.erase(buyMovies.begin() + i);
}

void MovieManager::sellMovie() {
    if (myCount < 1) return;
    const int row = game_.moviesView->selectedMovieRow();
    if (row >= 0) {
        for (int k = 1; k <= myCount; ++k) {
            if (myMovies[k]->getMyListPos() != row) continue;
            game_.finances().earn(myMovies[k]->getMyPrice(), "");
            removeMyMovie(k);
            break;
        }
    }
    updateMyList();
}

void MovieManager::removeMyMovie(int16_t i) {
    if (i < 1 || i > myCount) return;
    for (int s = 1; s <= kShowtimeSlots; ++s)
        if (showtimes[s].getMyMovie() == i) stopShowtimes(s);
    MovieList kept(1);
    for (int old = 1; old <= myCount; ++old) {
        if (old == i) continue;
        kept.push_back(myMovies[old]);
        const auto p = static_cast<int16_t>(kept.size() - 1);
        for (int s = 1; s <= kShowtimeSlots; ++s)
            if (showtimes[s].getMyMovie() == old) showtimes[s].setMyMovie(p);
    }
    myMovies = std::move(kept);
    updateShowtimeChart();
}

void MovieManager::assignShowtimes(int16_t m) {
    MoviesView& view = *game_.moviesView;
    for (int s = 1; s <= kShowtimeSlots; ++s) {
        if (!view.showtimeChecked(s)) continue;
        const int16_t film = m >= 1 ? m : static_cast<int16_t>(view.selectedMovieRow() + 1);
        if (Movie* movie = ownedMovie(film)) {
            showtimes[s].setMyMovie(film);
            movie->setRunning(true);
        }
        view.setShowtimeChecked(s, false);
    }
    view.setAssignAllChecked(false);
    updateShowtimeChart();
}

void MovieManager::stopShowtimes(int16_t s) {
    MoviesView& view = *game_.moviesView;
    if (s >= 1) {
        stopSlot(s);
    } else {
        for (int x = 1; x <= kShowtimeSlots; ++x) {
            if (!view.showtimeChecked(x)) continue;
            stopSlot(x);
            view.setShowtimeChecked(x, false);
        }
    }
    view.setAssignAllChecked(false);
}

void MovieManager::stopSlot(int16_t x) {
    if (x > kShowtimeSlots) return;
    if (Movie* film = ownedMovie(showtimes[x].getMyMovie())) film->setRunning(false);
    showtimes[x].setMyMovie(0);
    clearShowtimeRow(x);
}

Movie* MovieManager::ownedMovie(int16_t m) const {
    return m >= 1 && m <= myCount ? myMovies[m].get() : nullptr;
}

int16_t MovieManager::getMoviePopularity(int16_t m) const {
    const Movie* film = ownedMovie(m);
    return film ? film->getMyPopularity() : int16_t{0};
}

void MovieManager::sellTickets(int16_t m, double income, int16_t tickets) {
    if (Movie* film = ownedMovie(m)) film->sellTickets(income, tickets);
}

// ---- prices and ads ----

void MovieManager::setTicketPrice(int16_t kind, double price) {
    if (kind < 0 || kind > 2) return;
    const std::optional<double> highest = getHighestTicketPrice();
    if (highest && price > *highest) {
        game_.log().logMessage("Nobody in town would pay more than " + formatMoney(*highest) + " for a ticket!",
                               0);
        updateTicketPrice(kind);  // the box still holds what was typed
        return;
    }
    ticketPrice[kind] = price;
    updateTicketPrice(kind);
}

std::optional<double> MovieManager::getHighestTicketPrice() const {
    const math& t = game_.tuning();
    if (t.demandprice <= 0 || lastSlot() < 1) return std::nullopt;
    double bestSlot = t.demandShowtime[1];
    for (int s = 2; s <= lastSlot(); ++s) bestSlot = std::max(bestSlot, t.demandShowtime[s]);
    const double most = t.moviemaxpop * t.demandpop + t.demandbase + bestSlot + t.promomax * t.demandpromotion +
                        100 * t.demandrating;
    // The tuning's decimals are not exact in binary: a hair's allowance keeps
    // a price of whole cents from coming out a cent lower.
    const double cents = std::floor((most - 1) / t.demandprice + 1e-6);
    if (!std::isfinite(cents) || cents < 1) return std::nullopt;
    return cents / 100;
}

double MovieManager::withinHighest(double price) const {
    const std::optional<double> highest = getHighestTicketPrice();
    return highest && price > *highest ? *highest : price;
}

double MovieManager::getTicketPrice(int16_t kind) const {
    return kind >= 0 && kind <= 2 ? ticketPrice[kind] : 0.0;
}

int16_t MovieManager::getTotalAds() const {
    int16_t total = 0;
    for (int s = 1; s <= lastSlot(); ++s) total = numbers::add16(total, showtimes[s].getAds());
    return total;
}

// A negative count would raise the film's popularity and book negative ad
// income, so it is taken as no ads.
void MovieManager::setAds(int16_t slot, int16_t n) {
    if (n < 0) n = 0;
    int16_t total = n;
    for (int s = 1; s <= lastSlot(); ++s)
        if (s != slot) total = numbers::add16(total, showtimes[s].getAds());
    if (total > game_.tuning().showtimeadsmaxtotal) {
        game_.log().logMessage(
            "You are not allowed to show any more ads than you already are in your theater!", 0);
        return;
    }
    if (slot < 1 || slot > lastSlot()) return;
    showtimes[slot].setAds(n);
    updateAdsGrid();
    updateShowtimeChart();
}

// A number too large for the count is held at the 16-bit limit, so the
// limits above answer it.
void MovieManager::setAdsInput(int16_t row) {
    const auto answer =
        game_.dialogs().input("How many ads should be run before the movie on this showtime?");
    if (!answer || answer->empty()) return;
    setAds(row, floor16(numbers::leadingNumber(*answer)));
}

// ---- the film day ----

MovieManager::SlotDemand MovieManager::getSlotDemand(int16_t slot) {
    if (slot < 1 || slot > kShowtimeSlots) return {};
    const showtime& st = showtimes[slot];
    if (!ownedMovie(st.getMyMovie())) return {};
    DemandInputs in;
    in.slot = slot;
    in.popularity = st.getMoviePopularity();
    in.price = st.getMyPrice();
    in.promoLevel = game_.promos().getPromoLevel();
    in.rating = game_.rating().getRating();
    for (int s = 1; s <= kShowtimeSlots; ++s)
        if (s != slot && showtimes[s].getMyMovie() == st.getMyMovie()) ++in.sameFilmSlots;
    return {kestrava::getDemand(game_.tuning(), in), in.price};
}

void MovieManager::nextDay() {
    // The owned list shows the resale prices: one refresh for all of the day's drops.
    bool dropped = false;
    for (int i = 1; i <= myCount; ++i) dropped = myMovies[i]->nextDay() || dropped;
    if (dropped) updateMyList();
    runShowtimes();
    updateShowtimeChart();
}

void MovieManager::runShowtimes() {
    if (!game_.calendar().canOpenToday()) return;
    for (int s = 1; s <= kShowtimeSlots; ++s)
        if (showtimes[s].getMyMovie() > 0) showtimes[s].doBusiness();
}

// ---- what the movies window shows ----

void MovieManager::updateBuyGrid() {
    sortBuyMovies();
    std::vector<BuyGridRow> rows;
    if (buyCount > 0) {
        rows.push_back({"Movie Title", "Popularity", "Price"});
        for (int i = 1; i <= buyCount; ++i) {
            const Movie& film = *buyMovies[i];
            rows.push_back({film.getMyTitle(), digitsOf(film.getMyPopularity()), formatMoney(film.getMyPrice())});
        }
    }
    game_.moviesView->updateBuyGrid(rows);
}

// The films take their places in the list at once (selling finds a film by
// its place); the list itself is shown when the views are refreshed.
void MovieManager::updateMyList() {
    for (int i = 1; i <= myCount; ++i) myMovies[i]->setMyListPos(static_cast<int16_t>(i - 1));
    myListChanged_ = true;
}

void MovieManager::refreshViews() {
    if (myListChanged_ && game_.moviesView.attached()) showMyList();
}

void MovieManager::showMyList() {
    myListChanged_ = false;
    std::vector<std::string> lines;
    for (int i = 1; i <= myCount; ++i) {
        const Movie& film = *myMovies[i];
        std::string title = film.getMyTitle();
        if (title.size() > 30) title = title.substr(0, 25) + "...";
        const double cents = numbers::roundHalfEven(film.getMyPrice() * 100) / 100;
        lines.push_back(title + " " + formatMoney(cents));
    }
    game_.moviesView->updateMyList(lines);
}

void MovieManager::redraw() {
    updateBuyGrid();
    updateMyList();
    for (int kind = 0; kind <= 2; ++kind) updateTicketPrice(kind);
    for (int s = 1; s <= kShowtimeSlots; ++s) showtimes[s].showLabel();
    updateShowtimeChart();
    updateAdsGrid();
}

void MovieManager::updateTicketPrice(int16_t kind) {
    game_.moviesView->updateTicketPrice(kind, ticketPriceText(getTicketPrice(kind)));
}

// The row of a slot without a film; its ads label keeps what it shows.
ShowtimeChartRow MovieManager::clearedRow() { return {"(No Movie)", "", "0", formatMoney(0), "0", "0"}; }

void MovieManager::clearShowtimeRow(int16_t s) { game_.moviesView->clearShowtimeRow(s, clearedRow()); }

void MovieManager::updateShowtimeChart() {
    std::vector<ShowtimeChartRow> rows;
    double sold = 0;
    double income = 0;
    for (int s = 1; s <= kShowtimeSlots; ++s) {
        const showtime& st = showtimes[s];
        const Movie* film = ownedMovie(st.getMyMovie());
        if (!film) {
            rows.push_back(clearedRow());
            continue;
        }
        rows.push_back({film->getMyTitle(), digitsOf(st.getAds()), digitsOf(st.getTodaysTicketSales()),
                        formatMoney(st.getTodaysIncome()), digitsOf(film->getMyDays()),
                        digitsOf(st.getMoviePopularity())});
        sold += st.getTodaysTicketSales();
        income += st.getTodaysIncome();
    }
    game_.moviesView->updateShowtimeChart(rows, digitsOf(sold), numbers::formatMoneyK(income));
}

void MovieManager::updateAdsGrid() {
    const math& t = game_.tuning();
    std::vector<AdsGridRow> rows;
    rows.push_back({"Showtime", "# of ads", "Daily income", "Loss to popularity"});
    double ads = 0, income = 0, loss = 0;
    for (int s = 1; s <= kShowtimeSlots; ++s) {
        const showtime& st = showtimes[s];
        const double slotIncome = st.getAds() * t.showtimeadincome;
        const int16_t slotLoss = numbers::mul16(st.getAds(), t.showtimeadpop);
        rows.push_back({st.getName(), digitsOf(st.getAds()), formatMoney(slotIncome), digitsOf(slotLoss)});
        game_.moviesView->setAdsLabel(s, digitsOf(st.getAds()));
        ads += st.getAds();
        income += slotIncome;
        loss += slotLoss;
    }
    rows.push_back({"Totals", digitsOf(ads), formatMoney(income), digitsOf(loss)});
    game_.moviesView->updateAdsGrid(rows);
}

// ---- saved game ----

void MovieManager::registerSections(SavedGame& saved) {
    saved.registerSection("<movies>", *this, &MovieManager::saveSelf, &MovieManager::loadSelf);
    saved.registerSection("<showtimes>", *this, &MovieManager::saveShowtimes, &MovieManager::loadShowtimes);
}

void MovieManager::saveSelf(LineWriter& out) {
    using numbers::plain;
    out.line("<movies>");
    out.keyValue("ticketPriceStandard", plain(ticketPrice[kStandard]));
    out.keyValue("ticketPriceMatinee", plain(ticketPrice[kMatinee]));
    out.keyValue("ticketPriceSenior", plain(ticketPrice[kSenior]));
    for (int i = 1; i <= buyCount; ++i) buyMovies[i]->saveSelf(out, "buy");
    for (int i = 1; i <= myCount; ++i) myMovies[i]->saveSelf(out, "my");
    out.line("</movies>");
}

namespace {

// Appends a new film to a list and reads its block into it.
void readMovieInto(Game& game, LineReader& in, MovieManager::MovieList& list) {
    if (numberedCount(list) == INT16_MAX) throw LoadError("opens one film more than a list can number");
    auto film = std::make_shared<Movie>(game);
    list.push_back(film);
    film->loadSelf(in);
}

}  // namespace

void MovieManager::loadSelf(LineReader& in) {
    // What the file lacks is as a new game has it, never as the game before the load.
    startPricesAsNew();
    buyMovies.resize(1);
    myMovies.resize(1);
    for (;;) {
        const std::string line = in.readLine();
        const std::string lower = numbers::toLower(line);
        if (lower == "</movies>") break;
        if (lower == "<movie_buy>") {
            readMovieInto(game_, in, buyMovies);
            continue;
        }
        if (lower == "<movie_my>") {
            readMovieInto(game_, in, myMovies);
            continue;
        }
        std::string key, value;
        if (!splitKeyValue(line, key, value)) continue;
        key = numbers::toLower(key);
        const double price = withinHighest(numbers::leadingNumber(value));
        if (key == "ticketpricestandard") ticketPrice[kStandard] = price;
        else if (key == "ticketpricematinee") ticketPrice[kMatinee] = price;
        else if (key == "ticketpricesenior") ticketPrice[kSenior] = price;
    }
}

// A load may replace the owned list under the slots: a slot whose film number
// names no owned film any more has no film, so that every later save reads back.
void MovieManager::emptySlotsOfLostFilms() {
    bool emptied = false;
    for (int s = 1; s <= kShowtimeSlots; ++s) {
        if (showtimes[s].getMyMovie() == 0 || ownedMovie(showtimes[s].getMyMovie())) continue;
        showtimes[s].setMyMovie(0);
        clearShowtimeRow(s);
        emptied = true;
    }
    if (emptied) updateShowtimeChart();
}

// In play the films on offer and owned are the catalogue's own records: the
// yearly price rise reaches them, and a film sold goes back with its figures.
// After a load each film read takes the place of the catalogue's film of its
// title; a title the catalogue no longer holds stays out of it.
void MovieManager::rejoinCatalogue() {
    MovieList read(buyMovies.begin() + 1, buyMovies.end());
    read.insert(read.end(), myMovies.begin() + 1, myMovies.end());
    rejoinList(movieDatabase, read, [](const Movie& film) { return film.getMyTitle(); });
}

// A catalogue drawn afresh for a file costs what a catalogue of the saved
// game's year costs: every year's price rise has reached it. The films the
// file holds came with their own prices.
void MovieManager::priceFreshCatalogueForTheYear() {
    if (!std::exchange(catalogueDrawnAfresh_, false)) return;
    std::unordered_set<const Movie*> listed;
    for (int i = 1; i <= buyCount; ++i) listed.insert(buyMovies[i].get());
    for (int i = 1; i <= myCount; ++i) listed.insert(myMovies[i].get());
    const int16_t years = game_.calendar().getCurrentYear();
    for (int k = 1; k <= databaseCount; ++k)
        if (!listed.count(movieDatabase[k].get()))
            for (int16_t y = 0; y < years; ++y) movieDatabase[k]->inflate();
}

void MovieManager::saveShowtimes(LineWriter& out) {
    out.line("<showtimes>");
    for (int s = 1; s <= kShowtimeSlots; ++s) showtimes[s].saveSelf(out);
    out.line("</showtimes>");
}

void MovieManager::loadShowtimes(LineReader& in) {
    static constexpr std::string_view kOpening = "<showtime num=";
    // A slot or a key the file lacks is as a new game has it: a film index
    // left from the game before the load would name another film.
    startShowtimesAsNew();
    int16_t previous = 0;  // the table slot of the block before
    for (;;) {
        const std::string line = numbers::toLower(in.readLine());
        if (line == "</showtimes>") break;
        if (line.compare(0, kOpening.size(), kOpening) != 0) continue;
        const int16_t n = int16Field(std::string_view(line).substr(kOpening.size()));
        if (n < 0 || n > kShowtimeSlots) throw LoadError("names a showtime outside the table");
        // A slot that was never set up writes 0 as its number; its block
        // belongs to the slot after the one before, when that slot is not set
        // up either, so a film scheduled into it survives the round trip.
        int16_t slot = n;
        if (n == 0 && previous < kShowtimeSlots && showtimes[previous + 1].num == 0)
            slot = static_cast<int16_t>(previous + 1);
        showtimes[slot].loadSelf(in, n);
        previous = slot;
    }
}

}  // namespace kestrava
