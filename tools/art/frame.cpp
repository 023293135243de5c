// The start window's lobby and the four game-speed images.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "Art.h"

namespace {

using art::rgb;

// Draws a strip with a row of holes along its top and bottom edges and four equal frames between
// them. For the lobby's 568 by 110 strip, frameWidth is (568 - 16) / 4 = 138, so each frame is 134
// wide with a 4 px gap, and 110 - 44 = 66 tall.
void filmStrip(QPainter& p, const QRectF& strip) {
    p.fillRect(strip, rgb(0x141418));
    // Holes start 8 px in and step 22 px while x stays under right - 8. On a strip from 0 to 568
    // that gives 26 holes per row, at 8, 30, ..., 558.
    for (double x = strip.left() + 8; x < strip.right() - 8; x += 22) {
        p.fillRect(QRectF(x, strip.top() + 7, 11, 9), rgb(0xF4F0E0));
        p.fillRect(QRectF(x, strip.bottom() - 16, 11, 9), rgb(0xF4F0E0));
    }
    const double frameWidth = (strip.width() - 16) / 4;
    for (int i = 0; i < 4; ++i) {
        const QRectF frame(strip.left() + 8 + i * frameWidth, strip.top() + 22, frameWidth - 4, strip.height() - 44);
        QLinearGradient glow(frame.topLeft(), frame.bottomLeft());
        glow.setColorAt(0, rgb(0x34405E));
        glow.setColorAt(1, rgb(0x222A40));
        p.fillRect(frame, glow);
    }
}

// Two 40 px leaves one pixel apart sit under a 90 px lintel that starts 4 px to their left. The
// painter's pen and brush are left changed, so drawing that follows sets its own.
void door(QPainter& p, double left, double top) {
    p.fillRect(QRectF(left - 4, top - 5, 90, 6), rgb(0xC89A48));
    for (int leaf = 0; leaf < 2; ++leaf) {
        const QRectF panel(left + leaf * 41, top, 40, 124);
        QLinearGradient wood(panel.topLeft(), panel.topRight());
        wood.setColorAt(0, rgb(0x9E1E22));
        wood.setColorAt(1, rgb(0x7A1418));
        p.fillRect(panel, wood);
        p.setBrush(rgb(0xF2D9A0));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(panel.center().x(), top + 32), 8, 8);
        p.setPen(QPen(rgb(0x5A0C10), 1));
        p.drawLine(QPointF(panel.left() + 8, top + 60), QPointF(panel.right() - 8, top + 60));
    }
}

// The 6 px border is the frame fill showing around inner. With moon set, the disc and four dots
// sit at fixed offsets from inner's top-left, which fit the 68 by 92 inner area of the 80 by 104
// frames used here. Otherwise a triangle ends 20 px above inner's bottom, just clear of the title
// strip in the bottom 18 px.
void poster(QPainter& p, const QRectF& frame, const QString& title, uint32_t ground, bool moon) {
    p.fillRect(frame, rgb(0xC89A48));
    const QRectF inner = frame.adjusted(6, 6, -6, -6);
    p.fillRect(inner, rgb(ground));
    p.setPen(Qt::NoPen);
    if (moon) {
        p.setBrush(rgb(0xF6E27A));
        p.drawEllipse(QPointF(inner.center().x(), inner.top() + 32), 17, 17);
        p.setBrush(rgb(0xFFFFFF));
        for (auto [x, y] : {std::pair{14.0, 14.0}, {60.0, 20.0}, {22.0, 58.0}, {58.0, 62.0}})
            p.drawEllipse(QPointF(inner.left() + x, inner.top() + y), 1.5, 1.5);
    } else {
        QPainterPath peak;
        peak.moveTo(inner.center().x(), inner.top() + 12);
        peak.lineTo(inner.center().x() + 20, inner.bottom() - 20);
        peak.lineTo(inner.center().x() - 20, inner.bottom() - 20);
        peak.closeSubpath();
        p.setBrush(rgb(0xF6E6A0));
        p.drawPath(peak);
    }
    p.setPen(rgb(0xFFFFFF));
    p.setFont(art::comic(10));
    p.drawText(QRectF(inner.left(), inner.bottom() - 18, inner.width(), 16), Qt::AlignCenter, title);
}

