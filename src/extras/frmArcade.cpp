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
#include "ui/Figure.h"
#include "ui/Names.h"
#include "ui/Twips.h"

namespace kestrava {

using ui::LabelButton;
using ui::named;
using ui::place;
using ui::qs;

namespace {

constexpr uint32_t kText = 0x80000008;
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
QPointF inTwips(QPointF pixels) { return pixels * ui::kTwipsPerPixel; }

QPixmap picture(const std::string& path) { return QPixmap(qs(path)); }

QLabel* valueLabel(QWidget* panel, const char* name) {
    auto* label = named(new ui::Figure(panel), name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

CabinetPicture::CabinetPicture(int index, QWidget* room, const Handlers& handlers)
    : QLabel(room), index_(index), handlers_(handlers) {}

void CabinetPicture::mousePressEvent(QMouseEvent* event) {
    handlers_.press(index_, event->button(), event->position());
}

void CabinetPicture::mouseMoveEvent(QMouseEvent* event) { handlers_.move(index_, event->position()); }

void CabinetPicture::mouseReleaseEvent(QMouseEvent*) { handlers_.release(index_); }

void CabinetPicture::mouseDoubleClickEvent(QMouseEvent*) { handlers_.doubleClick(index_); }

SliderMarker::SliderMarker(QWidget* panel) : QWidget(panel) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place(this, 0, kSliderTop, 2415, kMarkerBottom - kSliderTop + 15);
}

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
    const int stripLeft = px(arcadeManager::kSliderLeft) + 1;
    const int stripRight = px(arcadeManager::kSliderLeft + arcadeManager::kSliderWidth) - 2;
    const auto inside = [&](float x) { return std::clamp(px(x), stripLeft + kHalf, stripRight - kHalf); };
    const int top = 1, bottom = ui::px(kMarkerBottom - kSliderTop) - 1;
    const int x1 = inside(x1_), x2 = inside(x2_);
    QPainter painter(this);
    const QColor marker = ui::colour(kMarker);
    painter.setPen(QPen(marker, 1));
    painter.drawLine(x1, top, x2, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(marker);
    // A triangle over the pixel column x, its base on the edge at y, its tip depth pixels in.
    const auto pointer = [&](int x, int y, int depth) {
        painter.drawPolygon(QPolygon({{x - kHalf, y}, {x + kHalf + 1, y}, {x + 1, y + depth}, {x, y + depth}}));
    };
    pointer(x1, top, kDepth);
    pointer(x2, bottom + 1, -kDepth);
}

frmArcade::frmArcade(Game& game, QWidget* parent) : ui::ModeWindow(3, "Arcade", true, parent), game_(game) {
    setFont(ui::comicFont(9));
    resize(ui::px(6945), ui::px(5085));

    chkRepair_ = named(new QCheckBox("Auto-Repair", this), "chkRepair");
    chkRepair_->setToolTip("When a game breaks, should it be repaired automatically?");
    place(chkRepair_, 4920, 120, 1755, 240);
    connect(chkRepair_, &QCheckBox::clicked, this, [this](bool checked) {
        playClick();
        game_.arcades().setAutoRepair(checked);
    });

    SSTab1_ = named(new ui::Tabs(this), "SSTab1");
    place(SSTab1_, 120, 420, 6735, 4575);
    SSTab1_->setOnTabChange([this](int) { playClick(); });
    auto* room = new QWidget;
    SSTab1_->addTab(room, "My Arcade");
    buildRoom(room);
    auto* buy = new QWidget;
    SSTab1_->addTab(buy, "Buy New Games");
    grdBuyGames_ = named(new ui::Grid(3, buy), "grdBuyGames");
    ui::paint(grdBuyGames_, 0x80000005, kText);  // not the window's colour
    SSTab1_->placeOnPage(grdBuyGames_, 120, 420, 6495, 4035);
    grdBuyGames_->setOnDoubleClick(
        [this] { game_.arcades().buyGame(numbers::saturateInt16(grdBuyGames_->Row())); });

    buildDetails();
}

void frmArcade::buildRoom(QWidget* page) {
    picRoom_ = named(new QLabel(page), "picRoom");
    picRoom_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picRoom_->setPixmap(QPixmap(QString::fromStdString((game_.program().folder() / "images" / "arcaderoom.png").string())));
    SSTab1_->placeOnPage(picRoom_, 120, 420, 6495, 4035);

    auto* divider = named(new QFrame(picRoom_), "lnLeftRight");
    divider->setFrameShape(QFrame::VLine);
    place(divider, static_cast<int>(arcade::kDividerX), 0, 15, 3960);
    divider->hide();

    imgGameTemplate_ = named(new QLabel(picRoom_), "imgGame", 0);
    place(imgGameTemplate_, static_cast<int>(arcade::kTemplateLeft), static_cast<int>(arcade::kTemplateTop), 555,
          495);
    imgGameTemplate_->hide();
    lblGameNameTemplate_ = named(new QLabel(picRoom_), "lblGameName", 0);
    QFont titleFont = lblGameNameTemplate_->font();
    titleFont.setBold(true);
    lblGameNameTemplate_->setFont(titleFont);
    ui::paintText(lblGameNameTemplate_, kTemplateTitle);
    place(lblGameNameTemplate_, 180, 360, 0, 0);
    lblGameNameTemplate_->adjustSize();
    lblGameNameTemplate_->hide();

    cabinetHandlers_ = {
        [this](int index, Qt::MouseButton button, QPointF at) { pressCabinet(index, button, at); },
        [this](int index, QPointF at) { dragCabinet(index, at); },
        [this](int) { cabinetDrag_ = false; },
        [this](int index) { game_.arcades().showDetails(static_cast<int16_t>(index)); },
    };
}

void frmArcade::buildDetails() {
    frmDetails_ = named(new QFrame(this), "frmDetails");
    ui::paint(frmDetails_, kPanel, kText);
    place(frmDetails_, 60, 420, 6795, 4575);
    frmDetails_->hide();

    txtGameName_ = named(new QLineEdit(frmDetails_), "txtGameName");
    ui::paint(txtGameName_, 0xFFC0C0, kText);
    place(txtGameName_, 2580, 60, 3855, 315);
    connect(txtGameName_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.isEmpty()) game_.arcades().setGameName(shownMachine(), text.toStdString());
    });

