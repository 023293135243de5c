// The list grid the windows rebuild whole: clear, rows, a fixed header row
// and first column, tab-separated rows, column widths and alignments, and the
// row that was double-clicked.
#pragma once

#include <QTableWidget>

#include <functional>
#include <string>

namespace kestrava::ui {

class Grid : public QTableWidget {
    Q_OBJECT
public:
    // The column count is fixed when the window builds the grid.
    Grid(int cols, QWidget* parent);

    void Clear();
    int Rows() const { return rowCount(); }
    void setRows(int rows);
    void setFixedRows(int fixed);
    void setFixedCols(int fixed);
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    // Adds a row at the end, or at index; its cells are the tab-separated fields.
    void AddItem(const std::string& text, int index = -1);
    void setColWidth(int col, int twips);
    // 0 left-top, 1 left-centre, 5 centre-bottom.
    void setColAlignment(int col, int alignment);
    // The row last double-clicked (0 is the top row).
    int Row() const { return row_; }
    void setOnDoubleClick(std::function<void()> handler) { onDoubleClick_ = std::move(handler); }
    QString cellText(int row, int col) const;

protected:
    // Only the left button double-clicks a row.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void restyle();
    // The cells of rows [firstRow, endRow) and columns [firstCol, endCol).
    void restyleCells(int firstRow, int endRow, int firstCol, int endCol);
    Qt::Alignment alignmentOf(int col) const;

    int fixedRows_ = 0, fixedCols_ = 0;
    int row_ = 0;
    std::vector<int> alignments_;
    std::function<void()> onDoubleClick_;
};

}  // namespace kestrava::ui
