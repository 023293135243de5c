// frmArcade: the Arcade window, a mode window glued under the main window.
// "My Arcade" is the room, where every owned machine stands as a cabinet with
// its title; "Buy New Games" is the buy grid. A cabinet's double-click opens
// the details panel. The window keeps no game state: places, names, styles and
// prices live in the machines.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <functional>
#include <map>

#include "extras/ExtrasViews.h"
#include "ui/Grid.h"
#include "ui/LabelButton.h"
#include "ui/ModeWindow.h"
#include "ui/Tabs.h"

namespace kestrava {

class Game;

// imgGame(i): a cabinet picture that the player presses, drags and double-clicks.
class CabinetPicture : public QLabel {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void(int index, Qt::MouseButton, QPointF)> press;
        std::function<void(int index, QPointF)> move;
        std::function<void(int index)> release;
        std::function<void(int index)> doubleClick;
    };
    CabinetPicture(int index, QWidget* room, const Handlers& handlers);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int index_;
    const Handlers& handlers_;
};

// lnSlider: the style slider's marker, a line from (X1, top) to (X2, bottom).
class SliderMarker : public QWidget {
    Q_OBJECT
public:
    explicit SliderMarker(QWidget* panel);
    void setEnds(float x1, float x2);
    float x1() const { return x1_; }
    float x2() const { return x2_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float x1_ = 60, x2_ = 60;
};

class frmArcade : public ui::ModeWindow, public ArcadeView {
    Q_OBJECT
public:
    explicit frmArcade(Game& game, QWidget* parent = nullptr);

    // Puts the slider's marker on a style (called when the panel is filled).
    void setSliderPosition(int16_t style);

    void setAutoRepairChecked(bool on) override;
    void setPriceChoices(const std::vector<std::string>& choices) override;
    void showBuyGrid(const std::vector<ArcadeBuyRow>& rows) override;
    void showMyArcadeTab() override;
    void makeCabinet(int index) override;
    void removeCabinet(int index) override;
    void setCabinetPicture(int index, const std::string& path) override;
    void moveCabinet(int index, float left, float top) override;
    void setTitleCaption(int index, const std::string& caption) override;
    void moveTitle(int index, float left, float top) override;
    void setTitleColor(int index, uint32_t colour) override;
    float cabinetWidth(int index) const override;
    float titleWidth(int index) const override;
    void showDetails(const ArcadeDetails& details) override;
    void hideDetails() override;
    bool detailsVisible() const override;
    int detailsNum() const override;
    void showExample(const std::string& path) override;

    // Controls, by their names; imgGame0 and lblGameName0 are the hidden
    // templates of the cabinets, whose copies come and go with the machines.
    QCheckBox* chkRepair = nullptr;
    ui::Tabs* SSTab1 = nullptr;
    QLabel* picRoom = nullptr;
    QLabel* imgGame0 = nullptr;
    QLabel* lblGameName0 = nullptr;
    ui::Grid* grdBuyGames = nullptr;
    QFrame* frmDetails = nullptr;
    QLineEdit* txtGameName = nullptr;
    QLabel* lblSliderBack = nullptr;
    QLabel* lblSliderTop = nullptr;
    SliderMarker* lnSlider = nullptr;
    QLabel* imgGameExample = nullptr;
    std::array<QLabel*, 9> lblDetlHeader{};
    QLabel *lblDetailsPop = nullptr, *lblDetailsAge = nullptr, *lblDetailsCondition = nullptr;
    QLabel *lblDetailsPaid = nullptr, *lblDetailsRepairs = nullptr, *lblDetailsPlays = nullptr;
    QLabel *lblDetailsIncome = nullptr, *lblDetailsProfit = nullptr, *lblDetailsValue = nullptr;
    QComboBox* ddPrice = nullptr;
    ui::LabelButton *lbcRepair = nullptr, *lbcSell = nullptr, *lbcClose = nullptr;
    QLabel* lblGameDetailsNum = nullptr;

protected:
    // The style slider's strip takes the mouse.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Cabinet {
        CabinetPicture* picture = nullptr;
        QLabel* title = nullptr;
    };

    void buildRoom(QWidget* page);
    void buildDetails();
    void buildDetailRows();
    void buildSlider();
    ui::LabelButton* panelButton(const char* name, const char* caption, uint32_t back);
    Cabinet* cabinet(int index);
    const Cabinet* cabinet(int index) const;
    void pressCabinet(int index, Qt::MouseButton button, QPointF at);
    void dragCabinet(int index, QPointF at);
    void slide(QEvent* event);
    int16_t shownMachine() const;
    void playClick();

    Game& game_;
    std::map<int, Cabinet> cabinets_;
    CabinetPicture::Handlers cabinetHandlers_;
    bool cabinetDrag_ = false;
    float grabX_ = 0, grabY_ = 0;
    bool sliderDrag_ = false;
};

}  // namespace kestrava