    buildDetailRows();
    buildSlider();

    auto* frameValue = named(new QLabel("Current Market Value", frmDetails_), "Label2");
    frameValue->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui::paint(frameValue, kRepairBack, kText);
    place(frameValue, 60, 3540, 2415, 915);
    lblDetailsValue_ = valueLabel(frmDetails_, "lblDetailsValue");
    place(lblDetailsValue_, 120, 3780, 2295, 315);

    lbcRepair_ = panelButton("lbcRepair", "Repair", kRepairBack);
    place(lbcRepair_, 5340, 1320, 1035, 255);
    lbcRepair_->setAction([this] { game_.arcades().repairGame(shownMachine()); });
    lbcSell_ = panelButton("lbcSell", "Sell Game", kSellBack);
    place(lbcSell_, 120, 4140, 2295, 255);
    lbcSell_->setActRule(LabelButton::Act::AnyRelease);
    lbcSell_->setAction([this] { game_.arcades().sellGame(shownMachine()); });
    lbcClose_ = panelButton("lbcClose", "Close", kSellBack);
    place(lbcClose_, 4080, 4200, 1035, 255);
    lbcClose_->setActRule(LabelButton::Act::AnyRelease);
    lbcClose_->setAction([this] { hideDetails(); });

    lblGameDetailsNum_ = named(new QLabel(frmDetails_), "lblGameDetailsNum");
    place(lblGameDetailsNum_, 6180, 3660, 300, 255);
    lblGameDetailsNum_->hide();
}

void frmArcade::buildDetailRows() {
    const char* captions[9] = {"Popularity:", "Age:",        "Condition:",   "Price you paid:", "Paid in repairs:",
                               "Price per play:", "Total plays:", "Total Income:", "Total Profit:"};
    QLabel** values[9] = {&lblDetailsPop_,     &lblDetailsAge_,   &lblDetailsCondition_,
                          &lblDetailsPaid_,    &lblDetailsRepairs_, nullptr,
                          &lblDetailsPlays_,   &lblDetailsIncome_, &lblDetailsProfit_};
    const char* names[9] = {"lblDetailsPop",   "lblDetailsAge",    "lblDetailsCondition",
                            "lblDetailsPaid",  "lblDetailsRepairs", nullptr,
                            "lblDetailsPlays", "lblDetailsIncome", "lblDetailsProfit"};
    for (int row = 0; row < 9; ++row) {
        const int top = 420 + 420 * row;
        const uint32_t back = row % 2 == 0 ? kRowLight : kRowDark;
        auto* caption = named(new QLabel(captions[row], frmDetails_), "lblDetlHeader", row);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::paint(caption, back, kText);
        place(caption, 2580, top, 1455, 345);
        lblDetlHeader_[static_cast<std::size_t>(row)] = caption;
        if (!values[row]) continue;
        QLabel* value = valueLabel(frmDetails_, names[row]);
        ui::paint(value, back, kText);
        place(value, 4080, top, 2355, 345);
        *values[row] = value;
    }
    ddPrice_ = named(new QComboBox(frmDetails_), "ddPrice");
    ddPrice_->setFont(ui::figureFont(ddPrice_->font()));
    ui::paintDropDown(ddPrice_, kRowDark, kText);
    place(ddPrice_, 4080, 420 + 420 * 5, 2355, 360);
    connect(ddPrice_, &QComboBox::activated, this, [this](int level) {
        playClick();
        game_.arcades().setPlayPrice(shownMachine(), static_cast<int16_t>(level));
    });
}

void frmArcade::buildSlider() {
    auto* hint = named(new QLabel("Drag to change cabinet style", frmDetails_), "Label1");
    hint->setAlignment(Qt::AlignCenter);
    ui::paintText(hint, 0xFFFF80);
    place(hint, 60, 120, 2295, 255);

    lblSliderBack_ = named(new QLabel(frmDetails_), "lblSliderBack");
    lblSliderBack_->setAlignment(Qt::AlignCenter);
    ui::paint(lblSliderBack_, 0x8000000F, kText);
    place(lblSliderBack_, static_cast<int>(arcadeManager::kSliderLeft), kSliderTop,
          static_cast<int>(arcadeManager::kSliderWidth), kSliderHeight);
    lblSliderTop_ = named(new QLabel(frmDetails_), "lblSliderTop");
    lblSliderTop_->setFrameStyle(QFrame::Box | QFrame::Plain);
    ui::paintText(lblSliderTop_, kMarker);
    place(lblSliderTop_, static_cast<int>(arcadeManager::kSliderLeft), kSliderTop,
          static_cast<int>(arcadeManager::kSliderWidth), kSliderHeight);
    lblSliderTop_->installEventFilter(this);
    lnSlider_ = named(new SliderMarker(frmDetails_), "lnSlider");

    imgGameExample_ = named(new QLabel(frmDetails_), "imgGameExample");
    imgGameExample_->setAlignment(Qt::AlignCenter);
    place(imgGameExample_, 60, 840, 2295, 1695);
}

LabelButton* frmArcade::panelButton(const char* name, const char* caption, uint32_t back) {
    auto* button = named(new LabelButton(caption, frmDetails_, LabelButton::Press::AnyButton), name);
    button->setLook({back, kText, false});
    button->setClickSound([this] { playClick(); });
    return button;
}

void frmArcade::playClick() { game_.soundBoard().playClick(); }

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
    const QPointF grab = inTwips(at);
    grabX_ = static_cast<float>(grab.x());
    grabY_ = static_cast<float>(grab.y());
    // The left button brings the cabinet forward; another drags it behind the ones in front.
    if (button != Qt::LeftButton) return;
    if (Cabinet* c = cabinet(index)) {
        c->picture->raise();
        c->title->raise();
    }
}

