/*
 * Builds the movies window: four tabs holding a per-slot showtime chart with assign boxes,
 * owned-film list and buttons, an offer grid, three ticket-price boxes and an ads grid. Player
 * actions go straight to the game's MovieManager, reached through game_.movies() at each use. The
 * update, set and show methods only draw the strings and flags they are handed, so the window
 * keeps no figures of its own. Every per-slot array is indexed 1..kShowtimeSlots and leaves index
 * 0 unset. Focus on the owned-film list pauses the main window's clock, and leaving a price box
 * applies its text.
 */
#include "boxoffice/frmMovies.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPixmap>

#include "app/Game.h"
#include "boxoffice/BoxOfficeViews.h"
#include "boxoffice/MovieManager.h"
#include "frame/MainWindow.h"
#include "frame/Numbers.h"
#include "frame/Ports.h"
#include "frame/SoundBoard.h"
#include "frame/SystemColours.h"
#include "ui/Figure.h"
#include "ui/Names.h"
#include "ui/TextBox.h"
#include "ui/Twips.h"

namespace kestrava {

using ui::LabelButton;
using ui::named;
using ui::place;
using ui::qs;

namespace {

// The showtime chart, in twips inside its tab: the assign boxes, then one
// column per label array, a header row and the slots' rows under it.
constexpr const char* kChartHeaders[7] = {"Showtime", "Movie Title", "Ads", "Sold", "Income", "Age", "Pop"};
// Each column starts 30 twips after the one before ends, e.g. 330 + 1290 + 30 = 1650 for the title
// column.
constexpr int kColumnLeft[7] = {330, 1650, 3840, 4320, 4860, 5760, 6270};
constexpr int kColumnWidth[7] = {1290, 2160, 450, 510, 870, 480, 480};
// The assign boxes run from 60 to 300, just left of the Showtime column at 330.
constexpr int kBoxLeft = 60, kBoxWidth = 240;
constexpr int kChartTop = 60, kRowStep = 270, kRowHeight = 255;
// One row step below the last slot's row, because rowTop(kShowtimeSlots) is kChartTop +
// kShowtimeSlots * kRowStep.
constexpr int kTotalsTop = kChartTop + (kShowtimeSlots + 1) * kRowStep;
// The owned-film list and the buttons start here, and the separator line sits 105 twips above it.
constexpr int kListTop = 2940;
constexpr int kButtonLeft = 4440, kButtonWidth = 2310, kButtonHeight = 330, kButtonStep = 375;

constexpr uint32_t kButtonBack = 0xC0FFC0;

// The ads grid grows with its rows, at most as far down its tab as the offer grid.
constexpr int kAdsGridMostHeight = 3960;

constexpr const char* kPriceCaptions[3] = {"Standard", "Matinee", "Senior"};

// The captions the slots carry until start-up names them from the tuning file.
constexpr const char* kDesignCaptions[kShowtimeSlots + 1] = {"",     "10 AM", "Noon",  "2 PM",    "4 PM",
                                                              "6 PM", "8 PM",  "10 PM", "Midnight"};

// Slot 0 gives kChartTop, the header row; slot 1 sits at 330, and each later slot one step of 270
// lower.
int rowTop(int slot) { return kChartTop + slot * kRowStep; }

// Boxes, lists and grids keep the window-background colour inside, whatever
// the mode colour around them.
template <class Control>
Control* whiteInside(Control* control) {
    // Only the Base role changes, so the text and the frame keep the palette they inherit.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, ui::colour(kWindowBackground));
    control->setPalette(palette);
    return control;
}

// The control of slot 1..kShowtimeSlots; none for any other number.
template <class Control>
Control* ofSlot(const std::array<Control*, kShowtimeSlots + 1>& controls, int slot) {
    // Out-of-range numbers give nullptr, so the callers' if-guards skip them instead of indexing
    // past the array or into the unset slot 0.
    return slot >= 1 && slot <= kShowtimeSlots ? controls[static_cast<std::size_t>(slot)] : nullptr;
}

QWidget* page() {
    auto* tab = new QWidget;
    // Without this, a plain QWidget page would show the parent's background instead of filling its
    // own.
    tab->setAutoFillBackground(true);  // the mode colour, on every tab alike
    return tab;
}

// Boxed, indented and painted in window colours, then placed at the column's left and width with
// the shared row height.
QLabel* cell(QLabel* label, int column, int top) {
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setIndent(3);
    ui::paint(label, kWindowBackground, kWindowText);
    place(label, kColumnLeft[column], top, kColumnWidth[column], kRowHeight);
    return label;
}

// Every column right of the title holds figures.
QLabel* slotCell(QWidget* tab, const char* name, int slot, int column) {
    // Columns 2 to 6 (Ads, Sold, Income, Age, Pop) use ui::Figure; the title column stays a plain
    // QLabel.
    QLabel* label = column >= 2 ? new ui::Figure(tab) : new QLabel(tab);
    return cell(named(label, name, slot), column, rowTop(slot));
}

}  // namespace

void AssignBox::mousePressEvent(QMouseEvent* event) {
    // Every button press reaches the handler first, including right presses.
    if (onPress_) onPress_(event->button());
    // Only a left press reaches QCheckBox, so a right press never toggles the box itself.
    if (event->button() == Qt::LeftButton) QCheckBox::mousePressEvent(event);
}

frmMovies::frmMovies(Game& game, QWidget* parent)
    : ui::ModeWindow(Mode::Movies, "Movies", true, parent), game_(game) {
    setFont(ui::comicFont(8));
    resize(ui::px(kWidth), ui::px(kHeight));

    SSTab1 = named(new ui::Tabs(this), "SSTab1");
    place(SSTab1, 45, 435, kWidth - 90, kHeight - 510);
    SSTab1->addTab(buildShowsTab(), "Current Shows");
    SSTab1->addTab(buildBuyTab(), "Buy New Movies");
    SSTab1->addTab(buildPricesTab(), "Ticket Prices");
    SSTab1->addTab(buildAdsTab(), "Advertisements");
    // Switching tabs only sounds a click; nothing is redrawn here.
    SSTab1->setOnTabChange([this](int) { click(); });
}

frmMovies::~frmMovies() {
    // Children lose their focus while they are torn down; that is no player's doing.
    lstMyMovies->removeEventFilter(this);
    for (QLineEdit* box : txtTicketPrice) box->removeEventFilter(this);
}

void frmMovies::click() { game_.soundBoard().playClick(); }

// ---- the tabs ----

QWidget* frmMovies::buildShowsTab() {
    auto* tab = page();
    buildChart(tab);
    buildAssigning(tab);
    return tab;
}

void frmMovies::buildChart(QWidget* tab) {
    // The headers share the top row, rowTop(0), above slot 1.
    for (int column = 0; column < 7; ++column) {
        auto* header = named(new QLabel(kChartHeaders[column], tab), "lblChartHeader", column);
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        header->setIndent(3);
        place(header, kColumnLeft[column], kChartTop, kColumnWidth[column], kRowHeight);
        lblChartHeader[static_cast<std::size_t>(column)] = header;
    }
    for (int slot = 1; slot <= kShowtimeSlots; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        // Each slot starts with its design caption; setShowtimeCaption replaces it later.
        auto* name = named(new ui::ClickLabel(kDesignCaptions[slot], tab), "lblShowtime", slot);
        cell(name, 0, rowTop(slot));
        // The slot is captured by value, so each label toggles the matinee flag of its own
        // showtime only.
        name->setAction([this, slot] {
            click();
            game_.movies().showtimes[static_cast<std::size_t>(slot)].toggleMatinee();
        });
        lblShowtime[s] = name;
        lblMovieTitle[s] = slotCell(tab, "lblMovieTitle", slot, 1);
        lblAds[s] = slotCell(tab, "lblAds", slot, 2);
        lblTicketsSold[s] = slotCell(tab, "lblTicketsSold", slot, 3);
        lblIncome[s] = slotCell(tab, "lblIncome", slot, 4);
        lblDaysRunning[s] = slotCell(tab, "lblDaysRunning", slot, 5);
        lblPopularity[s] = slotCell(tab, "lblPopularity", slot, 6);
    }
    lblTotals = named(new QLabel("Totals", tab), "lblTotals");
    lblTotals->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Spans the title and Ads columns (2160 + 450 = 2610 twips, ending at 4260), so it sits
    // right-aligned just before the Sold column.
    place(lblTotals, kColumnLeft[1], kTotalsTop, kColumnWidth[1] + kColumnWidth[2], kRowHeight);
    lblTotalSold = cell(named(new ui::Figure(tab), "lblTotalSold"), 3, kTotalsTop);
    lblTotalIncome = cell(named(new ui::Figure(tab), "lblTotalIncome"), 4, kTotalsTop);
}

void frmMovies::buildAssigning(QWidget* tab) {
    chkShowtimeAssignAll = whiteInside(named(new QCheckBox(tab), "chkShowtimeAssignAll"));
    place(chkShowtimeAssignAll, kBoxLeft, kChartTop, kBoxWidth, kRowHeight);
    // The slots' boxes follow every change, the player's or the program's;
    // only the player's click sounds.
    connect(chkShowtimeAssignAll, &QCheckBox::clicked, this, [this] { click(); });
    // toggled fires on programmatic changes too, so setAssignAllChecked also checks or unchecks
    // every slot's box.
    connect(chkShowtimeAssignAll, &QCheckBox::toggled, this, [this](bool checked) {
        for (int slot = 1; slot <= kShowtimeSlots; ++slot) setShowtimeChecked(slot, checked);
    });
    for (int slot = 1; slot <= kShowtimeSlots; ++slot) {
        // AssignBox reports each press to assignBoxPressed before deciding whether the box
        // toggles.
        auto* box = whiteInside(named(new AssignBox(tab), "chkShowtimeAssign", slot));
        place(box, kBoxLeft, rowTop(slot), kBoxWidth, kRowHeight);
        box->setOnPress([this, slot](Qt::MouseButton pressed) { assignBoxPressed(slot, pressed); });
        chkShowtimeAssign[static_cast<std::size_t>(slot)] = box;
    }

    Line2 = named(new QFrame(tab), "Line2");
    Line2->setFrameShape(QFrame::HLine);
    // Width 6270 + 480 - 60 = 6690, so the line runs from 60 to the Pop column's right edge at
    // 6750.
    place(Line2, 60, kListTop - 105, kColumnLeft[6] + kColumnWidth[6] - 60, 30);

    lstMyMovies = whiteInside(named(new QListWidget(tab), "lstMyMovies"));
    // Width kButtonLeft - 180 = 4260 ends at 4320, leaving 120 twips before the buttons at 4440.
    place(lstMyMovies, 60, kListTop, kButtonLeft - 180, 1080);
    lstMyMovies->installEventFilter(this);
    connect(lstMyMovies, &QListWidget::itemPressed, this, [this] { click(); });

    MovieManager& movies = game_.movies();
    // The manager is captured by reference, so it must outlive these buttons.
    lbcAssign = button(tab, 0, "lbcAssign", "Assign showtime(s)", [&movies] { movies.assignShowtimes(0); });
    lbcStopShowtimes =
        button(tab, 1, "lbcStopShowtimes", "Stop showtime(s)", [&movies] { movies.stopShowtimes(0); });
    lbcSellMovie = button(tab, 2, "lbcSellMovie", "Sell Selected Movie", [&movies] { movies.sellMovie(); });
}

// The three buttons stand one under the other beside the owned-film list.
ui::LabelButton* frmMovies::button(QWidget* tab, int index, const char* name, const char* caption,
                                   std::function<void()> action) {
    // LeftOnly: the button acts on a left press only.
    auto* lbc = named(new LabelButton(caption, tab, LabelButton::Press::LeftOnly), name);
    lbc->setLook({kButtonBack, kWindowText, false});
    lbc->setClickSound([this] { click(); });
    lbc->setAction(std::move(action));
    // Index 0, 1 and 2 give tops of 2940, 3315 and 3690.
    place(lbc, kButtonLeft, kListTop + index * kButtonStep, kButtonWidth, kButtonHeight);
    return lbc;
}

QWidget* frmMovies::buildBuyTab() {
    auto* tab = page();
    grdBuyMovies = whiteInside(named(new ui::Grid(3, tab), "grdBuyMovies"));
    place(grdBuyMovies, 60, 60, 6780, 3960);
    grdBuyMovies->setOnDoubleClick([this] {
        click();
        // The grid's current row number goes to the manager unchanged.
        game_.movies().buyMovie(static_cast<int16_t>(grdBuyMovies->Row()));
    });
    return tab;
}

QWidget* frmMovies::buildPricesTab() {
    auto* tab = page();
    for (int kind = 0; kind < 3; ++kind) {
        // The three kinds sit at 600, 1200 and 1800, one under the other, in the order of
        // MovieManager's kind constants.
        const int top = 600 + kind * 600;
        auto* caption = new QLabel(kPriceCaptions[kind], tab);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(caption, 240, top, 1440, 315);
        auto* box = whiteInside(named(new QLineEdit(tab), "txtTicketPrice", kind));
        box->setFont(ui::figureFont(box->font()));
        place(box, 1800, top, 1200, 315);
        // The filter applies the typed price when the box loses focus, as Return does.
        box->installEventFilter(this);
        connect(box, &QLineEdit::returnPressed, this, [this, kind] { setPrice(kind); });
        txtTicketPrice[static_cast<std::size_t>(kind)] = box;
    }
    imgTicketBooth = picture(tab, "imgTicketBooth", "ticketbooth.png");
    place(imgTicketBooth, 3480, 240, 3300, 3600);
    return tab;
}

QWidget* frmMovies::buildAdsTab() {
    auto* tab = page();
    gridAds = whiteInside(named(new ui::Grid(4, tab), "gridAds"));
    place(gridAds, 60, 60, 5100, 2880);
    gridAds->setOnDoubleClick([this] {
        click();
        game_.movies().setAdsInput(static_cast<int16_t>(gridAds->Row()));
    });
    Image1 = picture(tab, "Image1", "ads.png");
    place(Image1, 5280, 240, 1560, 2520);
    return tab;
}

// A picture that cannot be read leaves its box empty.
QLabel* frmMovies::picture(QWidget* tab, const char* name, const char* file) {
    auto* image = named(new QLabel(tab), name);
    // Read from the images folder under the program's folder.
    const QPixmap pixmap(QString::fromStdString((game_.program().folder() / "images" / file).string()));
    if (!pixmap.isNull()) image->setPixmap(pixmap);
    image->setScaledContents(true);
    return image;
}

// ---- the player's actions ----

void frmMovies::assignBoxPressed(int slot, Qt::MouseButton pressed) {
    click();
    // A left press only sounds and lets the box toggle; any other non-right press only sounds.
    if (pressed != Qt::RightButton) return;
    // A right press leaves just the pressed slot checked and assigns at once.
    for (int s = 1; s <= kShowtimeSlots; ++s) setShowtimeChecked(s, s == slot);
    game_.movies().assignShowtimes(0);
}

void frmMovies::setPrice(int kind) {
    const QString typed = txtTicketPrice[static_cast<std::size_t>(kind)]->text();
    // The manager gets the text's number and decides whether to accept it; the box is not updated
    // here.
    game_.movies().setTicketPrice(static_cast<int16_t>(kind), numbers::valDigits(typed.toStdString()));
}

// The owned-film list holds the clock while the player chooses from it.
bool frmMovies::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Only focus changes are handled here; every other event goes straight to the base filter.
    if (type != QEvent::FocusIn && type != QEvent::FocusOut) return ui::ModeWindow::eventFilter(watched, event);
    if (watched == lstMyMovies) {
        // The clock pauses while the list has focus and resumes when focus leaves it.
        if (type == QEvent::FocusIn) game_.mainWindow().pause();
        else game_.mainWindow().resume();
    } else if (type == QEvent::FocusOut) {
        // Leaving a price box applies its text, so a price typed without pressing Return still
        // takes effect.
        for (int kind = 0; kind < 3; ++kind)
            if (watched == txtTicketPrice[static_cast<std::size_t>(kind)]) setPrice(kind);
    }
    return ui::ModeWindow::eventFilter(watched, event);
}

