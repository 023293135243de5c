/*
 * Builds and runs the game's main window: a frameless window with a title strip and menu row, a
 * read-only message log, a summary panel of money figures, rating bar, day strip and speed images,
 * and a row of mode buttons. Positions are given in twips and converted through px and place;
 * layoutSummary switches the panel between its collapsed and expanded heights, moves the mode
 * selector and resizes the window to match. The game drives the window through the MainView and
 * RatingView overrides, while clicks call back into the game's calendar, main window, sound board
 * and startup. Mode windows registered with setModeForm are kept docked under this window by
 * alignForm, which runs after shows, moves, title drags, layout changes and mode switches. Each
 * tmrGo tick advances the calendar one day unless a day step is still running.
 */
#include "frame/frmMain.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QScreen>
#include <QShowEvent>

#include "app/Game.h"
#include "boxoffice/BoxOfficeViews.h"
#include "frame/Calendar.h"
#include "frame/FrameViews.h"
#include "frame/MainWindow.h"
#include "frame/Ports.h"
#include "frame/SoundBoard.h"
#include "frame/Startup.h"
#include "frame/SystemColours.h"
#include "frame/frmLog.h"
#include "frame/frmMenuFile.h"
#include "frame/frmSettings.h"
#include "goals/goalManager.h"
#include "ui/Figure.h"
#include "ui/HelpViewer.h"
#include "ui/Names.h"
#include "ui/OnScreen.h"
#include "ui/Twips.h"

