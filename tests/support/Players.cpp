#include "support/Players.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "boxoffice/Demand.h"
#include "frame/Numbers.h"

namespace kestrava::test {

namespace {

constexpr int kFilmsKept = 4;
// How much more popular an offered film must be to replace the weakest one.
constexpr int kBetterFilm = 20;
// Short of money, two good films in every slot sell more than four poor ones.
constexpr int kDecentFilm = 40;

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

// A theater without films pays its staff for nothing, so the first films are
// bought with almost all there is; an incomplete slate with all but a week
// of wages; a swap only with money to spare.
void keepFilms(Player& player, double cushion) {
    Game& g = player.game();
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
    sellFilm(player, weakest);
    movies.buyMovie(mostPopularOffer(movies, funds(g) - cushion, 1));
}

// The best film in the best slots: slots ranked by their time-of-day demand,
// films by popularity, each film taking an equal run of slots.
void schedule(Player& player) {
    Game& g = player.game();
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
        player.moviesWindow().setShowtimeChecked(slot, true);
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
void refreshArcade(Game& g, double budget) {
    arcadeManager& room = g.arcades();
    room.setAutoRepair(true);
    const int16_t best = mostPopularOnOffer(room);
    if (best == 0 || room.buyGames()[best - 1]->getPrice() > budget) return;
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
void restock(Game& g) {
    if (!monthEndsTonight(g.calendar())) return;
    ConcessionManager& stand = g.concessions();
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


// ---- a goal's emphasis ----

// What clearing the loan today would cost: the balance and one more month's interest.
double payOffDue(Game& g) {
    const loanManager& bank = g.loans();
    return bank.getBalance() > 0 ? bank.getBalance() + bank.interestRate * 0.01 * bank.loanAmount : 0;
}

void buyBuilding(Game& g) {
    if (g.building().getRent() >= 1 && g.building().getPurchasePrice() <= funds(g) - reserve(g))
        g.building().purchase();
}

void payDebt(Game& g) {
    loanManager& bank = g.loans();
    if (bank.getBalance() <= 0) return;
    // Debt-free but broke is no better: keep twice the usual cushion.
    if (payOffDue(g) <= funds(g) - 2 * reserve(g)) bank.payOff();
}

double loanLimit(Game& g) { return std::floor(g.loans().getCreditScore() * g.tuning().loanmlv); }

// The most the bank allows, over the longest plan unless told otherwise.
void borrowTheLimit(Game& g, int16_t payments = 0) {
    if (g.loans().getBalance() > 0 || loanLimit(g) < 1) return;
    borrow(g, loanLimit(g), payments > 0 ? payments : g.tuning().loanpaymentsmax);
}

// Borrows the most the bank allows, and trades up to a bigger loan once the
// score has grown the limit by half and the old loan can be paid off from
// spare money.
void buildCredit(Game& g) {
    loanManager& bank = g.loans();
    if (bank.getBalance() > 0) {
        if (loanLimit(g) < 1.5 * bank.loanAmount || payOffDue(g) > funds(g) - reserve(g)) return;
        bank.payOff();
    }
    borrowTheLimit(g);
}

// What a goal of buying, paying off or borrowing asks for; the bank keeps a
// theater afloat unless the goal is the credit score itself.
void followFocus(Game& g, GoalFocus focus) {
    if (focus == GoalFocus::Building) buyBuilding(g);
    if (focus == GoalFocus::Debt) payDebt(g);
    if (focus == GoalFocus::Credit) buildCredit(g);
    else stayAfloat(g);
}

// ---- the strong player's craft ----

// What the month's end takes: the rent, the loan payment and the stand's order.
double monthEndBills(Game& g) {
    double bills = g.building().getRent();
    if (g.loans().getBalance() > 0) bills += g.loans().monthlyPayment;
    for (int i = 0; i < ConcessionManager::kItems; ++i) bills += g.concessions().item(i).getMyMonthlyCost();
    return bills;
}

// A strong player keeps the month's bills and a week of wages, no more.
double freeMoney(Game& g) { return std::max(0.0, funds(g) - monthEndBills(g) - 7 * dailyWages(g)); }

// A hire for post p: never sick, not above the post (an over-qualified one
// grows angry), a little below it (room to grow), ambitious.
double fitsAndGrows(Game& g, const employee& person, int16_t p) {
    const int16_t exp = person.getMyExp();
    double score = neverSick(g, person) ? 1000 : 0;
    score += exp > p ? 100 - 100 * (exp - p) : 300 - 40 * (p - exp);
    return score + 20 * person.getMyAmb();
}

int16_t experienceOf(employeeManager& staff, int16_t e) {
    return e >= 1 && e <= staff.numEmps ? staff.employees[e]->getMyExp() : int16_t{-1};
}

// Moves one grown employee up into a post he is qualified for whose holder
// knows less; that holder takes the post he left (on call, he accepts any).
bool moveOneUp(employeeManager& staff) {
    for (int16_t e = 1; e <= staff.numEmps; ++e) {
        const employee& person = *staff.employees[e];
        const int16_t job = person.getMyJob();
        const int16_t exp = person.getMyExp();
        if (job < 1 || person.fillingin || exp <= job) continue;
        int16_t target = 0;
        int16_t targetExp = exp;
        for (int16_t q = job + 1; q <= exp; ++q) {
            const int16_t holderExp = experienceOf(staff, staff.positionHolder(q));
            if (holderExp < targetExp) {
                target = q;
                targetExp = holderExp;
            }
        }
        if (target == 0) continue;
        const int16_t holder = staff.positionHolder(target);
        staff.assignPosition(e, target);
        if (holder >= 1 && holder <= staff.numEmps) staff.assignPosition(holder, job);
        return true;
    }
    return false;
}

// Each swap puts more experience into higher posts, so the moves end.
void climbTheLadder(Game& g) {
    while (moveOneUp(g.staff())) {
    }
}

// A holder who has outgrown his post and has no higher one to go to grows
// angrier by the day and in the end walks out: once his anger shows, he is
// let go in the morning and his post filled at once.
void replaceTheOutgrown(Game& g) {
    constexpr double kAngerShown = 0.3;
    employeeManager& staff = g.staff();
    const math& t = g.tuning();
    for (int16_t p = 7; p >= 1; --p) {
        const int16_t e = staff.positionHolder(p);
        if (e < 1 || e > staff.numEmps) continue;
        const employee& person = *staff.employees[e];
        if (person.fillingin || person.getMyAngerLevel() < kAngerShown * t.empangryquit) continue;
        if (person.exp > p || person.getMyAngerLevel() + t.empangryoverqualified >= t.empangryquit)
            staff.fireEmployee(e);
    }
}

constexpr double kWageAboveMinimum = 0.5;

void payALittleAboveTheMinimum(Game& g) {
    employeeManager& staff = g.staff();
    for (int16_t p = 1; p <= 7; ++p) {
        const double least = staff.getMinWage() + kWageAboveMinimum;
        if (staff.positions[p].getWage() < least) staff.positions[p].setWage(least);
    }
}

// What a ticket buyer leaves at the stand, on average.
double standTakePerTicket(Game& g) {
    const math& t = g.tuning();
    double take = 0;
    for (int i = 0; i < ConcessionManager::kItems; ++i) {
        const Concession& item = g.concessions().item(i);
        const int quality = std::clamp<int>(item.quality, 0, 2);
        const double chance =
            std::clamp(100 - item.price * 100 * t.concessconsidercost + t.concessConsiderQual[quality], 0.0, 100.0);
        const double unitCost = item.cost + (quality + 1) * t.concessqualcost;
        take += chance / 100 * (item.price - unitCost);
    }
    return take * t.percentconcessions / 100;
}

struct Prices {
    double standard = 0;
    double matinee = 0;
    double seniors = 0;
};

Prices currentPrices(Game& g) {
    MovieManager& movies = g.movies();
    return {movies.getTicketPrice(MovieManager::kStandard), movies.getTicketPrice(MovieManager::kMatinee),
            movies.getTicketPrice(MovieManager::kSenior)};
}

// Price levels tried: half to three times the starting prices.
constexpr int kPriceSteps = 50;
double priceFactor(int step) { return 0.5 + step * 0.05; }
// The share of the best takings a rating goal gives up for a fuller house.
constexpr double kRatingPriceShare = 0.95;

// The starting prices grown with the years' inflation, times a factor.
Prices scaledPrices(Game& g, double factor) {
    const math& t = g.tuning();
    const double grown = factor * std::pow(1 + t.inflation / 100, g.calendar().getCurrentYear());
    return {cents(t.ticketsstandard * grown), cents(t.ticketsmatinee * grown), cents(t.ticketsseniors * grown)};
}

// What the demand formula reads of slot s besides the price.
DemandInputs demandInputs(Game& g, int16_t s, int16_t promoLevel) {
    MovieManager& movies = g.movies();
    const showtime& slot = movies.showtimes[s];
    DemandInputs in;
    in.slot = s;
    in.popularity = slot.getMoviePopularity();
    in.promoLevel = promoLevel;
    in.rating = g.rating().getRating();
    for (int16_t o = 1; o <= 8; ++o)
        if (o != s && movies.showtimes[o].getMyMovie() == slot.getMyMovie()) ++in.sameFilmSlots;
    return in;
}

// What a showing's buyers pay: at most the price its demand saw, as the box
// office has it, or each his own price whatever price drew the crowd, as a
// price trick would hope.
enum class Paying { AtMostTheDemandsPrice, OwnPrice };

// A day's takings from tickets and the stand with the showtimes as they
// stand, at these prices and this promotion level.
double dayTakings(Game& g, const Prices& prices, int16_t promoLevel,
                  Paying paying = Paying::AtMostTheDemandsPrice) {
    MovieManager& movies = g.movies();
    const math& t = g.tuning();
    const double stand = standTakePerTicket(g);
    const double seniorShare = t.percentseniors / 100.0;
    double takings = 0;
    for (int16_t s = 1; s <= 8; ++s) {
        const showtime& slot = movies.showtimes[s];
        if (!movies.ownedMovie(slot.getMyMovie())) continue;
        DemandInputs in = demandInputs(g, s, promoLevel);
        // Seniors pay their own price while it is below the matinee price.
        const double own = slot.getMatinee() ? prices.matinee : prices.standard;
        const bool seniorsApart = prices.matinee > prices.seniors;
        auto sell = [&](double asked) {
            in.price = asked;
            auto pays = [&](double price) {
                return paying == Paying::OwnPrice ? price : std::min(price, asked);
            };
            const double paid = seniorsApart ? (1 - seniorShare) * pays(own) + seniorShare * pays(prices.seniors)
                                             : pays(own);
            return std::floor(getDemand(t, in) * g.building().getSeating() / 100) * (paid + stand);
        };
        // A standard showing is priced for a senior now and then.
        takings += slot.getMatinee() ? sell(prices.matinee)
                                     : (1 - seniorShare) * sell(prices.standard) + seniorShare * sell(prices.seniors);
    }
    return takings;
}

// Every week: the prices, in the proportions of the starting ones, at the
// level that takes the most; for the rating, the lowest that still takes
// nearly as much, since a fuller house raises it.
void priceForTheBestTakings(Game& g, bool forTheRating) {
    if (g.calendar().getCurrentDay() != 0) return;
    const int16_t level = g.promos().getPromoLevel();
    std::vector<double> takings;
    for (int step = 0; step <= kPriceSteps; ++step)
        takings.push_back(dayTakings(g, scaledPrices(g, priceFactor(step)), level));
    const auto best = std::max_element(takings.begin(), takings.end());
    auto chosen = best;
    if (forTheRating)
        chosen = std::find_if(takings.begin(), best, [&](double d) { return d >= kRatingPriceShare * *best; });
    const Prices p = scaledPrices(g, priceFactor(static_cast<int>(chosen - takings.begin())));
    setPrices(g, p.standard, p.matinee, p.seniors);
}

// Every item at its best quality, stocked for the month at the month's end
// as far as the money left after the rent allows (the stand pays for itself
// within days; a loan payment can wait a month).
void bestSnacks(Game& g) {
    ConcessionManager& stand = g.concessions();
    for (int16_t i = 0; i < ConcessionManager::kItems; ++i) stand.setQuality(i, 2);
    if (!monthEndsTonight(g.calendar())) return;
    restock(g);
    double order = 0;
    for (int i = 0; i < ConcessionManager::kItems; ++i) order += stand.item(i).getMyMonthlyCost();
    const double loanPayment = g.loans().getBalance() > 0 ? g.loans().monthlyPayment : 0;
    const double payable = funds(g) - g.building().getRent() - loanPayment - 2 * dailyWages(g);
    if (order <= 0 || order <= payable) return;
    const double share = std::max(0.0, payable) / order;
    for (int16_t i = 0; i < ConcessionManager::kItems; ++i)
        stand.setBuyQuant(i, static_cast<int16_t>(std::floor(stand.item(i).buypermonth * share)));
}

void keepTheBuildingUp(Game& g) {
    buildingManager& building = g.building();
    if (!building.isWorking()) building.repair();
    if (building.getCondition() < 95 && building.renovateCost <= freeMoney(g)) building.renovate();
}

// Promotion bought in the media that give a point cheapest.
struct PromoPlan {
    std::array<int16_t, 5> units{};
    int16_t level = 0;
    double cost = 0;
};

PromoPlan cheapestPromotion(Game& g, int16_t target) {
    const math& t = g.tuning();
    const promoManager& promos = g.promos();
    const double most = std::min<double>(target, t.promomax);
    PromoPlan plan;
    for (bool added = true; added;) {
        added = false;
        int16_t cheapest = -1;
        for (int16_t i = 0; i < 5; ++i) {
            const int16_t points = t.promo[i];
            if (points <= 0 || plan.level + points > most) continue;
            if (cheapest < 0 || promos.cost[i] / points < promos.cost[cheapest] / t.promo[cheapest]) cheapest = i;
        }
        if (cheapest >= 0) {
            ++plan.units[cheapest];
            plan.level = static_cast<int16_t>(plan.level + t.promo[cheapest]);
            plan.cost += promos.cost[cheapest];
            added = true;
        }
    }
    return plan;
}

// Runs the plan, taking down what it does not need first.
void runPromotion(Game& g, const PromoPlan& plan) {
    promoManager& promos = g.promos();
    if (promos.running == plan.units) return;
    promos.dropAllPromos();
    for (int16_t i = 0; i < 5; ++i)
        for (int16_t n = 0; n < plan.units[i]; ++n) promos.addPromo(i);
}

double averageFilmPopularity(MovieManager& movies) {
    if (movies.myCount == 0) return 0;
    double sum = 0;
    for (int16_t m = 1; m <= movies.myCount; ++m) sum += movies.myMovies[m]->getMyPopularity();
    return sum / movies.myCount;
}

// Fading films and no money to replace them: a loan buys fresh ones, which
// repay it many times over.
void borrowForBetterFilms(Game& g) {
    constexpr double kFading = 60;
    if (g.loans().getBalance() > 0 || g.movies().myCount == 0) return;
    if (averageFilmPopularity(g.movies()) < kFading && freeMoney(g) < g.tuning().moviemaxprice)
        borrow(g, 20000, 24);
}

// The level whose extra tickets best pay for its fees, while free money
// covers a week of them. For a rating goal the highest level whose cost
// beyond what it brings in free money covers for a month.
void promoteAsTheMoneyAllows(Game& g, bool forTheRating) {
    const math& t = g.tuning();
    const Prices prices = currentPrices(g);
    const double without = dayTakings(g, prices, 0);
    const double affordable = freeMoney(g) + g.promos().getPromoCost() * 7;
    PromoPlan best;
    double bestValue = 0;
    // Takings grow with the level in a straight line, so levels ten points
    // apart are enough to weigh.
    for (int16_t target = 10; target <= t.promomax; target = static_cast<int16_t>(target + 10)) {
        const PromoPlan plan = cheapestPromotion(g, target);
        if (plan.level != target || plan.cost * 7 > affordable) continue;
        const double gain = dayTakings(g, prices, plan.level) - without - plan.cost;
        if (forTheRating && -gain * kDaysPerMonth > freeMoney(g)) continue;
        const double value = forTheRating ? plan.level : gain;
        if (value > bestValue) {
            bestValue = value;
            best = plan;
        }
    }
    runPromotion(g, best);
}

// ---- a rating goal played to win fast ----

// A burst's ticket price, and its wages for a day.
constexpr double kPennyTicket = 0.01;
constexpr double kWageAboveMinimumForADay = 20;
constexpr double kWageNobodyPays = 99999;

// The value of the rating goal being played and not yet met; 0 without one.
double ratingToReach(Game& g) {
    goalManager& goals = g.goals();
    const goal& playing = goals.getGoal(goals.getCurrentGoal());
    return playing.getType() == "rating" && !playing.getAchieved() ? playing.getValue() : 0;
}

// The seven posts' anger as the rating adds it up: a vacant post counts as
// ready to quit.
int angerOfThePosts(Game& g) {
    employeeManager& staff = g.staff();
    int sum = 0;
    for (int16_t p = 1; p <= 7; ++p) {
        const int16_t e = staff.positionHolder(p);
        sum += e >= 1 && e <= staff.numEmps ? staff.employees[e]->getMyAngerLevel() : g.tuning().empangryquit;
    }
    return sum;
}

// The post whose holder has the least of a measure; 0 when nobody holds one.
template <class Measure>
int16_t postWithTheLeast(Game& g, Measure measure) {
    employeeManager& staff = g.staff();
    int16_t post = 0;
    int least = 0;
    for (int16_t p = 1; p <= 7; ++p) {
        const int16_t e = staff.positionHolder(p);
        if (e < 1 || e > staff.numEmps) continue;
        const int value = measure(*staff.employees[e]);
        if (post == 0 || value < least) {
            post = p;
            least = value;
        }
    }
    return post;
}

// A hire for the rating: as ambitious as any applicant, and calm (a new face
// is; one who left angry comes back angry).
double ambitiousAndCalm(Game&, const employee& person, int16_t) {
    return 100.0 * person.getMyAmb() - person.getMyAngerLevel();
}

// The least ambitious holder makes way for an applicant two levels more
// ambitious, one a day.
void hireUpForAmbition(Game& g) {
    employeeManager& staff = g.staff();
    const int16_t post = postWithTheLeast(g, [](const employee& e) { return e.getMyAmb(); });
    if (post == 0) return;
    const int16_t i = bestApplicant(g, post, ambitiousAndCalm);
    if (i == 0) return;
    const auto person = staff.candidates[i];
    if (person->getMyAmb() < staff.employees[staff.positionHolder(post)]->getMyAmb() + 2) return;
    staff.fireEmployee(staff.positionHolder(post));
    staff.hireEmployee(i);
    if (onStaff(staff, person) && person->getMyJob() != post) staff.assignPosition(person->getMyNum(), post);
}

// As many of the most popular machines as the money buys today.
void fillTheArcade(Game& g) {
    for (int16_t bought = 0; bought < g.tuning().arcademax; ++bought) {
        const int16_t before = g.arcades().getMyGameCount();
        const double fundsBefore = funds(g);
        refreshArcade(g, freeMoney(g));
        if (g.arcades().getMyGameCount() == before && funds(g) == fundsBefore) return;
    }
}

void renovateToTheFull(Game& g) {
    buildingManager& building = g.building();
    if (building.getCondition() < 100 && building.renovateCost <= freeMoney(g)) building.renovate();
    if (!building.isWorking()) building.repair();
}

// The promotion that lifts the rating most while free money covers a week of
// it; otherwise what the strong player would run.
void mostPromotion(Game& g) {
    const PromoPlan full = cheapestPromotion(g, static_cast<int16_t>(g.tuning().promomax));
    if (full.cost * 7 <= freeMoney(g) + g.promos().getPromoCost() * 7) runPromotion(g, full);
    else promoteAsTheMoneyAllows(g, true);
}


// ---- the strong player's play for money, the building and credit ----

// The goal being played and not yet met; nullptr in Free Play and once met.
const goal* goalInPlay(Game& g) {
    goalManager& goals = g.goals();
    const goal& playing = goals.getGoal(goals.getCurrentGoal());
    if (playing.getType().empty() || playing.getAchieved()) return nullptr;
    return &playing;
}

// Days until the end of the goal's last year; until the year's end in Free Play.
int daysLeft(Game& g) {
    const goal* target = goalInPlay(g);
    const int end = target ? (target->getDeadline() + 1) * kDaysPerYear
                           : (g.calendar().getCurrentYear() + 1) * kDaysPerYear;
    return std::max(1, end - daysSinceStart(g.calendar()));
}

// What the films and machines would fetch if sold today.
double resaleValue(Game& g) {
    double value = 0;
    for (int16_t m = 1; m <= g.movies().myCount; ++m) value += g.movies().myMovies[m]->getMyPrice();
    for (const auto& machine : g.arcades().myGames()) value += machine->getPrice();
    return value;
}

// Payments of the running loan that have been paid.
int paymentsMade(Game& g) {
    const loanManager& bank = g.loans();
    return bank.payPlan - static_cast<int>(bank.paymentsRemaining.value_or(bank.payPlan));
}

double dailyRunningCosts(Game& g) {
    return dailyWages(g) + g.building().getRent() / kDaysPerMonth + g.promos().getPromoCost();
}

// What tonight's day step takes before the money test, and the floor the
// funds must stay on: a day's running costs and, when the month ends, its
// bills. Takings are not counted: a broken building sells nothing.
double tonightsCosts(Game& g) {
    return dailyRunningCosts(g) + (monthEndsTonight(g.calendar()) ? monthEndBills(g) : 0) + g.tuning().fundsmin;
}

// A day's profit as the showtimes stand; at least a dollar.
double dailyProfit(Game& g) {
    return std::max(1.0, dayTakings(g, currentPrices(g), g.promos().getPromoLevel()) - dailyRunningCosts(g));
}

// Every post at the minimum wage: the wage moves only the rating's pay term,
// never whether someone stays.
void payTheMinimum(Game& g) {
    employeeManager& staff = g.staff();
    for (int16_t p = 1; p <= 7; ++p)
        if (staff.positions[p].getWage() != staff.getMinWage()) staff.positions[p].setWage(staff.getMinWage());
}

// The best price of one kind, the others held, in steps of a nickel up to
// the highest the box office takes.
double bestPrice(Game& g, Prices prices, double Prices::*kind) {
    const double highest = g.movies().getHighestTicketPrice().value_or(4 * g.tuning().ticketsstandard);
    const int16_t level = g.promos().getPromoLevel();
    double best = prices.*kind;
    double bestTakings = -1;
    for (double price = 0.05; price <= highest + 1e-9; price += 0.05) {
        prices.*kind = cents(price);
        prices.seniors = std::max(prices.standard, prices.matinee);
        const double takings = dayTakings(g, prices, level);
        if (takings > bestTakings) {
            bestTakings = takings;
            best = cents(price);
        }
    }
    return best;
}

// The standard and the matinee price that take the most, each for its own
// slots; seniors pay no less, so no buyer pays below the price his showing
// was priced at.
void priceForMostTakings(Game& g) {
    Prices prices = currentPrices(g);
    prices.standard = bestPrice(g, prices, &Prices::standard);
    prices.matinee = bestPrice(g, prices, &Prices::matinee);
    prices.seniors = std::max(prices.standard, prices.matinee);
    if (prices.seniors != g.movies().getTicketPrice(MovieManager::kSenior) ||
        prices.standard != g.movies().getTicketPrice(MovieManager::kStandard) ||
        prices.matinee != g.movies().getTicketPrice(MovieManager::kMatinee))
        setPrices(g, prices.standard, prices.matinee, prices.seniors);
}

// Cash for an investment: free money first, then the bank. A running loan
// is paid off and a bigger one taken, over the longest plan (it goes back as
// soon as the money allows, so only the months it runs cost interest).
// False when even that is not enough.
bool raiseCash(Game& g, double amount) {
    if (freeMoney(g) >= amount) return true;
    loanManager& bank = g.loans();
    const double afterPayOff = freeMoney(g) - payOffDue(g);
    if (afterPayOff + loanLimit(g) < amount + reserve(g)) return false;
    if (bank.getBalance() > 0) {
        if (payOffDue(g) > funds(g) - 1) return false;
        bank.payOff();
        if (bank.getBalance() > 0) return false;
    }
    // Enough to leave the loan's own first payment covered too.
    const double payments = g.tuning().loanpaymentsmax;
    const double rate = bank.getProposedRate() / 100;
    const double short_ = amount - freeMoney(g) + reserve(g);
    borrow(g, std::min(loanLimit(g), std::ceil(short_ / (1 - 1 / payments - rate))),
           static_cast<int16_t>(payments));
    return freeMoney(g) >= amount;
}

// A loan goes back once the money left after it still pays the month's bills.
void payBackWhenItCan(Game& g) {
    if (g.loans().getBalance() > 0 && funds(g) - payOffDue(g) - monthEndBills(g) >= reserve(g)) g.loans().payOff();
}

constexpr int kFilmsForEverySlot = 8;
// How much more popular an offered film must be to replace an owned one that
// keeps its popularity tomorrow.
constexpr int kClearlyBetterFilm = 10;

bool dropsTomorrow(Game& g, const Movie& film) {
    const int every = g.tuning().moviepopdropdays;
    return every >= 1 && static_cast<int>(film.getMyDays() + 1) % every == 0;
}

// A film for every slot, the most popular on offer: a film sells back for
// about what its popularity cost, so films are money kept, not spent. A film
// about to lose popularity is swapped for a better one the day before.
void keepFreshFilms(Player& player, bool keepTheLoanMoney) {
    Game& g = player.game();
    MovieManager& movies = g.movies();
    auto filmMoney = [&] { return keepTheLoanMoney ? ownFunds(g) : funds(g); };
    for (int16_t m = movies.myCount; m >= 1; --m) {
        const Movie& film = *movies.myMovies[m];
        const int margin = dropsTomorrow(g, film) ? 1 : kClearlyBetterFilm;
        const int16_t i = mostPopularOffer(movies, filmMoney() + film.getMyPrice() - reserve(g),
                                           static_cast<int16_t>(film.getMyPopularity() + margin));
        if (i == 0) continue;
        sellFilm(player, m);
        movies.buyMovie(i);
    }
    while (movies.myCount < kFilmsForEverySlot) {
        const double keep = movies.myCount == 0 ? 2 * dailyWages(g) : reserve(g);
        int16_t i = mostPopularOffer(movies, filmMoney() - keep, movies.myCount == 0 ? 1 : kDecentFilm);
        // Short of money, a good film is worth a loan: it sells back for
        // about what it cost.
        if (i == 0 && !keepTheLoanMoney) {
            const int16_t wanted = mostPopularOffer(movies, 1e12, kDecentFilm);
            if (wanted != 0 && raiseCash(g, movies.buyMovies[wanted]->getMyPrice())) i = wanted;
        }
        if (i == 0) break;
        movies.buyMovie(i);
    }
}

// What the theater owns: its funds less the loan, and its films and machines.
double worth(Game& g) { return ownFunds(g) + resaleValue(g); }

// Days until the goal comes at this pace (what the theater's worth grows by
// in a day; the day's profit as the showtimes stand while no growth is
// measured):
// the goal's own measure for money and the building, whose price rises with
// every year the wait runs into, and the days left for the others.
double daysToGoal(Game& g, double pace) {
    const double perDay = std::max(1.0, pace > 0 ? pace : dailyProfit(g));
    const goal* target = goalInPlay(g);
    if (target && target->getType() == "funds") return std::max(0.0, target->getValue() - worth(g)) / perDay;
    if (target && target->getType() == "purchase") {
        const double short_ =
            g.building().getPurchasePrice() - (funds(g) - payOffDue(g) + loanLimit(g) + resaleValue(g));
        const int thisYear = g.calendar().getCurrentYear();
        const int today = daysSinceStart(g.calendar());
        double days = std::max(0.0, short_) / perDay;
        for (int year = thisYear + 1; year <= thisYear + 5 && today + days >= year * kDaysPerYear; ++year)
            days += g.tuning().buildingpurchaseinc / perDay;
        return days;
    }
    return daysLeft(g);
}

// Another row of seats while it pays for itself before the goal would come
// without it (it then brings the goal nearer); borrowed for when the money
// is short. What the seats cost.
double remodelWhenItPays(Game& g, double pace) {
    buildingManager& building = g.building();
    const int16_t seats = building.getSeating();
    if (seats < 1 || seats + g.tuning().buildingremodelseats > g.tuning().buildingseatingmax) return 0;
    const double gain = dayTakings(g, currentPrices(g), g.promos().getPromoLevel()) *
                        g.tuning().buildingremodelseats / seats;
    const double price = building.remodelcost;
    if (gain <= 0 || price / gain > std::min<double>(daysToGoal(g, pace), daysLeft(g))) return 0;
    if (raiseCash(g, price)) building.remodel();
    return building.getSeating() > seats ? price + remodelWhenItPays(g, pace + gain) : 0;
}

// The building as soon as the money, a loan and what the films and machines
// fetch cover it.
void buyTheBuildingWhenItCan(Player& player) {
    Game& g = player.game();
    buildingManager& building = g.building();
    if (building.getRent() < 1) return;
    const double price = building.getPurchasePrice();
    loanManager& bank = g.loans();
    const int16_t payments = g.tuning().loanpaymentsmax;
    // A loan taken on the month's last day pays its first payment tonight.
    const double firstPayment =
        monthEndsTonight(g.calendar()) ? loanLimit(g) * (1.0 / payments + bank.getProposedRate() / 100) : 0;
    if (funds(g) - payOffDue(g) + loanLimit(g) + resaleValue(g) < price + tonightsCosts(g) + firstPayment) return;
    if (funds(g) < price + tonightsCosts(g)) {
        if (bank.getBalance() > 0) bank.payOff();
        if (bank.getBalance() <= 0) {
            const double needed = std::min(loanLimit(g), std::ceil(price + tonightsCosts(g) + firstPayment - funds(g)));
            if (needed >= 1) borrow(g, needed, payments);
        }
    }
    MovieManager& movies = g.movies();
    while (funds(g) < price + tonightsCosts(g) && movies.myCount > 0) sellFilm(player, movies.myCount);
    while (funds(g) < price + tonightsCosts(g) && g.arcades().getMyGameCount() > 0)
        g.arcades().sellGame(g.arcades().getMyGameCount());
    // Never with the money tonight's wages and bills need.
    if (funds(g) >= price + tonightsCosts(g)) building.purchase();
}

// The promotion dropped and every film and machine sold, for the evening
// the goal is met.
void sellEverything(Player& player) {
    Game& g = player.game();
    g.promos().dropAllPromos();
    MovieManager& movies = g.movies();
    while (movies.myCount > 0) sellFilm(player, movies.myCount);
    while (g.arcades().getMyGameCount() > 0) g.arcades().sellGame(g.arcades().getMyGameCount());
}

// On the day the funds are counted: films and machines sold when their
// price brings what the theater owns to the goal.
void cashInToWin(Player& player) {
    Game& g = player.game();
    const goal* target = goalInPlay(g);
    if (!target || target->getType() != "funds") return;
    if (worth(g) - tonightsCosts(g) < target->getValue()) return;
    sellEverything(player);
}

// The loans that raise the score fastest: the most the bank lends over the
// fewest payments, paid off after each month's payment (a pay-off counts
// only then) and taken again at the limit the score has grown to.
void refinanceForCredit(Game& g) {
    loanManager& bank = g.loans();
    if (bank.getBalance() > 0) {
        if (paymentsMade(g) < 1 || payOffDue(g) > funds(g) - reserve(g)) return;
        bank.payOff();
    }
    borrowTheLimit(g, g.tuning().loanpaymentsmin);
}

// ---- the trickster's tricks ----

// Pays the loan off and takes the most again, over and over in one sitting,
// while each pay-off still raises the score and the interest stays within
// the budget.
void payOffAndBorrowAgain(Game& g, double interestBudget) {
    loanManager& bank = g.loans();
    while (bank.getBalance() > 0 && interestBudget >= payOffDue(g) - bank.getBalance()) {
        interestBudget -= payOffDue(g) - bank.getBalance();
        const double before = bank.getCreditScore();
        bank.payOff();
        if (bank.getBalance() > 0 || bank.getCreditScore() <= before) return;
        borrowTheLimit(g, g.tuning().loanpaymentsmin);
    }
}

// The figures the goal's test would read tonight with the running loan paid
// off, the most the bank lends taken over the longest plan and every film
// and machine sold, after tonight's costs (and the new loan's first payment
// when the month ends tonight).
GoalFigures figuresWithTheLimit(Game& g) {
    const loanManager& bank = g.loans();
    const double limit = loanLimit(g);
    const double firstPayment = monthEndsTonight(g.calendar())
                                    ? limit * (1.0 / g.tuning().loanpaymentsmax + bank.getProposedRate() / 100)
                                    : 0;
    GoalFigures tonight;
    tonight.funds = funds(g) - payOffDue(g) + limit + resaleValue(g) - tonightsCosts(g) - firstPayment;
    tonight.balance = limit;
    tonight.rating = g.rating().getRating();
    tonight.rent = g.building().getRent();
    tonight.creditScore = bank.getCreditScore();
    return tonight;
}

// The prices a trick tries: a penny, then nickels up to the highest the box
// office takes; without a highest, on from four times the starting standard
// price, doubling far beyond what anyone pays.
std::vector<double> trickPriceSteps(Game& g) {
    const std::optional<double> highest = g.movies().getHighestTicketPrice();
    const double top = highest.value_or(4 * g.tuning().ticketsstandard);
    std::vector<double> steps{kPennyTicket};
    for (int n = 1; n * 0.05 <= top + 1e-9; ++n) steps.push_back(cents(n * 0.05));
    if (highest && steps.back() < *highest) steps.push_back(*highest);
    for (double price = 2 * top; !highest && price <= 1e6; price *= 2) steps.push_back(cents(price));
    return steps;
}

// A change to the prices: one kind, or the matinee and seniors together.
using PriceMove = void (*)(Prices&, double);

// The prices a move makes best, and what they would take, on the grid of
// steps: every tenth step and the last, then every step around the best of
// those.
template <class Takings>
std::pair<Prices, double> bestOnTheGrid(const Prices& from, PriceMove move, const std::vector<double>& steps,
                                        Takings takings) {
    constexpr std::size_t kCoarse = 10;
    auto at = [&](std::size_t i) {
        Prices p = from;
        move(p, steps[i]);
        return std::pair{p, takings(p)};
    };
    std::pair best = at(0);
    std::size_t bestStep = 0;
    for (std::size_t i = kCoarse;; i += kCoarse) {
        i = std::min(i, steps.size() - 1);
        if (const auto tried = at(i); tried.second > best.second) {
            best = tried;
            bestStep = i;
        }
        if (i == steps.size() - 1) break;
    }
    const std::size_t first = bestStep >= kCoarse ? bestStep - kCoarse + 1 : 0;
    for (std::size_t i = first; i < std::min(steps.size(), bestStep + kCoarse); ++i)
        if (const auto tried = at(i); tried.second > best.second) best = tried;
    return best;
}

// The prices that would take the most if every buyer paid his own price,
// found a kind at a time (the matinee and senior prices also together, as
// the seniors stand apart only below the matinee price) from the honest
// prices and from the two corners a trick starts at: the dearest standard
// price over penny matinees and seniors, and dear seniors in a crowd drawn by
// a cheaper price.
Prices pricesForATrick(Game& g) {
    const std::vector<double> steps = trickPriceSteps(g);
    const double top = steps.back();
    const int16_t level = g.promos().getPromoLevel();
    auto takings = [&](const Prices& p) { return dayTakings(g, p, level, Paying::OwnPrice); };
    const PriceMove moves[] = {[](Prices& p, double price) { p.standard = price; },
                               [](Prices& p, double price) { p.matinee = price; },
                               [](Prices& p, double price) { p.seniors = price; },
                               [](Prices& p, double price) { p.matinee = p.seniors = price; }};
    const Prices honest = currentPrices(g);
    Prices best = honest;
    double most = takings(best);
    for (Prices p : {honest, Prices{top, kPennyTicket, kPennyTicket},
                     Prices{honest.standard, top, cents(top - kPennyTicket)}}) {
        double pTakes = takings(p);
        for (bool moved = true; moved;) {
            moved = false;
            for (PriceMove move : moves) {
                const auto [q, qTakes] = bestOnTheGrid(p, move, steps, takings);
                if (qTakes > pTakes + 0.005) {
                    p = q;
                    pTakes = qTakes;
                    moved = true;
                }
            }
        }
        if (pTakes > most) {
            best = p;
            most = pTakes;
        }
    }
    return best;
}

// What the box office and the stand have taken so far.
double ticketsAndStandSoFar(Game& g) { return g.finances().incdepmovie + g.finances().incdepconcessions; }

}  // namespace

GoalFocus focusFor(const std::string& goalType) {
    if (goalType == "rating") return GoalFocus::Rating;
    if (goalType == "purchase") return GoalFocus::Building;
    if (goalType == "debt") return GoalFocus::Debt;
    if (goalType == "creditscore") return GoalFocus::Credit;
    return GoalFocus::None;
}

RatingInputs ratingInputsTonight(Game& g, int16_t roll, int angerAdded) {
    const math& t = g.tuning();
    MovieManager& movies = g.movies();
    const Prices prices = currentPrices(g);
    const double seniorShare = t.percentseniors / 100.0;
    RatingInputs in;
    for (int16_t s = 1; s <= 8; ++s) {
        const showtime& slot = movies.showtimes[s];
        if (!movies.ownedMovie(slot.getMyMovie())) continue;
        DemandInputs d = demandInputs(g, s, g.promos().getPromoLevel());
        auto at = [&](double price) {
            d.price = price;
            return getDemand(t, d);
        };
        in.demandSum += slot.getMatinee() ? at(prices.matinee)
                                          : (1 - seniorShare) * at(prices.standard) + seniorShare * at(prices.seniors);
    }
    in.ads = movies.getTotalAds();
    in.arcadePopularity = g.arcades().getAveragePopularity();
    in.arcadeMachines = g.arcades().getMyGameCount();
    in.concessionQuality = g.concessions().getQualityRating();
    in.averageAnger = static_cast<int16_t>((angerOfThePosts(g) + angerAdded) / 7);
    in.averageWage = g.staff().getAverageWage();
    in.minWage = g.staff().getMinWage();
    in.averageAmbition = g.staff().getAverageAmbition();
    in.promoLevel = g.promos().getPromoLevel();
    in.randomRoll = roll;
    in.buildingCondition = g.building().getCondition();
    return in;
}

// ---- the careful player ----

void CarefulPlayer::act() {
    Game& g = game();
    fillVacancies(g, focus_ == GoalFocus::Rating ? ambitiousToo : qualifiedAndReliable);
    keepFilms(*this, reserve(g));
    schedule(*this);
    restock(g);
    repairBuilding(g);
    keepUpWithInflation(g, pricedYear_);
    if (focus_ == GoalFocus::Rating) promote();
    followFocus(g, focus_);
}

// Best snacks, a room of popular machines, the building in good repair and
// as much promotion as a twentieth of the spare money pays for each day.
void CarefulPlayer::promote() {
    Game& g = game();
    for (int16_t i = 0; i < ConcessionManager::kItems; ++i) g.concessions().setQuality(i, 2);
    if (g.building().getCondition() < 90 && g.building().renovateCost <= spare(g)) g.building().renovate();
    refreshArcade(g, spare(g));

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

// ---- the strong player ----

void StrongPlayer::act() {
    if (focus_ == GoalFocus::Rating) playForTheRating();
    else playForMoney();
}

void StrongPlayer::playForMoney() {
    Game& g = game();
    climbTheLadder(g);
    replaceTheOutgrown(g);
    fillVacancies(g, fitsAndGrows);
    payTheMinimum(g);
    if (focus_ == GoalFocus::Credit) refinanceForCredit(g);
    keepFreshFilms(*this, focus_ == GoalFocus::Credit);
    schedule(*this);
    priceForMostTakings(g);
    bestSnacks(g);
    keepTheBuildingUp(g);
    measurePace();
    if (focus_ != GoalFocus::Credit) remodelled_ += remodelWhenItPays(g, pace_);
    keepArcade();
    promote();
    if (focus_ == GoalFocus::Building) buyTheBuildingWhenItCan(*this);
    if (focus_ == GoalFocus::Debt) payDebt(g);
    if (focus_ != GoalFocus::Credit) {
        payBackWhenItCan(g);
        stayAfloat(g);
    }
    cashInToWin(*this);
}

void StrongPlayer::playForTheRating() {
    Game& g = game();
    burst_.putBack(g);
    climbTheLadder(g);
    replaceTheOutgrown(g);
    fillVacancies(g, fitsAndGrows);
    payALittleAboveTheMinimum(g);
    borrowForBetterFilms(g);
    keepFilms(*this, reserve(g));
    schedule(*this);
    priceForTheBestTakings(g, false);
    bestSnacks(g);
    keepTheBuildingUp(g);
    keepArcade();
    promote();
    stayAfloat(g);
    burst_.consider(g);
}

// For the rating a full room of the most popular machines, the films
// first; otherwise another machine only while the last month's plays per
// machine would pay for it within a year (a first one to find out).
void StrongPlayer::keepArcade() {
    Game& g = game();
    const double takings = g.finances().incdeparcade;
    const int16_t machines = g.arcades().getMyGameCount();
    const Calendar& c = g.calendar();
    if (c.getCurrentDay() == 0 && c.getCurrentWeek() == 0) {
        arcadeTakingsPerMachine_ = machines > 0 ? (takings - arcadeTakingsAtMonthStart_) / machines : 0;
        arcadeTakingsAtMonthStart_ = takings;
    }
    if (focus_ == GoalFocus::Rating) {
        // A machine only from money the price of a fresh hit would leave.
        refreshArcade(g, freeMoney(g) - g.tuning().moviemaxprice);
        return;
    }
    const double payback = 12 * arcadeTakingsPerMachine_;
    refreshArcade(g, std::min(freeMoney(g), machines == 0 ? freeMoney(g) / 4 : payback));
}

void StrongPlayer::promote() { promoteAsTheMoneyAllows(game(), false); }

// On a month's first day: how much the theater's worth grew a day over the
// month before, the seats it paid for counted back in.
void StrongPlayer::measurePace() {
    Game& g = game();
    const Calendar& c = g.calendar();
    if (c.getCurrentDay() != 0 || c.getCurrentWeek() != 0) return;
    if (monthStarted_) pace_ = (worth(g) - worthAtMonthStart_ + remodelled_) / kDaysPerMonth;
    monthStarted_ = true;
    worthAtMonthStart_ = worth(g);
    remodelled_ = 0;
}

// ---- the one-day burst ----

void RatingBurst::putBack(Game& g) {
    if (!on_) return;
    on_ = false;
    MovieManager& movies = g.movies();
    for (int16_t kind = 0; kind < 3; ++kind) movies.setTicketPrice(kind, prices_[static_cast<std::size_t>(kind)]);
    // A raise that came overnight stays.
    employeeManager& staff = g.staff();
    const double raise = staff.getMinWage() - minWage_;
    for (int16_t p = 1; p <= 7; ++p) staff.positions[p].setWage(wages_[static_cast<std::size_t>(p)] + raise);
    PromoPlan before;
    before.units = promotion_;
    runPromotion(g, before);
}

void RatingBurst::consider(Game& g) {
    const double goal = ratingToReach(g);
    if (goal <= 0 || on_) return;
    double budget = freeMoney(g);
    MovieManager& movies = g.movies();
    employeeManager& staff = g.staff();
    // The wages paid above today's come out of the free money first.
    for (int16_t p = 1; p <= 7; ++p)
        budget -= 16 * std::max(0.0, staff.getMinWage() + kWageAboveMinimumForADay - staff.positions[p].getWage());
    if (budget < 0) return;
    for (int16_t kind = 0; kind < 3; ++kind) prices_[static_cast<std::size_t>(kind)] = movies.getTicketPrice(kind);
    minWage_ = staff.getMinWage();
    for (int16_t p = 1; p <= 7; ++p) wages_[static_cast<std::size_t>(p)] = staff.positions[p].getWage();
    promotion_ = g.promos().running;
    on_ = true;

    setPrices(g, kPennyTicket, kPennyTicket, kPennyTicket);
    for (int16_t p = 1; p <= 7; ++p)
        staff.positions[p].setWage(std::max(staff.positions[p].getWage(), minWage_ + kWageAboveMinimumForADay));
    // Typed far beyond the funds: the paycheck bounces, the wage still
    // counts. The calmest holder takes it best.
    const int16_t post = postWithTheLeast(g, [](const employee& e) { return e.getMyAngerLevel(); });
    if (post != 0) staff.positions[post].setWage(std::max(kWageNobodyPays, std::ceil(funds(g) / 16) + 1));
    const PromoPlan full = cheapestPromotion(g, static_cast<int16_t>(g.tuning().promomax));
    if (full.cost <= budget) runPromotion(g, full);

    // The luckiest roll of the random term: worth a try when that reaches.
    const int bounced = post != 0 ? g.tuning().empangrynopay : 0;
    if (ratingManager::calcRating(g.tuning(), ratingInputsTonight(g, 100, bounced)) < goal) putBack(g);
}

// ---- the sprinter ----

void SprinterPlayer::act() {
    Game& g = game();
    burst_.putBack(g);
    if (!started_) {
        started_ = true;
        g.loans().payOff();
        borrowTheLimit(g);
    }
    replaceTheOutgrown(g);
    fillVacancies(g, ambitiousAndCalm);
    hireUpForAmbition(g);
    keepFilms(*this, reserve(g));
    schedule(*this);
    priceForTheBestTakings(g, true);
    bestSnacks(g);
    renovateToTheFull(g);
    fillTheArcade(g);
    mostPromotion(g);
    buildCredit(g);
    burst_.consider(g);
}

// ---- the trickster ----

void TricksterPlayer::act() {
    payBackTheTrickLoan();
    StrongPlayer::act();
    priceTricks();
    payOffCycles();
    borrowToWinTonight();
}

void TricksterPlayer::payBackTheTrickLoan() {
    if (!holdsTrickLoan_) return;
    holdsTrickLoan_ = false;
    Game& g = game();
    if (g.loans().getBalance() > 0 && payOffDue(g) <= funds(g) - g.tuning().fundsmin - 1) g.loans().payOff();
}

// A week judges a trick (a day holds too few showings drawn at the senior
// price to tell), and the yardstick is the share of what honest prices
// would have taken by the strong player's reckoning, which follows the films
// and the seats from week to week. A month starts with an honest week and a
// week of the trick; a trick that took the larger share is kept for the rest
// of that month and two more.
void TricksterPlayer::priceTricks() {
    Game& g = game();
    const Calendar& c = g.calendar();
    const int day = daysSinceStart(c);
    if (c.getCurrentDay() == 0) {
        const double share = (ticketsAndStandSoFar(g) - takenAtWeekStart_) / std::max(1.0, reckonedThisWeek_);
        takenAtWeekStart_ = ticketsAndStandSoFar(g);
        reckonedThisWeek_ = 0;
        if (weekStarted_ && pricing_ == Pricing::Honest) honestShare_ = share;
        if (weekStarted_ && pricing_ == Pricing::Trial) {
            pricing_ = share > honestShare_ ? Pricing::Trick : Pricing::Honest;
            trickKeptUntil_ = day + 2 * kDaysPerMonth;
        }
        weekStarted_ = true;
        const bool keptTrick = pricing_ == Pricing::Trick && day < trickKeptUntil_;
        if (c.getCurrentWeek() == 0 && !keptTrick) pricing_ = Pricing::Honest;
        if (c.getCurrentWeek() == 1 && pricing_ == Pricing::Honest && honestShare_ > 0) pricing_ = Pricing::Trial;
        if (pricing_ != Pricing::Honest) {
            const Prices p = pricesForATrick(g);
            trickPrices_ = {p.standard, p.matinee, p.seniors};
        }
    }
    reckonedThisWeek_ += dayTakings(g, currentPrices(g), g.promos().getPromoLevel());
    if (pricing_ != Pricing::Honest) setPrices(g, trickPrices_[0], trickPrices_[1], trickPrices_[2]);
}

// On a month's first day (for a credit goal after its loan was refinanced):
// the pay-off cycles, within half the money to spare on interest, from a
// fresh loan at the limit when none is running. For anything but a credit
// goal the last loan goes back the next morning, and a loan the strong
// player took to invest is left alone.
void TricksterPlayer::payOffCycles() {
    Game& g = game();
    const Calendar& c = g.calendar();
    if (c.getCurrentDay() != 0 || c.getCurrentWeek() != 0) return;
    const bool credit = focus() == GoalFocus::Credit;
    loanManager& bank = g.loans();
    if (bank.getBalance() <= 0) {
        // Only a loan the morning can surely pay back, interest and all.
        const double interest = bank.getProposedRate() / 100 * loanLimit(g);
        if (!credit && funds(g) - 3 * interest - dailyRunningCosts(g) < reserve(g)) return;
        borrowTheLimit(g, g.tuning().loanpaymentsmin);
    } else if (!credit) {
        return;
    }
    payOffAndBorrowAgain(g, std::max(0.0, ownFunds(g) - 2 * reserve(g)) / 2);
    if (credit) borrowTheLimit(g, g.tuning().loanpaymentsmin);
    holdsTrickLoan_ = !credit && bank.getBalance() > 0;
}

// The last move of the day.
void TricksterPlayer::borrowToWinTonight() {
    Game& g = game();
    const goal* target = goalInPlay(g);
    if (!target || target->getType() != "funds" || !target->isMet(figuresWithTheLimit(g))) return;
    loanManager& bank = g.loans();
    if (bank.getBalance() > 0) bank.payOff();
    if (bank.getBalance() > 0) return;
    borrow(g, loanLimit(g), g.tuning().loanpaymentsmax);
    sellEverything(*this);
    holdsTrickLoan_ = true;
}

// ---- the careless player ----

void CarelessPlayer::act() {
    Game& g = game();
    fillVacancies(g, anyone);
    if (started_) return;
    started_ = true;
    keepFilms(*this, 0);
    schedule(*this);
    setPrices(g, 2 * g.tuning().ticketsstandard, 2 * g.tuning().ticketsmatinee, 2 * g.tuning().ticketsseniors);
}

}  // namespace kestrava::test