void frmArcade::dragCabinet(int index, QPointF at) {
    if (!cabinetDrag_) return;
    const QPointF mouse = inTwips(at);
    game_.arcades().moveCabinet(static_cast<int16_t>(index), static_cast<float>(mouse.x()),
                                static_cast<float>(mouse.y()), grabX_, grabY_);
}

bool frmArcade::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblSliderTop_) slide(event);
    return ui::ModeWindow::eventFilter(watched, event);
}

void frmArcade::slide(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            playClick();
            sliderDrag_ = true;
            break;
        case QEvent::MouseMove: {
            if (!sliderDrag_) break;
            const float mouseX = static_cast<float>(inTwips(static_cast<QMouseEvent*>(event)->position()).x());
            const SliderPlace slider = game_.arcades().dragSlider(lnSlider_->x1(), mouseX);
            lnSlider_->setEnds(slider.markerX, lnSlider_->x2());
            lblSliderBack_->setText(qs(slider.caption));
            break;
        }
        case QEvent::MouseButtonRelease: {
            if (!sliderDrag_) break;
            sliderDrag_ = false;
            lnSlider_->setEnds(lnSlider_->x1(), lnSlider_->x1());
            const double style = numbers::leadingNumber(lblSliderBack_->text().toStdString());
            game_.arcades().setCabinetStyle(shownMachine(), numbers::saturateInt16(style));
            break;
        }
        default: break;
    }
}

int16_t frmArcade::shownMachine() const { return static_cast<int16_t>(detailsNum()); }

void frmArcade::setSliderPosition(int16_t style) {
    const SliderPlace slider = game_.arcades().sliderPosition(style);
    lblSliderBack_->setText(qs(slider.caption));
    lnSlider_->setEnds(slider.markerX, slider.markerX);
}