namespace kestrava {

using ui::LabelButton;
using ui::named;
using ui::place;
using ui::px;

namespace {

// Indexed by modeIndex: buildModes reads the caption and the width at the same index for each
// mode.
constexpr const char* kModeCaptions[kModes] = {"Promos", "Employees", "Movies", "Arcade",
                                               "Concessions", "Loans", "Graph", "Building"};
// Each mode button as wide as its caption needs, the row filling the frame.
constexpr int kModeWidths[kModes] = {840, 900, 780, 780, 1080, 720, 720, 840};
// Tooltips for the four speed images; the same index goes to setSpeed and is compared in
// showSpeed, with 0 as the pause image.
constexpr const char* kSpeedTips[4] = {"Pause", "Slow", "Medium", "Fast"};
// Indexed by moneyRow's index: 0 to 2 and 6 are the rows shown in both states, 3 to 5 the income
// rows and 7 to 12 the spending rows below the line; lblSummary keeps each caption label at the
// same index.
constexpr const char* kSummaryCaptions[13] = {
    "Total Income: ", "Total Spent: ", "Profit/Loss: ", "Ticket Sales:  ", "Arcade Income:  ",
    "Concession Income:  ", "Funds: ", "Promotions:  ", "Labor Costs:  ", "Movie Purchases:  ",
    "Arcades:  ", "Concession:  ", "Loan Payment:  "};

// Rating bar, day strip and speed images, in twips inside the summary panel.
// The rating caption stands inside the frame, just below its title (how far
// down depends on the title's font); the strip sits under the rating bar; the
// marker stands just under today's (tall) label, inside the collapsed panel,
// so its week arrows stay readable.
constexpr int kRatingLeft = 2700, kRatingHeight = 255;
constexpr uint32_t kRatingBarColour = 0x80FFFF;
// Day labels 400 twips wide every 420 leave 20-twip gaps; day 6 starts at 2700 + 6 * 420 = 5220
// and ends at 5620, left of the speed images at 5820.
constexpr int kDayLeft = 2700, kDayStep = 420, kDayWidth = 400, kDayTop = 750;
constexpr int kMarkerTop = kDayTop + Calendar::kTodayHeight, kMarkerHeight = 135;
// The money rows shown in both states: their figures reach up to the rating
// bar, room for "-$99,999,999.99".
constexpr int kMoneyRowStep = 240, kMoneyCaptionWidth = 1140, kMoneyValueWidth = kRatingLeft - 120 - kMoneyCaptionWidth;
// Below the line, shown only expanded: the income rows and the years at the
// left, over the rating history, and the spending rows at the right. Each
// figure has room for "$99,999.99k" a little apart from the longest caption
// of its column.
constexpr int kExpandedTop = 1320, kLeftRowStep = 195, kRightRowStep = 240, kExpandedRowHeight = 195;
constexpr int kIncomeCaptionWidth = 1725, kIncomeValueWidth = 1125;
constexpr int kYearsLeft = 3030, kYearsCaptionWidth = 780, kYearsWidth = 525;
constexpr int kSpendingLeft = 4365, kSpendingCaptionWidth = 1500, kSpendingValueWidth = 1050;
// Four 240-twip images every 285 twips: the last ends at 5820 + 3 * 285 + 240 = 6915, inside the
// 6975-wide panel.
constexpr int kSpeedLeft = 5820, kSpeedStep = 285, kSpeedSize = 240;
// Rating history: twelve columns of 315 twips every 360, from the rating's
// history top (2100) to 2835.
constexpr int kHistoryLeft = 60, kHistoryStep = 360, kHistoryWidth = 315;

// The window's height with the summary panel of the given height.
int windowHeight(int panel) { return frmMain::kSummaryTop + panel + 45 + frmMain::kModesHeight + 75; }

// The selected speed gets a sunken 2-pixel panel, the others a flat 1-pixel box; showSpeed uses
// this to mark the image whose index equals the speed.
void flatOrRaised(QLabel* label, bool raised) {
    label->setFrameStyle(raised ? (QFrame::Panel | QFrame::Sunken) : (QFrame::Box | QFrame::Plain));
    label->setLineWidth(raised ? 2 : 1);
}

}  // namespace

// Frameless, so lblHeader takes the part of a title bar (dragged in eventFilter) and lbcClose that
// of the close button.
frmMain::frmMain(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), game_(game) {
    setWindowTitle("Vistane");
    ui::paint(this, 0xFF8080, kWindowText);
    // 3510 twips is windowHeight(kCollapsedHeight) = 1500 + 1275 + 45 + 615 + 75, so the window
    // opens with the summary collapsed.
    resize(px(kWidth), px(3510));
    buildTitle();

    txtLog = named(new QPlainTextEdit(this), "txtLog");
    txtLog->setReadOnly(true);
    txtLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLog->setToolTip("Double Click here to activate an expandable log window.");
    // The filter sits on the viewport, which receives the edit's mouse events; a double-click
    // there opens the log window.
    txtLog->viewport()->installEventFilter(this);
    place(txtLog, 60, 480, 6975, 960);

    buildSummary();
    buildModes();
    tmrGo.setObjectName("tmrGo");
    // The interval is set by runTimer and the timer stopped by stopTimer or runTimer with a
    // non-positive interval.
    connect(&tmrGo, &QTimer::timeout, this, [this] {
        // A tick while a day step waits in one of its boxes starts nothing.
        if (!game_.calendar().dayRunning()) game_.calendar().nextDay();
    });
}

// The log window has no parent, so it isn't deleted with this one; the QPointer turns null once
// that window deletes itself on close, and deleting null does nothing.
frmMain::~frmMain() { delete logWindow.data(); }

void frmMain::buildTitle() {
    lblHeader = named(new QLabel("Kestrava", this), "lblHeader");
    lblHeader->setAlignment(Qt::AlignCenter);
    QFont title = ui::comicFont(12);
    title.setBold(true);
    lblHeader->setFont(title);
    place(lblHeader, 60, 60, 6975, 375);
    auto* shpBorder = named(new QFrame(this), "shpBorder");
    shpBorder->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The border is laid over the header's rectangle and lets the mouse through, so presses still
    // reach the header's drag filter.
    shpBorder->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(shpBorder, 60, 60, 6975, 375);
    lblHeader->installEventFilter(this);

    const char* captions[4] = {"File", "Help", "Goal", "Settings"};
    const int lefts[4] = {120, 780, 1440, 5340};
    const int widths[4] = {600, 600, 600, 900};
    for (int i = 0; i < 4; ++i) {
        // Each item keeps its index i, which menu's switch maps to File, Help, Goal and Settings
        // in this order.
        auto* item = named(new LabelButton(captions[i], this, LabelButton::Press::LeftOnly), "lbcMenu", i);
        item->setLook({kWindowBackground, 0x0000FF, false});
        item->setClickSound([this] { game_.soundBoard().playClick(); });
        item->setAction([this, i] { menu(i); });
        place(item, lefts[i], 120, widths[i], 255);
        lbcMenu[static_cast<std::size_t>(i)] = item;
    }

    lbcClose = named(new ui::ClickLabel("X", this), "lbcClose");
    lbcClose->setAlignment(Qt::AlignCenter);
    ui::paintText(lbcClose, 0x0000FF);
    QFont bold = lbcClose->font();
    bold.setBold(true);
    lbcClose->setFont(bold);
    place(lbcClose, 6540, 90, 375, 315);
    // Only asks startup to quit after the click sound; like closeEvent, it doesn't close the
    // window itself.
    lbcClose->setAction([this] {
        game_.soundBoard().playClick();
        game_.startup().quitGame();
    });
}

// Makes the caption label from kSummaryCaptions[index] and a Figure for the value to its right;
// stores the caption in lblSummary and returns the value label for the caller to keep.
QLabel* frmMain::moneyRow(int index, const char* name, int left, int top, int captionWidth, int valueWidth) {
    // Each row ends where the next begins.
    const int height = top < kCollapsedHeight ? kMoneyRowStep : kExpandedRowHeight;
    auto* caption = named(new QLabel(kSummaryCaptions[index], frameSummary), "lblSummary", index);
    place(caption, left, top, captionWidth, height);
    lblSummary[static_cast<std::size_t>(index)] = caption;
    auto* value = named(new ui::Figure(frameSummary), name);
    place(value, left + captionWidth, top, valueWidth, height);
    return value;
}

void frmMain::buildSummary() {
    frameSummary = named(new QGroupBox("Monthly Summary", this), "frameSummary");
    place(frameSummary, 60, kSummaryTop, 6975, kCollapsedHeight);

    // The four always-shown rows sit at 240, 480, 720 and 960 twips; index 6 (Funds) comes fourth
    // because 3 to 5 are placed below the line.
    lblIncome = moneyRow(0, "lblIncome", 120, kMoneyRowStep, kMoneyCaptionWidth, kMoneyValueWidth);
    lblSpent = moneyRow(1, "lblSpent", 120, 2 * kMoneyRowStep, kMoneyCaptionWidth, kMoneyValueWidth);
    lblProfit = moneyRow(2, "lblProfit", 120, 3 * kMoneyRowStep, kMoneyCaptionWidth, kMoneyValueWidth);
    lblMyFunds = moneyRow(6, "lblMyFunds", 120, 4 * kMoneyRowStep, kMoneyCaptionWidth, kMoneyValueWidth);

    auto* rating = new QLabel("Theater Rating", frameSummary);
    rating->setAlignment(Qt::AlignCenter);
    ui::paintText(rating, 0xFFFFC0);
    // Polishing first makes contentsRect and the font metrics follow the applied style, so the
    // caption sits just inside the box under its title and the bar one text line lower.
    frameSummary->ensurePolished();
    const int ratingTop = frameSummary->contentsRect().top() + rating->fontMetrics().height();
    rating->setGeometry(px(kRatingLeft), frameSummary->contentsRect().top(), px(RatingView::kBarWidth),
                        rating->fontMetrics().height());
    lblRatingBack = named(new QLabel(frameSummary), "lblRatingBack");
    lblRatingBack->setFrameStyle(QFrame::Box | QFrame::Plain);
    ui::paint(lblRatingBack, kWindowBackground, kWindowText);
    lblRatingBack->setGeometry(px(kRatingLeft), ratingTop, px(RatingView::kBarWidth), px(kRatingHeight));
    lblRatingBar = named(new QLabel(frameSummary), "lblRatingBar");
    ui::paint(lblRatingBar, kRatingBarColour, kWindowText);
    // Starts zero wide; updateRatingBar sets its width from the rating.
    lblRatingBar->setGeometry(px(kRatingLeft), ratingTop, 0, px(kRatingHeight));
    lblRatingCaption = named(new QLabel(frameSummary), "lblRatingCaption");
    lblRatingCaption->setAlignment(Qt::AlignCenter);
    // The caption covers the same rectangle as the back, so its text stays centred over the bar
    // whatever the bar's width.
    lblRatingCaption->setGeometry(lblRatingBack->geometry());
    // Every day label, like the marker below, advances a day on click; all start in the other-day
    // height and colour until the calendar repaints today.
    for (int day = 0; day < kDaysPerWeek; ++day) {
        auto* label = named(new ui::ClickLabel(kDayNames[static_cast<std::size_t>(day)], frameSummary), "lblDay", day);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        place(label, kDayLeft + day * kDayStep, kDayTop, kDayWidth, 255);
        label->setAction([this] { nextDay(); });
        lblDay[static_cast<std::size_t>(day)] = label;
        paintDayLabel(day, Calendar::kOtherDayHeight, Calendar::kOtherDayColour);
    }
    lbcNextDay = named(new ui::ClickLabel(">", frameSummary), "lbcNextDay");
    lbcNextDay->setAlignment(Qt::AlignCenter);
    lbcNextDay->setToolTip("Click here to advance to the next day");
    // Starts under day 0; moveNextDayMarker later shifts only its x.
    place(lbcNextDay, kDayLeft, kMarkerTop, kDayWidth, kMarkerHeight);
    lbcNextDay->setAction([this] { nextDay(); });

    for (int speed = 0; speed < 4; ++speed) {
        auto* image = named(new ui::ClickLabel(frameSummary), "imgSpeed", speed);
        // Reads images/speed<n>.png from the program folder; when the image can't be loaded the
        // label shows text instead, "||" for 0 and otherwise n '>' characters, so speed 3 shows
        // ">>>".
        const auto file = game_.program().folder() / "images" / ("speed" + std::to_string(speed) + ".png");
        const QPixmap picture(QString::fromStdString(file.string()));
        if (picture.isNull()) image->setText(QString(speed == 0 ? "||" : QString(speed, '>')));
        else image->setPixmap(picture);
        image->setAlignment(Qt::AlignCenter);
        image->setToolTip(kSpeedTips[speed]);
        flatOrRaised(image, false);
        place(image, kSpeedLeft + speed * kSpeedStep, kDayTop, kSpeedSize, kSpeedSize);
        image->setAction([this, speed] {
            game_.soundBoard().playClick();
            game_.mainWindow().setSpeed(static_cast<int16_t>(speed));
        });
        imgSpeed[static_cast<std::size_t>(speed)] = image;
    }

    lbcExpand = named(new LabelButton(">>>", frameSummary, LabelButton::Press::LeftOnly), "lbcExpand");
    lbcExpand->setLook({0xC0FFC0, kWindowText, false});
    lbcExpand->setToolTip("Expand details");
    lbcExpand->setClickSound([this] { game_.soundBoard().playClick(); });
    lbcExpand->setAction([this] { game_.mainWindow().expand(""); });
    place(lbcExpand, 5820, 1065, 1095, 195);

    // Below the line: shown only expanded (the panel's height clips it).
    lneExpand = named(new QFrame(frameSummary), "lneExpand");
    lneExpand->setFrameShape(QFrame::HLine);
    place(lneExpand, 60, 1275, 6855, 30);
    // Hidden while collapsed; layoutSummary shows it when the panel expands.
    lneExpand->hide();

    auto* years = new QLabel("Years old", frameSummary);
    place(years, kYearsLeft, kExpandedTop, kYearsCaptionWidth, kExpandedRowHeight);
    lblYears = named(new ui::Figure(frameSummary), "lblYears");
    place(lblYears, kYearsLeft + kYearsCaptionWidth, kExpandedTop, kYearsWidth, kExpandedRowHeight);
    // Pointers to the member pointers let one loop fill the three income labels, caption indices 3
    // to 5, at tops 1320, 1515 and 1710.
    QLabel** income[3] = {&lblTicketSales, &lblArcadeSales, &lblConcessionSales};
    const char* incomeNames[3] = {"lblTicketSales", "lblArcadeSales", "lblConcessionSales"};
    for (int row = 0; row < 3; ++row)
        *income[row] = moneyRow(3 + row, incomeNames[row], 120, kExpandedTop + row * kLeftRowStep,
                                kIncomeCaptionWidth, kIncomeValueWidth);
    // The six spending rows take caption indices 7 to 12 at tops 1320 to 1320 + 5 * 240 = 2520,
    // ending at 2715, inside the 2955-twip expanded panel.
    QLabel** spending[6] = {&lblDepPromo, &lblDepLabor, &lblDepMovie, &lblDepArcades, &lblDepConcessions, &lblDepLoan};
    const char* spendingNames[6] = {"lblDepPromo", "lblDepLabor", "lblDepMovie", "lblDepArcades",
                                    "lblDepConcessions", "lblDepLoan"};
    for (int row = 0; row < 6; ++row)
        *spending[row] = moneyRow(7 + row, spendingNames[row], kSpendingLeft, kExpandedTop + row * kRightRowStep,
                                  kSpendingCaptionWidth, kSpendingValueWidth);

    auto* history = new QLabel("Rating History:", frameSummary);
    // Third step of the left column: 1320 + 3 * 195 = 1905, under the three income rows.
    place(history, 60, kExpandedTop + 3 * kLeftRowStep, 1635, kExpandedRowHeight);
    const int top = RatingView::kHistoryTop, height = RatingView::kHistoryHeight;
    auto* historyFrame = new QFrame(frameSummary);
    historyFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
    // 4275 twips reach from 60 to 4335, the right edge of the twelfth column (60 + 11 * 360 +
    // 315).
    place(historyFrame, kHistoryLeft, top, 4275, height);
    for (int month = 0; month < kMonthsPerYear; ++month) {
        const int left = kHistoryLeft + month * kHistoryStep;
        auto* cell = named(new QLabel(frameSummary), "lblHistory", month);
        place(cell, left, top, kHistoryWidth, height);
        auto* bar = named(new QLabel(frameSummary), "lblHistoryBar", month);
        ui::paint(bar, RatingView::kHistoryResetColour, kWindowText);
        // Zero high at the cell's bottom until drawHistoryBar gives it a top and a height.
        place(bar, left, top + height, kHistoryWidth, 0);  // drawn by the rating
        const char* caption = kMonthNames[static_cast<std::size_t>(month)];
        auto* name = named(new QLabel(caption, frameSummary), "lblHistMonth", month);
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Created after the cell and the bar, so it lies above them and lets their colours show
        // through around the month name.
        name->setAttribute(Qt::WA_TranslucentBackground);
        place(name, left, top, kHistoryWidth, height);
        lblHistory[static_cast<std::size_t>(month)] = cell;
        lblHistoryBar[static_cast<std::size_t>(month)] = bar;
        lblHistMonth[static_cast<std::size_t>(month)] = name;
        // A new game stands in its first month until the calendar paints the cells.
        paintMonthCell(month, month == 0 ? Calendar::kCurrentMonthColour : Calendar::kOtherMonthColour);
    }
    // Shows 0 until the game sets the age through setYears.
    lblYears->setText("0");
}

void frmMain::buildModes() {
    frameModes = named(new QGroupBox("Mode Selector", this), "frameModes");
    // 2820 twips (1500 + 1275 + 45) while collapsed; layoutSummary moves it when the panel's
    // height changes.
    place(frameModes, 60, kSummaryTop + kCollapsedHeight + 45, 6975, kModesHeight);
    int left = 60;
    for (const Mode mode : kAllModes) {
        const std::size_t m = modeIndex(mode);
        auto* button = named(new LabelButton(kModeCaptions[m], frameModes, LabelButton::Press::LeftOnly), "lbcMode",
                             modeNumber(mode));
        button->setClickSound([this] { game_.soundBoard().playClick(); });
        button->setAction([this, mode] { game_.mainWindow().switchMode(mode); });
        QFont small = button->font();
        // Mode captions drawn at 90 % of the button's font size.
        small.setPointSizeF(small.pointSizeF() * 0.9);
        button->setFont(small);
        place(button, left, 240, kModeWidths[m], 255);
        // The widths add up to 6660; with seven 20-twip gaps the last button ends at 60 + 6660 +
        // 140 = 6860, inside the 6975-wide box.
        left += kModeWidths[m] + 20;
        lbcMode[m] = button;
    }
}

// Keeps the window without owning it; window must not be null. Its callbacks route mode switches
// to the game's main window and ask this window to re-dock it.
void frmMain::setModeForm(Mode mode, ui::ModeWindow* window) {
    modeForms_[modeIndex(mode)] = window;
    window->setSwitchMode([this](Mode m) { game_.mainWindow().switchMode(m); });
    window->setAlignForm([this] { alignForm(); });
}

// Does nothing when the current mode isn't a mode, has no window or isn't glued; otherwise the
// window moves to this window's left edge just below it, takes its width and keeps its own height.
void frmMain::alignForm() {
    const Mode mode = game_.mainWindow().currentMode;
    if (!isMode(mode)) return;
    ui::ModeWindow* window = modeForms_[modeIndex(mode)];
    if (!window || !window->getGlued()) return;
    window->move(x(), y() + height());
    window->resize(width(), window->height());
}

void frmMain::menu(int index) {
    switch (index) {
        case 0: {
            // Modal File menu, offset 240 and 450 twips from the window's corner; exec returns
            // when it closes.
            frmMenuFile menu(game_, this);
            menu.move(x() + px(240), y() + px(450));
            menu.exec();
            break;
        }
        case 1:
            // Made on first use and kept as a child of this window; the help file is opened again
            // each time.
            if (!help_) help_ = new ui::HelpViewer(this);
            help_->open(game_.program().folder() / "vistane.hlp");
            help_->show();
            help_->raise();
            break;
        case 2: game_.goals().showGoalInfo(); break;
        case 3:
            // Without a window set by setSettingsWindow the item does nothing.
            if (settings_) {
                settings_->show();
                settings_->raise();
            }
            break;
        default: break;
    }
}

// Used by the day labels and the marker: unlike a timer tick, it advances without checking whether
// a day step is running.
void frmMain::nextDay() {
    game_.soundBoard().playClick();
    game_.calendar().nextDay();
}

// Makes a new log window only when none is open; an open one is shown, raised and activated.
void frmMain::openLogWindow() {
    if (!logWindow) logWindow = new frmLog(game_);
    logWindow->show();
    logWindow->raise();
    logWindow->activateWindow();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // The double-click is consumed so the edit doesn't also handle it.
    if (watched == txtLog->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        openLogWindow();
        return true;
    }
    if (watched != lblHeader) return QWidget::eventFilter(watched, event);
    // Moving the window by its title; the docked mode window follows.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Press, move and release of the header are all consumed here, including presses of other
    // buttons, which start no drag.
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) drag_.grab(mouse->position());
    if (type == QEvent::MouseMove && drag_.dragging()) {
        move(pos() + drag_.shift(mouse->position()));
        alignForm();
    }
    if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) drag_.release();
    return true;
}

void frmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    alignForm();
}

// While the window isn't yet marked as moved, showing it places it first; the move in
// placeOnScreen sets that mark, so a later show keeps the position.
void frmMain::setVisible(bool visible) {
    if (visible && !testAttribute(Qt::WA_Moved)) placeOnScreen();
    QWidget::setVisible(visible);
}

// Unless the desktop placed it, the window opens where it and the tallest
// mode window docked under it fit on the screen, also with the summary
// expanded: the two in the middle of the screen's free area.
void frmMain::placeOnScreen() {
    const QScreen* shown = screen();
    // Without a screen the window stays where it is.
    if (!shown) return;
    int docked = 0;
    // The tallest registered mode window, its frame included, sets the room kept for the docked
    // window.
    for (const ui::ModeWindow* window : modeForms_)
        if (window) docked = std::max(docked, window->frameGeometry().height());
    // The frame's height around the client area; it counts in the space needed.
    const int frame = frameGeometry().height() - height();
    // Uses the expanded panel height, so the window fits even after the summary is expanded.
    const QSize group(frameGeometry().width(), frame + px(windowHeight(kExpandedHeight)) + docked);
    const QRect area = shown->availableGeometry();
    QRect placed(QPoint(), group);
    placed.moveCenter(area.center());
    move(ui::insideArea(placed, area).topLeft());
}

