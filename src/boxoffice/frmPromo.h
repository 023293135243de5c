// frmPromo: the Promotions window, a mode window glued under the main window.
// Five media to buy and drop one unit at a time, and the running promotions.
#pragma once

#include <QFrame>
#include <QLabel>

#include <array>
#include <functional>

#include "boxoffice/BoxOfficeViews.h"
#include "ui/Grid.h"
#include "ui/LabelButton.h"
#include "ui/ModeWindow.h"

namespace kestrava {

class Game;

class frmPromo : public ui::ModeWindow, public PromoView {
    Q_OBJECT
public:
    static constexpr int kWidth = 6945;
    static constexpr int kHeight = 5085;

    explicit frmPromo(Game& game, QWidget* parent = nullptr);

    // PromoView
    void setPointsLabel(int medium, const std::string& text) override;
    void setPriceLabel(int medium, const std::string& text) override;
    void updateGrid(const std::vector<PromoGridRow>& rows, bool fixHeader) override;
    void setPromoLevel(const std::string& text) override;
    void setDailyPayments(const std::string& text) override;

    // Controls, by their names; the media arrays are indexed 0..4.
    std::array<QLabel*, 5> imgPromo{}, lblPromoLabel{}, lblPromoPriceLabel{}, lblPromoLevelLabel{};
    std::array<ui::LabelButton*, 5> lbcDropAd{}, lbcAddAd{};
    ui::LabelButton* lbcDropAll = nullptr;
    QFrame* Frame1 = nullptr;
    QLabel *Label1 = nullptr, *lblCurrentPromoLevelLabel = nullptr, *lblCurrentPromoLevel = nullptr;
    QLabel *lblTotalPaid = nullptr, *lblTotalMonthlyPayments = nullptr;
    ui::Grid* grdPromos = nullptr;

private:
    void buildMedium(int medium);
    void buildLines();
    void buildFrame();
    ui::LabelButton* button(const char* name, int index, const char* caption, std::function<void()> action);

    Game& game_;
};

}  // namespace kestrava
