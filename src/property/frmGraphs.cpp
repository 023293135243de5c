/*
 * Shows the Funds Graph window: a framed picture of line segments given in twips, ten money labels
 * up its left side, one clickable label per month beneath it, and a summary group with the
 * highest, lowest and current funds. The window computes none of these figures. showGraph copies a
 * GraphDrawing's lines, labels and summary texts into the controls. GraphPicture stores the lines
 * and repaints them on every paint event. Clicking a month label asks the game's graph manager to
 * show that month's funds, passing the label's slot index.
 */
#include "property/frmGraphs.h"

#include <QEvent>
#include <QPainter>

#include "app/Game.h"
#include "frame/SystemColours.h"
#include "property/GraphManager.h"
#include "property/PropertyViews.h"
#include "ui/Figure.h"
#include "ui/Names.h"
#include "ui/Twips.h"

namespace kestrava {

using ui::LabelButton;
using ui::named;
using ui::place;

namespace {

// The picture's left edge is the first month label's left, so month slot 0 starts flush with the
// drawing area.
constexpr int kPictureLeft = GraphManager::kMonthLabelLeft0, kPictureTop = 420;
// The money labels take the whole room left of the picture's border.
constexpr int kFundsLabelLeft = 15, kFundsLabelWidth = kPictureLeft - 45 - kFundsLabelLeft;

}  // namespace

GraphPicture::GraphPicture(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui::paint(this, kWindowBackground, kWindowText);
}

void GraphPicture::placeDrawingArea(int left, int top, int width, int height) {
    const int border = frameWidth();
    // Converts the twips to pixels, then grows the widget by the frame width on every side so that
    // contentsRect is exactly the requested area. For example, with a 2 px border and a 100 px
    // wide area, the widget is 104 px wide and placed 2 px further left.
    setGeometry(ui::px(left) - border, ui::px(top) - border, ui::px(width) + 2 * border, ui::px(height) + 2 * border);
}

void GraphPicture::setLines(std::vector<GraphLine> lines) {
    lines_ = std::move(lines);
    update();
}

void GraphPicture::paintEvent(QPaintEvent* event) {
    // The base class draws the sunken border first; the lines are painted over the contents
    // afterwards.
    QFrame::paintEvent(event);
    QPainter painter(this);
    // Clipping keeps lines that run outside the area off the border. The translate and scale make
    // one unit equal one twip from the contents' top-left corner.
    painter.setClipRect(contentsRect());
    painter.translate(contentsRect().topLeft());
    painter.scale(1.0 / ui::kTwipsPerPixel, 1.0 / ui::kTwipsPerPixel);
    for (const GraphLine& line : lines_) {
        QPen pen(ui::colour(line.colour));
        // A cosmetic pen keeps each line one pixel wide despite the twips scale applied to the
        // painter.
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
}

frmGraphs::frmGraphs(Game& game, QWidget* parent)
    : ui::ModeWindow(Mode::Graph, "Funds Graph (12 Month History)", true, parent), game_(game) {
    resize(ui::px(kWidth), ui::px(kHeight));
    buildGraph();
    buildSummary();
}

void frmGraphs::buildGraph() {
    picFundsGraph = named(new GraphPicture(this), "picFundsGraph");
    picFundsGraph->placeDrawingArea(kPictureLeft, kPictureTop, GraphManager::kPictureWidth,
                                    GraphManager::kPictureHeight);

    for (int k = 0; k < 10; ++k) {
        auto* label = named(new ui::Figure("$0k", this), "lblGrfFunds", k);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Label k sits kFundsLabelStep * k above label 0, so label 0 is the lowest and the labels
        // climb the picture's side.
        place(label, kFundsLabelLeft, GraphManager::kFundsLabelTop0 - GraphManager::kFundsLabelStep * k,
              kFundsLabelWidth, GraphManager::kFundsLabelHeight);
        lblGrfFunds[static_cast<std::size_t>(k)] = label;
    }
    // Month labels are buttons without a click sound.
    for (int slot = 0; slot < kMonthsPerYear; ++slot) {
        // LeftOnly press, and no click sound is set on these buttons. Each shows "xxx" until the
        // first showGraph.
        auto* label = named(new LabelButton("xxx", this, LabelButton::Press::LeftOnly), "lblGrfFundsMonth", slot);
        label->setLook({kWindowBackground, kWindowText, false});
        // The slot is captured by value, so each label keeps its own month index.
        label->setAction([this, slot] { game_.graph().showMonthFunds(static_cast<int16_t>(slot)); });
        place(label, GraphManager::kMonthLabelLeft0 + GraphManager::kMonthLabelStep * slot, 3480,
              GraphManager::kMonthLabelWidth, 255);
        lblGrfFundsMonth[static_cast<std::size_t>(slot)] = label;
    }
}

void frmGraphs::buildSummary() {
    frameFundsSummary = named(new QGroupBox("12 Month Summary", this), "frameFundsSummary");
    place(frameFundsSummary, 180, 3840, 6555, 855);
    const char* captions[3] = {"Highest Funds", "Lowest Funds", "Current Funds"};
    const char* names[3] = {"lblFundsSummaryHigh", "lblFundsSummaryLow", "lblFundsSummaryCurrent"};
    const char* captionNames[3] = {"Label1", "Label2", "Label3"};
    // Pointers to the three member fields let the loop store each new figure in its own field.
    QLabel** figures[3] = {&lblFundsSummaryHigh, &lblFundsSummaryLow, &lblFundsSummaryCurrent};
    for (int i = 0; i < 3; ++i) {
        // Columns start at 120, 2220 and 4320 twips. Each is 2085 wide, which leaves a 15-twip gap
        // between neighbours.
        const int left = 120 + 2100 * i;
        auto* caption = named(new QLabel(captions[i], frameFundsSummary), captionNames[i]);
        caption->setAlignment(Qt::AlignCenter);
        place(caption, left, 180, 2085, 300);  // ends where the figure begins
        auto* figure = named(new ui::Figure("$ 0", frameFundsSummary), names[i]);
        figure->setAlignment(Qt::AlignCenter);
        place(figure, left, 480, 2085, 315);
        *figures[i] = figure;
    }
}

void frmGraphs::changeEvent(QEvent* event) {
    ui::ModeWindow::changeEvent(event);
    // Runs on every activation, so a window colour changed after construction is picked up the
    // next time the window becomes active. autoFillBackground makes the group box paint that
    // colour.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        QPalette palette = frameFundsSummary->palette();
        palette.setColor(QPalette::Window, this->palette().color(QPalette::Window));
        frameFundsSummary->setPalette(palette);
        frameFundsSummary->setAutoFillBackground(true);
    }
}

void frmGraphs::showGraph(const GraphDrawing& drawing) {
    // setLines stores the lines and schedules a repaint.
    picFundsGraph->setLines(drawing.lines);
    // The loops read exactly kMonthsPerYear month labels and 10 funds labels from the drawing, one
    // for each control.
    for (std::size_t slot = 0; slot < kMonthsPerYear; ++slot)
        lblGrfFundsMonth[slot]->setText(ui::qs(drawing.monthLabels[slot]));
    for (std::size_t k = 0; k < 10; ++k) lblGrfFunds[k]->setText(ui::qs(drawing.fundsLabels[k]));
    lblFundsSummaryHigh->setText(ui::qs(drawing.high));
    lblFundsSummaryLow->setText(ui::qs(drawing.low));
    lblFundsSummaryCurrent->setText(ui::qs(drawing.current));
}

}  // namespace kestrava
