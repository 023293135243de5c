/*
 * Builds the Promotions window, with every place given in twips. For each of five media it lays
 * out a picture, a name, a fee box, a points box and Drop and Buy buttons. A frame holds the
 * running-promotions grid and the totals, and there are separating lines and a Drop All button.
 * The buttons call straight into the game's promoManager, which writes back through the PromoView
 * methods at the end of the file, so the window holds no promotion figures of its own. Pictures
 * are read from the program folder's images directory and named by medium number.
 */
#include "boxoffice/frmPromo.h"

#include <QPixmap>

#include "app/Game.h"
#include "boxoffice/BoxOfficeViews.h"
#include "boxoffice/promoManager.h"
#include "frame/Ports.h"
#include "frame/SoundBoard.h"
#include "frame/SystemColours.h"
#include "ui/Figure.h"
#include "ui/Names.h"
#include "ui/Twips.h"

namespace kestrava {

using ui::LabelButton;
using ui::named;
using ui::place;
using ui::qs;

namespace {

// Places in twips. Each medium has two lines: its name and fee, then its
// points with the Drop and Buy buttons.
constexpr int kPictureTop[5] = {660, 1440, 2220, 3000, 3780};
// The name box sits 60 twips below its picture's top except for medium 0, where both start at 660.
// For medium 2 the picture starts at 2220, the name at 2280 and the points row at 2640.
constexpr int kNameTop[5] = {660, 1500, 2280, 3060, 3840};
constexpr int kPointsTop[5] = {1020, 1860, 2640, 3420, 4200};
// Six horizontal rules bound the five media rows; from the second on each rule lies on the top of
// a picture.
constexpr int kLineY[6] = {600, 1440, 2220, 3000, 3780, 4560};
constexpr int kLinesLeft = 60, kLinesRight = 4080;
constexpr const char* kMediumCaptions[5] = {"Nickel Ad", "Newspaper ad", "Radio ad", "Billboard ad",
                                            "Television ad"};

constexpr uint32_t kNameBack = 0xC0FFFF;
constexpr uint32_t kPointsBack = 0xFFFFC0;
constexpr uint32_t kButtonBack = 0xFFC0C0;
constexpr uint32_t kFrameBack = 0xC0E0FF;

// Builds an unframed text caption; the frame's captions use it.
QLabel* label(QWidget* parent, const char* name, const QString& caption, Qt::Alignment alignment) {
    auto* shown = named(new QLabel(caption, parent), name);
    shown->setAlignment(alignment);
    return shown;
}

// A centred number box that takes its text later from the view setters.
QLabel* figure(QWidget* parent, const char* name) {
    auto* shown = named(new ui::Figure(parent), name);
    shown->setAlignment(Qt::AlignCenter);
    return shown;
}

// Draws a plain box round the label and paints the given back colour under the window's text
// colour.
QLabel* boxed(QLabel* shown, uint32_t back) {
    shown->setFrameStyle(QFrame::Box | QFrame::Plain);
    ui::paint(shown, back, kWindowText);
    return shown;
}

QFrame* line(QWidget* parent, int left, int top, int width, int height) {
    auto* drawn = new QFrame(parent);
    ui::paint(drawn, kWindowText, kWindowText);
    // The callers pass 0 for one side, so the max keeps each rule at least one pixel thick instead
    // of invisible.
    drawn->setGeometry(ui::px(left), ui::px(top), std::max(1, ui::px(width)), std::max(1, ui::px(height)));
    return drawn;
}

}  // namespace

frmPromo::frmPromo(Game& game, QWidget* parent)
    : ui::ModeWindow(Mode::Promos, "Promotions", false, parent), game_(game) {
    setFont(ui::comicFont(8));
    resize(ui::px(kWidth), ui::px(kHeight));
    // Each medium's widgets land in the arrays at index medium, matching the 0..4 range the
    // setters check.
    for (int medium = 0; medium < 5; ++medium) buildMedium(medium);
    // An index of -1 makes the button take its plain name with no number appended.
    lbcDropAll = button("lbcDropAll", -1, "Drop All Promos", [this] { game_.promos().confirmDropAll(); });
    place(lbcDropAll, 2340, 4620, 1635, 255);
    buildLines();
    buildFrame();
}

void frmPromo::buildMedium(int medium) {
    const auto m = static_cast<std::size_t>(medium);
    auto* image = named(new QLabel(this), "imgPromo", medium);
    const auto file = game_.program().folder() / "images" / ("promo" + std::to_string(medium) + ".png");
    const QPixmap pixmap(QString::fromStdString(file.string()));
    if (!pixmap.isNull()) image->setPixmap(pixmap);  // a missing picture leaves the box empty
    // Stretches whatever picture loaded to the 780 by 750 twip box set just below.
    image->setScaledContents(true);
    place(image, 60, kPictureTop[m], 780, 750);
    imgPromo[m] = image;

    auto* name = boxed(named(new QLabel(kMediumCaptions[m], this), "lblPromoLabel", medium), kNameBack);
    name->setAlignment(Qt::AlignCenter);
    place(name, 900, kNameTop[m], 1355, 255);
    lblPromoLabel[m] = name;

    auto* price = boxed(named(new ui::Figure(this), "lblPromoPriceLabel", medium), kWindowBackground);
    price->setAlignment(Qt::AlignCenter);
    place(price, 2340, kNameTop[m], 1635, 255);
    lblPromoPriceLabel[m] = price;

    auto* points = boxed(named(new QLabel(this), "lblPromoLevelLabel", medium), kPointsBack);
    points->setAlignment(Qt::AlignCenter);
    place(points, 1080, kPointsTop[m], 1035, 255);
    lblPromoLevelLabel[m] = points;

    // The lambdas hold the manager by reference, so it must outlive these buttons.
    promoManager& promos = game_.promos();
    // Narrowed to int16_t because addPromo and dropPromo take that type; the value is only 0..4
    // here.
    const auto index = static_cast<int16_t>(medium);
    lbcDropAd[m] = button("lbcDropAd", medium, "Drop", [&promos, index] { promos.dropPromo(index); });
    place(lbcDropAd[m], 2340, kPointsTop[m], 615, 255);
    lbcAddAd[m] = button("lbcAddAd", medium, "Buy", [&promos, index] { promos.addPromo(index); });
    place(lbcAddAd[m], 3360, kPointsTop[m], 615, 255);
}

// Any button presses them (with the click sound); only the left one acts.
ui::LabelButton* frmPromo::button(const char* name, int index, const char* caption, std::function<void()> action) {
    auto* lbc = new LabelButton(caption, this, LabelButton::Press::AnyButton);
    // A negative index means a single control; a non-negative one gives it a numbered name.
    if (index < 0) named(lbc, name);
    else named(lbc, name, index);
    lbc->setLook({kButtonBack, kWindowText, false});
    lbc->setClickSound([this] { game_.soundBoard().playClick(); });
    lbc->setAction(std::move(action));
    return lbc;
}

void frmPromo::buildLines() {
    // Each rule runs 4020 twips from x 60 to the right edge at 4080.
    for (int y : kLineY) line(this, kLinesLeft, y, kLinesRight - kLinesLeft, 0);
    // The right edge is closed by one vertical rule from 600 down to 4560, 3960 twips long.
    line(this, kLinesRight, kLineY[0], 0, kLineY[5] - kLineY[0]);
}

void frmPromo::buildFrame() {
    Frame1 = named(new QFrame(this), "Frame1");
    Frame1->setFrameStyle(QFrame::Box | QFrame::Plain);
    ui::paint(Frame1, kFrameBack, kWindowText);
    place(Frame1, 4140, 600, 2715, 3975);

    const Qt::Alignment caption = Qt::AlignLeft | Qt::AlignVCenter;
    Label1 = label(Frame1, "Label1", "Current Promotions:", caption);
    place(Label1, 0, 0, 2715, 285);
    // Four columns, one per field of a PromoGridRow: promo, points, count and price.
    grdPromos = named(new ui::Grid(4, Frame1), "grdPromos");
    // Only the Base role is changed, so the cells take the window background while the rest of the
    // palette stays as it was.
    QPalette inside = grdPromos->palette();
    inside.setColor(QPalette::Base, ui::colour(kWindowBackground));
    grdPromos->setPalette(inside);
    place(grdPromos, 60, 300, 2595, 2235);
    lblCurrentPromoLevelLabel = label(Frame1, "lblCurrentPromoLevelLabel", "Current Promo Level:", caption);
    place(lblCurrentPromoLevelLabel, 0, 2640, 2715, 240);  // ends where the level begins
    lblCurrentPromoLevel = boxed(figure(Frame1, "lblCurrentPromoLevel"), kWindowBackground);
    place(lblCurrentPromoLevel, 60, 2880, 2595, 315);
    lblTotalPaid = label(Frame1, "lblTotalPaid", "Total Daily Payments:", caption);
    place(lblTotalPaid, 0, 3300, 2715, 255);
    lblTotalMonthlyPayments = boxed(figure(Frame1, "lblTotalMonthlyPayments"), kWindowBackground);
    place(lblTotalMonthlyPayments, 60, 3600, 2595, 315);
    // The three captions get a small indent so their text does not touch the frame's edge.
    for (QLabel* caption : {Label1, lblCurrentPromoLevelLabel, lblTotalPaid}) caption->setIndent(4);
}

// ---- what the rules show ----

void frmPromo::setPointsLabel(int medium, const std::string& text) {
    // Media outside 0..4 are ignored, so the five-element arrays are never indexed out of range.
    if (medium < 0 || medium > 4) return;
    lblPromoLevelLabel[static_cast<std::size_t>(medium)]->setText(qs(text));
}

void frmPromo::setPriceLabel(int medium, const std::string& text) {
    if (medium < 0 || medium > 4) return;
    lblPromoPriceLabel[static_cast<std::size_t>(medium)]->setText(qs(text));
}

// Rebuilds the grid from nothing on each call: it is emptied, then one tab-separated line is added
// per row. The first row becomes a fixed header only when fixHeader is set. promoManager passes
// true only when a medium row follows its header, so with nothing running the lone header stays an
// ordinary row.
void frmPromo::updateGrid(const std::vector<PromoGridRow>& rows, bool fixHeader) {
    ui::Grid& grid = *grdPromos;
    grid.Clear();
    if (grid.Rows() > 0) {
        grid.setFixedRows(0);
        grid.setRows(0);
    }
    for (const PromoGridRow& row : rows)
        grid.AddItem(row.promo + "\t" + row.points + "\t" + row.count + "\t" + row.price);
    if (fixHeader) {
        grid.setFixedCols(0);
        grid.setFixedRows(1);
    }
    for (int col = 0; col < 4; ++col) grid.setColAlignment(col, 1);
    // Widths come from the view's shared table, one per column.
    for (int col = 0; col < 4; ++col) grid.setColWidth(col, PromoView::kGridWidths[col]);
}

void frmPromo::setPromoLevel(const std::string& text) { lblCurrentPromoLevel->setText(qs(text)); }

// Fills the box under the "Total Daily Payments:" caption.
void frmPromo::setDailyPayments(const std::string& text) { lblTotalMonthlyPayments->setText(qs(text)); }

}  // namespace kestrava
