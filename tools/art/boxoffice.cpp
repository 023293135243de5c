// The box office's pictures: the five promotion media, the ticket booth of
// the prices tab and the poster of the advertisements tab.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "Art.h"

namespace {

using art::rgb;

constexpr uint32_t kInk = 0x2A2030;

// The shared outline pen; round caps and joins keep thick strokes soft at the corners.
QPen ink(double width = 1.5) { return QPen(rgb(kInk), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Ten points alternating between outer and 0.45 times outer, starting straight up and stepping 36
// degrees, so an outer radius of 8 gives inner points at 3.6. The brush stays set afterwards, and
// the current pen draws the edge.
void star(QPainter& p, QPointF centre, double outer, uint32_t colour) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : outer * 0.45;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0) path.moveTo(point);
        else path.lineTo(point);
    }
    path.closeSubpath();
    p.setBrush(rgb(colour));
    p.drawPath(path);
}

// A popcorn bucket, red and white stripes and a heap of puffs on top.
void popcorn(QPainter& p, const QRectF& bucket) {
    // Puffs are drawn before the body, so the bucket covers their lower halves.
    p.setPen(ink(1.2));
    p.setBrush(rgb(0xFFF4C8));
    // Five lower puffs and four upper ones shifted half a puff; a 36-wide bucket gives puffs of
    // 7.2 with radius 5.04.
    const double puff = bucket.width() / 5;
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(bucket.left() + puff * (i + 0.5), bucket.top() - puff * 0.3), puff * 0.7, puff * 0.7);
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(bucket.left() + puff * (i + 1), bucket.top() - puff * 1.0), puff * 0.7, puff * 0.7);
    QPainterPath body;
    // The body narrows by 12% of the width on each side at the bottom.
    const double inset = bucket.width() * 0.12;
    body.moveTo(bucket.topLeft());
    body.lineTo(bucket.topRight());
    body.lineTo(bucket.right() - inset, bucket.bottom());
    body.lineTo(bucket.left() + inset, bucket.bottom());
    body.closeSubpath();
    p.setBrush(rgb(0xFFFFFF));
    p.drawPath(body);
    p.save();
    // Clipping to the body keeps the full-height stripes (the first, third and fifth fifths)
    // inside the tapered sides.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xE0303A));
    for (int i = 0; i < 5; i += 2)
        p.drawRect(QRectF(bucket.left() + i * bucket.width() / 5, bucket.top(), bucket.width() / 5, bucket.height()));
    p.restore();
    // The outline is drawn again because the clipped stripes covered it.
    p.setPen(ink(1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
}

// ---- the five media, 52 x 50 ----

void nickel(QPainter& p) {
    // The gradient centre sits up and left of the coin's centre, so it lights the coin from that
    // side.
    QRadialGradient metal(QPointF(20, 18), 30);
    metal.setColorAt(0, rgb(0xF4F6F8));
    metal.setColorAt(1, rgb(0x9AA2AC));
    p.setPen(ink(1.6));
    p.setBrush(metal);
    p.drawEllipse(QPointF(26, 25), 21, 21);
    p.setPen(QPen(rgb(0x7A828C), 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(26, 25), 17, 17);
    art::outlinedText(p, QRectF(5, 11, 42, 28), "5\u00A2", art::comic(20), rgb(0x4A5260), rgb(0xFFFFFF), 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xFFFFFF, 220));
    p.drawEllipse(QPointF(17, 15), 4, 2.5);
}

void newspaper(QPainter& p) {
    p.setPen(ink(1.4));
    p.setBrush(rgb(0xD8D2C0));
    // The darker sheet behind, offset down and right, reads as a second page.
    p.drawRect(QRectF(9, 7, 38, 39));
    p.setBrush(rgb(0xFBF8EE));
    p.drawRect(QRectF(5, 4, 38, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(kInk));
    p.drawRect(QRectF(9, 8, 30, 6));
    p.setBrush(rgb(0xF6C23C));
    p.drawRect(QRectF(9, 18, 13, 12));
    star(p, QPointF(15.5, 24), 5, 0xE0303A);
    p.setPen(QPen(rgb(0x8A8478), 1.6));
    for (double y : {19.0, 23.0, 27.0}) p.drawLine(QPointF(25, y), QPointF(39, y));
    for (double y : {33.0, 37.0, 41.0}) p.drawLine(QPointF(9, y), QPointF(39, y));
}

void radio(QPainter& p) {
    p.setPen(ink(1.6));
    p.drawLine(QPointF(34, 14), QPointF(44, 3));
    p.setBrush(rgb(0xE0303A));
    p.drawEllipse(QPointF(44, 3), 2, 2);
    p.setBrush(rgb(0xC8783A));
    p.drawRoundedRect(QRectF(4, 14, 44, 32), 7, 7);
    p.setBrush(rgb(0xF2D9A0));
    p.drawEllipse(QPointF(18, 30), 10, 10);
    p.setPen(QPen(rgb(0x8A5A2A), 1.2));
    for (double x = 11; x <= 25; x += 3.5) p.drawLine(QPointF(x, 23), QPointF(x, 37));
    p.setPen(ink(1.2));
    p.setBrush(rgb(0xFFF4C8));
    p.drawRect(QRectF(32, 20, 12, 7));
    p.setBrush(rgb(0x5A3418));
    p.drawEllipse(QPointF(35, 36), 3.5, 3.5);
    p.drawEllipse(QPointF(42, 36), 3.5, 3.5);
    p.setPen(QPen(rgb(0x3A8AE0), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: arcs from 30 degrees spanning 90, radii 5 and 9 about
    // 8,12, drawn as signal waves.
    for (double r : {5.0, 9.0}) p.drawArc(QRectF(8 - r, 12 - r, 2 * r, 2 * r), 30 * 16, 90 * 16);
}

void billboard(QPainter& p) {
    p.setPen(ink(1.4));
    p.setBrush(rgb(0x8A6A4A));
    p.drawRect(QRectF(13, 30, 4, 18));
    p.drawRect(QRectF(35, 30, 4, 18));
    // The vertical gradient covers the board from its top at 4 to just below its bottom at 32.
    QLinearGradient sky(0, 4, 0, 32);
    sky.setColorAt(0, rgb(0x5AB4F0));
    sky.setColorAt(1, rgb(0xB8E4FF));
    p.setBrush(sky);
    p.drawRect(QRectF(3, 4, 46, 28));
    p.setPen(Qt::NoPen);
    star(p, QPointF(14, 17), 8, 0xFFD23C);
    p.setBrush(rgb(0xE0303A));
    p.drawRoundedRect(QRectF(25, 10, 20, 6), 2, 2);
    p.setBrush(rgb(0xFFFFFF));
    p.drawRoundedRect(QRectF(25, 19, 16, 4), 2, 2);
    p.drawRoundedRect(QRectF(25, 25, 12, 4), 2, 2);
    p.setPen(ink(1.4));
    // The ledge line at 34 sits below the board, between it and the legs.
    p.drawLine(QPointF(3, 34), QPointF(49, 34));
}

void television(QPainter& p) {
    p.setPen(ink(1.6));
    p.drawLine(QPointF(26, 12), QPointF(16, 2));
    p.drawLine(QPointF(26, 12), QPointF(38, 3));
    p.setBrush(rgb(0x8A5AC8));
    p.drawRoundedRect(QRectF(3, 12, 46, 33), 6, 6);
    QRadialGradient glow(QPointF(20, 26), 22);
    glow.setColorAt(0, rgb(0xC8F0FF));
    glow.setColorAt(1, rgb(0x4AA8E0));
    p.setBrush(glow);
    p.drawRoundedRect(QRectF(7, 16, 30, 25), 5, 5);
    p.setPen(Qt::NoPen);
    star(p, QPointF(22, 28.5), 8, 0xFFD23C);
    p.setPen(ink(1.2));
    p.setBrush(rgb(0xFFE08A));
    p.drawEllipse(QPointF(43, 22), 3, 3);
    p.drawEllipse(QPointF(43, 31), 3, 3);
    p.setBrush(rgb(0x5A3A8A));
    p.drawRect(QRectF(8, 45, 6, 3));
    p.drawRect(QRectF(38, 45, 6, 3));
}

// ---- the ticket booth, 220 x 240 ----

void awning(QPainter& p, const QRectF& area) {
    // Eight stripes share the width, so 192 gives 24 each. Each stripe is a rectangle whose bottom
    // ends in a half-circle scallop 16 high.
    const int stripes = 8;
    const double width = area.width() / stripes;
    p.setPen(ink(1.6));
    for (int i = 0; i < stripes; ++i) {
        QPainterPath scallop;
        const double left = area.left() + i * width;
        scallop.moveTo(left, area.top());
        scallop.lineTo(left + width, area.top());
        scallop.lineTo(left + width, area.bottom() - 8);
        // From 0 degrees a sweep of -180 runs the arc through the lower half, giving the downward
        // bulge.
        scallop.arcTo(QRectF(left, area.bottom() - 16, width, 16), 0, -180);
        scallop.closeSubpath();
        p.setBrush(rgb(i % 2 == 0 ? 0xE0303A : 0xFFFFFF));
        p.drawPath(scallop);
    }
}

void ticketStrip(QPainter& p) {
    // A roll of tickets tumbling out of the counter.
    p.setPen(ink(1.4));
    p.setBrush(rgb(0xF6A23C));
    p.drawEllipse(QPointF(150, 151), 15, 15);
    p.setBrush(rgb(0xFFD08A));
    p.drawEllipse(QPointF(150, 151), 5, 5);
    const QPointF tops[3] = {{150, 166}, {159, 190}, {152, 214}};
    for (int i = 0; i < 3; ++i) {
        // save and restore keep each ticket's translation, rotation and dotted pen from reaching
        // the next ticket or the caller.
        p.save();
        p.translate(tops[i]);
        // The tickets tilt alternately by 8 and -10 degrees so that the strip looks tumbled.
        p.rotate(i % 2 == 0 ? 8 : -10);
        p.setBrush(rgb(0xF6A23C));
        p.drawRect(QRectF(-14, 0, 28, 22));
        p.setPen(QPen(rgb(0xA85A10), 1, Qt::DotLine));
        p.drawLine(QPointF(-11, 11), QPointF(11, 11));
        p.setPen(ink(1.4));
        p.restore();
    }
}

// Drawn back to front: shadow, body and trim, the sign, the awning, the window with the seller,
// the price board, then the ticket strip last so it overlaps the counter.
void ticketBooth(QPainter& p) {
    // Shadow on the floor.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x000000, 50));
    p.drawEllipse(QPointF(110, 232), 100, 7);

    // Booth body with gold trim.
    QLinearGradient wood(20, 0, 200, 0);
    wood.setColorAt(0, rgb(0x9E1E22));
    wood.setColorAt(0.5, rgb(0xC0282C));
    wood.setColorAt(1, rgb(0x8A161A));
    p.setPen(ink(2));
    p.setBrush(wood);
    p.drawRect(QRectF(22, 60, 176, 170));
    p.setBrush(rgb(0xF2C44A));
    // The trim bands stick out 6 pixels past each side of the body.
    p.drawRect(QRectF(16, 140, 188, 12));
    p.drawRect(QRectF(16, 222, 188, 10));

    // The roof sign.
    p.setBrush(rgb(0xF2C44A));
    p.drawRoundedRect(QRectF(40, 4, 140, 34), 10, 10);
    // Bulbs every 12 pixels from 50 to 170, eleven in all.
    for (double x = 50; x <= 170; x += 12) {
        p.setBrush(rgb(0xFFF6C8));
        p.drawEllipse(QPointF(x, 9), 2.5, 2.5);
    }
    art::outlinedText(p, QRectF(40, 12, 140, 26), "TICKETS", art::comic(21), rgb(0xE0303A), rgb(0xFFFFFF), 2.5);
    // The awning starts below the sign and covers the top of the body.
    awning(p, QRectF(14, 38, 192, 36));

    // The window with its speaking hole and a cheerful seller.
    QLinearGradient glass(0, 80, 0, 138);
    glass.setColorAt(0, rgb(0xD8F0FF));
    glass.setColorAt(1, rgb(0x9ACCF0));
    p.setPen(ink(2));
    p.setBrush(glass);
    QPainterPath window;
    window.moveTo(44, 140);
    window.lineTo(44, 100);
    // The arch is the upper half of an ellipse 132 wide, peaking at y 78, between straight sides
    // from 100 down to the sill at 140.
    window.arcTo(QRectF(44, 78, 132, 44), 180, -180);
    window.lineTo(176, 140);
    window.closeSubpath();
    p.drawPath(window);
    p.setBrush(rgb(0xF6C8A0));
    p.drawEllipse(QPointF(110, 112), 15, 16);
    p.setBrush(rgb(0x5A3418));
    // A half-ellipse chord, the upper half, for the hair; the same shape lower down, at 1127,
    // makes the shoulders.
    p.drawChord(QRectF(95, 95, 30, 24), 0, 180 * 16);
    p.setBrush(rgb(kInk));
    p.drawEllipse(QPointF(104, 112), 1.8, 1.8);
    p.drawEllipse(QPointF(116, 112), 1.8, 1.8);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(103, 112, 14, 9), 200 * 16, 140 * 16);
    p.setBrush(rgb(0x3A8AE0));
    p.drawRect(QRectF(96, 128, 28, 12));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgb(0xFFFFFF, 200), 2));
    // The translucent white line gives the glass its sheen.
    p.drawLine(QPointF(54, 132), QPointF(70, 104));
    p.setPen(ink(1.6));
    p.setBrush(rgb(0x2A4A6A));
    p.drawChord(QRectF(92, 130, 36, 20), 0, 180 * 16);

    // A price board and a star on the lower front.
    p.setBrush(rgb(0x1E2A3A));
    p.drawRoundedRect(QRectF(36, 162, 80, 50), 5, 5);
    p.setPen(QPen(rgb(0xFFF4C8), 2.4, Qt::SolidLine, Qt::RoundCap));
    // Each of the three rows is a line, a dot and a short line, standing for a price.
    for (double y : {174.0, 187.0, 200.0}) {
        p.drawLine(QPointF(46, y), QPointF(78, y));
        p.drawPoint(QPointF(90, y));
        p.drawLine(QPointF(96, y), QPointF(106, y));
    }
    p.setPen(ink(1.4));
    // Resets the pen first because ticketStrip draws with whatever pen is current.
    ticketStrip(p);
}

// ---- the advertisements poster, 104 x 168 ----

void adsPoster(QPainter& p) {
    // An easel.
    p.setPen(QPen(rgb(0x8A5A2A), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 120), QPointF(12, 164));
    p.drawLine(QPointF(80, 120), QPointF(92, 164));
    p.drawLine(QPointF(52, 120), QPointF(52, 160));

    // The poster: a sunburst, a popcorn bucket and a banner.
    const QRectF poster(8, 6, 88, 120);
    p.setPen(ink(2));
    p.setBrush(rgb(0xF2C44A));
    p.drawRect(poster);
    // The poster's inner area is inset 5 on each side, leaving a gold border.
    const QRectF inner = poster.adjusted(5, 5, -5, -5);
    p.save();
    // The rays reach 120 out, past the poster, so clipping keeps them inside the inner area.
    p.setClipRect(inner);
    p.fillRect(inner, rgb(0x3A2A8A));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x5A48B8));
    const QPointF centre(inner.center().x(), inner.top() + 62);
    // Twelve 30-degree sectors, of which only the even ones are filled, giving six rays.
    for (int i = 0; i < 12; i += 2) {
        QPainterPath ray;
        ray.moveTo(centre);
        for (int k : {i, i + 1}) {
            const double angle = k * M_PI / 6;
            ray.lineTo(centre.x() + 120 * std::cos(angle), centre.y() + 120 * std::sin(angle));
        }
        ray.closeSubpath();
        p.drawPath(ray);
    }
    // restore drops the clip and the no-pen setting before the stars and popcorn are outlined.
    p.restore();
    p.setPen(ink(1));
    star(p, QPointF(24, 50), 6, 0xFFD23C);
    star(p, QPointF(82, 40), 5, 0xFFFFFF);
    star(p, QPointF(80, 96), 6, 0xFFD23C);
    popcorn(p, QRectF(34, 62, 36, 44));
    art::outlinedText(p, QRectF(8, 12, 88, 30), "ADS!", art::comic(26), rgb(0xFFD23C), rgb(0xE0303A), 3);
}

// Runs at static initialisation and registers the pictures with their files and sizes; the order
// of media gives promo0 the nickel through promo4 the television.
const bool registered = [] {
    const art::Draw media[5] = {nickel, newspaper, radio, billboard, television};
    for (int medium = 0; medium < 5; ++medium)
        art::add(QString("images/promo%1.png").arg(medium), 52, 50, media[medium]);
    art::add("images/ticketbooth.png", 220, 240, ticketBooth);
    art::add("images/ads.png", 104, 168, adsPoster);
    return true;
}();

}  // namespace
