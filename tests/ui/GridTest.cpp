/*
 * Exercises ui::Grid through its row, column and style calls. It checks that content rebuilds from
 * tab-separated lines, that fixed header rows and columns are not selectable, that cells holding
 * figures get their own font, and that a left double-click is reported. Each test builds a grid
 * with a column count and reads cells back through cellText and item, so the order of the AddItem
 * and setFixed calls is part of what is checked.
 */
#include <gtest/gtest.h>

#include "ui/Grid.h"
#include "ui/Twips.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {
namespace {

TEST(GridTest, RebuildWithHeaderAndTabSeparatedRows) {
    ui::Grid grid(3, nullptr);
    grid.AddItem("old\trow\there");
    grid.Clear();
    EXPECT_EQ(grid.cellText(0, 0), "");
    // The rebuild drops the fixed rows first and then all rows, the order a caller uses to start
    // over from an empty grid.
    grid.setFixedRows(0);
    grid.setRows(0);
    grid.AddItem("Title\tPrice\tWeeks");
    grid.AddItem("Moon Over Harbor\t$12,000\t3");
    grid.AddItem("Short\t$1");
    // An index of 1 inserts before the current row 1, so "First" lands between the header and the
    // film row, which move down to rows 2 and 3.
    grid.AddItem("First", 1);
    grid.setFixedRows(1);
    // Widths are given in twips and read back as the pixels ui::px gives for them.
    grid.setColWidth(0, 2400);
    // Alignment code 5 on column 1 appears as centred-bottom on its cells, as the check below
    // expects.
    grid.setColAlignment(1, 5);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.cellText(1, 0), "First");
    EXPECT_EQ(grid.cellText(2, 1), "$12,000");
    EXPECT_EQ(grid.cellText(3, 2), "") << "missing fields leave cells empty";
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.columnWidth(0), ui::px(2400));
    EXPECT_EQ(grid.item(2, 1)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignBottom));
    EXPECT_FALSE(grid.item(0, 0)->flags() & Qt::ItemIsSelectable) << "the header row is fixed";

    // Dropping every row also brings the fixed-row count down to zero, since there is no row left
    // to fix.
    grid.setRows(0);
    EXPECT_EQ(grid.FixedRows(), 0) << "no rows, no fixed rows";
}

// Figures take the figure font, so their points stay plain; words keep the
// grid's own font.
TEST(GridTest, CellsThatHoldFiguresShowThemInTheFigureFont) {
    QWidget window;
    window.setFont(ui::comicFont(8));
    ui::Grid grid(7, &window);
    grid.AddItem("Moon Over Harbor\t$1,250.50\t$7.25/hr\t-$3\t57 %\t$1.5k\t2-Usher");
    const QFont figure = ui::figureFont(grid.font());
    // Money, rates, negative sums, percentages and shortened thousands in columns 1 to 5 all count
    // as figures.
    for (int col = 1; col <= 5; ++col) EXPECT_EQ(grid.item(0, col)->font(), figure) << grid.cellText(0, col).toStdString();
    // Plain words and a hyphenated word with a leading digit set no font of their own.
    for (int col : {0, 6}) EXPECT_FALSE(grid.item(0, col)->data(Qt::FontRole).isValid()) << "the grid's font";
}

// Styles set for a column or for the fixed rows must reach rows added afterwards, and inserting at
// row 0 makes the new row the fixed one while the old header becomes an ordinary row.
TEST(GridTest, RowsAddedLaterTakeTheStyleOfTheirPlace) {
    ui::Grid grid(2, nullptr);
    grid.AddItem("Head\tEr");
    grid.setFixedRows(1);
    grid.setColAlignment(1, 5);
    grid.AddItem("below\tit");
    EXPECT_TRUE(grid.item(1, 0)->flags() & Qt::ItemIsSelectable);
    EXPECT_EQ(grid.item(1, 1)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignBottom));
    // Column 0 was never given an alignment, so it keeps left-top.
    EXPECT_EQ(grid.item(1, 0)->textAlignment(), int(Qt::AlignLeft | Qt::AlignTop));
    grid.AddItem("on\ttop", 0);
    EXPECT_FALSE(grid.item(0, 0)->flags() & Qt::ItemIsSelectable) << "the first row is the fixed one";
    EXPECT_TRUE(grid.item(1, 0)->flags() & Qt::ItemIsSelectable) << "the old header moved down";
    EXPECT_EQ(grid.cellText(1, 0), "Head");

    // Switching from a fixed row to a fixed column restyles the existing cells: column 0 of each
    // of the three rows becomes unselectable, and row 0 becomes selectable again.
    grid.setFixedRows(0);
    grid.setFixedCols(1);
    EXPECT_TRUE(grid.item(0, 1)->flags() & Qt::ItemIsSelectable) << "no fixed row any more";
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(grid.item(row, 0)->flags() & Qt::ItemIsSelectable) << row;
    EXPECT_TRUE(grid.item(2, 1)->flags() & Qt::ItemIsSelectable);
}

TEST(GridTest, ALeftDoubleClickReportsTheRowAndARightOneNothing) {
    ui::Grid grid(2, nullptr);
    for (const char* row : {"a\tb", "c\td", "e\tf"}) grid.AddItem(row);
    int handled = 0;
    // The callback takes no arguments, so the row that was clicked is read back through Row()
    // afterwards.
    grid.setOnDoubleClick([&] { ++handled; });
    // The grid is shown so that visualItemRect returns real geometry for the click position.
    grid.show();
    const QRect cell = grid.visualItemRect(grid.item(2, 1));
    doubleClick(grid.viewport(), cell.center());
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(grid.Row(), 2);

    // This right double-click on row 1 must neither run the callback nor move the current row away
    // from 2.
    doubleClick(grid.viewport(), grid.visualItemRect(grid.item(1, 0)).center(), Qt::RightButton);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(grid.Row(), 2);
}

}  // namespace
}  // namespace kestrava::test
