/*
 * Tests the funds graph by setting the calendar month and current funds, then calling drawGraph
 * and checking both the manager's computed points and the recorded drawing. Each point's place on
 * the scale runs from the lowest positive to the highest funds across the twelve months. The month
 * slots end at the current month and reach back into the previous year. showMonthFunds is checked
 * through the dialogs it opens.
 */
#include <gtest/gtest.h>

#include "support/PropertyFakes.h"

namespace kestrava::test {
namespace {

// Every test reaches the graph, finances and recorded drawing through one fixture, so draw must
// run before any drawn field is read.
struct GraphTest : ::testing::Test {
    PropertyFixture f;
    GraphManager& graph = f.game.graph();
    Finances& money = f.game.finances();
    const GraphDrawing& drawn = f.graphView.drawing;

    // Sets the month before the funds so drawGraph reads a consistent state; month is 0-based, so
    // 2 means March.
    void draw(int16_t month, double funds) {
        f.game.calendar().currentMonth = month;
        money.funds = funds;
        graph.drawGraph();
    }
};

// March, with $2,000 at the end of January, $4,000 at the end of February,
// $1,000 at the end of last December and $6,000 now.
struct KnownHistory : GraphTest {
    // histfunds is indexed by calendar month (0 January, 11 December); entries not set stay 0.
    KnownHistory() {
        money.histfunds[0] = 2000;
        money.histfunds[1] = 4000;
        money.histfunds[11] = 1000;
        draw(2, 6000);
    }
};

// The zero entries for April to November do not pull the low to 0; only positive funds bound the
// scale from below.
TEST_F(KnownHistory, ScaleRunsFromTheLowestPositiveToTheHighestFunds) {
    EXPECT_EQ(graph.low, 1000);
    EXPECT_EQ(graph.high, 6000);
    EXPECT_EQ(drawn.high, "$6,000");
    EXPECT_EQ(drawn.low, "$1,000");
    EXPECT_EQ(drawn.current, "$6,000");
    // Ten labels, the first at the low and the last at the high.
    const std::array<std::string, 10> labels = {"$1k", "$1.5k", "$2k", "$2.5k", "$3k",
                                                "$3.5k", "$4k", "$4.5k", "$5k", "$6k"};
    EXPECT_EQ(drawn.fundsLabels, labels);
}

TEST_F(KnownHistory, TwelvePointsWithTheCurrentMonthAtTheRight) {
    const std::array<std::string, 12> months = {"Apr", "May", "Jun", "Jul", "Aug", "Sep",
                                                "Oct", "Nov", "Dec", "Jan", "Feb", "Mar"};
    EXPECT_EQ(drawn.monthLabels, months);

    // Expected values for one month slot.
    struct Point {
        int slot, percent, y;
    };
    // y = 3015 - (percent + 1) x 30.15, rounded down; below 0 % it stays on the bottom edge.
    const std::vector<Point> points = {{11, 100, -31}, {10, 60, 1175}, {9, 20, 2381}, {8, 0, 2984}, {0, -20, 3015}};
    for (const auto& p : points) {
        EXPECT_EQ(graph.getFundsPercent(graph.graphMonth[p.slot]), p.percent) << p.slot;
        // Slots sit 480 apart from 217, so slot 11 lands at 5497.
        EXPECT_EQ(graph.pointX[p.slot], 217 + 480 * p.slot) << p.slot;
        EXPECT_EQ(graph.pointY[p.slot], p.y) << p.slot;
    }
}

TEST_F(KnownHistory, DrawingHoldsGridCrossesAndJoins) {
    // There are 10 horizontal money lines, 12 vertical month lines, two strokes for the cross on
    // each of the 12 points, and 11 joins between neighbouring points.
    ASSERT_EQ(drawn.lines.size(), 10u + 12u + 12u * 2u + 11u);
    for (const auto& line : drawn.lines) EXPECT_EQ(line.colour, 0u);
    // The money lines are 300 apart: (2827 - 127) / 9.
    EXPECT_EQ(drawn.lines[0], (GraphLine{0, 2827, 5715, 2827, 0}));    // money level 0
    EXPECT_EQ(drawn.lines[9], (GraphLine{0, 127, 5715, 127, 0}));      // money level 9
    EXPECT_EQ(drawn.lines[10], (GraphLine{217, 0, 217, 3015, 0}));     // month slot 0
    EXPECT_EQ(drawn.lines[21], (GraphLine{5497, 0, 5497, 3015, 0}));   // month slot 11
    const auto& last = drawn.lines.end();
    // The cross is 100 wide and centred on March's point (5497, -31).
    EXPECT_EQ(*(last - 3), (GraphLine{5447, -81, 5547, 19, 0}));        // the X on March
    EXPECT_EQ(*(last - 2), (GraphLine{5547, -81, 5447, 19, 0}));
    EXPECT_EQ(*(last - 1), (GraphLine{5497, -31, 5017, 1175, 0}));     // March joined to February
}

TEST_F(KnownHistory, MonthLabelTellsThatMonthsFunds) {
    graph.showMonthFunds(11);
    graph.showMonthFunds(10);
    graph.showMonthFunds(0);  // April: last year's entry, empty here
    // Slot 12 is past the last month and tells nothing: four calls produce three messages.
    graph.showMonthFunds(12);
    const std::vector<std::string> told = {"Funds for the month of Mar: $6,000", "Funds for the month of Feb: $4,000",
                                           "Funds for the month of Apr: $0"};
    EXPECT_EQ(f.dialogs.told, told);
}

TEST_F(GraphTest, FirstDayPutsEveryMonthJustAboveTheTop) {
    // With no history the only funds are the current ones, so low equals high and every month
    // counts as 100 %: 3015 - 101 x 30.15 = -30.15, which rounds down to -31.
    draw(0, 50000);
    EXPECT_EQ(graph.low, 50000);
    EXPECT_EQ(graph.high, 50000);
    for (int slot = 0; slot < 12; ++slot) EXPECT_EQ(graph.pointY[slot], -31) << slot;
    EXPECT_EQ(drawn.fundsLabels[0], "$50k");
    EXPECT_EQ(drawn.fundsLabels[5], "$50k");
    EXPECT_EQ(drawn.fundsLabels[9], "$50k");
}

TEST_F(GraphTest, NegativeFundsWithoutHistory) {
    // With no positive funds at all, the high label shows $1.
    draw(4, -500);
    EXPECT_EQ(drawn.high, "$1");
    EXPECT_EQ(drawn.low, "-$500");
    EXPECT_EQ(drawn.fundsLabels[0], "-$500");
    // The current month is the lowest, at 0 %: 3015 - 30.15 = 2984.85, which rounds down to 2984.
    EXPECT_EQ(graph.pointY[11], 2984);  // one hundredth above the bottom
    for (int slot = 0; slot < 11; ++slot) {
        EXPECT_GE(graph.pointY[slot], -1) << slot;  // 99 %: at the top edge
        EXPECT_LE(graph.pointY[slot], 0) << slot;
    }
}

TEST_F(GraphTest, MonthsWrapIntoTheYearBefore) {
    // In February the slots start at March of the year before; graphMonth stores 0-based months,
    // so slot 0 holds 2.
    draw(1, 1000);
    EXPECT_EQ(drawn.monthLabels[0], "Mar");
    EXPECT_EQ(drawn.monthLabels[9], "Dec");
    EXPECT_EQ(drawn.monthLabels[10], "Jan");
    EXPECT_EQ(drawn.monthLabels[11], "Feb");
    EXPECT_EQ(graph.graphMonth[0], 2);
}

}  // namespace
}  // namespace kestrava::test
