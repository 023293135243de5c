/*
 * Builds the arcade window: a room tab where each owned machine has a draggable cabinet picture
 * and title, a tab with the buy grid, and a details panel laid over both. Widgets are placed in
 * twips and mouse positions turned into twips, so the manager works in the room's own units.
 * Controls call game_.arcades(), which answers through the view methods here (makeCabinet,
 * moveCabinet, showDetails and the rest). Cabinets live in cabinets_ under the machine's 1-based
 * number; slot 0 is a hidden template whose geometry, font and palette each new cabinet copies.
 * The machine the panel shows is known only from the hidden lblGameDetailsNum label, which
 * shownMachine reads back.
 */
#include "extras/frmArcade.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "extras/ExtrasViews.h"
#include "extras/arcadeManager.h"
#include "frame/Numbers.h"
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

// Each new title copies the template's palette, so it starts in this colour until setTitleColor
// repaints it.
constexpr uint32_t kTemplateTitle = 0xFFFF00;
constexpr uint32_t kPanel = 0x000040;
constexpr uint32_t kRowLight = 0x80FFFF;
constexpr uint32_t kRowDark = 0x00C0C0;
constexpr uint32_t kRepairBack = 0xC0C0FF;
constexpr uint32_t kSellBack = 0xC0FFC0;
constexpr uint32_t kMarker = 0xFF0000;

// The slider's strip and marker, in twips within the details panel.
constexpr int kSliderTop = 420, kSliderHeight = 315, kMarkerBottom = 720;

// Places in the room are single-precision twips.
int px(float twips) { return static_cast<int>(std::lround(twips / ui::kTwipsPerPixel)); }
// Mouse positions arrive in the widget's own pixels; the manager's places and grab points are in
// twips.
QPointF inTwips(QPointF pixels) { return pixels * ui::kTwipsPerPixel; }

// A path that cannot be read gives a null pixmap, which callers test with isNull.
QPixmap picture(const std::string& path) { return QPixmap(qs(path)); }

