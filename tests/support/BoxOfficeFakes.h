// Recording stand-ins for the box office's views, and a fixture that
// attaches them to a Game on fakes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/Fakes.h"

namespace kestrava::test {

// Records what the rules push; the owned-film selection and the showtime
// boxes behave like the window's controls.
class RecordingMoviesView : public MoviesView {
public:
    // Each update replaces the values from the one before, so the members hold only the latest
    // redraw.
    void updateBuyGrid(const std::vector<BuyGridRow>& rows) override { buyGrid = rows; }
    void updateMyList(const std::vector<std::string>& lines) override {
        myList = lines;
        // An empty list leaves selected at -1, meaning no selection.
        selected = static_cast<int>(lines.size()) - 1;  // the window selects the last line
    }
    void updateTicketPrice(int kind, const std::string& text) override { priceBox[kind] = text; }
    // Only the cleared slot numbers are kept, in call order; the row passed in is not stored.
    void clearShowtimeRow(int slot, const ShowtimeChartRow&) override { clearedRows.push_back(slot); }
    void updateShowtimeChart(const std::vector<ShowtimeChartRow>& rows, const std::string& sold,
                             const std::string& income) override {
        chart = rows;
        totalSold = sold;
        totalIncome = income;
        // Counts the chart redraws, so tests can tell whether a redraw happened at all.
        ++chartUpdates;
    }
    void updateAdsGrid(const std::vector<AdsGridRow>& rows) override { adsGrid = rows; }
    void colorShowtimeLabel(int slot, uint32_t colour) override { labelColour[slot] = colour; }
    void setShowtimeCaption(int slot, const std::string& caption) override { labelCaption[slot] = caption; }
    void setAdsLabel(int slot, const std::string& text) override { adsLabel[slot] = text; }
    // The selection and check boxes answer with what updateMyList and the setters last stored, as
    // the window's controls would.
    int selectedMovieRow() const override { return selected; }
    bool showtimeChecked(int slot) const override { return checked[slot]; }
    void setShowtimeChecked(int slot, bool on) override { checked[slot] = on; }
    void setAssignAllChecked(bool on) override {
        // Sets slots 1 to 8; element 0 of checked is never touched.
        for (int s = 1; s <= 8; ++s) checked[s] = on;
    }

    std::vector<BuyGridRow> buyGrid;
    std::vector<std::string> myList;
    int selected = -1;
    std::map<int, std::string> priceBox, labelCaption, adsLabel;
    std::map<int, uint32_t> labelColour;
    std::vector<int> clearedRows;
    std::vector<ShowtimeChartRow> chart;
    std::string totalSold, totalIncome;
    int chartUpdates = 0;
    std::vector<AdsGridRow> adsGrid;
    // Indexed by slot number directly, 1 to 8.
    bool checked[9] = {};
};

class RecordingPromoView : public PromoView {
public:
    void setPointsLabel(int medium, const std::string& text) override { pointsLabel[medium] = text; }
    void setPriceLabel(int medium, const std::string& text) override { priceLabel[medium] = text; }
    void updateGrid(const std::vector<PromoGridRow>& rows, bool fixHeader) override {
        grid = rows;
        // Records whether the caller asked for the header row to be fixed.
        headerFixed = fixHeader;
    }
    void setPromoLevel(const std::string& text) override { level = text; }
    void setDailyPayments(const std::string& text) override { payments = text; }

    std::map<int, std::string> pointsLabel, priceLabel;
    std::vector<PromoGridRow> grid;
    bool headerFixed = false;
    std::string level, payments;
};

class RecordingRatingView : public RatingView {
public:
    // One bar per month. Drawing and colouring fill different parts of it, so colour stays 0 until
    // colorHistoryBar is called for that month.
    struct Bar {
        int top = 0, height = 0;
        std::string tooltip;
        uint32_t colour = 0;
    };
    void updateRatingBar(int width, const std::string& text) override {
        barWidth = width;
        caption = text;
    }
    void drawHistoryBar(int month, int top, int height, const std::string& tooltip) override {
        bars[month].top = top;
        bars[month].height = height;
        bars[month].tooltip = tooltip;
    }
    void colorHistoryBar(int month, uint32_t colour) override { bars[month].colour = colour; }

    // -1 until the first updateRatingBar.
    int barWidth = -1;
    std::string caption;
    // Indexed by the month argument directly, with twelve entries.
    Bar bars[12];
};

// A Game on fakes with the box office's views recorded.
struct BoxOfficeFixture : GameFixture {
    RecordingMoviesView moviesView;
    RecordingPromoView promoView;
    RecordingRatingView ratingView;
    MovieManager& movies = game.movies();
    promoManager& promos = game.promos();
    ratingManager& rating = game.rating();
    math& tuning = game.tuning();

    // Attaching in the constructor makes every update from the box office rules land in these
    // recorders.
    BoxOfficeFixture() {
        game.moviesView.attach(moviesView);
        game.promoView.attach(promoView);
        game.ratingView.attach(ratingView);
    }

    // A film outside the catalogue, as a saved game gives one.
    std::shared_ptr<Movie> film(const std::string& title, int16_t pop, double price = 1000) {
        auto movie = std::make_shared<Movie>(game);
        movie->title = title;
        movie->pop = pop;
        movie->price = price;
        return movie;
    }
    // offer adds to buyMovies, the films for sale, and own adds to myMovies.
    void offer(std::shared_ptr<Movie> movie) {
        movies.buyMovies.push_back(std::move(movie));
    }
    void own(std::shared_ptr<Movie> movie) {
        movies.myMovies.push_back(std::move(movie));
    }
    void fillPositions() {
        // Names employee p as holder of position p for positions 1 to 7.
        for (int16_t p = 1; p <= 7; ++p) game.staff().setPositionHolder(p, p);
    }
};

}  // namespace kestrava::test
