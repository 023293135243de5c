// frmMovies: the Movies window, a mode window glued under the main window.
// Four tabs: the showtime chart with the owned films, the weekly offer, the
// ticket prices and the pre-show ads.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <array>
#include <functional>

#include "boxoffice/BoxOfficeViews.h"
#include "frame/GameShape.h"
#include "ui/Grid.h"
#include "ui/LabelButton.h"
#include "ui/ModeWindow.h"
#include "ui/Tabs.h"

namespace kestrava {

class Game;

// A showtime's assign box: every press is reported; only the left button
// toggles it.
class AssignBox : public QCheckBox {
    Q_OBJECT
public:
    explicit AssignBox(QWidget* parent) : QCheckBox(parent) {}
    void setOnPress(std::function<void(Qt::MouseButton)> onPress) { onPress_ = std::move(onPress); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void(Qt::MouseButton)> onPress_;
};

class frmMovies : public ui::ModeWindow, public MoviesView {
    Q_OBJECT
public:
    // The window's size constants; the ModeWindow base class positions the window itself.
    static constexpr int kWidth = 7110;
    static constexpr int kHeight = 5100;

    explicit frmMovies(Game& game, QWidget* parent = nullptr);
    ~frmMovies() override;

    // MoviesView
    void updateBuyGrid(const std::vector<BuyGridRow>& rows) override;
    // Fills the owned-films list with one line of text per entry.
    void updateMyList(const std::vector<std::string>& lines) override;
    void updateTicketPrice(int kind, const std::string& text) override;
    // Blanks one showtime row of the chart, using the row's data for what stays shown.
    void clearShowtimeRow(int slot, const ShowtimeChartRow& row) override;
    void updateShowtimeChart(const std::vector<ShowtimeChartRow>& rows, const std::string& totalSold,
                             const std::string& totalIncome) override;
    void updateAdsGrid(const std::vector<AdsGridRow>& rows) override;
    // Colours the label of one slot, with the slot numbered 1..kShowtimeSlots like the arrays
    // below.
    void colorShowtimeLabel(int slot, uint32_t colour) override;
    void setShowtimeCaption(int slot, const std::string& caption) override;
    void setAdsLabel(int slot, const std::string& text) override;
    // Lets the movie logic read which owned film is selected, rather than keeping the selection
    // itself.
    int selectedMovieRow() const override;
    bool showtimeChecked(int slot) const override;
    void setShowtimeChecked(int slot, bool checked) override;
    void setAssignAllChecked(bool checked) override;

    // Controls, by their names; the slot arrays are indexed 1..kShowtimeSlots.
    ui::Tabs* SSTab1 = nullptr;
    std::array<QLabel*, 7> lblChartHeader{};
    // The extra element lets a slot number index the array directly, without subtracting one.
    std::array<ui::ClickLabel*, kShowtimeSlots + 1> lblShowtime{};
    std::array<QLabel*, kShowtimeSlots + 1> lblMovieTitle{}, lblAds{}, lblTicketsSold{}, lblIncome{}, lblDaysRunning{},
        lblPopularity{};
    QLabel *lblTotals = nullptr, *lblTotalSold = nullptr, *lblTotalIncome = nullptr;
    QListWidget* lstMyMovies = nullptr;
    // The slot boxes use AssignBox so that presses of any mouse button can be reported.
    std::array<AssignBox*, kShowtimeSlots + 1> chkShowtimeAssign{};
    QCheckBox* chkShowtimeAssignAll = nullptr;
    ui::LabelButton *lbcAssign = nullptr, *lbcStopShowtimes = nullptr, *lbcSellMovie = nullptr;
    QFrame* Line2 = nullptr;
    ui::Grid* grdBuyMovies = nullptr;
    // Three price boxes, one for each kind that updateTicketPrice and setPrice take.
    std::array<QLineEdit*, 3> txtTicketPrice{};
    QLabel* imgTicketBooth = nullptr;
    ui::Grid* gridAds = nullptr;
    QLabel* Image1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each build function makes one tab's page, and buildChart and buildAssigning fill parts of
    // the shows page.
    QWidget* buildShowsTab();
    void buildChart(QWidget* tab);
    void buildAssigning(QWidget* tab);
    QWidget* buildBuyTab();
    QWidget* buildPricesTab();
    QWidget* buildAdsTab();
    QLabel* picture(QWidget* tab, const char* name, const char* file);
    // Like frmPromo's helper, the index gives a numbered name to controls in a set.
    ui::LabelButton* button(QWidget* tab, int index, const char* name, const char* caption,
                            std::function<void()> action);
    void showRow(int slot, const ShowtimeChartRow& row);
    // Receives a slot box's press together with the mouse button used.
    void assignBoxPressed(int slot, Qt::MouseButton button);
    void setPrice(int kind);
    void click();

    // Held by reference, so the Game must outlive the window.
    Game& game_;
};

}  // namespace kestrava
