/*
 * Builds the three-page Employees window and fills it through the EmployeesView calls. The
 * constructor builds each page and places every control in twips from the tables above.
 * game_.staff() later pushes text in through updatePositionChart, updateEmployeeGrid,
 * updateCandidateList and the details calls, and reads the player's choices back through
 * shownEmployee, selectedPosition and detailsVisible. Clicks go the other way: pay-rate cells,
 * hire buttons, the grid's double-click and the detail buttons call into game_.staff(). The
 * details frame lies over the grid on the middle page and is hidden on every tab change.
 */
#include "staff/frmEmployees.h"

#include <QPixmap>

#include "app/Game.h"
#include "frame/Numbers.h"
#include "frame/SoundBoard.h"
#include "frame/SystemColours.h"
#include "staff/StaffViews.h"
#include "staff/employeeManager.h"
#include "ui/Figure.h"
#include "ui/Names.h"
#include "ui/Twips.h"

namespace kestrava {

using ui::LabelButton;
using ui::named;
using ui::place;
using ui::qs;

namespace {

// Fills for cell(), ui::paint and the buttons' look, each with kWindowText over it, except
// kNoteColour, which paintText uses as the note's own text colour.
constexpr uint32_t kHeaderColour = 0xC0E0FF;
constexpr uint32_t kButtonColour = 0xC0FFC0;
constexpr uint32_t kMinWageColour = 0xFFC0C0;
constexpr uint32_t kAttributeColour = 0xC0FFFF;
constexpr uint32_t kHireHeaderColour = 0x0080FF;
constexpr uint32_t kFaceGround = 0xC0C000;
constexpr uint32_t kNoteColour = 0x0000C0;

// The window and its tab strip, in twips.
constexpr int kWindowHeight = 4380;
// The strip ends at 420 + 3900 = 4320 twips, 60 above the window's 4380.
constexpr int kTabLeft = 60, kTabTop = 420, kTabWidth = 6975, kTabHeight = 3900;
// Every chart, detail and applicant cell is this tall. The chart pitch of 285 leaves a 30-twip gap
// between rows, the applicant pitch of 270 leaves 15, and the details pitch of 255 leaves none.
constexpr int kLineHeight = 255;

// Positions tab: the columns of the chart, left to right; the longest
// names of the applicant file fit the employee column, and the pay rate and
// paid columns the widest figures in their smallest size.
constexpr int kChartLefts[7] = {45, 1485, 3135, 4125, 4815, 5445, 5970};
// Each left plus its width is the next left (45 + 1440 = 1485, and so on), so the cells abut; the
// last ends at 5970 + 855 = 6825, inside the 6975-wide strip.
constexpr int kChartWidths[7] = {1440, 1650, 990, 690, 630, 525, 855};
constexpr int kChartTop = 60, kChartPitch = 285;
constexpr const char* kChartHeaders[7] = {"Position", "Employee", "Pay Rate", "Seniority", "Exp.", "Sick", "Paid"};

// Current Employees tab. The pages begin under the strip's row of tabs, so
// the details frame's top of 360 in the strip is the page's top edge.
constexpr int kTabRow = 360;
// Comes to 0, so the frame starts at the very top of the page.
constexpr int kDetailsTop = 360 - kTabRow;
constexpr int kDetailsHeight = 3420;
constexpr int kFaceLeft = 120, kFaceTop = 300, kFaceWidth = 1455, kFaceHeight = 1095;
constexpr int kDetailsRowTop = 660, kDetailsPitch = 255;
// The left column is as wide as the longest position in the list.
constexpr int kLeftColumnWidth = 2040;
// The values are wide enough for an anger text with its longest reason.
constexpr int kDetailsCaptionLeft = 2250, kDetailsValueLeft = 3480, kDetailsValueWidth = 2220;
// The captions in the order the frame lists them, top to bottom, by their index.
constexpr int kDetailsOrder[10] = {0, 1, 2, 9, 3, 4, 5, 6, 7, 8};
// Indexed by caption index k, not by screen line, so "Anger Level:" (index 9) is drawn fourth from
// the top.
constexpr const char* kDetailsCaptions[10] = {"Experience:",  "Reliability:", "Ambition:",  "Current Job:",
                                              "Days Employed:", "Days Worked:", "Days Sick:", "Total Paid:",
                                              "Seniority:",   "Anger Level:"};
// buildFace names the nine stacked boxes from this list in index order, so a later name sits in
// front of an earlier one.
constexpr const char* kFaceLayers[9] = {"imgPicBackhair", "imgPicTorso", "imgPicHead",
                                        "imgPicEyeSockets", "imgPicEyes", "imgPicNose",
                                        "imgPicMouth", "imgPicGlasses", "imgPicHair"};

// Hire tab: the columns of an applicant row, left to right, the last one the
// button; the longest names and level words fit, and the widest training
// cost in its smallest size.
constexpr int kHireLefts[6] = {15, 1605, 3165, 4425, 5685, 6555};
// These abut like the chart's columns: 15 + 1590 = 1605, on through 6555 + 360 = 6915 for the Hire
// button's column.
constexpr int kHireWidths[6] = {1590, 1560, 1260, 1260, 870, 360};
constexpr int kHireTop = 60, kHirePitch = 270;
constexpr const char* kHireHeaders[5] = {"Name", "Experience", "Reliability", "Ambition", "Training $"};

// Gives a label the chart look: the given background, a plain box border, and text left-aligned
// and vertically centred with a 2-pixel indent. It returns the same label, so the call can nest
// inside named().
QLabel* cell(QLabel* label, uint32_t back) {
    ui::paint(label, back, kWindowText);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setIndent(2);
    return label;
}

// Builds one grid line for Grid::AddItem, which splits it back on tabs into cells.
QString joinedByTabs(const StaffGridRow& row) {
    QStringList fields;
    for (const std::string& field : row) fields << qs(field);
    return fields.join('\t');
}

}  // namespace

frmEmployees::frmEmployees(Game& game, QWidget* parent)
    : ui::ModeWindow(Mode::Employees, "Employees", true, parent), game_(game) {
    // Page text uses the 8-point comic font; the header keeps its own size and takes only the
    // family.
    setFont(ui::comicFont(8));
    QFont headerFont = header()->font();
    headerFont.setFamily(ui::kComicFamily);
    header()->setFont(headerFont);
    // Keeps the width the mode window gave and sets the height from twips.
    resize(width(), ui::px(kWindowHeight));

    // Holds the shown employee's number as text and stays hidden. showEmployeeDetails writes it
    // and shownEmployee parses it back.
    lblEmpNum = named(new QLabel(this), "lblEmpNum");
    lblEmpNum->hide();

    SSTab1 = named(new ui::Tabs(this), "SSTab1");
    place(SSTab1, kTabLeft, kTabTop, kTabWidth, kTabHeight);
    SSTab1->addTab(buildPositionsTab(), "Positions");
    SSTab1->addTab(buildCurrentTab(), "Current Employees");
    SSTab1->addTab(buildHireTab(), "Hire new employees");
    // The middle page opens first. The change handler is installed only afterwards, so this first
    // choice runs none of it.
    SSTab1->setTab(kCurrentTab);
    // Any later tab change hides the details frame and rebuilds the staff grid, so going back to
    // the middle page shows a fresh grid with the frame closed.
    SSTab1->setOnTabChange([this](int) {
        playClick();
        hideDetails();
        game_.staff().updateEmployeeGrid();
    });
}

void frmEmployees::playClick() { game_.soundBoard().playClick(); }

// Every button built here takes left presses only, wears kButtonColour and plays the click sound;
// callers add the action and the placement.
LabelButton* frmEmployees::button(const QString& name, const QString& caption, QWidget* parent) {
    auto* made = new LabelButton(caption, parent, LabelButton::Press::LeftOnly);
    made->setObjectName(name);
    made->setLook({kButtonColour, kWindowText, false});
    made->setClickSound([this] { playClick(); });
    return made;
}

// ---------------------------------------------------------------- Positions

QWidget* frmEmployees::buildPositionsTab() {
    auto* page = new QWidget;
    // Headers take row slot 0 at kChartTop; position p then sits p pitches lower.
    for (int c = 0; c < 7; ++c) {
        auto* label = named(cell(new QLabel(kChartHeaders[c], page), kHeaderColour), "lblChartHeader", c);
        place(label, kChartLefts[c], kChartTop, kChartWidths[c], kLineHeight);
        lblChartHeader[static_cast<std::size_t>(c)] = label;
    }
    // Places one cell of position row p. Columns 0, 1 and 4 get plain labels; the rest get Figure
    // labels, which shrink wide numbers. Column 2 never comes here, because the pay rate needs a
    // click.
    const auto column = [&](int c, const char* name, int p, uint32_t back = kWindowBackground) {
        auto* label = named(cell(c == 0 || c == 1 || c == 4 ? new QLabel(page) : new ui::Figure(page), back), name, p);
        // For p = 1 the top is 60 + 285 = 345.
        place(label, kChartLefts[c], kChartTop + p * kChartPitch, kChartWidths[c], kLineHeight);
        return label;
    };
    // The arrays are indexed from 1, so slot 0 of each stays null.
    for (int p = 1; p <= kPositions; ++p) {
        const auto i = static_cast<std::size_t>(p);
        lblPosition[i] = column(0, "lblPosition", p, kHeaderColour);
        lblEmpName[i] = column(1, "lblEmpName", p);
        // A ClickFigure is built by hand so the cell both shrinks its figure and takes a click.
        lblPayRate[i] = named(new ui::ClickFigure(page), "lblPayRate", p);
        cell(lblPayRate[i], kWindowBackground);
        place(lblPayRate[i], kChartLefts[2], kChartTop + p * kChartPitch, kChartWidths[2], kLineHeight);
        lblPayRate[i]->setCursor(Qt::PointingHandCursor);
        // p is captured by value, so each cell opens the wage box for its own position;
        // setWageInput redraws the chart itself.
        lblPayRate[i]->setAction([this, p] {
            playClick();
            game_.staff().positions[static_cast<std::size_t>(p)].setWageInput();
        });
        lblSeniority[i] = column(3, "lblSeniority", p);
        lblExperience[i] = column(4, "lblExperience", p);
        lblSickDays[i] = column(5, "lblSickDays", p);
        lblPaid[i] = column(6, "lblPaid", p);
    }

    // One pitch below the last position row, in row slot kPositions + 1.
    const int totalsTop = kChartTop + (kPositions + 1) * kChartPitch;
    const auto total = [&](int c, QLabel* label, uint32_t back = kWindowBackground) {
        cell(label, back);
        place(label, kChartLefts[c], totalsTop, kChartWidths[c], kLineHeight);
        return label;
    };
    // Columns 1, 3 and 4 have no total cell.
    lblTotals0 = total(0, named(new QLabel("Totals", page), "lblTotals", 0), kHeaderColour);
    lblTotalPayRate = total(2, named(new ui::Figure(page), "lblTotalPayRate"));
    lblTotalSick = total(5, named(new ui::Figure(page), "lblTotalSick"));
    lblTotalPaid = total(6, named(new ui::Figure(page), "lblTotalPaid"));

    // Two pitches below the totals, leaving one empty row slot between them.
    const int wageTop = totalsTop + 2 * kChartPitch;
    // The caption is plain text with no border; only the value cell beside it is boxed and
    // coloured.
    Label5 = named(new QLabel("Minimum Wage:", page), "Label5");
    place(Label5, kChartLefts[0], wageTop, kChartWidths[0], kLineHeight);
    lblMinWage = named(cell(new ui::Figure(page), kMinWageColour), "lblMinWage");
    place(lblMinWage, kChartLefts[1], wageTop, kChartWidths[1], kLineHeight);
    Label6 = named(new QLabel("Click on pay rate in chart to set it's rate.", page), "Label6");
    place(Label6, kChartLefts[0], wageTop + kChartPitch, 6000, kLineHeight);
    return page;
}

void frmEmployees::setPositionCaption(int16_t p, const std::string& caption) {
    // A position outside 1..kPositions is ignored instead of indexing past the arrays.
    if (p >= 1 && p <= kPositions) lblPosition[static_cast<std::size_t>(p)]->setText(qs(caption));
}

void frmEmployees::updatePositionChart(const PositionChart& chart) {
    for (std::size_t p = 1; p <= kPositions; ++p) {
        // Label row p shows chart.rows[p - 1]: the chart's rows count from 0, the labels from 1.
        // Only the experience cell also gets a tool tip.
        const PositionChartRow& row = chart.rows[p - 1];
        lblEmpName[p]->setText(qs(row.employee));
        lblPayRate[p]->setText(qs(row.payRate));
        lblSeniority[p]->setText(qs(row.seniority));
        lblExperience[p]->setText(qs(row.experience));
        lblExperience[p]->setToolTip(qs(row.experienceTip));
        lblSickDays[p]->setText(qs(row.sickDays));
        lblPaid[p]->setText(qs(row.paid));
    }
    lblMinWage->setText(qs(chart.minWage));
    lblTotalPayRate->setText(qs(chart.totalPayRate));
    lblTotalSick->setText(qs(chart.totalSick));
    lblTotalPaid->setText(qs(chart.totalPaid));
}

// ---------------------------------------------------------------- Current Employees

QWidget* frmEmployees::buildCurrentTab() {
    auto* page = new QWidget;
    // Ten columns, matching the ten widths and alignments that updateEmployeeGrid sets.
    grdEmps = named(new ui::Grid(10, page), "grdEmps");
    // The grid stands 50 under the strip's top and is 600 shorter than the strip.
    place(grdEmps, 45, 50, kTabWidth - 120, kTabHeight - 600);
    // One line a row: a long text is cut short, not wrapped half out of sight.
    // Grid and list keep the desktop's own white, not the window's colour.
    ui::paint(grdEmps, kWindowBackground, kWindowText);
    // Only a left-button double-click reaches here, because Grid drops the others. The grid's
    // Row() goes to openEmployeeDetails as an int16_t.
    grdEmps->setOnDoubleClick([this] { game_.staff().openEmployeeDetails(static_cast<int16_t>(grdEmps->Row())); });
    // The details frame is built on the same page, over the grid.
    buildDetails(page);
    return page;
}

void frmEmployees::buildDetails(QWidget* page) {
    frmEmpDetails = named(new QGroupBox("Employee Details", page), "frmEmpDetails");
    // In the window's own colour, covering the grid.
    frmEmpDetails->setAutoFillBackground(true);
    // Left 15 and width 6975 - 90 = 6885 end at 6900, the grid's right edge (45 + 6855). Its 3420
    // height also runs past the grid's bottom at 3350, so the frame hides the grid completely.
    place(frmEmpDetails, 15, kDetailsTop, kTabWidth - 90, kDetailsHeight);
    buildFace();

    lstPosition = named(new QListWidget(frmEmpDetails), "lstPosition");
    ui::paint(lstPosition, kWindowBackground, kWindowText);
    // Sits 75 under the face: 300 + 1095 + 75 = 1470, ending at 2430, 90 above the assign button
    // at 2520.
    place(lstPosition, kFaceLeft, kFaceTop + kFaceHeight + 75, kLeftColumnWidth, 960);
    // A click only plays a sound; the chosen row is read later through selectedPosition.
    connect(lstPosition, &QListWidget::itemClicked, this, [this] { playClick(); });
    lbcAssignPosition = button("lbcAssignPosition", "Assign to position", frmEmpDetails);
    place(lbcAssignPosition, kFaceLeft, 2520, kLeftColumnWidth, 300);
    lbcAssignPosition->setAction([this] { game_.staff().assignShownEmployee(); });
    lbcFireEmp = button("lbcFireEmp", "Fire this employee", frmEmpDetails);
    place(lbcFireEmp, kFaceLeft, 2910, kLeftColumnWidth, 300);
    lbcFireEmp->setAction([this] { game_.staff().fireShownEmployee(); });

    lblDetlName = named(new QLabel(frmEmpDetails), "lblDetlName");
    // The name line uses the window's font at 11 points, bold, above the caption column.
    QFont big = font();
    big.setPointSize(11);
    big.setBold(true);
    lblDetlName->setFont(big);
    place(lblDetlName, kDetailsCaptionLeft, 240, 4500, 375);

    // Pointers to the value members in caption-index order, so the loop can create each member
    // through *values[k].
    QLabel** values[10] = {&lblDetlExp,       &lblDetlRel,        &lblDetlAmb,      &lblDetlJob,
                           &lblDetlDaysEmployed, &lblDetlDaysWorked, &lblDetlDaysSick, &lblDetlTotalPaid,
                           &lblDetlSeniority,  &lblDetlAngerLevel};
    const char* valueNames[10] = {"lblDetlExp",       "lblDetlRel",        "lblDetlAmb",      "lblDetlJob",
                                  "lblDetlDaysEmployed", "lblDetlDaysWorked", "lblDetlDaysSick", "lblDetlTotalPaid",
                                  "lblDetlSeniority",  "lblDetlAngerLevel"};
    for (int line = 0; line < 10; ++line) {
        const int k = kDetailsOrder[line];
        const int top = kDetailsRowTop + line * kDetailsPitch;
        // The person's qualities in yellow, his record in orange.
        const uint32_t back = (k <= 2 || k == 9) ? kAttributeColour : kHeaderColour;
        auto* caption = named(cell(new QLabel(kDetailsCaptions[k], frmEmpDetails), back), "lblDetlHeader", k);
        place(caption, kDetailsCaptionLeft, top, kDetailsValueLeft - kDetailsCaptionLeft, kLineHeight);
        lblDetlHeader[static_cast<std::size_t>(k)] = caption;
        // The record below the job is in figures.
        QLabel* value = k >= 4 && k <= 8 ? new ui::Figure(frmEmpDetails) : new QLabel(frmEmpDetails);
        *values[k] = named(cell(value, kWindowBackground), valueNames[k]);
        place(*values[k], kDetailsValueLeft, top, kDetailsValueWidth, kLineHeight);
    }

    lbcCloseDetails = button("lbcCloseDetails", "Close Details", frmEmpDetails);
    // The only button here given the AnyRelease rule; the others keep LabelButton's own rule.
    lbcCloseDetails->setActRule(LabelButton::Act::AnyRelease);
    // Left edge 3480 + 2220 + 90 = 5790, so the right edge at 6840 stays inside the frame; the top
    // lines up with the fire button at 2910.
    place(lbcCloseDetails, kDetailsValueLeft + kDetailsValueWidth + 90, 2910, 1050, 300);
    lbcCloseDetails->setAction([this] { hideDetails(); });
    // The frame starts hidden; showDetails opens it.
    frmEmpDetails->hide();
}

// The face: nine boxes on one rectangle over its coloured ground, each
// later box in front of the one before.
void frmEmployees::buildFace() {
    // The coloured ground is created first, so every layer box lies in front of it.
    Label2 = named(new QLabel(frmEmpDetails), "Label2");
    ui::paint(Label2, kFaceGround, kWindowText);
    place(Label2, kFaceLeft, kFaceTop, kFaceWidth, kFaceHeight);
    for (std::size_t layer = 0; layer < imgPic.size(); ++layer) {
        auto* box = named(new QLabel(frmEmpDetails), kFaceLayers[layer]);
        // Top-left alignment anchors each picture at the same corner whatever its size, so the
        // layers line up.
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        place(box, kFaceLeft, kFaceTop, kFaceWidth, kFaceHeight);
        imgPic[layer] = box;
    }
}

void frmEmployees::updateEmployeeGrid(const std::vector<StaffGridRow>& rows) {
    // Blanks the old cells, then drops every row, which also drops the fixed header row, so the
    // grid is rebuilt from nothing each time.
    grdEmps->Clear();
    grdEmps->setRows(0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Index r always equals the current row count, so each line is appended in order.
        grdEmps->AddItem(joinedByTabs(rows[r]).toStdString(), static_cast<int>(r));
        // Column widths are set once, right after the first line exists; an empty list leaves the
        // old widths.
        if (r == 0)
            for (int c = 0; c < 10; ++c) grdEmps->setColWidth(c, kGridWidths[c]);
    }
    // The first line becomes a fixed, unselectable header only when at least one more line follows
    // it; a lone first line stays ordinary.
    if (grdEmps->Rows() >= 2) grdEmps->setFixedRows(1);
    // Alignment 0 is Grid's top-left default. Grid skips a column already at 0, so on a grid whose
    // alignments never changed this restyles nothing.
    for (int c = 0; c < 10; ++c) grdEmps->setColAlignment(c, 0);
}

void frmEmployees::clearPositionList() { lstPosition->clear(); }

void frmEmployees::addPositionEntry(const std::string& entry) { lstPosition->addItem(qs(entry)); }

// An index of -1 leaves no row current.
void frmEmployees::selectPosition(int16_t index) { lstPosition->setCurrentRow(index); }

void frmEmployees::showDetails() {
    frmEmpDetails->show();
    // raise keeps the frame above the grid, which shares its page.
    frmEmpDetails->raise();
}

void frmEmployees::showEmployeeDetails(int16_t e, const EmployeeDetails& details) {
    // Kept as text in the hidden label, for shownEmployee to read back.
    lblEmpNum->setText(QString::number(e));
    lblDetlName->setText(qs(details.name));
    lblDetlExp->setText(qs(details.experience));
    lblDetlRel->setText(qs(details.reliability));
    lblDetlAmb->setText(qs(details.ambition));
    lblDetlJob->setText(qs(details.job));
    lblDetlDaysEmployed->setText(qs(details.daysEmployed));
    lblDetlDaysWorked->setText(qs(details.daysWorked));
    lblDetlDaysSick->setText(qs(details.daysSick));
    lblDetlTotalPaid->setText(qs(details.totalPaid));
    lblDetlSeniority->setText(qs(details.seniority));
    lblDetlAngerLevel->setText(qs(details.anger));
}

// A picture that cannot be read leaves its box as it was; the others are
// still set.
void frmEmployees::showFace(const FaceLayers& layers) {
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        if (layers[layer].empty()) {
            // An empty path blanks the box, unlike a failed load, which leaves the old picture.
            imgPic[layer]->clear();
            continue;
        }
        QPixmap picture;
        if (picture.load(qs(layers[layer]))) imgPic[layer]->setPixmap(picture);
    }
}

