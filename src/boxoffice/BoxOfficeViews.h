// What the box office's rules push to its windows.
// Each base class is also the null view: every operation does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/SystemColours.h"

namespace kestrava {

// One row of the offer grid grdBuyMovies: title, popularity, price.
struct BuyGridRow {
    std::string title, popularity, price;
    bool operator==(const BuyGridRow&) const = default;
};

// One row of the showtime chart, as the labels of that row show it; ads is
// empty in the row of a slot without a film, whose ads label stays as it is.
struct ShowtimeChartRow {
    std::string title, ads, sold, income, age, popularity;
    bool operator==(const ShowtimeChartRow&) const = default;
};

// One row of the ads grid gridAds: showtime, ads, daily income, loss to popularity.
struct AdsGridRow {
    std::string showtime, ads, income, loss;
    bool operator==(const AdsGridRow&) const = default;
};

// One row of the promotions grid grdPromos: medium, points, units running, daily fee.
struct PromoGridRow {
    std::string promo, points, count, price;
    bool operator==(const PromoGridRow&) const = default;
};

// The movies window frmMovies.
class MoviesView {
public:
    // Colours 0xBBGGRR of a showtime label.
    static constexpr uint32_t kMatineeColour = 0xE0E0E0;
    static constexpr uint32_t kStandardColour = kWindowBackground;
    // Offer grid columns, in twips; every column is aligned left and centred vertically.
    static constexpr int kBuyGridWidths[3] = {4400, 1000, 1000};
    // Ads grid columns, in twips; column 0 centred at the bottom, the others left.
    static constexpr int kAdsGridWidths[4] = {1000, 1000, 1200, 1620};

    virtual ~MoviesView() = default;

    // The offer: the header row first, then one row per film in offer order;
    // empty (not even the header) when nothing is offered.
    virtual void updateBuyGrid(const std::vector<BuyGridRow>& /*rows*/) {}
    // The owned films, one line each in list order; the window then selects
    // the last line (none when the list is empty).
    virtual void updateMyList(const std::vector<std::string>& /*lines*/) {}
    // Price box 0 standard, 1 matinee, 2 senior.
    virtual void updateTicketPrice(int /*kind*/, const std::string& /*text*/) {}
    // Slot s's row cleared: the row of a slot without a film, whose ads label stays.
    virtual void clearShowtimeRow(int /*slot*/, const ShowtimeChartRow& /*row*/) {}
    // Rows of slots 1..8 (index 0 is slot 1); a slot without a film is a cleared row.
    virtual void updateShowtimeChart(const std::vector<ShowtimeChartRow>& /*rows*/,
                                     const std::string& /*totalSold*/,
                                     const std::string& /*totalIncome*/) {}
    // The header row, one row per slot 1..8, then the "Totals" row.
    virtual void updateAdsGrid(const std::vector<AdsGridRow>& /*rows*/) {}
    // The showtime label of a slot: its colour, its caption.
    virtual void colorShowtimeLabel(int /*slot*/, uint32_t /*colour*/) {}
    virtual void setShowtimeCaption(int /*slot*/, const std::string& /*caption*/) {}
    // The ads label of a slot in the showtime chart.
    virtual void setAdsLabel(int /*slot*/, const std::string& /*text*/) {}

    // Controls the rules read and set.
    // Selected row of lstMyMovies, 0-based; -1 when none.
    virtual int selectedMovieRow() const { return -1; }
    virtual bool showtimeChecked(int /*slot*/) const { return false; }
    virtual void setShowtimeChecked(int /*slot*/, bool /*checked*/) {}
    // chkShowtimeAssignAll; every slot's box takes its value.
    virtual void setAssignAllChecked(bool /*checked*/) {}
};

// The promotions window frmPromo.
class PromoView {
public:
    // Grid columns, in twips; every column is aligned left and centred vertically.
    static constexpr int kGridWidths[4] = {1250, 400, 250, 650};

    virtual ~PromoView() = default;

    // "+5 Points" beside medium i.
    virtual void setPointsLabel(int /*medium*/, const std::string& /*text*/) {}
    // The daily fee per unit of medium i.
    virtual void setPriceLabel(int /*medium*/, const std::string& /*text*/) {}
    // grdPromos: the header row first, then one row per medium running;
    // fixHeader is true when the header row becomes fixed (at least one medium
    // listed), false when the fixed settings are left as they were.
    virtual void updateGrid(const std::vector<PromoGridRow>& /*rows*/, bool /*fixHeader*/) {}
    virtual void setPromoLevel(const std::string& /*text*/) {}
    virtual void setDailyPayments(const std::string& /*text*/) {}
};

// The theater rating bar and the rating history on the main window.
class RatingView {
public:
    // What the rating's drawing works with: the full bar's width and the
    // history columns' top and height, in twips relative to the summary
    // panel; colours 0xBBGGRR.
    static constexpr int kBarWidth = 4275;
    static constexpr int kHistoryTop = 2100;
    static constexpr int kHistoryHeight = 735;
    static constexpr uint32_t kHistoryResetColour = 0x80FFFF;
    static constexpr uint32_t kHistoryDoneColour = 0x00C000;

    virtual ~RatingView() = default;

    // lblRatingBar's width and lblRatingCaption's text ("57 %").
    virtual void updateRatingBar(int /*widthTwips*/, const std::string& /*caption*/) {}
    // lblHistoryBar(month): top and height; the month label's tooltip ("57%").
    virtual void drawHistoryBar(int /*month*/, int /*top*/, int /*height*/, const std::string& /*tooltip*/) {}
    virtual void colorHistoryBar(int /*month*/, uint32_t /*colour*/) {}
};

}  // namespace kestrava
