// frmBuilding: the Building window, a mode window glued under the main window.
// The building's figures under a picture of the auditorium, the out-of-order
// notice over it while the building is broken, and the four actions.
#pragma once

#include <QLabel>

#include <array>

#include "property/PropertyViews.h"
#include "ui/LabelButton.h"
#include "ui/ModeWindow.h"

namespace kestrava {

class Game;

class frmBuilding : public ui::ModeWindow, public BuildingView {
    Q_OBJECT
public:
    static constexpr int kWidth = 7110;
    static constexpr int kHeight = 5085;
    static constexpr const char* kScreenPicture = "images/auditorium.png";
    static constexpr const char* kNoticePicture = "images/outoforder.png";

    explicit frmBuilding(Game& game, QWidget* parent = nullptr);

    // BuildingView
    bool isVisible() const override { return QWidget::isVisible(); }
    void showFigures(const BuildingFigures& figures) override;

    // Controls, by their names.
    QLabel* imgScreen = nullptr;
    QLabel* imgOOO = nullptr;
    std::array<QLabel*, 9> lblBuildingDesc{};
    std::array<QLabel*, 9> lblBuildingValue{};
    ui::LabelButton* lbcRepair = nullptr;
    ui::LabelButton* lbcRenovate = nullptr;
    ui::LabelButton* lbcPurchase = nullptr;
    ui::LabelButton* lbcRemodel = nullptr;
    QLabel* Label1 = nullptr;

private:
    void buildPictures();
    void buildRows();
    void buildSeating();
    // Places in twips, as left, top, width and height.
    void row(int index, const char* caption, const char* value, QRect captionPlace, QRect valuePlace);
    ui::LabelButton* button(const char* name, const char* caption, const char* tip, QRect where);

    Game& game_;
};

}  // namespace kestrava
