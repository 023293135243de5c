/*
 * Builds the Building window's controls and shows the figures it is handed. The constructor sizes
 * the window from twips, then lays out the auditorium picture with the out-of-order notice stacked
 * over it, seven caption and value rows with the repair, renovate and purchase buttons, and the
 * seating and remodel rows with their button. Each button only forwards its click to the game's
 * building manager. Figures come back through showFigures, which writes each value into its row by
 * index and shows the notice only while the building is out of order.
 */
#include "property/frmBuilding.h"

#include <QPixmap>

#include "app/Game.h"
#include "frame/Ports.h"
#include "frame/SoundBoard.h"
#include "frame/SystemColours.h"
#include "property/PropertyViews.h"
#include "property/buildingManager.h"
#include "ui/Figure.h"
#include "ui/Names.h"
#include "ui/Twips.h"

namespace kestrava {

using ui::LabelButton;
using ui::named;
using ui::place;

namespace {

constexpr uint32_t kFigureBack = 0x80FFFF;  // 255, 255, 128
constexpr uint32_t kButtonBack = 0x80FF80;  // 128, 255, 128
// Row i sits at kRowTop + kRowStep * i twips. For example, row 2 (Repair Cost) is at 2460 + 720 =
// 3180, the same top as the Repair button; row 3 is at 3540 beside Renovate; row 6 is at 4620
// beside Buy building.
constexpr int kRowTop = 2460, kRowStep = 360;

// A picture of the window, from the program folder; a missing or unreadable
// file leaves the box empty.
QPixmap picture(Game& game, const char* file) {
    return QPixmap(QString::fromStdString((game.program().folder() / file).string()));
}

// A place given in twips as left, top, width and height.
void placeAt(QWidget* widget, const QRect& twips) {
    place(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

}  // namespace

frmBuilding::frmBuilding(Game& game, QWidget* parent)
    : ui::ModeWindow(Mode::Building, "Building", true, parent), game_(game) {
    resize(ui::px(kWidth), ui::px(kHeight));
    buildPictures();
    buildRows();
    buildSeating();
}

void frmBuilding::buildPictures() {
    imgScreen = named(new QLabel(this), "imgScreen");
    imgScreen->setPixmap(picture(game_, kScreenPicture));
    imgScreen->setAlignment(Qt::AlignCenter);
    imgScreen->setFrameStyle(QFrame::Box | QFrame::Plain);
    place(imgScreen, 120, 420, 6960, 1980);

    // The notice's transparent ground lets the auditorium show through.
    imgOOO = named(new QLabel(this), "imgOOO");
    // The notice gets exactly the same rectangle as imgScreen, so it covers the auditorium picture
    // completely.
    imgOOO->setPixmap(picture(game_, kNoticePicture));
    imgOOO->setAlignment(Qt::AlignCenter);
    imgOOO->setAttribute(Qt::WA_TranslucentBackground);
    place(imgOOO, 120, 420, 6960, 1980);
    // Raised above the screen picture and kept hidden until showFigures reports the building as
    // out of order.
    imgOOO->raise();
    imgOOO->hide();
}

void frmBuilding::row(int index, const char* caption, const char* value, QRect captionPlace,
                         QRect valuePlace) {
    // Index picks the slot in both arrays and the numeric suffix of the names. Indices 0 to 6 come
    // from buildRows and 7 and 8 from buildSeating, which fills all nine slots.
    auto* desc = named(new QLabel(caption, this), "lblBuildingDesc", index);
    ui::paint(desc, kFigureBack, kWindowText);
    placeAt(desc, captionPlace);
    auto* shown = named(new ui::Figure(value, this), "lblBuildingValue", index);
    ui::paint(shown, kFigureBack, kWindowText);
    placeAt(shown, valuePlace);
    lblBuildingDesc[static_cast<std::size_t>(index)] = desc;
    lblBuildingValue[static_cast<std::size_t>(index)] = shown;
}

LabelButton* frmBuilding::button(const char* name, const char* caption, const char* tip, QRect where) {
    auto* button = named(new LabelButton(caption, this, LabelButton::Press::AnyButton), name);
    button->setLook({kButtonBack, kWindowText, false});
    button->setToolTip(tip);
    // Each click plays the game's click sound before the action runs.
    button->setClickSound([this] { game_.soundBoard().playClick(); });
    placeAt(button, where);
    return button;
}

void frmBuilding::buildRows() {
    const char* captions[7] = {"Building Age:",  "Current Building Condition:", "Repair Cost:",
                               "Renovation Cost:", "Monthly Rent:", "Total rent paid so far:",
                               "Building purchase price:"};
    const char* before[7] = {"0 Years", "100%", "$0.00", "$0.00", "$0.00", "$0.00", "$0.00"};
    for (int i = 0; i < 7; ++i) {
        const int top = kRowTop + kRowStep * i;
        row(i, captions[i], before[i], QRect(120, top, 2355, 315), QRect(2520, top, 1155, 315));
    }

    lbcRepair = button("lbcRepair", "Repair", "Will repair your building and get you back up and running",
                       QRect(3720, 3180, 1155, 315));
    // The manager is fetched through game_ at click time, so the button always reaches whatever
    // building the game holds then.
    lbcRepair->setAction([this] { game_.building().repair(); });
    lbcRenovate = button("lbcRenovate", "Renovate", "Will repair your building as well as set your condition to 100%",
                         QRect(3720, 3540, 1155, 315));
    lbcRenovate->setAction([this] { game_.building().renovate(); });
    lbcPurchase = button("lbcPurchase", "Buy building", "Buy your building and stop paying rent on it!",
                         QRect(3720, 4620, 1155, 315));
    lbcPurchase->setAction([this] { game_.building().purchase(); });
}

void frmBuilding::buildSeating() {
    // Label1 is created before rows 7 and 8 and the Remodel button. As the earlier sibling it is
    // drawn beneath them, and its rectangle (5100, 3060, 1815 by 1515) encloses all of them,
    // forming the box they sit in.
    Label1 = named(new QLabel(this), "Label1");
    ui::paint(Label1, kWindowBackground, kWindowText);
    place(Label1, 5100, 3060, 1815, 1515);

    row(7, "Seating Capacity:", "0", QRect(5160, 3120, 1695, 315), QRect(5160, 3480, 675, 315));
    lbcRemodel = button("lbcRemodel", "Remodel", "Will increase your seating capacity by 50 seats",
                        QRect(5880, 3480, 975, 315));
    lbcRemodel->setAction([this] { game_.building().remodel(); });
    row(8, "Remodel Cost:", "$0.00", QRect(5160, 3840, 1695, 315), QRect(5160, 4200, 1695, 315));
}

void frmBuilding::showFigures(const BuildingFigures& figures) {
    // Value i lands in row i, so the values must follow the row order: 0 to 6 as captioned in
    // buildRows, then 7 for seating and 8 for remodel cost.
    for (std::size_t i = 0; i < figures.values.size(); ++i) lblBuildingValue[i]->setText(ui::qs(figures.values[i]));
    imgOOO->setVisible(figures.outOfOrder);
}

}  // namespace kestrava