// ---- what the rules show ----

void frmMovies::updateBuyGrid(const std::vector<BuyGridRow>& rows) {
    ui::Grid& grid = *grdBuyMovies;
    // The grid is emptied, fixed rows included, before refilling, so an empty offer leaves no rows
    // at all.
    grid.Clear();
    if (grid.Rows() > 0) {
        grid.setFixedRows(0);
        grid.setRows(0);
    }
    if (rows.empty()) return;
    for (const BuyGridRow& row : rows) grid.AddItem(row.title + "\t" + row.popularity + "\t" + row.price);
    // The first row is made fixed only when at least one row lies under it.
    if (grid.Rows() >= 2) {
        grid.setFixedCols(0);
        grid.setFixedRows(1);
    }
    for (int col = 0; col < 3; ++col) {
        grid.setColAlignment(col, 1);
        grid.setColWidth(col, MoviesView::kBuyGridWidths[col]);
    }
}

void frmMovies::updateMyList(const std::vector<std::string>& lines) {
    lstMyMovies->clear();
    for (const std::string& line : lines) lstMyMovies->addItem(qs(line));
    // Selects the last line; with an empty list, count() - 1 is -1 and no row is current.
    lstMyMovies->setCurrentRow(lstMyMovies->count() - 1);
}

int frmMovies::selectedMovieRow() const {
    const QListWidgetItem* item = lstMyMovies->currentItem();
    // The current item can exist without being selected, so both are checked; -1 means no
    // selection.
    return item && item->isSelected() ? lstMyMovies->row(item) : -1;
}