void frmEmployees::hideDetails() { frmEmpDetails->hide(); }

// isHidden reports the frame's own hidden flag. So this stays true while the frame is open on a
// page that is not current, or in a window that is hidden.
bool frmEmployees::detailsVisible() const { return !frmEmpDetails->isHidden(); }

int16_t frmEmployees::shownEmployee() const {
    // Reads back the number showEmployeeDetails stored as text, through numbers::leadingNumber and
    // then numbers::saturateInt16.
    return numbers::saturateInt16(numbers::leadingNumber(lblEmpNum->text().toStdString()));
}

// currentRow is -1 when no row is current, and that -1 is passed on as it is.
int16_t frmEmployees::selectedPosition() const { return static_cast<int16_t>(lstPosition->currentRow()); }

// ---------------------------------------------------------------- Hire new employees

QWidget* frmEmployees::buildHireTab() {
    auto* page = new QWidget;
    for (int c = 0; c < 5; ++c) {
        auto* label = named(cell(new QLabel(kHireHeaders[c], page), kHireHeaderColour), "lblHireHeader", c);
        place(label, kHireLefts[c], kHireTop, kHireWidths[c], kLineHeight);
        lblHireHeader[static_cast<std::size_t>(c)] = label;
    }
    // Column 4, the training cost, is a Figure and the other cells are plain labels; all of them
    // start in the applicant colour.
    const auto column = [&](int c, const char* name, int row) {
        auto* label = named(cell(c == 4 ? new ui::Figure(page) : new QLabel(page), EmployeesView::kApplicantColour),
                            name, row);
        place(label, kHireLefts[c], kHireTop + row * kHirePitch, kHireWidths[c], kLineHeight);
        return label;
    };
    // Rows 1 to 10 sit under the headers; row 1's top is 60 + 270 = 330.
    for (int row = 1; row <= 10; ++row) {
        const auto i = static_cast<std::size_t>(row);
        lblHireName[i] = column(0, "lblHireName", row);
        lblHireExp[i] = column(1, "lblHireExp", row);
        lblHireRel[i] = column(2, "lblHireRel", row);
        lblHireAmb[i] = column(3, "lblHireAmb", row);
        lblHireTrain[i] = column(4, "lblHireTrain", row);
        lbcHireEmp[i] = button(ui::controlName("lbcHireEmp", row), "Hire", page);
        place(lbcHireEmp[i], kHireLefts[5], kHireTop + row * kHirePitch, kHireWidths[5], kLineHeight);
        // The 1-based row number goes to hireEmployee; row i shows rows[i - 1] from the last
        // updateCandidateList.
        lbcHireEmp[i]->setAction([this, row] { game_.staff().hireEmployee(static_cast<int16_t>(row)); });
        // Hidden until updateCandidateList fills its row.
        lbcHireEmp[i]->hide();
    }
    Label1 = named(new QLabel("Red indicates a position that still needs to be filled.", page), "Label1");
    ui::paintText(Label1, kNoteColour);
    // Row slot 11, just below the last applicant row.
    place(Label1, kHireLefts[0], kHireTop + 11 * kHirePitch, 6000, kLineHeight);
    return page;
}

void frmEmployees::updateCandidateList(const std::vector<ApplicantRow>& rows) {
    // Every row is blanked first, its experience colour reset and its button hidden, so rows the
    // new list does not reach show nothing.
    for (std::size_t i = 1; i <= 10; ++i) {
        for (QLabel* label : {lblHireName[i], lblHireExp[i], lblHireRel[i], lblHireAmb[i], lblHireTrain[i]})
            label->clear();
        ui::paint(lblHireExp[i], kApplicantColour, kWindowText);
        lbcHireEmp[i]->hide();
    }
    // At most ten applicants are shown; entries after the tenth are dropped.
    for (std::size_t i = 1; i <= rows.size() && i <= 10; ++i) {
        const ApplicantRow& row = rows[i - 1];
        lblHireName[i]->setText(qs(row.name));
        lblHireExp[i]->setText(qs(row.experience));
        // Only the experience cell takes a colour of its own per applicant.
        ui::paint(lblHireExp[i], row.experienceColour, kWindowText);
        lblHireRel[i]->setText(qs(row.reliability));
        lblHireAmb[i]->setText(qs(row.ambition));
        lblHireTrain[i]->setText(qs(row.training));
        lbcHireEmp[i]->show();
    }
}

}  // namespace kestrava