// Painted back to front on a 568 by 446 canvas that matches its registration. Each step covers
// what lies under it, so the title must follow the film strip and the carpet must follow the wall.
void lobby(QPainter& p) {
    QLinearGradient wall(0, 0, 0, 300);
    wall.setColorAt(0, rgb(0x5A0E1A));
    wall.setColorAt(1, rgb(0x3A0810));
    p.fillRect(QRectF(0, 0, 568, 300), wall);
    for (double x : {250.0, 360.0, 470.0}) {
        // Each light fades from alpha 200 at its centre to 0 at radius 30, then a small solid disc
        // marks the bulb.
        QRadialGradient light(QPointF(x, 14), 30);
        light.setColorAt(0, rgb(0xFFE9A8, 200));
        light.setColorAt(1, rgb(0xFFE9A8, 0));
        p.setBrush(light);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x, 14), 30, 30);
        p.setBrush(rgb(0xFFF2C8));
        p.drawEllipse(QPointF(x, 14), 7, 7);
    }
    filmStrip(p, QRectF(0, 40, 568, 110));
    art::outlinedText(p, QRectF(0, 60, 568, 70), "Kestrava", art::comic(50), rgb(0xFFC83C), rgb(0xC84A10), 3);
    p.setPen(rgb(0xF4E6C8));
    p.setFont(art::comic(12, false));
    p.drawText(QRectF(0, 152, 568, 20), Qt::AlignCenter, "the movie theater game");

    // Doors at 35 and 452 each span 81 px, ending at 116 and 533, so they mirror each other about
    // x = 284. The posters at 150 and 338 mirror the same way.
    door(p, 35, 172);
    door(p, 452, 172);
    poster(p, QRectF(150, 178, 80, 104), "STARFALL", 0x1C3A6E, true);
    poster(p, QRectF(338, 178, 80, 104), "HIGH PEAK", 0x6A4020, false);

    // The candy counter with two popcorn boxes.
    p.fillRect(QRectF(240, 230, 88, 7), rgb(0xC89A48));
    p.fillRect(QRectF(244, 237, 80, 56), rgb(0x2A1A16));
    for (double x : {256.0, 296.0}) {
        // The popcorn boxes stand with their bottoms at y 230, right on the counter top.
        p.fillRect(QRectF(x, 214, 15, 16), rgb(0xFFFFFF));
        p.fillRect(QRectF(x, 214, 15, 4), rgb(0xE0303A));
    }

    // Carpet.
    p.fillRect(QRectF(0, 292, 568, 8), rgb(0xC89A48));
    p.fillRect(QRectF(0, 300, 568, 146), rgb(0x4A1840));
    p.setPen(QPen(rgb(0x5C2454), 2));
    // Each line runs from the bottom edge at y 446 to the carpet top at y 300 while moving 146 px
    // right, a 45 degree slope. Starting at x = -150 lets lines whose foot is off the left edge
    // still cross the carpet's left corner.
    for (double x = -150; x < 568; x += 36) p.drawLine(QPointF(x, 446), QPointF(x + 146, 300));
}

// Pause, then one, two and three arrows.
void speed(QPainter& p, int level) {
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x203040));
    if (level == 0) {
        p.drawRect(QRectF(4, 3, 3, 10));
        p.drawRect(QRectF(9, 3, 3, 10));
        return;
    }
    // Level 0 returned above, so the division never sees zero. The n arrows share 12 px: level 3
    // gives width 4 and arrows starting at x 2, 6 and 10.
    const double width = 12.0 / level;
    for (int i = 0; i < level; ++i) {
        const double left = 2 + i * width;
        QPainterPath arrow;
        arrow.moveTo(left, 3);
        arrow.lineTo(left + width, 8);
        arrow.lineTo(left, 13);
        arrow.closeSubpath();
        p.drawPath(arrow);
    }
}

// Runs once during static initialisation and registers each picture with a path, a canvas size and
// a draw function. The four speed images share one routine; the lambda captures level by value, so
// each image draws its own count.
const bool registered = [] {
    art::add("images/lobby.png", 568, 446, lobby);
    for (int level = 0; level < 4; ++level)
        art::add(QString("images/speed%1.png").arg(level), 16, 16, [level](QPainter& p) { speed(p, level); });
    return true;
}();

}  // namespace
