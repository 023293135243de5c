// The win and lose screens (the theater's front on a festive and on a stormy
// night) and the advisor's background.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "Art.h"

namespace {

using art::rgb;

// The same stars, sparks and raindrops every time a picture is drawn.
class Scatter {
public:
    // Scatter is a linear congruential generator: each step multiplies and adds with unsigned
    // 32-bit wraparound, so the sequence depends only on the seed. Each part that scatters things
    // builds its own Scatter with a fixed seed, so the output is the same on every run. Adding or
    // removing a between() call shifts every later value from that Scatter.
    explicit Scatter(uint32_t seed) : state_(seed) {}
    double between(double low, double high) {
        state_ = state_ * 1664525u + 1013904223u;
        // The top 24 bits of the state divided by 2^24 give a fraction in [0, 1), so results lie
        // in [low, high) and never reach high.
        return low + (high - low) * ((state_ >> 8) / double(1u << 24));
    }

private:
    uint32_t state_;
};

// The pixel size is truncated to an int, so block(10.7) gives a 10 px font.
QFont block(double pixelSize) {
    QFont font("DejaVu Sans Condensed");
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(true);
    return font;
}

// angle is in radians. With the y axis pointing down, growing angles turn clockwise on screen, and
// angles between pi and 2 pi point upward.
QPointF polar(const QPointF& centre, double length, double angle) {
    return centre + QPointF(std::cos(angle), std::sin(angle)) * length;
}

// A gradient between two colours along the given line.
QLinearGradient blend(QLinearGradient gradient, const QColor& start, const QColor& end) {
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, end);
    return gradient;
}

// A round-topped shape standing on its foot: a booth, a window.
QPainterPath arch(double left, double right, double foot, double shoulder, double crown) {
    QPainterPath shape;
    shape.moveTo(left, foot);
    shape.lineTo(left, shoulder);
    shape.quadTo((left + right) / 2, crown, right, shoulder);
    shape.lineTo(right, foot);
    shape.closeSubpath();
    return shape;
}

// Fades colour to the same colour with alpha 0 at radius, so only the given alpha shows at the
// centre. Leaves the pen empty and the brush on the gradient; callers that draw next set their own
// brush.
void glow(QPainter& p, const QPointF& centre, double radius, const QColor& colour) {
    QRadialGradient light(centre, radius);
    light.setColorAt(0, colour);
    QColor clear = colour;
    clear.setAlpha(0);
    light.setColorAt(1, clear);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(centre, radius, radius);
}

// ---------------------------------------------------------------- the sky

void festiveSky(QPainter& p) {
    // The gradient covers only the top 430 px of the 640 by 480 canvas. The pavement drawn later
    // starts at y 420 and covers the rest. Stars stay in the upper 230 px.
    QLinearGradient sky(0, 0, 0, 430);
    sky.setColorAt(0, rgb(0x070A26));
    sky.setColorAt(0.55, rgb(0x1E1650));
    sky.setColorAt(1, rgb(0x6A2C6C));
    p.fillRect(QRectF(0, 0, 640, 430), sky);
    Scatter s(7);
    for (int i = 0; i < 110; ++i) {
        const QPointF at(s.between(0, 640), s.between(0, 230));
        const double size = s.between(0.5, 1.5);
        p.setPen(Qt::NoPen);
        // Every fifth star is tinted, and alpha runs from 110 to 255. i % 17 == 0 holds for i = 0,
        // 17, ..., 102, so seven stars get a cross.
        p.setBrush(rgb(i % 5 == 0 ? 0xFFF2C0 : 0xFFFFFF, static_cast<int>(s.between(110, 255))));
        p.drawEllipse(at, size, size);
        if (i % 17 == 0) {  // a few twinkle
            p.setPen(QPen(rgb(0xFFFFFF, 150), 0.8));
            p.drawLine(at - QPointF(4, 0), at + QPointF(4, 0));
            p.drawLine(at - QPointF(0, 4), at + QPointF(0, 4));
        }
    }
}

