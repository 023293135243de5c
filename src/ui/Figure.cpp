/*
 * Paints Figure and ClickFigure labels. Each draws its frame, then its text in the figure font,
 * shrunk until it fits the text room.
 */
#include "ui/Figure.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include "ui/Twips.h"

namespace kestrava::ui {

namespace {

// Inside the frame, less the label's indent on the side its text keeps to.
QRect textRoom(const QLabel& label) {
    // Example: with cell()'s indent of 2 and left alignment, the room loses the margin on every
    // side and 2 more pixels on the left.
    QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const int indent = std::max(label.indent(), 0);
    if (label.alignment() & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (label.alignment() & Qt::AlignRight) room.setRight(room.right() - indent);
    return room;
}

}  // namespace

QFont shownFigureFont(const QLabel& label) {
    QFont shown = figureFont(label.font());
    const int room = textRoom(label).width();
    // Steps down one pixel while the text is too wide. It stops at the first size that fits, or at
    // kSmallestFigurePixels even if the text still overflows. From 12 pixels with a fit at 10, it
    // tests 12 and 11 and returns 10.
    for (int pixels = shown.pixelSize(); pixels > kSmallestFigurePixels; --pixels) {
        if (QFontMetrics(shown).horizontalAdvance(label.text()) <= room) break;
        shown.setPixelSize(pixels - 1);
    }
    return shown;
}

// Both types count, since ClickFigure derives from ClickLabel rather than from Figure.
bool isFigure(const QLabel& label) { return qobject_cast<const Figure*>(&label) || qobject_cast<const ClickFigure*>(&label); }

namespace {

void drawFigure(const QLabel& label, QPainter& painter) {
    painter.setFont(shownFigureFont(label));
    // visualAlignment swaps left and right in right-to-left layouts, so the text stays on the
    // indented side.
    const auto alignment = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    label.style()->drawItemText(&painter, textRoom(label), int(alignment), label.palette(), label.isEnabled(),
                                label.text(), label.foregroundRole());
}

}  // namespace

void Figure::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    drawFigure(*this, painter);
}

void ClickFigure::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    drawFigure(*this, painter);
}

}  // namespace kestrava::ui