void frmMovies::updateTicketPrice(int kind, const std::string& text) {
    // Kinds outside 0..2 are ignored rather than indexing past txtTicketPrice.
    if (kind < 0 || kind > 2) return;
    ui::showFromStart(txtTicketPrice[static_cast<std::size_t>(kind)], qs(text));
}

void frmMovies::showRow(int slot, const ShowtimeChartRow& row) {
    if (slot < 1 || slot > kShowtimeSlots) return;
    const auto s = static_cast<std::size_t>(slot);
    lblMovieTitle[s]->setText(qs(row.title));
    // An empty ads string keeps the label's text, which setAdsLabel sets on its own.
    if (!row.ads.empty()) lblAds[s]->setText(qs(row.ads));
    lblTicketsSold[s]->setText(qs(row.sold));
    lblIncome[s]->setText(qs(row.income));
    lblDaysRunning[s]->setText(qs(row.age));
    lblPopularity[s]->setText(qs(row.popularity));
}

void frmMovies::clearShowtimeRow(int slot, const ShowtimeChartRow& row) { showRow(slot, row); }

void frmMovies::updateShowtimeChart(const std::vector<ShowtimeChartRow>& rows, const std::string& totalSold,
                                    const std::string& totalIncome) {
    // rows[i] goes to slot i + 1; showRow ignores rows past the last slot, and slots beyond
    // rows.size() keep their text.
    for (std::size_t i = 0; i < rows.size(); ++i) showRow(static_cast<int>(i) + 1, rows[i]);
    lblTotalSold->setText(qs(totalSold));
    lblTotalIncome->setText(qs(totalIncome));
}

