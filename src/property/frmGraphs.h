// frmGraphs: the Funds Graph window, a mode window glued under the main
// window. The graph's picture keeps the last drawing it was given, also while
// the window is hidden.
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include <array>
#include <vector>

#include "frame/GameShape.h"
#include "property/PropertyViews.h"
#include "ui/LabelButton.h"
#include "ui/ModeWindow.h"

namespace kestrava {

class Game;

// picFundsGraph: lines in the picture's own twips, y growing downwards.
class GraphPicture : public QFrame {
    Q_OBJECT
public:
    explicit GraphPicture(QWidget* parent);
    // The drawing area in its parent's twips; the border lies around it, so
    // the whole area the graph is worked out for stays visible.
    void placeDrawingArea(int left, int top, int width, int height);
    void setLines(std::vector<GraphLine> lines);
    const std::vector<GraphLine>& lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<GraphLine> lines_;
};

class frmGraphs : public ui::ModeWindow, public GraphView {
    Q_OBJECT
public:
    static constexpr int kWidth = 6945;
    static constexpr int kHeight = 5085;

    explicit frmGraphs(Game& game, QWidget* parent = nullptr);

    // GraphView
    bool isVisible() const override { return QWidget::isVisible(); }
    void showGraph(const GraphDrawing& drawing) override;

    // Controls, by their names.
    GraphPicture* picFundsGraph = nullptr;
    std::array<QLabel*, 10> lblGrfFunds{};
    std::array<ui::LabelButton*, kMonthsPerYear> lblGrfFundsMonth{};
    QGroupBox* frameFundsSummary = nullptr;
    QLabel* lblFundsSummaryHigh = nullptr;
    QLabel* lblFundsSummaryLow = nullptr;
    QLabel* lblFundsSummaryCurrent = nullptr;

protected:
    // The summary frame takes the window's colour, which the tuning file
    // sets after the window is built.
    void changeEvent(QEvent* event) override;

private:
    void buildGraph();
    void buildSummary();

    Game& game_;
};

}  // namespace kestrava
