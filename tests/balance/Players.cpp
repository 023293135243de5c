#include "balance/Players.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "frame/Numbers.h"

namespace kestrava::test::balance {

namespace {

constexpr int kFilmsKept = 4;
// How much more popular an offered film must be to replace the weakest one.
constexpr int kBetterFilm = 20;
// Short of money, two good films in every slot sell more than four poor ones.
constexpr int kDecentFilm = 40;

double funds(Game& g) { return g.finances().getFunds(); }

double dailyWages(Game& g) {
    double wages = 0;
    for (int16_t p = 1; p <= 7; ++p) wages += g.staff().positions[p].getWage() * 16;
    return wages;
}

// Cash a careful player never spends on anything but running costs: the
// rent and a week of wages.
double reserve(Game& g) { return g.tuning().buildingrent + 7 * dailyWages(g); }

// Money a player with a focus may put into it: what is left above twice
// the cushion, so the films never go short.
double spare(Game& g) { return std::max(0.0, funds(g) - 2 * reserve(g)); }

// ---- staff ----

bool onStaff(employeeManager& staff, const employeeManager::Person& person) {
    for (int16_t e = 1; e <= staff.numEmps; ++e)
        if (staff.employees[e] == person) return true;
    return false;
}

bool neverSick(Game& g, const employee& person) { return person.getMyRel() * g.tuning().emprelchance >= 100; }

// How much a player likes an applicant for position p.
using ApplicantScore = double (*)(Game&, const employee&, int16_t p);

double qualifiedAndReliable(Game& g, const employee& person, int16_t p) {
    const int16_t exp = person.getMyExp();
    double score = neverSick(g, person) ? 1000 : 0;
    if (exp == p) score += 300;
    else if (exp > p) score += 200 - 20 * (exp - p);
    else score += 100 - 20 * (p - exp);
    return score + 10 * person.getMyRel();
}

double ambitiousToo(Game& g, const employee& person, int16_t p) {
    return qualifiedAndReliable(g, person, p) + 15 * person.getMyAmb();
}

double anyone(Game&, const employee&, int16_t) { return 0; }

int16_t bestApplicant(Game& g, int16_t p, ApplicantScore score) {
    employeeManager& staff = g.staff();
    int16_t best = 0;
    double bestScore = -1;
    for (int16_t i = 1; i <= staff.numCandidates; ++i) {
        const auto& person = staff.candidates[i];
        if (onStaff(staff, person)) continue;
        if (person->getMyTrainingCost() >= funds(g)) continue;
        const double s = score(g, *person, p);
        if (s > bestScore) {
            best = i;
            bestScore = s;
        }
    }
    return best;
}

int16_t qualifiedOnCall(employeeManager& staff, int16_t p) {
    for (int16_t e = 1; e <= staff.numEmps; ++e) {
        const employee& person = *staff.employees[e];
        if (person.getMyJob() == 0 && !person.fillingin && person.getMyExp() >= p) return e;
    }
    return 0;
}

// Highest positions first, so a hire qualified above the post he was taken
// for is not first put into a vacant higher one.
void fillVacancies(Game& g, ApplicantScore score) {
    employeeManager& staff = g.staff();
    for (int16_t p = 7; p >= 1; --p) {
        if (staff.positionHolder(p) >= 1) continue;
        if (const int16_t e = qualifiedOnCall(staff, p)) {
            staff.assignPosition(e, p);
            continue;
        }
        const int16_t i = bestApplicant(g, p, score);
        if (i == 0) continue;
        const auto person = staff.candidates[i];
        staff.hireEmployee(i);
        if (onStaff(staff, person) && person->getMyJob() != p) staff.assignPosition(person->getMyNum(), p);
    }
}

// ---- films ----

int16_t mostPopularOffer(MovieManager& movies, double budget, int16_t atLeast) {
    int16_t best = 0;
    for (int16_t i = 1; i <= movies.buyCount; ++i) {
        const Movie& film = *movies.buyMovies[i];
        if (film.getMyPrice() > budget || film.getMyPopularity() < atLeast) continue;
        if (best == 0 || film.getMyPopularity() > movies.buyMovies[best]->getMyPopularity()) best = i;
    }
    return best;
}

int16_t weakestOwned(MovieManager& movies) {
    int16_t weakest = 0;
    for (int16_t m = 1; m <= movies.myCount; ++m)
        if (weakest == 0 || movies.myMovies[m]->getMyPopularity() < movies.myMovies[weakest]->getMyPopularity())
            weakest = m;
    return weakest;
}

void sellFilm(Theater& t, int16_t m) {
    MovieManager& movies = t.game().movies();
    t.moviesWindow().selected = movies.myMovies[m]->getMyListPos();
    movies.sellMovie();
    t.moviesWindow().selected = -1;
}

// A theater without films pays its staff for nothing, so the first films are
// bought with almost all there is; an incomplete slate with all but a week
// of wages; a swap only with money to spare.
void keepFilms(Theater& t, double cushion) {
    Game& g = t.game();
    MovieManager& movies = g.movies();
    while (movies.myCount < kFilmsKept) {
        const double keep = movies.myCount == 0 ? 2 * dailyWages(g) : 7 * dailyWages(g);
        const int16_t atLeast = movies.myCount == 0 ? 1 : kDecentFilm;
        const int16_t i = mostPopularOffer(movies, funds(g) - std::min(keep, cushion), atLeast);
        if (i == 0) break;
        movies.buyMovie(i);
    }
    if (movies.myCount < kFilmsKept) return;
    const int16_t weakest = weakestOwned(movies);
    const Movie& old = *movies.myMovies[weakest];
    const int16_t i = mostPopularOffer(movies, funds(g) + old.getMyPrice() - cushion,
                                       static_cast<int16_t>(old.getMyPopularity() + kBetterFilm));
    if (i == 0) return;
    sellFilm(t, weakest);
    movies.buyMovie(mostPopularOffer(movies, funds(g) - cushion, 1));
}

// The best film in the best slots: slots ranked by their time-of-day demand,
// films by popularity, each film taking an equal run of slots.
void schedule(Theater& t) {
    Game& g = t.game();
    MovieManager& movies = g.movies();
    const int n = movies.myCount;
    if (n == 0) return;
    std::vector<int16_t> films(static_cast<std::size_t>(n));
    std::iota(films.begin(), films.end(), int16_t{1});
    std::stable_sort(films.begin(), films.end(), [&](int16_t a, int16_t b) {
        return movies.myMovies[a]->getMyPopularity() > movies.myMovies[b]->getMyPopularity();
    });
    const int slotCount = std::clamp<int>(g.tuning().showtimes, 1, 8);
    std::vector<int16_t> slots(static_cast<std::size_t>(slotCount));
    std::iota(slots.begin(), slots.end(), int16_t{1});
    std::stable_sort(slots.begin(), slots.end(), [&](int16_t a, int16_t b) {
        return g.tuning().demandShowtime[a] > g.tuning().demandShowtime[b];
    });
    for (int j = 0; j < slotCount; ++j) {
        const int16_t slot = slots[static_cast<std::size_t>(j)];
        const int16_t film = films[static_cast<std::size_t>(j * n / slotCount)];
        if (movies.showtimes[slot].getMyMovie() == film) continue;
        t.moviesWindow().setShowtimeChecked(slot, true);
        movies.assignShowtimes(film);
    }
}

// ---- arcade ----

// How much more popular a game on offer must be to replace the weakest machine.
constexpr int kBetterGame = 20;

int16_t mostPopularOnOffer(arcadeManager& room) {
    int16_t best = 0;
    for (std::size_t i = 0; i < room.buyGames().size(); ++i)
        if (best == 0 || room.buyGames()[i]->getPop() > room.buyGames()[best - 1]->getPop())
            best = static_cast<int16_t>(i + 1);
    return best;
}

int16_t leastPopularMachine(arcadeManager& room) {
    int16_t weakest = 0;
    for (int16_t m = 1; m <= room.getMyGameCount(); ++m)
        if (weakest == 0 || room.myGame(m).getPop() < room.myGame(weakest).getPop()) weakest = m;
    return weakest;
}

// A full room of machines, a stale one swapped for a much more popular one.
void refreshArcade(Game& g) {
    arcadeManager& room = g.arcades();
    room.setAutoRepair(true);
    const int16_t best = mostPopularOnOffer(room);
    if (best == 0 || room.buyGames()[best - 1]->getPrice() > spare(g)) return;
    if (room.getMyGameCount() >= g.tuning().arcademax) {
        const int16_t weakest = leastPopularMachine(room);
        if (room.buyGames()[best - 1]->getPop() < room.myGame(weakest).getPop() + kBetterGame) return;
        room.sellGame(weakest);
    }
    room.buyGame(best);
}

// ---- stand, building, bank ----

// On the month's last day: next month's purchase covers this month's sales
// with a margin, less what is still on the shelf.
void restock(Theater& t) {
    if (!t.monthEndsTonight()) return;
    ConcessionManager& stand = t.game().concessions();
    for (int i = 0; i < ConcessionManager::kItems; ++i) {
        const Concession& item = stand.item(i);
        const double margin = item.stock == 0 ? 1.3 : 1.1;
        const double wanted = std::ceil(item.thismonthsales * margin) - item.stock;
        stand.setBuyQuant(static_cast<int16_t>(i), static_cast<int16_t>(std::clamp(wanted, 0.0, 30000.0)));
    }
}

void repairBuilding(Game& g) {
    buildingManager& building = g.building();
    if (!building.isWorking()) building.repair();
    if (building.getCondition() < 50 && building.renovateCost <= funds(g) - reserve(g)) building.renovate();
}

void borrow(Game& g, double amount, int16_t payments) {
    LoansView& window = *g.loansView;
    window.setProposedAmountText(numbers::formatMoney(amount));
    window.setProposedPayPlanText(std::to_string(payments));
    g.loans().calcProposal();
    g.loans().startLoan();
}

// Short of money for the running costs and owing nothing: a modest loan.
void stayAfloat(Game& g) {
    if (g.loans().getBalance() > 0 || funds(g) >= reserve(g) / 3) return;
    borrow(g, 20000, 24);
}

double cents(double dollars) { return std::round(dollars * 100) / 100; }

// Ticket prices follow the yearly inflation that raises every cost. (The
// snack counter keeps its prices: its buyers turn away fast.)
void keepUpWithInflation(Game& g, int16_t& pricedYear) {
    const int16_t year = g.calendar().getCurrentYear();
    if (year <= pricedYear) return;
    pricedYear = year;
    const double rise = 1 + g.tuning().inflation / 100;
    for (int16_t kind : {MovieManager::kStandard, MovieManager::kMatinee, MovieManager::kSenior})
        g.movies().setTicketPrice(kind, cents(g.movies().getTicketPrice(kind) * rise));
}

void setPrices(Game& g, double standard, double matinee, double seniors) {
    g.movies().setTicketPrice(MovieManager::kStandard, standard);
    g.movies().setTicketPrice(MovieManager::kMatinee, matinee);
    g.movies().setTicketPrice(MovieManager::kSenior, seniors);
}

}  // namespace

// ---- the sensible player ----

SensiblePlayer::Focus SensiblePlayer::focusFor(const std::string& goalType) {
    if (goalType == "rating") return Focus::Rating;
    if (goalType == "purchase") return Focus::Building;
    if (goalType == "debt") return Focus::Debt;
    if (goalType == "creditscore") return Focus::Credit;
    return Focus::None;
}

void SensiblePlayer::act(Theater& t) {
    Game& g = t.game();
    fillVacancies(g, focus_ == Focus::Rating ? ambitiousToo : qualifiedAndReliable);
    keepFilms(t, reserve(g));
    schedule(t);
    restock(t);
    repairBuilding(g);
    keepUpWithInflation(g, pricedYear_);
    switch (focus_) {
        case Focus::None: break;
        case Focus::Rating: promote(t); break;
        case Focus::Building: buyBuilding(t); break;
        case Focus::Debt: payDebt(t); break;
        case Focus::Credit: buildCredit(t); break;
    }
    if (focus_ != Focus::Credit) stayAfloat(g);
}

// Best snacks, a room of popular machines, the building in good repair and
// as much promotion as a twentieth of the spare money pays for each day.
void SensiblePlayer::promote(Theater& t) {
    Game& g = t.game();
    for (int16_t i = 0; i < ConcessionManager::kItems; ++i) g.concessions().setQuality(i, 2);
    if (g.building().getCondition() < 90 && g.building().renovateCost <= spare(g)) g.building().renovate();
    refreshArcade(g);

    promoManager& promos = g.promos();
    const double budget = spare(g) / 20;
    if (promos.getPromoCost() > budget) promos.dropAllPromos();
    // The medium that buys a point cheapest, while the level and the budget allow.
    for (bool added = true; added;) {
        added = false;
        int16_t cheapest = -1;
        for (int16_t i = 0; i < 5; ++i) {
            const int16_t points = g.tuning().promo[i];
            if (points <= 0 || points + promos.getPromoLevel() > g.tuning().promomax) continue;
            if (promos.getPromoCost() + promos.cost[i] > budget) continue;
            if (cheapest < 0 || promos.cost[i] / points < promos.cost[cheapest] / g.tuning().promo[cheapest])
                cheapest = i;
        }
        if (cheapest >= 0) {
            promos.addPromo(cheapest);
            added = true;
        }
    }
}

void SensiblePlayer::buyBuilding(Theater& t) {
    Game& g = t.game();
    if (g.building().getRent() >= 1 && g.building().getPurchasePrice() <= funds(g) - reserve(g))
        g.building().purchase();
}

void SensiblePlayer::payDebt(Theater& t) {
    Game& g = t.game();
    loanManager& bank = g.loans();
    if (bank.getBalance() <= 0) return;
    // Debt-free but broke is no better: keep twice the usual cushion.
    const double due = bank.getBalance() + bank.interestRate * 0.01 * bank.loanAmount;
    if (due <= funds(g) - 2 * reserve(g)) bank.payOff();
}

// Borrows the most the bank allows over the longest plan, and trades up to a
// bigger loan once the score has grown the limit by half and the old loan
// can be paid off from spare money.
void SensiblePlayer::buildCredit(Theater& t) {
    Game& g = t.game();
    loanManager& bank = g.loans();
    const double limit = std::floor(bank.getCreditScore() * g.tuning().loanmlv);
    if (bank.getBalance() > 0) {
        const double due = bank.getBalance() + bank.interestRate * 0.01 * bank.loanAmount;
        if (limit < 1.5 * bank.loanAmount || due > funds(g) - reserve(g)) return;
        bank.payOff();
        if (bank.getBalance() > 0) return;
    }
    if (limit >= 1) borrow(g, limit, g.tuning().loanpaymentsmax);
}

// ---- the careless player ----

void CarelessPlayer::act(Theater& t) {
    Game& g = t.game();
    fillVacancies(g, anyone);
    if (started_) return;
    started_ = true;
    keepFilms(t, 0);
    schedule(t);
    setPrices(g, 2 * g.tuning().ticketsstandard, 2 * g.tuning().ticketsmatinee, 2 * g.tuning().ticketsseniors);
}

}  // namespace kestrava::test::balance