// Two searchlights sweep up from behind the roof.
void searchlights(QPainter& p) {
    for (const auto& [foot, tip, spread] : {std::tuple{QPointF(200, 150), QPointF(60, -20), 34.0},
                                            std::tuple{QPointF(440, 150), QPointF(610, -20), 30.0}}) {
        const QPointF along = tip - foot;
        // across is the beam direction turned a quarter turn and scaled to spread. For the first
        // beam along is (-140, -170), about 220 long, so across is about (26, -22). The foot is 8%
        // of that on each side, under 3 px, while the tip is the full spread on each side.
        const QPointF across = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y()) * spread;
        QPainterPath beam;
        beam.moveTo(foot + across * 0.08);
        beam.lineTo(tip + across);
        beam.lineTo(tip - across);
        beam.lineTo(foot - across * 0.08);
        beam.closeSubpath();
        // The fill fades to transparent at the tip, which lies at y -20 above the canvas, so each
        // beam thins out before it leaves the top edge. The feet at y 150 end up hidden behind the
        // facade drawn later.
        const QLinearGradient fade = blend(QLinearGradient(foot, tip), rgb(0xFFF4D0, 110), rgb(0xFFF4D0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(fade);
        p.drawPath(beam);
    }
}

// A burst of rays with drooping sparks at their tips.
void firework(QPainter& p, const QPointF& centre, double radius, uint32_t colour, uint32_t spark, int rays,
              uint32_t seed) {
    // The halo reaches 1.35 times the radius at alpha 90.
    glow(p, centre, radius * 1.35, rgb(colour, 90));
    Scatter s(seed);
    for (int i = 0; i < rays; ++i) {
        // Rays are evenly spaced around the circle with up to 0.07 rad of jitter and are 72 to 100
        // per cent of the radius long. Each stroke starts at 22 per cent of its length and
        // brightens outward, so the centre stays open.
        const double angle = 2 * std::numbers::pi * i / rays + s.between(-0.07, 0.07);
        const double length = radius * s.between(0.72, 1.0);
        const QPointF from = polar(centre, length * 0.22, angle);
        const QPointF to = polar(centre, length, angle);
        const QLinearGradient trail = blend(QLinearGradient(from, to), rgb(colour, 0), rgb(colour, 235));
        p.setPen(QPen(QBrush(trail), 1.7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        // The pen is cleared so the spark discs are not outlined by the ray's gradient pen.
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(spark));
        p.drawEllipse(to, 1.9, 1.9);
        // Three trailing sparks step 4.5 px beyond the tip and drop by 0.9 k squared (0.9, 3.6 and
        // 8.1 px), so the trail droops. Their alpha falls 145, 90, 35.
        for (int k = 1; k <= 3; ++k) {
            p.setBrush(rgb(spark, 200 - 55 * k));
            p.drawEllipse(polar(centre, length + 4.5 * k, angle) + QPointF(0, 0.9 * k * k), 1.3, 1.3);
        }
    }
    p.setBrush(rgb(0xFFFFFF, 230));
    p.drawEllipse(centre, 2.6, 2.6);
}

// A rocket still on its way up: a thin fading trail with a bright head.
void rocket(QPainter& p, const QPointF& from, const QPointF& head) {
    QPainterPath trail;
    trail.moveTo(from);
    // The control point lies 6 px right of the start at mid height, which bends the trail
    // slightly. The trail fades from transparent at the start to alpha 220 at the head.
    trail.quadTo(QPointF(from.x() + 6, (from.y() + head.y()) / 2), head);
    const QLinearGradient fade = blend(QLinearGradient(from, head), rgb(0xFFD27A, 0), rgb(0xFFD27A, 220));
    p.setPen(QPen(QBrush(fade), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trail);
    glow(p, head, 7, rgb(0xFFF0B0, 200));
}

void fireworks(QPainter& p) {
    // Each burst has its own seed, 11 to 16, so no two share jitter, and larger bursts get more
    // rays.
    firework(p, QPointF(92, 66), 46, 0xFF4F7A, 0xFFD0E0, 30, 11);
    firework(p, QPointF(214, 36), 30, 0x5AE0FF, 0xE0FAFF, 24, 12);
    firework(p, QPointF(322, 24), 22, 0xFFE066, 0xFFFFFF, 20, 13);
    firework(p, QPointF(462, 52), 40, 0x8CFF6A, 0xF0FFD0, 28, 14);
    firework(p, QPointF(584, 96), 34, 0xC77DFF, 0xF2E0FF, 26, 15);
    firework(p, QPointF(548, 26), 18, 0xFFA040, 0xFFF0C0, 18, 16);
    rocket(p, QPointF(150, 150), QPointF(160, 104));
    rocket(p, QPointF(520, 160), QPointF(512, 124));
}

void stormySky(QPainter& p) {
    QLinearGradient sky(0, 0, 0, 430);
    sky.setColorAt(0, rgb(0x07090D));
    sky.setColorAt(0.6, rgb(0x161C24));
    sky.setColorAt(1, rgb(0x27303A));
    p.fillRect(QRectF(0, 0, 640, 430), sky);
    // A pale moon, almost lost behind the clouds.
    glow(p, QPointF(540, 58), 46, rgb(0xAEB8C8, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xC8CCD2, 150));
    // The cloud at (560, 72), drawn later, overlaps this moon at (540, 58) and partly hides it.
    p.drawEllipse(QPointF(540, 58), 15, 15);
}

void lightning(QPainter& p) {
    QPainterPath bolt;
    bolt.moveTo(58, 0);
    for (const auto& [x, y] : {std::pair{50.0, 22.0}, {60.0, 30.0}, {44.0, 58.0}, {54.0, 64.0}, {36.0, 98.0},
                               {48.0, 104.0}, {30.0, 140.0}})
        bolt.lineTo(x, y);
    p.setBrush(Qt::NoBrush);
    // The bolt is stroked twice with round joins. A 9 px faint stroke makes the halo, then a 2 px
    // bright stroke on top makes the core; swapping the order would bury the core.
    p.setPen(QPen(rgb(0xB8A8FF, 60), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bolt);
    p.setPen(QPen(rgb(0xE8E0FF, 230), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bolt);
}

// A heavy cloud: overlapping puffs, lit a little from above.
void cloud(QPainter& p, const QPointF& at, double size, uint32_t shade, uint32_t seed) {
    Scatter s(seed);
    for (int i = 0; i < 9; ++i) {
        // Nine puffs spread up to 1.6 sizes left or right and 0.35 up or down around at. Each has
        // a radius of 0.45 to 0.8 size and is drawn 1.3 times as wide as tall.
        const QPointF centre = at + QPointF(s.between(-1.6, 1.6) * size, s.between(-0.35, 0.35) * size);
        const double r = size * s.between(0.45, 0.8);
        // The gradient's centre sits 0.4 r above the puff, so the upper part is lighter.
        QRadialGradient puff(centre - QPointF(0, r * 0.4), r * 1.2);
        // Adds 0x10, 0x14 and 0x18 to the three channel bytes of shade. No byte overflows for the
        // shades used here, so 0x20262E becomes 0x303A46.
        puff.setColorAt(0, rgb(shade + 0x101418));
        puff.setColorAt(1, rgb(shade));
        p.setPen(Qt::NoPen);
        p.setBrush(puff);
        p.drawEllipse(centre, r * 1.3, r);
    }
}

void clouds(QPainter& p) {
    // Seeds 21 to 26 give each cloud its own puff layout.
    cloud(p, QPointF(120, 40), 42, 0x20262E, 21);
    cloud(p, QPointF(330, 30), 50, 0x1C2129, 22);
    cloud(p, QPointF(560, 72), 40, 0x262D36, 23);
    cloud(p, QPointF(250, 96), 34, 0x2A313A, 24);
    cloud(p, QPointF(470, 118), 30, 0x2E353E, 25);
    cloud(p, QPointF(30, 110), 30, 0x2A313A, 26);
}

void rain(QPainter& p) {
    Scatter s(31);
    for (int i = 0; i < 240; ++i) {
        // Each streak leans right by 0.28 of its length, so tops start from x -40 and streaks near
        // the left edge enter from outside the canvas. Tops cover the full height, and streaks are
        // 8 to 16 px long with alpha 40 to 95.
        const QPointF top(s.between(-40, 640), s.between(0, 480));
        const double length = s.between(8, 16);
        p.setPen(QPen(rgb(0xA8B8CC, static_cast<int>(s.between(40, 95))), 1));
        p.drawLine(top, top + QPointF(length * 0.28, length));
    }
}

// ---------------------------------------------------------------- the theater

// The building's wall with its stepped crown; lit from below on a good night.
void facade(QPainter& p, bool lit) {
    const QLinearGradient wall =
        blend(QLinearGradient(0, 60, 0, 420), rgb(lit ? 0x6E2430 : 0x2A2226), rgb(lit ? 0xB4523C : 0x3E3136));
    QPainterPath front;
    front.moveTo(70, 420);
    // The outline rises in steps from the wings at y 122 to the crown top at y 60. Every step
    // pairs with one mirrored about x = 320: 240 and 400, 262 and 378, 290 and 350.
    for (const auto& [x, y] : {std::pair{70.0, 122.0}, {240.0, 122.0}, {240.0, 90.0}, {262.0, 90.0}, {262.0, 74.0},
                               {290.0, 74.0}, {290.0, 60.0}, {350.0, 60.0}, {350.0, 74.0}, {378.0, 74.0},
                               {378.0, 90.0}, {400.0, 90.0}, {400.0, 122.0}, {570.0, 122.0}, {570.0, 420.0}})
        front.lineTo(x, y);
    front.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(wall);
    p.drawPath(front);

    // A sunburst in the crown.
    p.save();
    // Clipping to the wall outline trims the 90 px rays to the stepped crown. save and restore
    // drop the clip before the bricks and trim are drawn.
    p.setClipPath(front);
    const QPointF hub(320, 124);
    for (int i = 0; i < 13; ++i) {
        // Angles run from pi to 2 pi, the upper half circle on screen, with 13 rays each 0.1 rad
        // wide centred in equal slots. i = 0 gives pi * (1 + 0.5 / 13).
        const double angle = std::numbers::pi * (1.0 + (i + 0.5) / 13);
        QPainterPath ray;
        ray.moveTo(hub);
        ray.lineTo(polar(hub, 90, angle - 0.05));
        ray.lineTo(polar(hub, 90, angle + 0.05));
        ray.closeSubpath();
        p.setBrush(rgb(lit ? 0xE8B448 : 0x5A4A3A, i % 2 ? 200 : 120));
        p.drawPath(ray);
    }
    p.restore();

    // Faint brick courses.
    p.setPen(QPen(rgb(0x000000, lit ? 26 : 40), 1));
    // Lines every 9 px from y 132 while below 420 give 32 courses.
    for (double y = 132; y < 420; y += 9) p.drawLine(QPointF(70, y), QPointF(570, y));

    // Pilasters with gold caps, and the cornice.
    const uint32_t trim = lit ? 0xE8B448 : 0x6A5A48;
    // The outer pilasters sit on the wall's edges (556 + 14 = 570), and the inner two stand 82 px
    // either side of x = 320. Each gets an 18 px cap, 2 px wider on both sides.
    for (double x : {70.0, 224.0, 402.0, 556.0}) {
        const QLinearGradient column =
            blend(QLinearGradient(x, 0, x + 14, 0), rgb(lit ? 0x8E3A32 : 0x342A2E), rgb(lit ? 0x6A2428 : 0x241C20));
        p.fillRect(QRectF(x, 122, 14, 298), column);
        p.fillRect(QRectF(x - 2, 122, 18, 6), rgb(trim));
    }
    // The cornice runs 6 px past the wall on both sides; the two shorter bars trim the crown's
    // steps.
    p.fillRect(QRectF(64, 118, 512, 5), rgb(trim));
    p.fillRect(QRectF(236, 86, 168, 4), rgb(trim));
    p.fillRect(QRectF(286, 56, 68, 4), rgb(trim));

    // Two round windows high on the wings.
    for (double x : {150.0, 490.0}) {
        p.setBrush(rgb(trim));
        p.drawEllipse(QPointF(x, 162), 17, 17);
        if (lit) {
            QRadialGradient warm(QPointF(x, 162), 14);
            warm.setColorAt(0, rgb(0xFFEFB0));
            warm.setColorAt(1, rgb(0xF0A040));
            p.setBrush(warm);
        } else {
            p.setBrush(rgb(0x141820));
        }
        p.drawEllipse(QPointF(x, 162), 13, 13);
        p.setPen(QPen(rgb(trim), 2));
        p.drawLine(QPointF(x - 13, 162), QPointF(x + 13, 162));
        p.drawLine(QPointF(x, 149), QPointF(x, 175));
        p.setPen(Qt::NoPen);
    }
}

// The theater's name in neon tubes; on a bad night two letters are out.
void neonName(QPainter& p, bool lit) {
    QPainterPath name;
    const QFont font = art::comic(36);
    const QString text = "Kestrava";
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    // The text becomes a path whose left edge sits at 320 minus half its advance width. This
    // centres it on x = 320, with its baseline at y 184.
    name.addText(QPointF(320 - width / 2, 184), font, text);
    p.setBrush(Qt::NoBrush);
    if (lit) {
        // When lit, three strokes build a soft halo, shrinking in width as alpha rises: 11 px at
        // 40, 7 at 70, 4 at 140. A thin bright core is then drawn over them.
        for (const auto& [pen, alpha] : {std::pair{11.0, 40}, {7.0, 70}, {4.0, 140}}) {
            p.setPen(QPen(rgb(0xFF4FA0, alpha), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(name);
        }
        p.setPen(QPen(rgb(0xFFD6EA), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(name);
        return;
    }
    // When unlit, the whole name gets one dim stroke. Only the first three characters are then
    // drawn again with a faint glow and a core.
    p.setPen(QPen(rgb(0x5A3448), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(name);
    // The first letters still flicker.
    QPainterPath flicker;
    const QFontMetricsF metrics(font);
    flicker.addText(QPointF(320 - width / 2, 184), font, text.left(3));
    p.setPen(QPen(rgb(0xFF4FA0, 60), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(flicker);
    p.setPen(QPen(rgb(0xD86A9A), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(flicker);
}

void bulb(QPainter& p, const QPointF& at, bool on) {
    // An on bulb gets a 6 px glow, then a bright 2.4 px core. glow clears the pen; the off branch
    // clears it below.
    if (on) {
        glow(p, at, 6, rgb(0xFFE9A0, 150));
        p.setBrush(rgb(0xFFF8D8));
    } else {
        p.setBrush(rgb(0x4A423A));
    }
    p.setPen(Qt::NoPen);
    p.drawEllipse(at, 2.4, 2.4);
}

// The marquee: a lit frame of chasing bulbs around the letter board.
// The letters stand centred on the board, less the room kept free at its right.
void marquee(QPainter& p, const QString& text, bool lit, double keepRight = 0) {
    // The frame spans x 92 to 548 and y 198 to 284. The soffit below it narrows from 84..556 at y
    // 284 to 102..538 at y 300.
    const QRectF frame(92, 198, 456, 86);

    QPainterPath soffit;
    soffit.moveTo(84, 284);
    soffit.lineTo(556, 284);
    soffit.lineTo(538, 300);
    soffit.lineTo(102, 300);
    soffit.closeSubpath();
    const QLinearGradient under =
        blend(QLinearGradient(0, 284, 0, 300), rgb(lit ? 0xFFE6A8 : 0x2A2624), rgb(lit ? 0xD89A48 : 0x1A1816));
    p.setPen(Qt::NoPen);
    p.setBrush(under);
    p.drawPath(soffit);
    // When lit, bulbs every 16 px from x 112 while below 530 put 27 along the soffit.
    if (lit)
        for (double x = 112; x < 530; x += 16) bulb(p, QPointF(x, 296), true);

    const QLinearGradient band =
        blend(QLinearGradient(0, frame.top(), 0, frame.bottom()),
              rgb(lit ? 0xD8303A : 0x4A2226), rgb(lit ? 0x8E1620 : 0x2C1618));
    p.setBrush(band);
    p.setPen(QPen(rgb(lit ? 0xF0C050 : 0x6A5A48), 3));
    p.drawRoundedRect(frame, 6, 6);

    // Bulbs all around; on a bad night only a few still burn.
    Scatter s(41);
    // The track is the frame less 8 px at each side and 7 px at top and bottom, 440 by 72.
    const QRectF track = frame.adjusted(8, 7, -8, -7);
    int index = 0;
    // Each edge gets length / 13 bulbs, truncated. They run from the edge's start corner and stop
    // short of its end corner, so each corner gets one bulb; the edges yield 33, 5, 33 and 5, 76
    // in all. When unlit, each bulb burns with chance 0.12. When lit, the ternary never calls s.
    const auto row = [&](QPointF from, QPointF to) {
        const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
        const int count = static_cast<int>(length / 13);
        for (int i = 0; i < count; ++i, ++index)
            bulb(p, from + (to - from) * (double(i) / count), lit ? true : s.between(0, 1) < 0.12);
    };
    row(track.topLeft(), track.topRight());
    row(track.topRight(), track.bottomRight());
    row(track.bottomRight(), track.bottomLeft());
    row(track.bottomLeft(), track.topLeft());

    const QRectF board = frame.adjusted(20, 17, -20, -17);
    const QLinearGradient face =
        blend(QLinearGradient(0, board.top(), 0, board.bottom()),
              rgb(lit ? 0xFFFDF2 : 0x8C8A84), rgb(lit ? 0xF2E6C8 : 0x6E6C68));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawRect(board);
    p.setPen(QPen(rgb(0x000000, 40), 1));
    p.drawLine(QPointF(board.left(), board.top() + 7), QPointF(board.right(), board.top() + 7));
    p.drawLine(QPointF(board.left(), board.bottom() - 7), QPointF(board.right(), board.bottom() - 7));

    p.setPen(rgb(lit ? 0x1A1418 : 0x26221E));
    p.setFont(block(36));
    // keepRight trims the text rectangle's right side before centring. The board runs from x 112
    // to 528, so with the 170 passed by loseScreen the text centres on x 235 and the right end
    // stays clear for the stamp.
    p.drawText(board.adjusted(0, 0, -keepRight, 0), Qt::AlignCenter, text);
}

// An ink stamp, slanted across the marquee's right end, with specks where the ink missed.
void stamp(QPainter& p, const QString& text) {
    // The stamp is built in its own transparent 250 by 80 image, so the specks can erase ink
    // without touching the scene behind it.
    QImage ink(250, 80, QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    {
        // q lives in this block, so its painting ends when it is destroyed, before ink is drawn
        // onto p.
        QPainter q(&ink);
        q.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        const QColor red = rgb(0xD81E24);
        q.setPen(QPen(red, 5));
        q.setBrush(Qt::NoBrush);
        q.drawRoundedRect(QRectF(5, 5, 240, 70), 9, 9);
        q.setPen(QPen(red, 2));
        q.drawRoundedRect(QRectF(12, 12, 226, 56), 6, 6);
        q.setPen(red);
        q.setFont(block(40));
        q.drawText(QRectF(0, 0, 250, 80), Qt::AlignCenter, text);
        // DestinationOut removes destination alpha in proportion to each speck's alpha. The 420
        // specks, with alpha 120 to 255, punch full or partial holes in the ink already drawn.
        q.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        Scatter s(51);
        q.setPen(Qt::NoPen);
        for (int i = 0; i < 420; ++i) {
            q.setBrush(QColor(0, 0, 0, static_cast<int>(s.between(120, 255))));
            q.drawEllipse(QPointF(s.between(0, 250), s.between(0, 80)), s.between(0.4, 1.8), s.between(0.4, 1.4));
        }
    }
    p.save();
    // Moving the origin to (452, 250) and drawing at (-125, -40), half the image size, centres the
    // stamp there. The -16 degree rotation tilts it counter-clockwise on screen, and restore
    // undoes the transform and the opacity.
    p.translate(452, 250);
    p.rotate(-16);
    p.setOpacity(0.94);
    p.drawImage(QPointF(-125, -40), ink);
    p.restore();
}

// top is fixed at 324, so the 100 px frame ends at y 420, the pavement's edge. Two 37 px panes sit
// 41 px apart inside it.
void door(QPainter& p, double left, bool lit) {
    const double top = 324;
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(lit ? 0xD8A440 : 0x5A4C3C));
    p.drawRect(QRectF(left - 4, top - 4, 88, 100));
    for (int leaf = 0; leaf < 2; ++leaf) {
        const QRectF glass(left + leaf * 41 + 2, top + 2, 37, 94);
        const QLinearGradient pane =
            blend(QLinearGradient(glass.topLeft(), glass.bottomLeft()),
                  rgb(lit ? 0xFFEBB0 : 0x1E242C), rgb(lit ? 0xF09A3C : 0x141820));
        p.setBrush(pane);
        p.drawRect(glass);
        p.setPen(QPen(rgb(0xFFFFFF, lit ? 90 : 40), 2));
        // Two short diagonal streaks near each pane's top left stand for reflections and are
        // brighter when lit.
        p.drawLine(glass.topLeft() + QPointF(6, 30), glass.topLeft() + QPointF(24, 8));
        p.drawLine(glass.topLeft() + QPointF(8, 44), glass.topLeft() + QPointF(30, 18));
        p.setPen(QPen(rgb(lit ? 0xB07A28 : 0x4A3E32), 3, Qt::SolidLine, Qt::RoundCap));
        // Handles go on the inner edges: 5 px in from the right of the left leaf and from the left
        // of the right leaf.
        const double handle = leaf == 0 ? glass.right() - 5 : glass.left() + 5;
        p.drawLine(QPointF(handle, top + 46), QPointF(handle, top + 62));
        p.setPen(Qt::NoPen);
    }
}

void closedCard(QPainter& p, const QPointF& centre) {
    p.setPen(QPen(rgb(0x8A8070), 1));
    // Two strings from the card's upper corners meet 20 px above centre as a hanger.
    p.drawLine(centre + QPointF(-12, -11), centre + QPointF(0, -20));
    p.drawLine(centre + QPointF(12, -11), centre + QPointF(0, -20));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xE8E0C8));
    p.drawRect(QRectF(centre.x() - 17, centre.y() - 11, 34, 16));
    p.setPen(rgb(0xA01818));
    p.setFont(block(9));
    p.drawText(QRectF(centre.x() - 17, centre.y() - 11, 34, 16), Qt::AlignCenter, "CLOSED");
}

void poster(QPainter& p, const QRectF& frame, uint32_t ground, uint32_t figure, bool lit, bool torn) {
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(lit ? 0xE8B448 : 0x5A4C3C));
    p.drawRect(frame);
    const QRectF art = frame.adjusted(4, 4, -4, -4);
    const QLinearGradient paper =
        blend(QLinearGradient(art.topLeft(), art.bottomLeft()), rgb(ground), rgb(ground).darker(lit ? 140 : 220));
    p.setBrush(paper);
    p.drawRect(art);
    p.setBrush(rgb(figure, lit ? 255 : 110));
    p.drawEllipse(QPointF(art.center().x(), art.top() + 22), 10, 10);
    QPainterPath hill;
    // The hill starts 14 px above the bottom corners and curves toward a control point 40 px above
    // the bottom, so its crest sits 27 px up. A black fill at alpha 90 shades the lower picture.
    hill.moveTo(art.bottomLeft() - QPointF(0, 14));
    hill.quadTo(QPointF(art.center().x(), art.bottom() - 40), art.bottomRight() - QPointF(0, 14));
    hill.lineTo(art.bottomRight());
    hill.lineTo(art.bottomLeft());
    hill.closeSubpath();
    p.setBrush(rgb(0x000000, 90));
    p.drawPath(hill);
    if (torn) {  // a corner peeled away in the rain
        // The missing corner is a triangle 16 px along the top edge and 20 px down the side,
        // filled with the colour the unlit wall starts with. The flap triangle beside it shows the
        // paper's back.
        QPainterPath corner;
        corner.moveTo(art.topRight());
        corner.lineTo(art.topRight() - QPointF(16, 0));
        corner.lineTo(art.topRight() + QPointF(0, 20));
        corner.closeSubpath();
        p.setBrush(rgb(0x2A2226));
        p.drawPath(corner);
        p.setBrush(rgb(0xB8B0A0));
        QPainterPath flap;
        flap.moveTo(art.topRight() - QPointF(16, 0));
        flap.lineTo(art.topRight() + QPointF(0, 20));
        flap.lineTo(art.topRight() + QPointF(-10, 16));
        flap.closeSubpath();
        p.drawPath(flap);
    }
}

// The box office with its sign; someone waves from its window on a good night.
void boxOffice(QPainter& p, const QString& sign, bool lit) {
    // The sign panel spans 248 to 392, centred on x = 320 like the booth and window below it.
    const QRectF panel(248, 302, 144, 28);
    p.setPen(QPen(rgb(lit ? 0xF0C050 : 0x5A4A3A), 2));
    p.setBrush(rgb(lit ? 0x9E1420 : 0x120E10));
    p.drawRoundedRect(panel, 4, 4);
    if (lit) {
        // The glow is drawn before the text so the letters sit on top of it.
        glow(p, panel.center(), 70, rgb(0xFFD84A, 50));
        art::outlinedText(p, panel, sign, block(21), rgb(0xFFDC50), rgb(0x6A0A10), 2);
    } else {
        glow(p, panel.center(), 50, rgb(0xFF3030, 28));
        art::outlinedText(p, panel, sign, block(21), rgb(0xE03A34), rgb(0x300808), 2);
    }

    // The booth's top peaks at y 339 and the window's at (362 + 2 * 346 + 362) / 4 = 354. They
    // stand on feet at 420 and 394.
    const QPainterPath booth = arch(272, 368, 420, 352, 326);
    QLinearGradient body(272, 0, 368, 0);
    body.setColorAt(0, rgb(lit ? 0xC8323C : 0x4A2226));
    body.setColorAt(0.5, rgb(lit ? 0xE24852 : 0x5A2A2E));
    body.setColorAt(1, rgb(lit ? 0xA82430 : 0x3A1A1E));
    p.setPen(QPen(rgb(lit ? 0xF0C050 : 0x5A4A3A), 2));
    p.setBrush(body);
    p.drawPath(booth);

    const QPainterPath window = arch(290, 350, 394, 362, 346);
    const QLinearGradient inside =
        blend(QLinearGradient(0, 350, 0, 394), rgb(lit ? 0xFFF2C0 : 0x1A1E26), rgb(lit ? 0xF4B050 : 0x10141A));
    p.setBrush(inside);
    p.drawPath(window);
    // When lit, a figure fills the window: a head at (320, 370), a body below and a raised arm.
    // When unlit, a closed card hangs there instead.
    if (lit) {
        // The ticket seller, waving.
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x3A2A4A));
        p.drawEllipse(QPointF(320, 370), 7, 7);
        p.drawRoundedRect(QRectF(309, 378, 22, 16), 6, 6);
        p.setPen(QPen(rgb(0x3A2A4A), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(329, 382), QPointF(338, 366));
    } else {
        closedCard(p, QPointF(320, 382));
    }
    // A counter ledge at y 396 runs just below the window's foot, with the label under it.
    p.setPen(QPen(rgb(lit ? 0xF0C050 : 0x5A4A3A), 3));
    p.drawLine(QPointF(286, 396), QPointF(354, 396));
    p.setPen(rgb(lit ? 0xFFE8A0 : 0x7A6A5A));
    p.setFont(block(10));
    p.drawText(QRectF(272, 402, 96, 14), Qt::AlignCenter, "TICKETS");
}

void entrance(QPainter& p, const QString& sign, bool lit) {
    const QLinearGradient recess =
        blend(QLinearGradient(0, 300, 0, 420), rgb(lit ? 0x6A2A22 : 0x1A1618), rgb(lit ? 0x3A1418 : 0x141012));
    // The recess has the marquee frame's width, x 92 to 548, and runs from y 300 down to the
    // pavement at 420.
    p.fillRect(QRectF(92, 300, 456, 120), recess);
    // Doors and posters sit on the recess. The box office comes last, so the booth covers the
    // space between the doors.
    door(p, 146, lit);
    door(p, 414, lit);
    if (!lit) closedCard(p, QPointF(456, 360));
    poster(p, QRectF(98, 316, 40, 70), 0x2E5AA8, 0xFFE27A, lit, false);
    // Only the right poster is torn, and only when unlit.
    poster(p, QRectF(502, 316, 40, 70), 0x2E8A5A, 0xFFB0D0, lit, !lit);
    boxOffice(p, sign, lit);
}

void pavement(QPainter& p, bool lit) {
    const QLinearGradient walk =
        blend(QLinearGradient(0, 420, 0, 458), rgb(lit ? 0x8A7A7C : 0x2E3238), rgb(lit ? 0x5A4E54 : 0x22262C));
    // The walk runs from y 420 to 458, a kerb from 456, and road from 462 to the canvas bottom at
    // 480. Joints every 60 px slant 14 px left from top to bottom.
    p.fillRect(QRectF(0, 420, 640, 38), walk);
    p.setPen(QPen(rgb(0x000000, 50), 1));
    for (double x = 20; x < 640; x += 60) p.drawLine(QPointF(x, 420), QPointF(x - 14, 458));
    p.fillRect(QRectF(0, 456, 640, 6), rgb(lit ? 0xA89A9A : 0x3A3E44));
    p.fillRect(QRectF(0, 462, 640, 18), rgb(lit ? 0x241C26 : 0x101216));
    p.fillRect(QRectF(0, 462, 640, 1), rgb(0x000000, 90));
    // Warm light pours from the marquee, or puddles catch the last of it.
    if (lit) {
        // The glow of radius 230 reaches up over the facade. entrance and marquee are drawn
        // afterward, so it stays visible only where they do not cover it.
        glow(p, QPointF(320, 430), 230, rgb(0xFFC870, 70));
        return;
    }
    // Each puddle is a 5 px tall ellipse w wide, brightest in the middle of its horizontal
    // gradient.
    for (const auto& [x, y, w] : {std::tuple{150.0, 440.0, 60.0}, {420.0, 446.0, 80.0}, {560.0, 436.0, 40.0}}) {
        QLinearGradient water(x - w / 2, 0, x + w / 2, 0);
        water.setColorAt(0, rgb(0x5A6A80, 60));
        water.setColorAt(0.5, rgb(0x9AAAC0, 110));
        water.setColorAt(1, rgb(0x5A6A80, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(water);
        p.drawEllipse(QPointF(x, y), w / 2, 5);
    }
}

void redCarpet(QPainter& p) {
    QPainterPath carpet;
    // The carpet widens from 60 px at y 420 to 104 px at y 462.
    carpet.moveTo(290, 420);
    carpet.lineTo(350, 420);
    carpet.lineTo(372, 462);
    carpet.lineTo(268, 462);
    carpet.closeSubpath();
    const QLinearGradient red = blend(QLinearGradient(0, 420, 0, 462), rgb(0xC8202C), rgb(0x9A1420));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPath(carpet);
    // Velvet ropes on brass posts either side.
    for (const auto& [near, far] : {std::pair{QPointF(258, 456), QPointF(270, 426)},
                                    std::pair{QPointF(382, 456), QPointF(370, 426)}}) {
        // Each post is a 20 px bar with a knob 21 px above its foot.
        for (const QPointF& post : {near, far}) {
            p.fillRect(QRectF(post.x() - 1.5, post.y() - 20, 3, 20), rgb(0xE8B448));
            p.setBrush(rgb(0xFFE08A));
            p.drawEllipse(post - QPointF(0, 21), 3, 3);
        }
        QPainterPath rope;
        rope.moveTo(near - QPointF(0, 19));
        // The rope's ends sit 19 px above each post's foot, while the control point is only 8 px
        // above their midpoint. That is 11 px below the straight line, so the rope sags about 5.5
        // px.
        rope.quadTo((near + far) / 2 - QPointF(0, 8), far - QPointF(0, 19));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(rgb(0x8A0E1A), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(rope);
        p.setPen(Qt::NoPen);
    }
}

void confetti(QPainter& p) {
    Scatter s(61);
    const uint32_t colours[] = {0xFF4F7A, 0xFFE066, 0x5AE0FF, 0x8CFF6A, 0xC77DFF, 0xFFFFFF};
    const QRectF marqueeAndSign(84, 194, 472, 140);
    for (int i = 0; i < 120; ++i) {
        const QPointF at(s.between(40, 600), s.between(150, 430));
        // Pieces landing in the marquee and sign box are skipped after their position is drawn but
        // before their rotation, so a skip changes the values later pieces receive. Colours follow
        // i, so skipped pieces also skip their colour.
        if (marqueeAndSign.contains(at)) continue;  // the words stay readable
        p.save();
        p.translate(at);
        p.rotate(s.between(0, 180));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(colours[i % 6], 220));
        // Each piece is a 5 by 2.2 rectangle rotated about its own centre. save and restore keep
        // the transforms from accumulating.
        p.drawRect(QRectF(-2.5, -1, 5, 2.2));
        p.restore();
    }
}

// Painted back to front: searchlight feet and firework tails fall behind the facade, and the
// marquee follows the entrance so its soffit lies over the recess top. Confetti comes last, over
// all but its excluded box.
void winScreen(QPainter& p) {
    festiveSky(p);
    searchlights(p);
    fireworks(p);
    facade(p, true);
    neonName(p, true);
    pavement(p, true);
    entrance(p, "YOU WIN !!", true);
    marquee(p, "GOAL ACHIEVED", true);
    redCarpet(p);
    confetti(p);
}

void loseScreen(QPainter& p) {
    stormySky(p);
    lightning(p);
    clouds(p);
    facade(p, false);
    neonName(p, false);
    pavement(p, false);
    entrance(p, "YOU LOSE!", false);
    // 170 keeps the marquee's right end free for the stamp. The stamp is drawn after the rain, so
    // streaks do not cross it.
    marquee(p, "GAME OVER!", false, 170);
    rain(p);
    stamp(p, "BANKRUPT!");
}

// ---------------------------------------------------------------- the advisor

void advisorBackdrop(QPainter& p) {
    const QLinearGradient wall = blend(QLinearGradient(0, 0, 0, 230), rgb(0xFFF6E2), rgb(0xF2DDB4));
    p.fillRect(QRectF(0, 0, 398, 230), wall);
    p.setPen(QPen(rgb(0xE6CC9C), 1));
    // Diagonals run at 45 degrees every 14 px. Starting at x -230 lets lines that begin off the
    // bottom left reach the left corner.
    for (double x = -230; x < 398; x += 14) p.drawLine(QPointF(x, 230), QPointF(x + 230, 0));
    // A spotlight behind the advisor.
    glow(p, QPointF(78, 100), 96, rgb(0xFFE8A0, 230));
    // A strip of film along the foot.
    p.fillRect(QRectF(0, 214, 398, 16), rgb(0x2A2230));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xF6E6C0));
    // Holes every 14 px from x 4 while below 398 put 29 along the strip.
    for (double x = 4; x < 398; x += 14) p.drawRoundedRect(QRectF(x, 219, 7, 6), 1.5, 1.5);
}

void advisorBody(QPainter& p) {
    QPainterPath jacket;
    // The jacket's corners at y 230 lie on the canvas bottom and cover part of the film strip.
    // Body and head share the centre line x = 78, and side = -1 or 1 mirrors each lapel about it.
    jacket.moveTo(6, 230);
    jacket.cubicTo(8, 186, 20, 166, 56, 152);
    jacket.lineTo(100, 152);
    jacket.cubicTo(136, 166, 148, 186, 150, 230);
    jacket.closeSubpath();
    const QLinearGradient brown = blend(QLinearGradient(0, 150, 150, 230), rgb(0x8A5630), rgb(0x5A341A));
    p.setPen(QPen(rgb(0x3E2410), 1.5));
    p.setBrush(brown);
    p.drawPath(jacket);

    // Shirt and tie.
    QPainterPath shirt;
    shirt.moveTo(60, 152);
    shirt.lineTo(96, 152);
    shirt.lineTo(78, 204);
    shirt.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xFFFFFF));
    p.drawPath(shirt);
    QPainterPath tie;
    tie.moveTo(73, 158);
    tie.lineTo(83, 158);
    tie.lineTo(80, 166);
    tie.lineTo(86, 200);
    tie.lineTo(78, 210);
    tie.lineTo(70, 200);
    tie.lineTo(76, 166);
    tie.closeSubpath();
    p.setBrush(rgb(0x2A6AC8));
    p.drawPath(tie);
    p.setPen(QPen(rgb(0xFFD84A), 2));
    for (double y : {176.0, 188.0}) p.drawLine(QPointF(72, y + 4), QPointF(84, y - 2));
    p.setPen(Qt::NoPen);

    // Lapels.
    p.setBrush(rgb(0x6E4020));
    for (int side : {-1, 1}) {
        QPainterPath lapel;
        lapel.moveTo(78 + side * 20, 152);
        lapel.lineTo(78 + side * 6, 206);
        lapel.lineTo(78 + side * 26, 178);
        lapel.lineTo(78 + side * 22, 168);
        lapel.lineTo(78 + side * 30, 160);
        lapel.closeSubpath();
        p.drawPath(lapel);
    }
    // A yellow pocket square and two buttons.
    p.setBrush(rgb(0xFFD84A));
    QPainterPath square;
    square.moveTo(104, 192);
    square.lineTo(110, 184);
    square.lineTo(114, 190);
    square.lineTo(120, 185);
    square.lineTo(122, 194);
    square.closeSubpath();
    p.drawPath(square);
    p.setPen(QPen(rgb(0x3E2410), 1.5));
    p.drawLine(QPointF(102, 194), QPointF(124, 194));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x3E2410));
    p.drawEllipse(QPointF(82, 214), 2.5, 2.5);
}

void advisorHead(QPainter& p) {
    const uint32_t skin = 0xF4CCA6;
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xE2B08A));
    p.drawRoundedRect(QRectF(62, 130, 32, 23), 6, 6);
    // Everything after the neck shifts 5 px down. advisor() wraps this function in save and
    // restore, so the shift does not reach the speech bubble.
    p.translate(0, 5);  // the head sits on a short neck

    for (int side : {-1, 1}) {
        p.setBrush(rgb(0xEDBC94));
        // Ears at 78 plus or minus 35 stick out past the face's 34 px half-width. The face is
        // drawn after them, so it covers their inner edges.
        p.drawEllipse(QPointF(78 + side * 35, 98), 7, 11);
    }
    // The gradient centre sits up and left of the face centre, so the shading darkens toward the
    // lower right.
    QRadialGradient face(QPointF(70, 82), 52);
    face.setColorAt(0, rgb(0xFCDCBC));
    face.setColorAt(1, rgb(skin).darker(108));
    p.setBrush(face);
    p.drawEllipse(QPointF(78, 94), 34, 40);

    // Hair, a little grey at the temples, with a friendly swoop.
    QPainterPath hair;
    hair.moveTo(44, 96);
    hair.cubicTo(38, 52, 70, 40, 92, 46);
    hair.cubicTo(112, 50, 122, 70, 112, 98);
    hair.cubicTo(110, 80, 104, 70, 96, 66);
    hair.cubicTo(82, 76, 62, 72, 56, 64);
    hair.cubicTo(50, 72, 48, 84, 44, 96);
    hair.closeSubpath();
    p.setBrush(rgb(0x6A4630));
    p.drawPath(hair);
    p.setBrush(rgb(0xA8968A));
    p.drawEllipse(QPointF(46, 88), 3, 7);
    p.drawEllipse(QPointF(110, 88), 3, 7);

    // Rosy cheeks.
    p.setBrush(rgb(0xF08A8A, 70));
    p.drawEllipse(QPointF(56, 112), 8, 5);
    p.drawEllipse(QPointF(100, 112), 8, 5);

    // Eyebrows raised in welcome.
    p.setPen(QPen(rgb(0x5A3A24), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPainterPath brow;
        brow.moveTo(78 + side * 6, 80);
        brow.quadTo(78 + side * 14, 74, 78 + side * 22, 79);
        p.drawPath(brow);
    }

    // Smiling eyes behind round glasses.
    for (int side : {-1, 1}) {
        const QPointF eye(78 + side * 14, 94);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x2A1A12));
        p.drawEllipse(eye, 3.2, 3.6);
        p.setBrush(rgb(0xFFFFFF));
        p.drawEllipse(eye + QPointF(1, -1.2), 1.1, 1.1);
        p.setPen(QPen(rgb(0x5A3A24), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // drawArc takes sixteenths of a degree. A start of 200 and a span of 140 degrees gives the
        // lower arc, a smile line under each eye.
        p.drawArc(QRectF(eye.x() - 5, eye.y() + 1, 10, 6), 200 * 16, 140 * 16);
    }
    for (int side : {-1, 1}) {
        const QRectF lens(78 + side * 14 - 11, 84, 22, 20);
        p.setPen(QPen(rgb(0x2A2A30), 2.2));
        p.setBrush(rgb(0xBFE4FF, 45));
        p.drawRoundedRect(lens, 8, 8);
        p.setPen(QPen(rgb(0xFFFFFF, 170), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(lens.topLeft() + QPointF(5, 9), lens.topLeft() + QPointF(10, 4));
    }
    p.setPen(QPen(rgb(0x2A2A30), 2.2));
    // The bridge arc from 0 to 180 degrees is the upper half of its rectangle. The two lines run
    // from the lens edges toward the ears.
    p.drawArc(QRectF(74, 88, 8, 6), 0, 180 * 16);
    p.drawLine(QPointF(56, 92), QPointF(45, 94));
    p.drawLine(QPointF(100, 92), QPointF(111, 94));

    // Nose and a big smile.
    p.setPen(QPen(rgb(0xC48A66), 1.8, Qt::SolidLine, Qt::RoundCap));
    QPainterPath nose;
    nose.moveTo(79, 100);
    nose.quadTo(84, 110, 77, 112);
    p.drawPath(nose);
    QPainterPath smile;
    smile.moveTo(62, 118);
    // The mouth is closed between two curves from (62, 118) to (94, 118), the lower pulled toward
    // 136 and the upper toward 124, leaving an open crescent. The teeth fill a thinner crescent
    // inside it.
    smile.quadTo(78, 136, 94, 118);
    smile.quadTo(78, 124, 62, 118);
    smile.closeSubpath();
    p.setPen(QPen(rgb(0x7A3020), 1.2));
    p.setBrush(rgb(0x8E2A2A));
    p.drawPath(smile);
    QPainterPath teeth;
    teeth.moveTo(65, 119.5);
    teeth.quadTo(78, 124.5, 91, 119.5);
    teeth.quadTo(78, 128, 65, 119.5);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xFFFFFF));
    p.drawPath(teeth);
}

// The white speech bubble, its tail pointing at the advisor's smile.
void speechBubble(QPainter& p) {
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(156, 30, 236, 134), 18, 18);
    QPainterPath tail;
    tail.moveTo(162, 96);
    tail.quadTo(142, 112, 118, 122);
    tail.quadTo(146, 122, 166, 118);
    tail.closeSubpath();
    // Uniting the tail with the rounded box and simplifying gives one outline, so the border has
    // no seam where they meet. The shadow is the same shape offset 3 right and 4 down, and it is
    // drawn first.
    const QPainterPath shape = bubble.united(tail).simplified();
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x6A4A20, 50));
    p.drawPath(shape.translated(3, 4));
    p.setPen(QPen(rgb(0x3A4A6A), 2));
    p.setBrush(rgb(0xFFFFFF));
    p.drawPath(shape);
}

// A glossy blue button with a white arrow; direction -1 left, 1 right.
void arrowButton(QPainter& p, const QRectF& box, int direction) {
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x1A2A50, 60));
    p.drawRoundedRect(box.translated(2, 3), 10, 10);
    const QLinearGradient blue =
        blend(QLinearGradient(box.topLeft(), box.bottomLeft()), rgb(0x6AB0FF), rgb(0x1E56C0));
    p.setPen(QPen(rgb(0x12388A), 1.5));
    p.setBrush(blue);
    p.drawRoundedRect(box, 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xFFFFFF, 70));
    // A translucent white top half gives the glossy highlight.
    p.drawRoundedRect(QRectF(box.left() + 4, box.top() + 3, box.width() - 8, box.height() / 2 - 3), 7, 7);

    const QPointF c = box.center();
    // All x offsets are multiplied by direction, so -1 mirrors the arrow. For the left button,
    // height 31 gives half 9.3: the tip sits 15.3 px left of centre, the head is 18.6 px tall, and
    // the shaft is about 8.4 px thick and ends 15.3 px right of centre.
    const double half = box.height() * 0.3;
    QPainterPath arrow;
    arrow.moveTo(c.x() + direction * (half + 6), c.y());
    arrow.lineTo(c.x() + direction * 2, c.y() - half);
    arrow.lineTo(c.x() + direction * 2, c.y() - half * 0.45);
    arrow.lineTo(c.x() - direction * (half + 6), c.y() - half * 0.45);
    arrow.lineTo(c.x() - direction * (half + 6), c.y() + half * 0.45);
    arrow.lineTo(c.x() + direction * 2, c.y() + half * 0.45);
    arrow.lineTo(c.x() + direction * 2, c.y() + half);
    arrow.closeSubpath();
    p.setPen(QPen(rgb(0x12388A), 1));
    p.setBrush(rgb(0xFFFFFF));
    p.drawPath(arrow);
}

void advisor(QPainter& p) {
    advisorBackdrop(p);
    advisorBody(p);
    // save and restore around the head undo its 5 px translation and put back the pen and brush it
    // changed.
    p.save();
    advisorHead(p);
    p.restore();
    speechBubble(p);
    arrowButton(p, QRectF(170, 177, 81, 31), -1);
    arrowButton(p, QRectF(286, 174, 85, 33), 1);
    // A white disc for the close "X" in the corner.
    p.setPen(QPen(rgb(0xD8C8A8), 1));
    p.setBrush(rgb(0xFFFFFF));
    // The disc reaches x 392 and y 23.5 on the 398 by 230 canvas.
    p.drawEllipse(QPointF(383, 14.5), 9, 9);
}

// Registers the win, lose and advisor pictures with their paths and canvas sizes during static
// initialisation.
const bool registered = [] {
    art::add("images/goal.png", 640, 480, winScreen);
    art::add("images/lose.png", 640, 480, loseScreen);
    art::add("images/tutor.png", 398, 230, advisor);
    return true;
}();

}  // namespace
