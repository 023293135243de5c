// The box office's films and showtimes: the catalogue, the weekly offer, the
// owned films, the nine-slot showtime table, the ticket prices, the film day
// with its sales, and their two saved-game sections.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "boxoffice/BoxOfficeViews.h"
#include "boxoffice/Movie.h"
#include "boxoffice/showtime.h"
#include "frame/NumberedList.h"

namespace kestrava {

class Game;
class LineReader;
class LineWriter;
class SavedGame;

class MovieManager {
public:
    // Ticket price kinds.
    static constexpr int16_t kStandard = 0;
    static constexpr int16_t kMatinee = 1;
    static constexpr int16_t kSenior = 2;

    using MovieList = std::vector<std::shared_ptr<Movie>>;  // 1-based, element 0 empty

    explicit MovieManager(Game& game);

    // Start-up and the day cycle.
    void init();
    void nextDay();
    void releaseMovies();
    void inflate();
    void loadMovieDatabase();
    void drawCatalogueAfresh();
    // Hands the container how its sections are written and read.
    void registerSections(SavedGame& saved);
    void saveSelf(LineWriter& out);
    void loadSelf(LineReader& in);
    void saveShowtimes(LineWriter& out);
    void loadShowtimes(LineReader& in);

    // Catalogue.
    void inflateDatabase();

    // Offer and owned films.
    void addBuyMovie(int16_t r);
    void sortBuyMovies();
    void buyMovie(int16_t i);
    void addMyMovie(int16_t i, double price);
    void removeBuyMovie(int16_t i);
    void sellMovie();
    void removeMyMovie(int16_t i);
    void assignShowtimes(int16_t m);
    void stopShowtimes(int16_t s);
    // Owned film m, or nullptr when m names none.
    Movie* ownedMovie(int16_t m) const;
    int16_t getMoviePopularity(int16_t m) const;
    void sellTickets(int16_t m, double income, int16_t tickets);

    // Showtimes, prices and ads.
    // Refuses a price above the highest, with a message.
    void setTicketPrice(int16_t kind, double price);
    double getTicketPrice(int16_t kind) const;
    // The price, in whole cents, at which the most popular film in the best
    // slot, fully promoted, at the top rating, sells only one seat in a
    // hundred; none when the tuning's demand does not fall with the price.
    std::optional<double> getHighestTicketPrice() const;
    int16_t getTotalAds() const;
    void setAds(int16_t slot, int16_t n);
    // The ads grid's question for the slot of grid row `row`.
    void setAdsInput(int16_t row);

    // Demand and sales.
    // A slot's demand in percent of the seats, and the price it was worked out at.
    struct SlotDemand {
        double percent = 0;
        double price = 0;
    };
    SlotDemand getSlotDemand(int16_t slot);
    double getDemand(int16_t slot) { return getSlotDemand(slot).percent; }
    void runShowtimes();

    // What the movies window shows.
    void updateBuyGrid();
    // Numbers the owned films' places in the list and marks the list, which
    // refreshViews shows: a day's popularity drops each change it.
    void updateMyList();
    void refreshViews();
    void updateTicketPrice(int16_t kind);
    void clearShowtimeRow(int16_t s);
    void updateShowtimeChart();
    void updateAdsGrid();
    // Everything the window shows, from the films and slots as they are.
    void redraw();
    // After a load.
    void emptySlotsOfLostFilms();
    // After a load: every film read is again the catalogue's record of it.
    void rejoinCatalogue();
    void priceFreshCatalogueForTheYear();

    MovieList movieDatabase;
    ListCount<MovieList> databaseCount{movieDatabase};
    MovieList buyMovies;
    ListCount<MovieList> buyCount{buyMovies};
    MovieList myMovies;
    ListCount<MovieList> myCount{myMovies};
    // Slots 1..kShowtimeSlots; slot 0 is never set up and never counts.
    std::vector<showtime> showtimes;
    std::array<double, 3> ticketPrice{};

private:
    void showMyList();
    void addCatalogueFilm(const std::string& title);
    void startPricesAsNew();
    void startShowtimesAsNew();
    void addCatalogueFilms(const std::vector<std::string>& titles, const std::filesystem::path& path);
    // Lower-case titles of the films on offer and owned.
    std::unordered_set<std::string> takenTitles() const;
    void stopSlot(int16_t x);
    // A price from the tuning file or a saved game, held to the highest.
    double withinHighest(double price) const;
    static ShowtimeChartRow clearedRow();
    // The last slot set up and counted in the ads total.
    int16_t lastSlot() const;

    Game& game_;
    bool myListChanged_ = false;
    // Set when a file being opened has drawn the catalogue at its first prices.
    bool catalogueDrawnAfresh_ = false;
};

}  // namespace kestrava
