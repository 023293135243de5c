#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frame/Numbers.h"
#include "property/PlayedGame.h"
#include "property/frmGraphs.h"
#include "ui/LabelButton.h"

namespace kestrava::test {
namespace {

// The graph window on screen.
struct GraphGame : PlayedGame {
    frmGraphs& window = windows.graphs();

    GraphGame() : PlayedGame(6) {}

    GraphPicture* picture() { return control<GraphPicture>(window, "picFundsGraph"); }
    QWidget* monthLabel(int slot) { return control(window, ui::controlName("lblGrfFundsMonth", slot)); }
    QString monthText(int slot) { return static_cast<QLabel*>(monthLabel(slot))->text(); }
    bool drawn(const GraphLine& line) {
        const auto& lines = picture()->lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The X that marks a slot's point, centred where the graph put it.
    bool crossAt(int x, int y) {
        return drawn({x - 50, y - 50, x + 50, y + 50, 0}) && drawn({x + 50, y - 50, x - 50, y + 50, 0});
    }
};

TEST(frmGraphsTest, AfterMonthsOfPlayTheTwelvePointsLieWhereTheGraphPutsThem) {
    GraphGame g;
    g.playDays(3 * 28);  // into April: Jan, Feb and Mar have ended
    const GraphManager& graph = g.game.graph();
    ASSERT_EQ(g.game.calendar().getCurrentMonth(), 3);

    const char* months[12] = {"May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Jan", "Feb", "Mar", "Apr"};
    for (int slot = 0; slot < 12; ++slot) {
        EXPECT_EQ(g.monthText(slot), months[slot]) << slot;
        EXPECT_EQ(graph.pointX[static_cast<std::size_t>(slot)], 217 + 480 * slot);
        EXPECT_TRUE(g.crossAt(graph.pointX[static_cast<std::size_t>(slot)], graph.pointY[static_cast<std::size_t>(slot)]))
            << slot;
    }
    // The graph is worked out for the whole drawing area: 5715 x 3015 twips at
    // (1020, 420), with the picture's border around it, not inside it.
    const QRect area = g.picture()->contentsRect().translated(g.picture()->pos());
    EXPECT_EQ(area, QRect(68, 28, 381, 201));

    // The months not played yet hold no funds and lie on the bottom edge;
    // the played ones and today stand above it.
    for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(graph.pointY[static_cast<std::size_t>(slot)], 3015) << slot;
    for (int slot = 8; slot < 12; ++slot) EXPECT_LT(graph.pointY[static_cast<std::size_t>(slot)], 3015) << slot;
    // The line joins each point to the one before.
    for (int slot = 1; slot < 12; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        EXPECT_TRUE(g.drawn({graph.pointX[s], graph.pointY[s], graph.pointX[s - 1], graph.pointY[s - 1], 0})) << slot;
    }

    const double funds = g.game.finances().getFunds();
    EXPECT_EQ(g.control<QLabel>(g.window, "lblFundsSummaryCurrent")->text().toStdString(),
              numbers::formatMoney(funds));
    EXPECT_EQ(g.control<QLabel>(g.window, "lblFundsSummaryHigh")->text().toStdString(),
              numbers::formatMoney(graph.high));
    EXPECT_EQ(g.control<QLabel>(g.window, ui::controlName("lblGrfFunds", 0))->text().toStdString(),
              numbers::formatMoneyK(std::floor(graph.low)));
    WindowedGame::shot(g.window, "frmGraphs-months");

    // On to the next January: the labels wrap round the year.
    g.playDays(9 * 28);
    EXPECT_EQ(g.monthText(11), "Jan");
    EXPECT_EQ(g.monthText(0), "Feb");
    for (int slot = 0; slot < 12; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        EXPECT_TRUE(g.crossAt(graph.pointX[s], graph.pointY[s])) << slot;
    }
    WindowedGame::shot(g.window, "frmGraphs-year");
}

TEST(frmGraphsTest, AClickOnAMonthLabelTellsThatMonthsFunds) {
    GraphGame g;
    g.playDays(2 * 28);  // into March
    g.dialogs.told.clear();
    g.sound.calls.clear();

    click(g.monthLabel(11));
    click(g.monthLabel(10));
    click(g.monthLabel(0));
    ASSERT_EQ(g.dialogs.told.size(), 3u);
    EXPECT_EQ(g.dialogs.told[0], "Funds for the month of Mar: " + numbers::formatMoney(g.game.finances().getFunds()));
    EXPECT_EQ(g.dialogs.told[1], "Funds for the month of Feb: " + numbers::formatMoney(g.game.finances().getHistFunds(1)));
    EXPECT_EQ(g.dialogs.told[2], "Funds for the month of Apr: $0");

    // Only the left button asks; the others give no pressed look either.
    auto* label = static_cast<ui::LabelButton*>(g.monthLabel(5));
    press(label, Qt::RightButton);
    EXPECT_FALSE(label->pressedLook());
    release(label, Qt::RightButton);
    EXPECT_EQ(g.dialogs.told.size(), 3u);
    EXPECT_FALSE(g.played("play Click"));
}

TEST(frmGraphsTest, AHiddenGraphKeepsItsLastDrawingUntilADayPassesOnScreen) {
    GraphGame g;
    g.playDays(1);
    const std::vector<GraphLine> drawing = g.picture()->lines();
    const QString current = g.control<QLabel>(g.window, "lblFundsSummaryCurrent")->text();

    press(g.window.header(), Qt::RightButton);  // hides the window
    release(g.window.header(), Qt::RightButton);
    ASSERT_FALSE(g.window.isVisible());
    g.game.finances().earn(123456, "");
    g.playDays(1);
    EXPECT_EQ(g.picture()->lines(), drawing);
    EXPECT_EQ(g.control<QLabel>(g.window, "lblFundsSummaryCurrent")->text(), current);

    // Shown again, it shows the old drawing until the next day.
    click(g.control(g.windows.main(), ui::controlName("lbcMode", 6)));
    EXPECT_EQ(g.control<QLabel>(g.window, "lblFundsSummaryCurrent")->text(), current);
    g.playDays(1);
    EXPECT_EQ(g.control<QLabel>(g.window, "lblFundsSummaryCurrent")->text().toStdString(),
              numbers::formatMoney(g.game.finances().getFunds()));
}

TEST(frmGraphsTest, EveryControlCarriesItsName) {
    WindowedGame g;
    QStringList names = {"lblHeader", "picFundsGraph", "frameFundsSummary", "Label1", "Label2", "Label3",
                         "lblFundsSummaryHigh", "lblFundsSummaryLow", "lblFundsSummaryCurrent"};
    for (int k = 0; k < 10; ++k) names << ui::controlName("lblGrfFunds", k);
    for (int slot = 0; slot < 12; ++slot) names << ui::controlName("lblGrfFundsMonth", slot);
    for (const QString& name : names) g.control(g.windows.graphs(), name);
}

TEST(frmGraphsTest, StartUpDrawsTheGraphWhileTheWindowIsHidden) {
    WindowedGame g;
    frmGraphs& window = g.windows.graphs();
    EXPECT_EQ(window.lblFundsSummaryHigh->text(), "$ 0");
    EXPECT_EQ(window.lblGrfFunds[0]->text(), "$0k");
    EXPECT_EQ(window.lblGrfFundsMonth[0]->text(), "xxx");
    EXPECT_TRUE(window.picFundsGraph->lines().empty());

    g.start();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.lblGrfFundsMonth[11]->text(), "Jan");
    EXPECT_EQ(window.lblGrfFundsMonth[0]->text(), "Feb");
    EXPECT_FALSE(window.picFundsGraph->lines().empty());
}

}  // namespace
}  // namespace kestrava::test