void frmArcade::setAutoRepairChecked(bool on) {
    const QSignalBlocker quiet(chkRepair_);
    chkRepair_->setChecked(on);
}

void frmArcade::setPriceChoices(const std::vector<std::string>& choices) {
    const QSignalBlocker quiet(ddPrice_);
    ddPrice_->clear();
    for (const std::string& choice : choices) ddPrice_->addItem(qs(choice));
}

void frmArcade::showBuyGrid(const std::vector<std::string>& rows) {
    ui::Grid& grid = *grdBuyGames_;
    grid.Clear();
    grid.setRows(0);
    for (const std::string& row : rows) grid.AddItem(row);
    if (grid.Rows() >= 2) {
        grid.setFixedCols(0);
        grid.setFixedRows(1);
    }
    const int widths[3] = {4400, 1000, 1000};
    for (int col = 0; col < 3; ++col) {
        grid.setColAlignment(col, 1);
        grid.setColWidth(col, widths[col]);
    }
}

void frmArcade::showMyArcadeTab() { SSTab1_->setTab(0); }

void frmArcade::makeCabinet(int index) {
    removeCabinet(index);
    auto* picture = named(new CabinetPicture(index, picRoom_, cabinetHandlers_), "imgGame", index);
    picture->setGeometry(imgGameTemplate_->geometry());
    picture->show();
    auto* title = named(new QLabel(picRoom_), "lblGameName", index);
    title->setFont(lblGameNameTemplate_->font());
    title->setPalette(lblGameNameTemplate_->palette());
    title->setGeometry(lblGameNameTemplate_->geometry());
    title->show();
    cabinets_[index] = {picture, title};
}

// Taken out of the room at once, but deleted only once the event that asked
// for it is over.
void frmArcade::removeCabinet(int index) {
    Cabinet* c = cabinet(index);
    if (!c) return;
    for (QWidget* control : {static_cast<QWidget*>(c->picture), static_cast<QWidget*>(c->title)}) {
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
    if (!pixmap.isNull()) c->picture->resize(pixmap.size());
}

void frmArcade::moveCabinet(int index, float left, float top) {
    if (Cabinet* c = cabinet(index)) c->picture->move(px(left), px(top));
}

void frmArcade::setTitleCaption(int index, const std::string& caption) {
    if (Cabinet* c = cabinet(index)) {
        c->title->setText(qs(caption));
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
    return static_cast<float>(ui::twips(c ? c->picture->width() : imgGameTemplate_->width()));
}

float frmArcade::titleWidth(int index) const {
    const Cabinet* c = cabinet(index);
    return c ? static_cast<float>(ui::twips(c->title->width())) : 0.0f;
}

void frmArcade::showDetails(const ArcadeDetails& d) {
    lblGameDetailsNum_->setText(qs(numbers::leadingBlank(d.num)));
    txtGameName_->setText(qs(d.name));
    showExample(d.picture);
    setSliderPosition(d.style);
    frmDetails_->show();
    frmDetails_->raise();
    lblDetailsPop_->setText(qs(d.popularity));
    lblDetailsAge_->setText(qs(d.age));
    lblDetailsCondition_->setText(qs(d.condition));
    ui::paint(lblDetailsCondition_, d.conditionColour, kText);
    lbcRepair_->setVisible(d.repairVisible);
    lblDetailsPaid_->setText(qs(d.paid));
    lblDetailsRepairs_->setText(qs(d.repairs));
    {
        const QSignalBlocker quiet(ddPrice_);
        ddPrice_->setCurrentIndex(d.priceLevel);
    }
    lblDetailsPlays_->setText(qs(d.plays));
    lblDetailsIncome_->setText(qs(d.income));
    lblDetailsProfit_->setText(qs(d.profit));
    lblDetailsValue_->setText(qs(d.value));
}

void frmArcade::hideDetails() { frmDetails_->hide(); }

// The panel's own state, whether or not the window is on the screen.
bool frmArcade::detailsVisible() const { return !frmDetails_->isHidden(); }

int frmArcade::detailsNum() const {
    return numbers::saturateInt16(numbers::leadingNumber(lblGameDetailsNum_->text().toStdString()));
}

// The example box shows the picture whole, as large as the box allows.
void frmArcade::showExample(const std::string& path) {
    const QPixmap pixmap = picture(path);
    imgGameExample_->setPixmap(pixmap.isNull() ? pixmap
                                               : pixmap.scaled(imgGameExample_->size(), Qt::KeepAspectRatio,
                                                               Qt::SmoothTransformation));
}

}  // namespace kestrava
