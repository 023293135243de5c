/*
 * A QTableWidget with whole-row operations. AddItem inserts one tab-separated line as a row, Clear
 * blanks texts but keeps rows, and setRows resizes. Fixed rows and columns look like unselectable
 * header cells. Each change that can alter which cells are fixed, or how a column aligns, calls
 * restyleCells on just the affected range. restyleCells also creates empty items for cells that
 * lack one, so every cell carries the style. Cells whose text reads as an amount or a count get
 * the figure font.
 */
#include "ui/Grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QRegularExpression>

#include "ui/Twips.h"

namespace kestrava::ui {

namespace {

// A figure: an amount or a count, perhaps with a unit ("$7.25/hr", "57 %").
bool isFigure(const QString& text) {
    // Matches "-1,200", "$7.25/hr", "3k" and "57 %"; ".5" fails for want of a leading digit.
    // Surrounding spaces are trimmed before matching.
    static const QRegularExpression figure(R"(^-?\$?\d[\d,]*(\.\d+)?(k|/hr| ?%)?$)");
    return figure.match(text.trimmed()).hasMatch();
}

}  // namespace

Grid::Grid(int cols, QWidget* parent) : QTableWidget(0, cols, parent), alignments_(cols, 0) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(px(240));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A cell too narrow for its text cuts it, on one line.
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // The row is stored before the callback runs, so the callback can read it.
        row_ = row;
        if (onDoubleClick_) onDoubleClick_();
    });
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    // Double-clicks with other buttons are ignored, so they fire no cellDoubleClicked.
    if (event->button() == Qt::LeftButton) QTableWidget::mouseDoubleClickEvent(event);
    else event->ignore();
}

void Grid::Clear() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* cell = item(r, c)) cell->setText(QString());
}

void Grid::setRows(int rows) {
    setRowCount(std::max(0, rows));
    if (rowCount() == 0) fixedRows_ = 0;  // 0 rows removes the fixed ones too
    restyle();
}

// Only the rows or columns that become fixed or stop being fixed change.
void Grid::setFixedRows(int fixed) {
    const int before = fixedRows_;
    // Clamped to 0 or 1, and to 0 on an empty grid. Going from 0 to 1 restyles only row 0; going
    // from 1 to 1 restyles nothing, since the range is empty.
    fixedRows_ = std::clamp(fixed, 0, std::min(1, rowCount()));
    restyleCells(std::min(before, fixedRows_), std::max(before, fixedRows_), 0, columnCount());
}

void Grid::setFixedCols(int fixed) {
    const int before = fixedCols_;
    fixedCols_ = std::clamp(fixed, 0, 1);
    restyleCells(0, rowCount(), std::min(before, fixedCols_), std::max(before, fixedCols_));
}

void Grid::AddItem(const std::string& text, int index) {
    // An index below 0 or past the end appends the row.
    const int row = (index < 0 || index > rowCount()) ? rowCount() : index;
    insertRow(row);
    const QStringList fields = qs(text).split('\t');
    // Fields beyond the column count are dropped; columns with no field get an empty item from
    // restyleCells.
    for (int c = 0; c < columnCount() && c < fields.size(); ++c) {
        auto* cell = new QTableWidgetItem(fields[c]);
        if (isFigure(fields[c])) cell->setFont(figureFont(font()));
        setItem(row, c, cell);
    }
    // A row put above the fixed ones moves them down: everything is styled again.
    if (row < fixedRows_) restyle();
    else restyleCells(row, row + 1, 0, columnCount());
}

void Grid::setColWidth(int col, int width) {
    // The width is in twips, turned into pixels by px; a negative width becomes 0.
    if (col >= 0 && col < columnCount()) setColumnWidth(col, px(std::max(0, width)));
}

void Grid::setColAlignment(int col, int alignment) {
    // Returns early when the alignment is unchanged, so repeating a column's alignment restyles
    // nothing.
    if (col < 0 || col >= columnCount() || alignments_[static_cast<std::size_t>(col)] == alignment) return;
    alignments_[static_cast<std::size_t>(col)] = alignment;
    restyleCells(0, rowCount(), col, col + 1);
}

QString Grid::cellText(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

Qt::Alignment Grid::alignmentOf(int col) const {
    // Only 1 and 5 are mapped; any other value gives top-left.
    switch (alignments_[static_cast<std::size_t>(col)]) {
        case 1: return Qt::AlignLeft | Qt::AlignVCenter;
        case 5: return Qt::AlignHCenter | Qt::AlignBottom;
        default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

void Grid::restyle() { restyleCells(0, rowCount(), 0, columnCount()); }

// Fixed rows and columns look like headers and cannot be selected.
void Grid::restyleCells(int firstRow, int endRow, int firstCol, int endCol) {
    const QBrush fixedBack = palette().button();
    for (int r = firstRow; r < endRow; ++r) {
        for (int c = firstCol; c < endCol; ++c) {
            QTableWidgetItem* cell = item(r, c);
            if (!cell) setItem(r, c, cell = new QTableWidgetItem());
            const bool fixed = r < fixedRows_ || c < fixedCols_;
            cell->setBackground(fixed ? fixedBack : QBrush());
            // Fixed cells lose ItemIsSelectable and take the button background; the others get an
            // empty brush and stay selectable.
            cell->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            cell->setTextAlignment(alignmentOf(c));
        }
    }
}

}  // namespace kestrava::ui
