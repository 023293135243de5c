// The building window's auditorium and out-of-order notice, and the loans
// window's handshake over banknotes.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "Art.h"

namespace {

using art::rgb;

// The lit screen with a cheerful film on it: hills, a sun and a little cloud.
void screen(QPainter& p, const QRectF& frame) {
    // The glow is painted before the screen's border, so it only shows around the screen. The
    // gradient fades over 165 px for a 220 px screen, but the ellipse is only 80.6 px tall on each
    // side, so it is cut off above and below before fully fading.
    QRadialGradient glow(frame.center(), frame.width() * 0.75);
    glow.setColorAt(0, rgb(0xFFF4C0, 150));
    glow.setColorAt(1, rgb(0xFFF4C0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(frame.center(), frame.width() * 0.75, frame.height() * 1.3);

    // Leaves a 3 px dark border around the picture.
    p.fillRect(frame.adjusted(-3, -3, 3, 3), rgb(0x14141C));
    QLinearGradient sky(frame.topLeft(), frame.bottomLeft());
    sky.setColorAt(0, rgb(0x7CC8F4));
    sky.setColorAt(1, rgb(0xD8F0FF));
    p.fillRect(frame, sky);
    // Clipping keeps the sun, cloud and hills inside the frame; restore removes both the clip and
    // the brush changes.
    p.save();
    p.setClipRect(frame);
    p.setBrush(rgb(0xFFD23C));
    // For the auditorium frame, whose right edge is 340, the sun sits at (300, 28).
    p.drawEllipse(QPointF(frame.right() - 40, frame.top() + 18), 11, 11);
    p.setBrush(rgb(0xFFFFFF));
    // Three overlapping, flattened ellipses form one cloud; the first is centred 40 px in from the
    // left edge.
    for (auto [dx, r] : {std::pair{0.0, 7.0}, {8.0, 9.0}, {17.0, 6.0}})
        p.drawEllipse(QPointF(frame.left() + 40 + dx, frame.top() + 16), r, r * 0.8);
    QPainterPath hills;
    hills.moveTo(frame.left(), frame.bottom());
    hills.cubicTo(frame.left() + 40, frame.bottom() - 34, frame.left() + 90, frame.bottom() - 30,
                  frame.center().x(), frame.bottom() - 12);
    hills.cubicTo(frame.center().x() + 50, frame.bottom() - 38, frame.right() - 40, frame.bottom() - 24,
                  frame.right(), frame.bottom() - 14);
    hills.lineTo(frame.right(), frame.bottom());
    hills.closeSubpath();
    p.setBrush(rgb(0x58B848));
    p.drawPath(hills);
    p.restore();
}

void curtain(QPainter& p, double left, double width, bool openToRight) {
    QLinearGradient velvet(left, 0, left + width, 0);
    // Seven stops alternating dark and light across the width give three light folds between four
    // dark ones.
    for (int fold = 0; fold <= 6; ++fold)
        velvet.setColorAt(fold / 6.0, fold % 2 == 0 ? rgb(0xB01828) : rgb(0xE03040));
    QPainterPath drape;
    // The edge is the open side of the drape, which wobbles in and out before returning to x =
    // edge at y 82. The far side is straight.
    const double edge = openToRight ? left + width : left;
    const double far = openToRight ? left : left + width;
    drape.moveTo(far, 0);
    drape.lineTo(edge, 0);
    drape.cubicTo(edge - (openToRight ? 6 : -6), 40, edge + (openToRight ? 8 : -8), 70, edge, 82);
    drape.lineTo(far, 82);
    drape.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(velvet);
    p.drawPath(drape);
    // A gold strip 5 px high runs across the top of the drape.
    p.fillRect(QRectF(left, 0, width, 5), rgb(0xE8B040));
}

// One row of seat backs across the room, smaller and darker further back.
void seatRow(QPainter& p, double top, double seatWidth, double seatHeight, uint32_t colour, double offset) {
    // Starts one seat to the left of the offset and runs past 460, so each row spills off both
    // sides. With a seat width of 20 and an offset of 8, seats start at x −12, 11, 34 and so on.
    for (double x = offset - seatWidth; x < 460 + seatWidth; x += seatWidth + 3) {
        const QRectF back(x, top, seatWidth, seatHeight);
        p.setPen(QPen(rgb(0x3A0810), 1));
        p.setBrush(rgb(colour));
        p.drawRoundedRect(back, seatWidth * 0.3, seatWidth * 0.3);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xFFFFFF, 50));
        // A translucent highlight in each seat back's upper-left corner.
        p.drawRoundedRect(QRectF(x + 3, top + 2, seatWidth * 0.35, seatHeight * 0.45), 3, 3);
    }
}

// A few heads in the audience, drawn before their row so the seat backs
// hide their shoulders.
void heads(QPainter& p, double top, double size, std::initializer_list<double> xs) {
    p.setPen(Qt::NoPen);
    for (double x : xs) {
        p.setBrush(rgb(0x2A1C18));
        p.drawEllipse(QPointF(x, top), size, size * 1.1);
    }
}

void auditorium(QPainter& p) {
    QLinearGradient wall(0, 0, 0, 128);
    wall.setColorAt(0, rgb(0x2C1034));
    wall.setColorAt(1, rgb(0x140818));
    p.fillRect(QRectF(0, 0, 460, 128), wall);
    // Wall lamps.
    for (double x : {30.0, 430.0}) {
        QRadialGradient lamp(QPointF(x, 30), 22);
        lamp.setColorAt(0, rgb(0xFFD890, 190));
        lamp.setColorAt(1, rgb(0xFFD890, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(lamp);
        p.drawEllipse(QPointF(x, 30), 22, 22);
        p.setBrush(rgb(0xFFE8B0));
        p.drawEllipse(QPointF(x, 30), 4, 6);
    }

    // The curtains span 78–124 and 336–382, covering the screen's edges and border (117–343).
    screen(p, QRectF(120, 10, 220, 62));
    curtain(p, 78, 46, true);
    curtain(p, 336, 46, false);

    // The floor is drawn after the curtains and covers their lowest 4 px, from y 78 to 82.
    p.fillRect(QRectF(0, 78, 460, 50), rgb(0x1C0A14));
    // Rows run back to front, each lower, larger and brighter than the last. Each set of heads is
    // drawn just before the row in front of it; the front row has no heads.
    heads(p, 78, 5, {75.0, 186.0, 302.0});
    seatRow(p, 80, 20, 12, 0x8C1424, 8);
    heads(p, 88, 7, {120.0, 262.0, 380.0});
    seatRow(p, 90, 26, 15, 0xA41A2C, 2);
    heads(p, 100, 9, {52.0, 214.0});
    seatRow(p, 103, 32, 19, 0xC02234, 14);
    seatRow(p, 118, 40, 22, 0xD82A3C, 0);
}

void outOfOrder(QPainter& p) {
    const QColor red = rgb(0xE01818);
    const QColor rim = rgb(0xFFFFFF);
    // The two text boxes split the 128 px height: 8–78 for the word and 74–120 for the note under
    // it.
    art::outlinedText(p, QRectF(0, 8, 460, 70), "Closed", art::comic(62), red, rim, 6);
    art::outlinedText(p, QRectF(0, 74, 460, 46), "(Out of order)", art::comic(36), red, rim, 5);
}

// One banknote, turned about its centre.
void banknote(QPainter& p, const QPointF& centre, double angle) {
    // Save and restore keep this note's translation and rotation from affecting the next note.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    // The note is centred on the origin, so the rotation turns it about its own centre.
    const QRectF note(-46, -22, 92, 44);
    p.setPen(QPen(rgb(0x2E6A2A), 1.5));
    p.setBrush(rgb(0x8FD07A));
    p.drawRoundedRect(note, 3, 3);
    p.setPen(QPen(rgb(0x4E9A44), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(note.adjusted(5, 5, -5, -5), 2, 2);
    p.setBrush(rgb(0xC8ECB8));
    p.drawEllipse(QPointF(0, 0), 13, 13);
    p.setPen(rgb(0x2E6A2A));
    p.setFont(art::comic(18));
    p.drawText(QRectF(-13, -13, 26, 26), Qt::AlignCenter, "$");
    p.setFont(art::comic(9));
    p.drawText(QRectF(-42, -20, 20, 12), Qt::AlignCenter, "100");
    p.drawText(QRectF(22, 8, 20, 12), Qt::AlignCenter, "100");
    p.restore();
}

// A forearm in its sleeve, from the edge of the picture to the white cuff.
void sleeve(QPainter& p, const QPolygonF& arm, const QColor& cloth, const QPolygonF& cuff) {
    p.setPen(QPen(rgb(0x202030), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(cloth);
    p.drawPolygon(arm);
    p.setBrush(rgb(0xFFFFFF));
    p.drawPolygon(cuff);
}

// A finger or thumb: a round-ended stroke with a darker rim.
void finger(QPainter& p, const QPointF& from, const QPointF& to, double width, const QColor& skin) {
    // A pen 3 px wider, drawn first, leaves a 1.5 px rim on each side of the finger.
    p.setPen(QPen(rgb(0x8A4A2A), width + 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(skin, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

void handshake(QPainter& p) {
    // The notes are drawn before the arms and hands so those lie over them; the last note lies on
    // top of the first two.
    banknote(p, QPointF(46, 36), -18);
    banknote(p, QPointF(98, 32), 14);
    banknote(p, QPointF(72, 52), -4);

    const QColor lightSkin = rgb(0xF8CCA4), darkSkin = rgb(0xD89468);
    // The two sleeves mirror each other about x = 72 and enter from the bottom corners of the 144
    // × 139 picture.
    sleeve(p, QPolygonF({QPointF(0, 139), QPointF(0, 104), QPointF(30, 86), QPointF(46, 110), QPointF(22, 139)}),
           rgb(0x2F5FB8), QPolygonF({QPointF(28, 88), QPointF(38, 82), QPointF(52, 104), QPointF(44, 111)}));
    sleeve(p,
           QPolygonF({QPointF(144, 139), QPointF(144, 104), QPointF(114, 86), QPointF(98, 110), QPointF(122, 139)}),
           rgb(0x8A5A30), QPolygonF({QPointF(116, 88), QPointF(106, 82), QPointF(92, 104), QPointF(100, 111)}));

    // The back of the left-hand person's hand, then the right-hand person's
    // fingers wrapped over it, then the left thumb lying across them.
    p.setPen(QPen(rgb(0x8A4A2A), 2));
    p.setBrush(lightSkin);
    p.drawEllipse(QPointF(66, 97), 24, 16);
    p.setBrush(darkSkin);
    p.drawRoundedRect(QRectF(86, 82, 18, 30), 8, 8);
    // Four fingers spaced 7.5 px apart. Each ends 5 px further right than the one above: the first
    // runs from (96, 86) to (58, 89), the last from (96, 108.5) to (73, 111.5).
    for (int i = 0; i < 4; ++i) {
        const double y = 86 + 7.5 * i;
        finger(p, QPointF(96, y), QPointF(58 + 5 * i, y + 3), 8, darkSkin);
    }
    finger(p, QPointF(46, 92), QPointF(78, 80), 10, lightSkin);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xFFE8D8));
    // A pale nail near the thumb's tip at (78, 80).
    p.drawEllipse(QPointF(76, 80.5), 3.5, 2);
}

// Runs at static initialization to add this file's pictures to the shared list; the bool itself is
// never read.
const bool registered = [] {
    art::add("images/auditorium.png", 460, 128, auditorium);
    art::add("images/outoforder.png", 460, 128, outOfOrder);
    art::add("images/handshake.png", 144, 139, handshake);
    return true;
}();

}  // namespace