void frmMain::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Moves while hidden, such as the one from placeOnScreen, don't realign; showEvent docks the
    // window once it appears.
    if (isVisible()) alignForm();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // The close is refused here; quitting is left to startup, as with "X".
    event->ignore();
    game_.startup().quitGame();
}

void frmMain::showMoney(const MoneyLabels& m) {
    // Pairs each of the 13 value labels with its text; all must already exist, which buildSummary
    // ensures.
    const std::pair<QLabel*, const std::string*> rows[] = {
        {lblIncome, &m.income},           {lblSpent, &m.spent},
        {lblProfit, &m.profit},           {lblMyFunds, &m.funds},
        {lblDepPromo, &m.depPromo},       {lblDepLabor, &m.depLabor},
        {lblDepMovie, &m.depMovie},       {lblDepArcades, &m.depArcades},
        {lblDepConcessions, &m.depConcessions}, {lblDepLoan, &m.depLoan},
        {lblTicketSales, &m.ticketSales}, {lblArcadeSales, &m.arcadeSales},
        {lblConcessionSales, &m.concessionSales}};
    for (const auto& [label, text] : rows) label->setText(ui::qs(*text));
}

void frmMain::paintDayLabel(int day, int heightTwips, uint32_t colour) {
    // Days outside 0 to 6 are ignored, as are months outside the year in the methods below.
    if (day < 0 || day >= kDaysPerWeek) return;
    QLabel* label = lblDay[static_cast<std::size_t>(day)];
    // Only the height changes, so today's taller label grows downward from the same top.
    label->resize(label->width(), px(heightTwips));
    ui::paint(label, colour, kWindowText);
}