void frmMovies::updateAdsGrid(const std::vector<AdsGridRow>& rows) {
    ui::Grid& grid = *gridAds;
    grid.Clear();
    grid.setRows(0);
    for (const AdsGridRow& row : rows)
        grid.AddItem(row.showtime + "\t" + row.ads + "\t" + row.income + "\t" + row.loss);
    // Unlike the offer grid, a fixed row and column are set only when there are more than two
    // rows.
    if (grid.Rows() > 2) {
        grid.setFixedRows(1);
        grid.setFixedCols(1);
    }
    grid.setColAlignment(0, 5);
    for (int col = 1; col < 4; ++col) grid.setColAlignment(col, 1);
    for (int col = 0; col < 4; ++col) grid.setColWidth(col, MoviesView::kAdsGridWidths[col]);
    // As tall as its rows, whatever height the font gives them, so that the
    // "Totals" row is always in view.
    const int allRows = grid.verticalHeader()->length() + 2 * grid.frameWidth();
    grid.resize(grid.width(), std::min(allRows, ui::px(kAdsGridMostHeight)));
}

void frmMovies::colorShowtimeLabel(int slot, uint32_t colour) {
    if (QLabel* label = ofSlot(lblShowtime, slot)) ui::paint(label, colour, kWindowText);
}

void frmMovies::setShowtimeCaption(int slot, const std::string& caption) {
    if (QLabel* label = ofSlot(lblShowtime, slot)) label->setText(qs(caption));
}

void frmMovies::setAdsLabel(int slot, const std::string& text) {
    if (QLabel* label = ofSlot(lblAds, slot)) label->setText(qs(text));
}

bool frmMovies::showtimeChecked(int slot) const {
    const QCheckBox* box = ofSlot(chkShowtimeAssign, slot);
    // A slot out of range reads as unchecked.
    return box && box->isChecked();
}

void frmMovies::setShowtimeChecked(int slot, bool checked) {
    if (QCheckBox* box = ofSlot(chkShowtimeAssign, slot)) box->setChecked(checked);
}

// A change fires toggled, which sets every slot's box; clicked does not fire, so no click sounds.
void frmMovies::setAssignAllChecked(bool checked) { chkShowtimeAssignAll->setChecked(checked); }

}  // namespace kestrava