QLabel* valueLabel(QWidget* panel, const char* name) {
    auto* label = named(new ui::Figure(panel), name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

// Each picture passes its own number with every mouse event, so the handlers built in buildRoom
// know which cabinet was touched; positions are in the picture's pixels.
CabinetPicture::CabinetPicture(int index, QWidget* room, const Handlers& handlers)
    : QLabel(room), index_(index), handlers_(handlers) {}

void CabinetPicture::mousePressEvent(QMouseEvent* event) {
    handlers_.press(index_, event->button(), event->position());
}

void CabinetPicture::mouseMoveEvent(QMouseEvent* event) { handlers_.move(index_, event->position()); }

void CabinetPicture::mouseReleaseEvent(QMouseEvent*) { handlers_.release(index_); }

void CabinetPicture::mouseDoubleClickEvent(QMouseEvent*) { handlers_.doubleClick(index_); }

SliderMarker::SliderMarker(QWidget* panel) : QWidget(panel) {
    // Mouse events pass through to lblSliderTop beneath, whose event filter drives the drag.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Spans the panel from its left edge at the strip's top, down to kMarkerBottom plus one twip
    // row.
    place(this, 0, kSliderTop, 2415, kMarkerBottom - kSliderTop + 15);
}

// x1 is the end at the strip's top and x2 the end at the bottom, both in twips; update schedules a
// repaint.
void SliderMarker::setEnds(float x1, float x2) {
    x1_ = x1;
    x2_ = x2;
    update();
}

// A line with a pointer at each end: the line alone would vanish into the
// strip's border at either end, and a thicker one would hide the style
// number it crosses. The pointers stay inside the strip, so the marker stops
// short of the strip's ends by half a pointer.
void SliderMarker::paintEvent(QPaintEvent*) {
    constexpr int kHalf = 4, kDepth = 5;
    // The strip's inner edges in pixels, one pixel in from the left border and two from the right.
    const int stripLeft = px(arcadeManager::kSliderLeft) + 1;
    const int stripRight = px(arcadeManager::kSliderLeft + arcadeManager::kSliderWidth) - 2;
    const auto inside = [&](float x) { return std::clamp(px(x), stripLeft + kHalf, stripRight - kHalf); };
    const int top = 1, bottom = ui::px(kMarkerBottom - kSliderTop) - 1;
    // During a drag the top end follows the mouse while the bottom stays at the previous style, so
    // the line leans until release brings both ends together.
    const int x1 = inside(x1_), x2 = inside(x2_);
    QPainter painter(this);
    const QColor marker = ui::colour(kMarker);
    painter.setPen(QPen(marker, 1));
    painter.drawLine(x1, top, x2, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(marker);
    // A triangle over the pixel column x, its base on the edge at y, its tip depth pixels in.
    const auto pointer = [&](int x, int y, int depth) {
        // The base runs from x - 4 to x + 5 and the tip is two pixels wide at x and x + 1, so the
        // apex lines up with the one-pixel line on column x.
        painter.drawPolygon(QPolygon({{x - kHalf, y}, {x + kHalf + 1, y}, {x + 1, y + depth}, {x, y + depth}}));
    };
    pointer(x1, top, kDepth);
    // The bottom pointer's base sits one row lower and its negative depth points it upward.
    pointer(x2, bottom + 1, -kDepth);
}

frmArcade::frmArcade(Game& game, QWidget* parent)
    : ui::ModeWindow(Mode::Arcade, "Arcade", true, parent), game_(game) {
    setFont(ui::comicFont(9));
    resize(ui::px(6945), ui::px(5085));

    chkRepair = named(new QCheckBox("Auto-Repair", this), "chkRepair");
    chkRepair->setToolTip("When a game breaks, should it be repaired automatically?");
    place(chkRepair, 4920, 120, 1755, 240);
    // clicked fires only on a user click, not on setChecked, so the setting is written back only
    // when the user changes it.
    connect(chkRepair, &QCheckBox::clicked, this, [this](bool checked) {
        playClick();
        game_.arcades().setAutoRepair(checked);
    });

    SSTab1 = named(new ui::Tabs(this), "SSTab1");
    place(SSTab1, 120, 420, 6735, 4575);
    SSTab1->setOnTabChange([this](int) { playClick(); });
    auto* room = new QWidget;
    SSTab1->addTab(room, "My Arcade");
    buildRoom(room);
    auto* buy = new QWidget;
    SSTab1->addTab(buy, "Buy New Games");
    grdBuyGames = named(new ui::Grid(3, buy), "grdBuyGames");
    ui::paint(grdBuyGames, kWindowBackground, kWindowText);  // not the window's colour
    SSTab1->placeOnPage(grdBuyGames, 120, 420, 6495, 4035);
    // Grid row 0 is the heading, so row 1 is buy-list entry 1; buyGame rejects any other row.
    grdBuyGames->setOnDoubleClick(
        [this] { game_.arcades().buyGame(numbers::saturateInt16(grdBuyGames->Row())); });

    // Made after the tabs, the panel stacks above them as the window's later child.
    buildDetails();
}

void frmArcade::buildRoom(QWidget* page) {
    picRoom = named(new QLabel(page), "picRoom");
    picRoom->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // An unreadable room picture leaves the label empty.
    picRoom->setPixmap(QPixmap(QString::fromStdString((game_.program().folder() / "images" / "arcaderoom.png").string())));
    SSTab1->placeOnPage(picRoom, 120, 420, 6495, 4035);

    auto* divider = named(new QFrame(picRoom), "lnLeftRight");
    divider->setFrameShape(QFrame::VLine);
    // The divider stays hidden; it only marks kDividerX in the room.
    place(divider, static_cast<int>(arcade::kDividerX), 0, 15, 3960);
    divider->hide();

    imgGame0 = named(new QLabel(picRoom), "imgGame", 0);
    place(imgGame0, static_cast<int>(arcade::kTemplateLeft), static_cast<int>(arcade::kTemplateTop), 555,
          495);
    imgGame0->hide();
    lblGameName0 = named(new QLabel(picRoom), "lblGameName", 0);
    QFont titleFont = lblGameName0->font();
    titleFont.setBold(true);
    lblGameName0->setFont(titleFont);
    ui::paintText(lblGameName0, kTemplateTitle);
    // The template title is placed with no size, then fitted to its empty text.
    place(lblGameName0, 180, 360, 0, 0);
    lblGameName0->adjustSize();
    lblGameName0->hide();

    // In order: press, move, release (ends the drag), double-click (opens the machine's details).
    cabinetHandlers_ = {
        [this](int index, Qt::MouseButton button, QPointF at) { pressCabinet(index, button, at); },
        [this](int index, QPointF at) { dragCabinet(index, at); },
        [this](int) { cabinetDrag_ = false; },
        [this](int index) { game_.arcades().showDetails(static_cast<int16_t>(index)); },
    };
}

void frmArcade::buildDetails() {
    frmDetails = named(new QFrame(this), "frmDetails");
    ui::paint(frmDetails, kPanel, kWindowText);
    place(frmDetails, 60, 420, 6795, 4575);
    frmDetails->hide();

    txtGameName = named(new QLineEdit(frmDetails), "txtGameName");
    ui::paint(txtGameName, 0xFFC0C0, kWindowText);
    place(txtGameName, 2580, 60, 3855, 315);
    // textEdited fires only on user edits, so filling the box in showDetails renames nothing;
    // empty text is ignored, so a name cannot be cleared.
    connect(txtGameName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.isEmpty()) game_.arcades().setGameName(shownMachine(), text.toStdString());
    });

    buildDetailRows();
    buildSlider();

    auto* frameValue = named(new QLabel("Current Market Value", frmDetails), "Label2");
    frameValue->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui::paint(frameValue, kRepairBack, kWindowText);
    place(frameValue, 60, 3540, 2415, 915);
    lblDetailsValue = valueLabel(frmDetails, "lblDetailsValue");
    place(lblDetailsValue, 120, 3780, 2295, 315);

    lbcRepair = panelButton("lbcRepair", "Repair", kRepairBack);
    place(lbcRepair, 5340, 1320, 1035, 255);
    lbcRepair->setAction([this] { game_.arcades().repairGame(shownMachine()); });
    lbcSell = panelButton("lbcSell", "Sell Game", kSellBack);
    place(lbcSell, 120, 4140, 2295, 255);
    // Sell and Close act on the release of any button.
    lbcSell->setActRule(LabelButton::Act::AnyRelease);
    lbcSell->setAction([this] { game_.arcades().sellGame(shownMachine()); });
    lbcClose = panelButton("lbcClose", "Close", kSellBack);
    place(lbcClose, 4080, 4200, 1035, 255);
    lbcClose->setActRule(LabelButton::Act::AnyRelease);
    lbcClose->setAction([this] { hideDetails(); });

    // The hidden number label is the panel's only record of which machine it shows.
    lblGameDetailsNum = named(new QLabel(frmDetails), "lblGameDetailsNum");
    place(lblGameDetailsNum, 6180, 3660, 300, 255);
    lblGameDetailsNum->hide();
}

void frmArcade::buildDetailRows() {
    const char* captions[9] = {"Popularity:", "Age:",        "Condition:",   "Price you paid:", "Paid in repairs:",
                               "Price per play:", "Total plays:", "Total Income:", "Total Profit:"};
    // Row 5, the price per play, has no label; the drop-down takes its place at the same top.
    QLabel** values[9] = {&lblDetailsPop,   &lblDetailsAge,     &lblDetailsCondition,
                          &lblDetailsPaid,  &lblDetailsRepairs, nullptr,
                          &lblDetailsPlays, &lblDetailsIncome,  &lblDetailsProfit};
    const char* names[9] = {"lblDetailsPop",   "lblDetailsAge",    "lblDetailsCondition",
                            "lblDetailsPaid",  "lblDetailsRepairs", nullptr,
                            "lblDetailsPlays", "lblDetailsIncome", "lblDetailsProfit"};
    for (int row = 0; row < 9; ++row) {
        // Nine rows, 420 twips apart from 420, alternating two backgrounds.
        const int top = 420 + 420 * row;
        const uint32_t back = row % 2 == 0 ? kRowLight : kRowDark;
        auto* caption = named(new QLabel(captions[row], frmDetails), "lblDetlHeader", row);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::paint(caption, back, kWindowText);
        place(caption, 2580, top, 1455, 345);
        lblDetlHeader[static_cast<std::size_t>(row)] = caption;
        if (!values[row]) continue;
        QLabel* value = valueLabel(frmDetails, names[row]);
        ui::paint(value, back, kWindowText);
        place(value, 4080, top, 2355, 345);
        *values[row] = value;
    }
    ddPrice = named(new QComboBox(frmDetails), "ddPrice");
    ddPrice->setFont(ui::figureFont(ddPrice->font()));
    ui::paintDropDown(ddPrice, kRowDark, kWindowText);
    place(ddPrice, 4080, 420 + 420 * 5, 2355, 360);
    // activated fires only on a user choice, and the index passed is the price level.
    connect(ddPrice, &QComboBox::activated, this, [this](int level) {
        playClick();
        game_.arcades().setPlayPrice(shownMachine(), static_cast<int16_t>(level));
    });
}

void frmArcade::buildSlider() {
    auto* hint = named(new QLabel("Drag to change cabinet style", frmDetails), "Label1");
    hint->setAlignment(Qt::AlignCenter);
    ui::paintText(hint, 0xFFFF80);
    place(hint, 60, 120, 2295, 255);

    // Under the slider, this label holds the caption: the number of the style under the marker.
    lblSliderBack = named(new QLabel(frmDetails), "lblSliderBack");
    lblSliderBack->setAlignment(Qt::AlignCenter);
    ui::paint(lblSliderBack, kButtonFace, kWindowText);
    place(lblSliderBack, static_cast<int>(arcadeManager::kSliderLeft), kSliderTop,
          static_cast<int>(arcadeManager::kSliderWidth), kSliderHeight);
    // Laid over lblSliderBack at the same rectangle, this framed label catches the slider's mouse
    // events.
    lblSliderTop = named(new QLabel(frmDetails), "lblSliderTop");
    lblSliderTop->setFrameStyle(QFrame::Box | QFrame::Plain);
    ui::paintText(lblSliderTop, kMarker);
    place(lblSliderTop, static_cast<int>(arcadeManager::kSliderLeft), kSliderTop,
          static_cast<int>(arcadeManager::kSliderWidth), kSliderHeight);
    lblSliderTop->installEventFilter(this);
    // Made last so the marker draws above both strip labels.
    lnSlider = named(new SliderMarker(frmDetails), "lnSlider");

    imgGameExample = named(new QLabel(frmDetails), "imgGameExample");
    imgGameExample->setAlignment(Qt::AlignCenter);
    place(imgGameExample, 60, 840, 2295, 1695);
}

LabelButton* frmArcade::panelButton(const char* name, const char* caption, uint32_t back) {
    auto* button = named(new LabelButton(caption, frmDetails, LabelButton::Press::AnyButton), name);
    button->setLook({back, kWindowText, false});
    button->setClickSound([this] { playClick(); });
    return button;
}

void frmArcade::playClick() { game_.soundBoard().playClick(); }

// Null for a number with no cabinet, so each view method below does nothing for it.
frmArcade::Cabinet* frmArcade::cabinet(int index) {
    const auto found = cabinets_.find(index);
    return found == cabinets_.end() ? nullptr : &found->second;
}

const frmArcade::Cabinet* frmArcade::cabinet(int index) const {
    const auto found = cabinets_.find(index);
    return found == cabinets_.end() ? nullptr : &found->second;
}

void frmArcade::pressCabinet(int index, Qt::MouseButton button, QPointF at) {
    playClick();
    cabinetDrag_ = true;
    // The grab point is kept in the picture's own twips so the manager can keep it under the
    // mouse.
    const QPointF grab = inTwips(at);
    grabX_ = static_cast<float>(grab.x());
    grabY_ = static_cast<float>(grab.y());
    // The left button brings the cabinet forward; another drags it behind the ones in front.
    if (button != Qt::LeftButton) return;
    // Only the left button raises picture and title; any button starts the drag.
    if (Cabinet* c = cabinet(index)) {
        c->picture->raise();
        c->title->raise();
    }
}

void frmArcade::dragCabinet(int index, QPointF at) {
    // Moves count only between a press and its release.
    if (!cabinetDrag_) return;
    const QPointF mouse = inTwips(at);
    game_.arcades().moveCabinet(static_cast<int16_t>(index), static_cast<float>(mouse.x()),
                                static_cast<float>(mouse.y()), grabX_, grabY_);
}

bool frmArcade::eventFilter(QObject* watched, QEvent* event) {
    // The filter watches the strip's events but never consumes them.
    if (watched == lblSliderTop) slide(event);
    return ui::ModeWindow::eventFilter(watched, event);
}

void frmArcade::slide(QEvent* event) {
    switch (event->type()) {
        // The press only starts the drag; the style changes on later moves.
        case QEvent::MouseButtonPress:
            playClick();
            sliderDrag_ = true;
            break;
        case QEvent::MouseMove: {
            if (!sliderDrag_) break;
            const float mouseX = static_cast<float>(inTwips(static_cast<QMouseEvent*>(event)->position()).x());
            // The style comes from the marker's place before this move and is shown in the
            // preview; the top end then moves to the mouse.
            const SliderPlace slider = game_.arcades().dragSlider(lnSlider->x1(), mouseX);
            lnSlider->setEnds(slider.markerX, lnSlider->x2());
            lblSliderBack->setText(qs(slider.caption));
            break;
        }
        case QEvent::MouseButtonRelease: {
            if (!sliderDrag_) break;
            sliderDrag_ = false;
            // Release brings the bottom end to the top end's place.
            lnSlider->setEnds(lnSlider->x1(), lnSlider->x1());
            // The style applied is read back from the caption, the last value dragSlider returned.
            const double style = numbers::leadingNumber(lblSliderBack->text().toStdString());
            game_.arcades().setCabinetStyle(shownMachine(), numbers::saturateInt16(style));
            break;
        }
        default: break;
    }
}

int16_t frmArcade::shownMachine() const { return static_cast<int16_t>(detailsNum()); }

void frmArcade::setSliderPosition(int16_t style) {
    const SliderPlace slider = game_.arcades().sliderPosition(style);
    lblSliderBack->setText(qs(slider.caption));
    // Both ends at the style's place draw a straight upright line.
    lnSlider->setEnds(slider.markerX, slider.markerX);
}

void frmArcade::setAutoRepairChecked(bool on) {
    // Blocking signals keeps setChecked from calling setAutoRepair again.
    const QSignalBlocker quiet(chkRepair);
    chkRepair->setChecked(on);
}

void frmArcade::setPriceChoices(const std::vector<std::string>& choices) {
    // Without the block, refilling the list could emit activated and set a machine's price.
    const QSignalBlocker quiet(ddPrice);
    ddPrice->clear();
    for (const std::string& choice : choices) ddPrice->addItem(qs(choice));
}

void frmArcade::showBuyGrid(const std::vector<ArcadeBuyRow>& rows) {
    ui::Grid& grid = *grdBuyGames;
    grid.Clear();
    grid.setRows(0);
    // Columns are separated by tabs in each added row.
    for (const ArcadeBuyRow& row : rows) grid.AddItem(row.title + "\t" + row.popularity + "\t" + row.price);
    // The heading row is fixed only when a game row follows it; an empty list leaves no rows.
    if (grid.Rows() >= 2) {
        grid.setFixedCols(0);
        grid.setFixedRows(1);
    }
    // Column widths are in twips.
    const int widths[3] = {4400, 1000, 1000};
    for (int col = 0; col < 3; ++col) {
        grid.setColAlignment(col, 1);
        grid.setColWidth(col, widths[col]);
    }
}

void frmArcade::showMyArcadeTab() { SSTab1->setTab(0); }

void frmArcade::makeCabinet(int index) {
    // A cabinet already in the slot is replaced.
    removeCabinet(index);
    auto* picture = named(new CabinetPicture(index, picRoom, cabinetHandlers_), "imgGame", index);
    // A new cabinet starts at the template's place and size and stays empty until
    // setCabinetPicture.
    picture->setGeometry(imgGame0->geometry());
    picture->show();
    auto* title = named(new QLabel(picRoom), "lblGameName", index);
    title->setFont(lblGameName0->font());
    title->setPalette(lblGameName0->palette());
    title->setGeometry(lblGameName0->geometry());
    title->show();
    cabinets_[index] = {picture, title};
}

// Taken out of the room at once, but deleted only once the event that asked
// for it is over.
void frmArcade::removeCabinet(int index) {
    Cabinet* c = cabinet(index);
    if (!c) return;
    for (QWidget* control : {static_cast<QWidget*>(c->picture), static_cast<QWidget*>(c->title)}) {
        // Clearing the name leaves the new cabinet made under that name as the only widget holding
        // it.
        control->setObjectName(QString());
        control->hide();
        control->deleteLater();
    }
    cabinets_.erase(index);
}

// A picture that cannot be read leaves the cabinet empty at its size.
void frmArcade::setCabinetPicture(int index, const std::string& path) {
    Cabinet* c = cabinet(index);
    if (!c) return;
    const QPixmap pixmap = picture(path);
    c->picture->setPixmap(pixmap);
    // A null picture keeps the old size.
    if (!pixmap.isNull()) c->picture->resize(pixmap.size());
}

void frmArcade::moveCabinet(int index, float left, float top) {
    // Places are in twips relative to the room picture.
    if (Cabinet* c = cabinet(index)) c->picture->move(px(left), px(top));
}

void frmArcade::setTitleCaption(int index, const std::string& caption) {
    if (Cabinet* c = cabinet(index)) {
        c->title->setText(qs(caption));
        // Fitting the label to its text makes titleWidth report the new caption's width.
        c->title->adjustSize();
    }
}

void frmArcade::moveTitle(int index, float left, float top) {
    if (Cabinet* c = cabinet(index)) c->title->move(px(left), px(top));
}

void frmArcade::setTitleColor(int index, uint32_t colour) {
    if (Cabinet* c = cabinet(index)) ui::paintText(c->title, colour);
}

float frmArcade::cabinetWidth(int index) const {
    const Cabinet* c = cabinet(index);
    // A number with no cabinet falls back to the template's width.
    return static_cast<float>(ui::twips(c ? c->picture->width() : imgGame0->width()));
}

float frmArcade::titleWidth(int index) const {
    const Cabinet* c = cabinet(index);
    // No cabinet gives a title width of 0.
    return c ? static_cast<float>(ui::twips(c->title->width())) : 0.0f;
}

void frmArcade::showDetails(const ArcadeDetails& d) {
    // The number is written first, so shownMachine already names the new machine while the rest is
    // filled in.
    lblGameDetailsNum->setText(qs(numbers::leadingBlank(d.num)));
    txtGameName->setText(qs(d.name));
    showExample(d.picture);
    setSliderPosition(d.style);
    frmDetails->show();
    frmDetails->raise();
    lblDetailsPop->setText(qs(d.popularity));
    lblDetailsAge->setText(qs(d.age));
    lblDetailsCondition->setText(qs(d.condition));
    ui::paint(lblDetailsCondition, d.conditionColour, kWindowText);
    lbcRepair->setVisible(d.repairVisible);
    lblDetailsPaid->setText(qs(d.paid));
    lblDetailsRepairs->setText(qs(d.repairs));
    {
        // Setting the index with signals blocked keeps the price of the machine from being set
        // back.
        const QSignalBlocker quiet(ddPrice);
        ddPrice->setCurrentIndex(d.priceLevel);
    }
    lblDetailsPlays->setText(qs(d.plays));
    lblDetailsIncome->setText(qs(d.income));
    lblDetailsProfit->setText(qs(d.profit));
    lblDetailsValue->setText(qs(d.value));
}

void frmArcade::hideDetails() { frmDetails->hide(); }

// The panel's own state, whether or not the window is on the screen.
bool frmArcade::detailsVisible() const { return !frmDetails->isHidden(); }

int frmArcade::detailsNum() const {
    // The label's leading number, saturated to int16_t.
    return numbers::saturateInt16(numbers::leadingNumber(lblGameDetailsNum->text().toStdString()));
}

// The example box shows the picture whole, as large as the box allows.
void frmArcade::showExample(const std::string& path) {
    const QPixmap pixmap = picture(path);
    // An unreadable picture clears the example box.
    imgGameExample->setPixmap(pixmap.isNull() ? pixmap
                                               : pixmap.scaled(imgGameExample->size(), Qt::KeepAspectRatio,
                                                               Qt::SmoothTransformation));
}

}  // namespace kestrava