void frmMain::moveNextDayMarker(int day) {
    if (day < 0 || day >= kDaysPerWeek) return;
    // The marker takes the day label's x and keeps its own y.
    lbcNextDay->move(lblDay[static_cast<std::size_t>(day)]->x(), lbcNextDay->y());
}

void frmMain::setNextDayCaption(const std::string& caption) { lbcNextDay->setText(ui::qs(caption)); }

void frmMain::paintMonthCell(int month, uint32_t colour) {
    if (month < 0 || month >= kMonthsPerYear) return;
    ui::paint(lblHistory[static_cast<std::size_t>(month)], colour, kWindowText);
}

void frmMain::setYears(const std::string& text) { lblYears->setText(ui::qs(text)); }

void frmMain::updateRatingBar(int widthTwips, const std::string& caption) {
    // A negative width is clamped to 0.
    lblRatingBar->resize(px(std::max(widthTwips, 0)), lblRatingBar->height());
    lblRatingCaption->setText(ui::qs(caption));
}

// top and height are twips inside the panel; the column's left comes from the month as in
// buildSummary. The tooltip goes on the month name, which lies above the bar.
void frmMain::drawHistoryBar(int month, int top, int height, const std::string& tooltip) {
    if (month < 0 || month >= kMonthsPerYear) return;
    const int left = kHistoryLeft + month * kHistoryStep;
    place(lblHistoryBar[static_cast<std::size_t>(month)], left, top, kHistoryWidth, std::max(height, 0));
    lblHistMonth[static_cast<std::size_t>(month)]->setToolTip(ui::qs(tooltip));
}

void frmMain::colorHistoryBar(int month, uint32_t colour) {
    if (month < 0 || month >= kMonthsPerYear) return;
    ui::paint(lblHistoryBar[static_cast<std::size_t>(month)], colour, kWindowText);
}

void frmMain::clearLog() { txtLog->clear(); }

// Moving to the end first puts the text after everything, wherever the reader left the caret;
// moving again keeps the newest line in view.
void frmMain::appendLog(const std::string& text) {
    txtLog->moveCursor(QTextCursor::End);
    txtLog->insertPlainText(ui::fromCrLf(text));
    txtLog->moveCursor(QTextCursor::End);
}

void frmMain::showSpeed(int speed) {
    // A speed outside 0 to 3 leaves all four images flat.
    for (int i = 0; i < 4; ++i) flatOrRaised(imgSpeed[static_cast<std::size_t>(i)], i == speed);
}

// A speed of 0 milliseconds or less in the tuning file leaves the timer off
// rather than running days back to back.
void frmMain::runTimer(int intervalMs) {
    if (intervalMs <= 0) tmrGo.stop();
    else tmrGo.start(intervalMs);
}

void frmMain::stopTimer() { tmrGo.stop(); }

void frmMain::layoutSummary(bool expanded) {
    // Collapsing clips the controls below the line through the panel's height; expanded, the
    // window becomes 1500 + 2955 + 45 + 615 + 75 = 5190 twips high.
    const int panel = expanded ? kExpandedHeight : kCollapsedHeight;
    lneExpand->setVisible(expanded);
    lbcExpand->setText(expanded ? "<<<" : ">>>");
    frameSummary->resize(frameSummary->width(), px(panel));
    frameModes->move(frameModes->x(), px(kSummaryTop + panel + 45));
    resize(width(), px(windowHeight(panel)));
    // The height changed, so the docked window is moved to the new bottom edge.
    alignForm();
}

void frmMain::showMode(Mode mode) {
    // A mode without a registered window only gets the realignment.
    ui::ModeWindow* window = modeForms_[modeIndex(mode)];
    if (window) {
        window->show();
        window->activateWindow();
        window->setFocus();
        window->raise();
    }
    alignForm();
}

void frmMain::setUpModeWindow(Mode mode, uint32_t colour) {
    // The mode's window is glued, so alignForm docks it, and takes the colour; the selector button
    // gets the same colour even without a window.
    if (!isMode(mode)) return;
    if (ui::ModeWindow* window = modeForms_[modeIndex(mode)]) {
        window->setGlued(true);
        window->setBackground(colour);
    }
    lbcMode[modeIndex(mode)]->setLook({colour, kWindowText, false});
}

}  // namespace kestrava
