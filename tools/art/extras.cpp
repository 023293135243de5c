// The arcade room, the ten cabinet styles (each standing on the left half of
// the room, "L", or on the right half, "R") and the five concession items.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "Art.h"

namespace {

using art::rgb;

const QColor kInk = rgb(0x1E1428);

// A closed shape with straight edges through the points.
QPainterPath polygon(std::initializer_list<QPointF> points) {
    // closeSubpath joins the last point back to the first, so a stroked outline also draws the
    // closing edge; four points give four edges.
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// A five-pointed star; inner is the inner points' share of the radius.
QPainterPath star(QPointF centre, double radius, double inner) {
    // Ten points alternate between tip and notch, so the even indices are the five tips and the
    // odd ones sit at radius * inner.
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        // Starting at -π/2 puts the first tip straight up, because y grows downward. Each step
        // turns 36°, so i = 0 gives (cx, cy - radius) and i = 1 is a notch at -54°.
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? radius : radius * inner;
        points << QPointF(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

// ---------------------------------------------------------------- the room

QPainterPath floorShape() { return polygon({{56, 96}, {382, 96}, {438, 150}, {438, 274}, {0, 274}, {0, 150}}); }

// The side walls run from the picture's edge to the back wall's corners at x 56 and 382. Their
// lower edges slope from y 96 down to 150, the same points floorShape uses, so walls and floor
// meet without gaps.
void roomWalls(QPainter& p) {
    // Back wall, side walls in perspective, then the floor.
    QLinearGradient back(0, 0, 0, 96);
    back.setColorAt(0, rgb(0x2A1450));
    back.setColorAt(1, rgb(0x3C1C6A));
    p.fillRect(QRectF(0, 0, 438, 96), back);
    p.setPen(Qt::NoPen);
    // The same quadrilateral is built for both walls, with edge and inner swapped between 0/56 and
    // 438/382, so the room is symmetric about x 219.
    for (const bool left : {true, false}) {
        const double edge = left ? 0 : 438, inner = left ? 56 : 382;
        p.setBrush(rgb(0x221040));
        p.drawPath(polygon({{edge, 0}, {inner, 0}, {inner, 96}, {edge, 150}}));
    }
    p.setBrush(rgb(0x141A3C));
    p.drawPath(floorShape());
}

// Confetti shapes on the carpet, the same every time the picture is drawn.
void carpet(QPainter& p) {
    const QColor colours[] = {rgb(0xFF4FA0), rgb(0x4FE0FF), rgb(0xFFE04F), rgb(0x7CFF6A), rgb(0xB47CFF)};
    // The clip to the floor is saved and restored so it limits only the confetti. The
    // wall-to-floor edge lines below must come after restore().
    p.save();
    p.setClipPath(floorShape());
    // A linear congruential generator with the fixed seed 7 gives the same sequence, and so the
    // same carpet, on every draw. Unsigned arithmetic wraps modulo 2^32.
    unsigned seed = 7;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        // The high bits are used because the low bits of this recurrence repeat with short
        // periods. The result lies in 0..range-1.
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
    };
    for (int i = 0; i < 190; ++i) {
        // x covers 0..437 and y covers 96..273, the floor's bounding box. Shapes that fall outside
        // the sloped corners are cut off by the clip.
        const double x = next(438), y = 96 + next(178);
        // Shapes grow toward the viewer: y = 96 gives size 2, and y = 273 gives 2 + 177/60, about
        // 4.95.
        const double size = 2 + (y - 96) / 60;  // nearer is bigger
        const QColor c = colours[next(5)];
        p.setPen(QPen(c, 1.4));
        p.setBrush(Qt::NoBrush);
        // Each shape uses four next() calls in a fixed order (x, y, colour, kind), so adding or
        // reordering a call changes every later shape.
        switch (next(3)) {
            case 0: p.drawEllipse(QPointF(x, y), size, size * 0.6); break;
            case 1: p.drawLine(QPointF(x - size, y + size * 0.5), QPointF(x + size, y - size * 0.5)); break;
            default: {
                QPainterPath zig;
                zig.moveTo(x - size, y);
                zig.lineTo(x - size / 3, y - size * 0.5);
                zig.lineTo(x + size / 3, y);
                zig.lineTo(x + size, y - size * 0.5);
                p.drawPath(zig);
            }
        }
    }
    p.restore();
    // The edge where the walls meet the floor.
    p.setPen(QPen(rgb(0xFF4FA0), 2));
    p.drawLine(QPointF(56, 96), QPointF(382, 96));
    p.drawLine(QPointF(56, 96), QPointF(0, 150));
    p.drawLine(QPointF(382, 96), QPointF(438, 150));
}

void neonSign(QPainter& p) {
    const QRectF sign(150, 18, 138, 40);
    // The gradient fades to transparent toward its 90-pixel radius, so the 95 by 40 ellipse reads
    // as a pink halo. It is drawn before the box so the sign sits on top.
    QRadialGradient glow(sign.center(), 90);
    glow.setColorAt(0, rgb(0xFF4FA0, 110));
    glow.setColorAt(1, rgb(0xFF4FA0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sign.center(), 95, 40);
    p.setBrush(rgb(0x180A30));
    p.setPen(QPen(rgb(0x4FE0FF), 2.5));
    p.drawRoundedRect(sign, 10, 10);
    art::outlinedText(p, sign, "GAME ON!", art::comic(22), rgb(0xFFF0FA), rgb(0xFF2F8A), 3);
}

void wallDecor(QPainter& p) {
    // Lightning bolts and stars on the back wall; light strips on the side walls.
    p.setPen(QPen(kInk, 1));
    // Each tuple is x, y, radius and colour. The pairs mirror about x 219: 90 + 348 and 122 + 316
    // both make 438.
    for (auto [x, y, r, colour] : {std::tuple{90.0, 40.0, 11.0, 0xFFE04Fu}, {348.0, 40.0, 11.0, 0x7CFF6Au},
                                   {122.0, 72.0, 6.0, 0x4FE0FFu}, {316.0, 72.0, 6.0, 0xFF8A3Cu}}) {
        p.setBrush(rgb(colour));
        p.drawPath(star(QPointF(x, y), r, 0.45));
    }
    for (const bool left : {true, false}) {
        for (int i = 0; i < 3; ++i) {
            // The left strips sit at x 10, 26 and 42, and the right ones at 428, 412 and 396, the
            // same distances in from each edge.
            const double x = left ? 10 + i * 16 : 428 - i * 16;
            // Bottoms at 142, 127 and 112 shorten the strips inward, roughly following the side
            // wall's rising lower edge. Tops at 8, 10 and 12 step down slightly.
            const double top = 8 + i * 2, bottom = 142 - i * 15;
            p.setPen(QPen(i % 2 == 0 ? rgb(0x4FE0FF) : rgb(0xFF4FA0), 2));
            p.drawLine(QPointF(x, top), QPointF(x, bottom));
        }
    }
    // A ceiling lamp over each half of the room.
    for (double x : {130.0, 308.0}) {
        // The lamps at x 130 and 308 also mirror about the middle. Each is a half ellipse, since
        // its centre lies on the top edge at y 0.
        QRadialGradient light(QPointF(x, 0), 60);
        light.setColorAt(0, rgb(0xFFF6D0, 120));
        light.setColorAt(1, rgb(0xFFF6D0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawEllipse(QPointF(x, 0), 60, 40);
    }
}

// The order sets the layering: walls and floor first, then the clipped carpet and its edge lines,
// then the decor, and the sign last, on top of everything.
void room(QPainter& p) {
    roomWalls(p);
    carpet(p);
    wallDecor(p);
    neonSign(p);
}

// ------------------------------------------------------------ the cabinets

enum class Top { Flat, Rounded, Slanted, Dome, Crown, TwinBumps, Peaked, Wavy, Stepped, Rocket };
// Among the ten styles, each Top and each Side value is used exactly once. Controls repeat, and
// Scene::Road appears twice.
enum class Side { Stripes, Stars, Zigzag, Dots, Flames, Hearts, Checks, Bolts, Clouds, Portholes };
enum class Controls { Stick, Buttons, Wheel, Ball, TwoSticks };
enum class Scene { Invaders, Maze, Road, Space, Paddles, Bricks, Jumper, Balloons, Planet };

// The colours are 0xRRGGBB values passed to rgb. body fills the cabinet, trim colours the side
// art, shelf, marquee dots and kick plate, and marquee is the lower colour of the lit marquee.
struct Style {
    uint32_t body, trim, marquee;
    Top top;
    Side side;
    Controls controls;
    Scene scene;
};

// The index is the style number minus one, so picture 001 uses kStyles[0].
constexpr Style kStyles[10] = {
    {0xE0303A, 0xFFD23C, 0xFFF07A, Top::Flat, Side::Stripes, Controls::Stick, Scene::Invaders},
    {0x2F6FE0, 0xFFFFFF, 0x8FE0FF, Top::Rounded, Side::Stars, Controls::Buttons, Scene::Maze},
    {0x2EB84A, 0xFFF05A, 0xC8FF8A, Top::Slanted, Side::Zigzag, Controls::Wheel, Scene::Road},
    {0x8A3CD8, 0xFF8AE0, 0xE0B8FF, Top::Dome, Side::Dots, Controls::Ball, Scene::Space},
    {0xFF8A1E, 0xE02020, 0xFFD070, Top::Peaked, Side::Flames, Controls::Wheel, Scene::Road},
    {0xF04FA8, 0xFFFFFF, 0xFFC0E8, Top::TwinBumps, Side::Hearts, Controls::Buttons, Scene::Balloons},
    {0x17A8A0, 0x202020, 0x9AF6EE, Top::Stepped, Side::Checks, Controls::Ball, Scene::Bricks},
    {0x2A2A34, 0xF0C030, 0xFFE88A, Top::Crown, Side::Bolts, Controls::TwoSticks, Scene::Paddles},
    {0xFFD83C, 0x3C8AE0, 0xFFFFFF, Top::Wavy, Side::Clouds, Controls::Stick, Scene::Jumper},
    {0xC8D0DC, 0xE03040, 0xB8F0FF, Top::Rocket, Side::Portholes, Controls::TwoSticks, Scene::Planet},
};

// The picture size in pixels. kW is also the width the mirrored "R" pictures are flipped across.
constexpr double kW = 40, kH = 60;
// The front face spans x 3..29; the side panel, seen because the cabinet
// stands left of the viewer, spans 29..37 and rises 3 pixels to the back.
constexpr double kFrontLeft = 3, kFrontRight = 29, kSideRight = 37, kRise = 3, kBottom = 58;

// The outline of the front face's top, from the left edge to the right edge.
QPainterPath frontFace(Top top) {
    // With l = 3 and r = 29, m is 16, the centre used by the symmetric tops.
    const double l = kFrontLeft, r = kFrontRight, m = (l + r) / 2;
    QPainterPath path;
    // The path climbs the left edge, traces the chosen top, then drops down the right edge. Each
    // case must end at x = r with the y that rightTop returns, or the side panel will not meet the
    // front.
    path.moveTo(l, kBottom);
    switch (top) {
        case Top::Flat: path.lineTo(l, 6); path.lineTo(r, 6); break;
        case Top::Rounded:
            path.lineTo(l, 13);
            path.quadTo(l, 5, l + 8, 5);
            path.lineTo(r - 8, 5);
            path.quadTo(r, 5, r, 13);
            break;
        case Top::Slanted: path.lineTo(l, 3); path.lineTo(r, 10); break;
        case Top::Dome: path.lineTo(l, 14); path.cubicTo(l, 0, r, 0, r, 14); break;
        case Top::Crown:
            path.lineTo(l, 4);
            path.lineTo(l + 6.5, 10);
            path.lineTo(m, 2);
            path.lineTo(r - 6.5, 10);
            path.lineTo(r, 4);
            break;
        case Top::TwinBumps:
            path.lineTo(l, 10);
            path.quadTo(l + 6.5, 0, m, 8);
            path.quadTo(r - 6.5, 0, r, 10);
            break;
        case Top::Peaked: path.lineTo(l, 10); path.lineTo(m, 1); path.lineTo(r, 10); break;
        case Top::Wavy:
            path.lineTo(l, 8);
            path.cubicTo(l + 6, 2, l + 10, 12, m, 6);
            path.cubicTo(m + 4, 1, r - 4, 10, r, 5);
            break;
        case Top::Stepped:
            path.lineTo(l, 10);
            path.lineTo(l + 6, 10);
            path.lineTo(l + 6, 4);
            path.lineTo(r - 6, 4);
            path.lineTo(r - 6, 10);
            path.lineTo(r, 10);
            break;
        case Top::Rocket:
            path.lineTo(l, 16);
            path.quadTo(l + 2, 4, m, 0);
            path.quadTo(r - 2, 4, r, 16);
            break;
    }
    path.lineTo(r, kBottom);
    path.closeSubpath();
    return path;
}

// Where the front face's top meets its right edge.
double rightTop(Top top) {
    // Each value must match the y where the matching case in frontFace ends at x = r. For example,
    // Slanted ends with lineTo(r, 10), so it returns 10. A new Top needs entries in both
    // functions.
    switch (top) {
        case Top::Flat: return 6;
        case Top::Rounded: return 13;
        case Top::Slanted: return 10;
        case Top::Dome: return 14;
        case Top::Crown: return 4;
        case Top::TwinBumps: return 10;
        case Top::Peaked: return 10;
        case Top::Wavy: return 5;
        case Top::Stepped: return 10;
        case Top::Rocket: return 16;
    }
    // This line is reached only when top holds a value outside the listed enumerators.
    return 6;
}

QPainterPath sidePanel(Top top) {
    // The panel is a parallelogram 8 pixels wide whose back edge is 3 pixels higher. For Flat its
    // corners are (29,6), (37,3), (37,55) and (29,58).
    const double t = rightTop(top);
    return polygon({{kFrontRight, t}, {kSideRight, t - kRise}, {kSideRight, kBottom - kRise}, {kFrontRight, kBottom}});
}

void sideArt(QPainter& p, const Style& s) {
    // Every pattern is clipped to the panel, so loops can overshoot its edges. restore() also
    // drops the pen and brush changes made in the cases.
    const QPainterPath panel = sidePanel(s.top);
    p.save();
    p.setClipPath(panel);
    const QColor trim = rgb(s.trim);
    p.setPen(Qt::NoPen);
    p.setBrush(trim);
    // With the constants, l = 29, r = 37 and cx = 33.
    const double l = kFrontRight, r = kSideRight, cx = (l + r) / 2;
    switch (s.side) {
        case Side::Stripes:
            // Each stripe rises 4 pixels from front to back, in step with kRise, and sits 3 pixels
            // thick. Rows start at y = 10, 19 and so on up to 55.
            for (double y = 10; y < kBottom; y += 9) p.drawPath(polygon({{l, y + 4}, {r, y}, {r, y + 3}, {l, y + 7}}));
            break;
        case Side::Stars:
            for (double y : {14.0, 28.0, 42.0}) p.drawPath(star(QPointF(cx, y), 3.2, 0.44));
            break;
        case Side::Zigzag:
            p.setPen(QPen(trim, 1.6));
            p.setBrush(Qt::NoBrush);
            for (double y = 12; y < kBottom; y += 10) {
                QPainterPath zig;
                zig.moveTo(l, y + 2);
                zig.lineTo(cx, y - 2);
                zig.lineTo(r, y);
                p.drawPath(zig);
            }
            break;
        case Side::Dots:
            for (double y = 12; y < kBottom; y += 7)
                for (double x = l + 2; x < r; x += 4) p.drawEllipse(QPointF(x, y + ((int(x) / 4) % 2) * 3), 1.3, 1.3);
            break;
        case Side::Flames:
            for (double x = l + 1; x < r; x += 3) {
                QPainterPath flame;
                flame.moveTo(x - 1.5, kBottom);
                flame.quadTo(x - 2, 40, x + 1, 30 - (int(x) % 3) * 3);
                flame.quadTo(x + 2, 42, x + 1.5, kBottom);
                flame.closeSubpath();
                // For the flames at x 30, 33 and 36, int(x) % 2 gives gold, trim, gold.
                p.setBrush(int(x) % 2 ? trim : rgb(0xFFD23C));
                p.drawPath(flame);
            }
            break;
        case Side::Hearts:
            for (double y : {16.0, 30.0, 44.0}) {
                QPainterPath heart;
                heart.moveTo(cx, y + 3);
                heart.cubicTo(cx - 5, y - 1, cx - 2, y - 4, cx, y - 1.5);
                heart.cubicTo(cx + 2, y - 4, cx + 5, y - 1, cx, y + 3);
                p.drawPath(heart);
            }
            break;
        case Side::Checks:
            // 15 rows of 3.5 pixels from y 6 reach 58.5, and 3 columns of 3 pixels span 29..38.
            // The clip trims the overhang.
            for (int row = 0; row < 15; ++row)
                for (int col = 0; col < 3; ++col)
                    if ((row + col) % 2 == 0) p.drawRect(QRectF(l + col * 3, 6 + row * 3.5, 3, 3.5));
            break;
        case Side::Bolts:
            for (double y : {12.0, 32.0})
                p.drawPath(polygon({{cx + 2, y}, {cx - 2.5, y + 9}, {cx + 0.5, y + 9}, {cx - 2, y + 18},
                                    {cx + 3, y + 7}, {cx, y + 7}}));
            break;
        case Side::Clouds:
            // The clouds are always white, whatever the style's trim colour.
            p.setBrush(rgb(0xFFFFFF));
            for (double y : {16.0, 34.0, 50.0}) {
                p.drawEllipse(QPointF(cx - 1.5, y), 2.6, 2);
                p.drawEllipse(QPointF(cx + 1.5, y - 0.8), 2.8, 2.4);
            }
            break;
        case Side::Portholes:
            p.setPen(QPen(trim, 1.2));
            p.setBrush(rgb(0x3A6FC8));
            for (double y : {20.0, 34.0, 48.0}) p.drawEllipse(QPointF(cx, y), 2.6, 2.8);
            break;
    }
    p.restore();
}

// Every scene is placed by fixed pixel offsets from the screen's top-left corner, so the clip
// keeps shapes inside when the screen is short. The dark fill is the default background.
void screenScene(QPainter& p, const QRectF& screen, Scene scene) {
    p.save();
    p.setClipRect(screen);
    p.fillRect(screen, rgb(0x0C1020));
    p.setPen(Qt::NoPen);
    const double x = screen.left(), y = screen.top(), w = screen.width(), h = screen.height();
    switch (scene) {
        case Scene::Invaders:
            p.setBrush(rgb(0x7CFF6A));
            for (int i = 0; i < 4; ++i) p.drawRect(QRectF(x + 2 + i * 5, y + 2, 3, 2));
            p.setBrush(rgb(0xFF4FA0));
            for (int i = 0; i < 3; ++i) p.drawRect(QRectF(x + 4 + i * 5, y + 6, 3, 2));
            p.setBrush(rgb(0x4FE0FF));
            p.drawRect(QRectF(x + w / 2 - 2, y + h - 3, 4, 2));
            break;
        case Scene::Maze:
            p.setPen(QPen(rgb(0x4F8AFF), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(x + 1.5, y + 1.5, w - 3, h - 3));
            p.drawLine(QPointF(x + 6, y + 4), QPointF(x + 6, y + h - 4));
            p.drawLine(QPointF(x + w - 6, y + 4), QPointF(x + w - 6, y + h - 4));
            p.setPen(Qt::NoPen);
            p.setBrush(rgb(0xFFE04F));
            // The angles are in sixteenths of a degree. Starting at 30° and sweeping 300° leaves a
            // 60° mouth facing right.
            p.drawPie(QRectF(x + w / 2 - 2.5, y + h / 2 - 2.5, 5, 5), 30 * 16, 300 * 16);
            break;
        case Scene::Road:
            p.fillRect(QRectF(x, y, w, h / 3), rgb(0x4FB0FF));
            p.setBrush(rgb(0x505060));
            // The road narrows from the full width at the bottom to 2 pixels at the horizon, which
            // sits a third of the way down under the sky band.
            p.drawPolygon(QPolygonF({QPointF(x + w / 2 - 1, y + h / 3), QPointF(x + w / 2 + 1, y + h / 3),
                                     QPointF(x + w, y + h), QPointF(x, y + h)}));
            p.setBrush(rgb(0xE03040));
            p.drawRect(QRectF(x + w / 2 - 2, y + h - 4, 4, 3));
            break;
        case Scene::Space:
            p.setBrush(rgb(0xFFFFFF));
            for (auto [sx, sy] : {std::pair{2.0, 2.0}, {9.0, 5.0}, {15.0, 2.0}, {5.0, 9.0}, {17.0, 10.0}})
                p.drawRect(QRectF(x + sx, y + sy, 1, 1));
            p.setBrush(rgb(0xFFD23C));
            p.drawPolygon(QPolygonF({QPointF(x + w / 2, y + h - 6), QPointF(x + w / 2 + 3, y + h - 1),
                                     QPointF(x + w / 2 - 3, y + h - 1)}));
            break;
        case Scene::Paddles:
            p.setBrush(rgb(0xFFFFFF));
            p.drawRect(QRectF(x + 1, y + 3, 1.5, 5));
            p.drawRect(QRectF(x + w - 2.5, y + h - 8, 1.5, 5));
            p.drawRect(QRectF(x + w / 2, y + h / 2, 1.5, 1.5));
            break;
        case Scene::Bricks:
            for (int row = 0; row < 3; ++row) {
                p.setBrush(row == 0 ? rgb(0xFF4F4F) : row == 1 ? rgb(0xFFD23C) : rgb(0x7CFF6A));
                for (int col = 0; col < 5; ++col) p.drawRect(QRectF(x + 1 + col * 4, y + 1.5 + row * 2.5, 3.2, 1.8));
            }
            p.setBrush(rgb(0xFFFFFF));
            p.drawRect(QRectF(x + w / 2 - 3, y + h - 2, 6, 1.2));
            break;
        case Scene::Balloons:
            // This scene and Jumper repaint the whole screen with a sky colour over the dark fill.
            p.fillRect(screen, rgb(0x4FB0FF));
            for (auto [bx, colour] : {std::pair{5.0, 0xFF4FA0u}, {11.0, 0xFFE04Fu}, {17.0, 0x7CFF6Au}}) {
                p.setBrush(rgb(colour));
                p.drawEllipse(QPointF(x + bx, y + 5 + (int(bx) % 3)), 2.3, 2.8);
            }
            break;
        case Scene::Jumper:
            p.fillRect(screen, rgb(0x8AD8FF));
            p.setBrush(rgb(0x3CA83C));
            p.drawRect(QRectF(x, y + h - 3, w, 3));
            p.setBrush(rgb(0xB0682C));
            p.drawRect(QRectF(x + 12, y + 5, 6, 2));
            p.setBrush(rgb(0xE03040));
            p.drawRect(QRectF(x + 5, y + h - 7, 3, 4));
            break;
        case Scene::Planet:
            p.setBrush(rgb(0xFF8A3C));
            p.drawEllipse(QPointF(x + w / 2, y + h / 2), 4.5, 4.5);
            p.setPen(QPen(rgb(0xFFE04F), 1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(x + w / 2, y + h / 2), 8, 2.2);
            break;
    }
    p.restore();
}

// The shelf's top of 33 also bounds the bezel in frontDetails. The bezel bottom works out to 32,
// so the shelf at y 34..39 sits just below the screen.
void controlPanel(QPainter& p, const Style& s) {
    // A shelf that juts out under the screen, then the player's controls on it.
    constexpr double top = 33;
    p.setPen(QPen(kInk, 1));
    p.setBrush(rgb(s.trim).darker(115));
    // The shelf reaches 1.5 pixels past each side of the front face (x 1.5..30.5) so it reads as
    // jutting out.
    p.drawRect(QRectF(kFrontLeft - 1.5, top + 1, kFrontRight - kFrontLeft + 3, 5));
    const double mid = (kFrontLeft + kFrontRight) / 2;
    auto stick = [&p](double x, const QColor& knob) {
        p.setPen(QPen(kInk, 1.2));
        // The shaft runs from y 36 on the shelf up to 31, and the knob is centred at 30.5, so
        // sticks overlap the bezel's bottom edge.
        p.drawLine(QPointF(x, top + 3), QPointF(x, top - 2));
        p.setPen(QPen(kInk, 0.8));
        p.setBrush(knob);
        p.drawEllipse(QPointF(x, top - 2.5), 1.8, 1.8);
    };
    auto button = [&p](double x, const QColor& colour) {
        p.setPen(QPen(kInk, 0.8));
        p.setBrush(colour);
        p.drawEllipse(QPointF(x, top + 3), 1.5, 1.2);
    };
    switch (s.controls) {
        case Controls::Stick:
            stick(mid - 6, rgb(0xE03040));
            button(mid + 3, rgb(0xFFE04F));
            button(mid + 7, rgb(0x4FE0FF));
            break;
        case Controls::Buttons:
            for (int i = 0; i < 4; ++i)
                button(kFrontLeft + 5 + i * 6, i % 2 ? rgb(0xFF4FA0) : rgb(0x7CFF6A));
            break;
        case Controls::Wheel:
            // The same ellipse is stroked twice, thick and dark and then thin and grey, giving a
            // light rim with a dark outline.
            p.setPen(QPen(kInk, 1.8));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(mid, top - 1), 5, 3);
            p.setPen(QPen(rgb(0xC8C8D0), 1));
            p.drawEllipse(QPointF(mid, top - 1), 5, 3);
            break;
        case Controls::Ball:
            p.setPen(QPen(kInk, 0.8));
            p.setBrush(rgb(0xFFFFFF));
            p.drawEllipse(QPointF(mid, top + 2), 3, 2.2);
            button(mid - 8, rgb(0xE03040));
            button(mid + 8, rgb(0xE03040));
            break;
        case Controls::TwoSticks:
            stick(kFrontLeft + 6, rgb(0x4FE0FF));
            stick(kFrontRight - 6, rgb(0xFF4FA0));
            break;
    }
}

// The layout hangs from rightTop. For Flat the marquee spans y 8.5..14.5, the bezel 16.5..32 and
// the screen 18..30.5, which is 19 by 12.5. For Rocket the screen is only 2.5 pixels tall, which
// is why screenScene clips.
void frontDetails(QPainter& p, const Style& s) {
    const double l = kFrontLeft, r = kFrontRight;
    // The marquee, lit from inside.
    const QRectF marquee(l + 3, rightTop(s.top) + 2.5, r - l - 6, 6);
    QLinearGradient lit(marquee.topLeft(), marquee.bottomLeft());
    lit.setColorAt(0, rgb(0xFFFFFF));
    lit.setColorAt(1, rgb(s.marquee));
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(lit);
    p.drawRoundedRect(marquee, 1.5, 1.5);
    p.setPen(QPen(rgb(s.trim), 1.2));
    // The marquee runs from x 6 to 26, so the trim dots land at 9, 13.5, 18 and 22.5. The next
    // step, 27, fails the test against 25.
    for (double x = marquee.left() + 3; x < marquee.right() - 1; x += 4.5)
        p.drawPoint(QPointF(x, marquee.center().y()));

    // The screen in its bezel.
    const QRectF bezel(l + 2, marquee.bottom() + 2, r - l - 4, 33 - marquee.bottom() - 3);
    p.setPen(QPen(kInk, 1));
    p.setBrush(rgb(0x303040));
    p.drawRoundedRect(bezel, 2, 2);
    screenScene(p, bezel.adjusted(1.5, 1.5, -1.5, -1.5), s.scene);

    // The coin door and a kick plate.
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(rgb(0x3A3A46));
    // The coin door spans x 12..20 and y 44..52, centred on the face. The kick plate then fills y
    // 55..57.5 along the bottom.
    p.drawRect(QRectF((l + r) / 2 - 4, 44, 8, 8));
    p.setBrush(rgb(0xFFB43C));
    p.drawRect(QRectF((l + r) / 2 - 2.5, 46, 1.6, 3));
    p.drawRect(QRectF((l + r) / 2 + 1, 46, 1.6, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(s.trim));
    p.drawRect(QRectF(l + 0.5, kBottom - 3, r - l - 1, 2.5));
}

// The "L" picture; the "R" picture is its mirror image.
void cabinet(QPainter& p, const Style& s, bool facingLeft) {
    // Translating by kW and then scaling x by -1 maps each x to 40 - x. The side panel moves to
    // 3..11 and the front to 11..37, and everything drawn later in this call is flipped.
    if (!facingLeft) {
        p.translate(kW, 0);
        p.scale(-1, 1);
    }
    // A soft shadow on the floor.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x000000, 150));
    // The shadow is centred on x 20, half of kW, so it stays in place when mirrored.
    p.drawEllipse(QPointF(20, kBottom), 19, 2);

    const QColor body = rgb(s.body);
    const QPainterPath side = sidePanel(s.top);
    // The panel is filled, then patterned, then stroked again so its outline lies over the clipped
    // pattern's edges.
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(body.darker(145));
    p.drawPath(side);
    sideArt(p, s);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(side);

    const QPainterPath front = frontFace(s.top);
    // The horizontal gradient lightens the front's left edge and keeps the body colour at the
    // right, next to the darker side panel.
    QLinearGradient shade(kFrontLeft, 0, kFrontRight, 0);
    shade.setColorAt(0, body.lighter(125));
    shade.setColorAt(1, body);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(shade);
    p.drawPath(front);
    frontDetails(p, s);
    // The controls come after frontDetails because the sticks and wheel reach above y 33 and must
    // cover the bezel's bottom.
    controlPanel(p, s);
}

// ------------------------------------------------------ the concession items

void popcorn(QPainter& p) {
    // A striped box overflowing with puffs.
    const QPainterPath box = polygon({{11, 17}, {36, 17}, {32, 43}, {15, 43}});
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(rgb(0xFFFFFF));
    p.drawPath(box);
    p.save();
    // The red stripes at x 9, 16, 23, 30 and 37 are clipped to the tapered box. The box outline is
    // then redrawn on top of them.
    p.setClipPath(box);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xE0303A));
    for (double x = 9; x < 38; x += 7) p.drawRect(QRectF(x, 17, 3.5, 27));
    p.restore();
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(box);
    const QPointF puffs[] = {{13, 16}, {19, 13}, {25, 15}, {31, 13}, {35, 16}, {16, 9},
                             {23, 8},  {29, 9},  {21, 3},  {27, 4},  {10, 12}, {36, 11}};
    // The puffs come after the box, so those near y 13..16 overlap its rim at y 17. Each gets a
    // small shaded dot offset by (1, 1).
    for (const QPointF& c : puffs) {
        p.setPen(QPen(rgb(0xC89A48), 0.9));
        p.setBrush(rgb(0xFFF6D8));
        p.drawEllipse(c, 3.8, 3.4);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xFFD23C, 160));
        p.drawEllipse(c + QPointF(1, 1), 1.3, 1.1);
    }
    art::outlinedText(p, QRectF(13, 25, 21, 12), "POP", art::comic(8), rgb(0xFFE04F), kInk, 1.6);
}

void soda(QPainter& p) {
    // A tall cup with a lid and a bendy straw.
    p.setPen(QPen(kInk, 1.3));
    p.setBrush(rgb(0xF04F4F));
    // The straw comes first, so the cup and lid drawn next hide its lower end. A white line over a
    // dark one gives it an outline.
    p.drawLine(QPointF(26, 10), QPointF(30, 1));
    p.drawLine(QPointF(30, 1), QPointF(36, 3));
    p.setPen(QPen(rgb(0xFFFFFF), 2.2));
    p.drawLine(QPointF(26, 10), QPointF(30, 1.5));
    p.drawLine(QPointF(30, 1.5), QPointF(35.5, 3.2));
    const QPainterPath cup = polygon({{12, 11}, {35, 11}, {31, 43}, {16, 43}});
    QLinearGradient blue(12, 0, 35, 0);
    blue.setColorAt(0, rgb(0x4FB8FF));
    blue.setColorAt(1, rgb(0x2F6FE0));
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(blue);
    p.drawPath(cup);
    p.setBrush(rgb(0xFFFFFF));
    // The lid spans x 10..37, 2 pixels past each side of the cup's 12..35 rim.
    p.drawRoundedRect(QRectF(10, 8, 27, 5), 2, 2);
    // A fizzy wave and bubbles on the cup.
    p.setPen(QPen(rgb(0xFFFFFF), 1.6));
    QPainterPath wave;
    wave.moveTo(14, 25);
    wave.cubicTo(19, 21, 25, 29, 33, 24);
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xFFFFFF, 220));
    for (auto [x, y, r] : {std::tuple{19.0, 33.0, 1.6}, {25.0, 36.0, 1.2}, {22.0, 39.0, 1.0}, {28.0, 31.0, 1.1}})
        p.drawEllipse(QPointF(x, y), r, r);
}

void candy(QPainter& p) {
    // A wrapped sweet with twisted ends, and a lollipop behind it.
    p.setPen(QPen(kInk, 1.2));
    // The lollipop stick and head come first so the wrapped sweet covers them. The 270° white arc
    // is its swirl.
    p.drawLine(QPointF(33, 16), QPointF(38, 40));
    p.setBrush(rgb(0x7CFF6A));
    p.drawEllipse(QPointF(31, 12), 8, 8);
    p.setPen(QPen(rgb(0xFFFFFF), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(26, 7, 10, 10), 0, 270 * 16);
    // The twisted ends start at x 13 and 33 and point outward. They are drawn before the body,
    // which covers their inner corners.
    for (const bool left : {true, false}) {
        const double x = left ? 13 : 33, dir = left ? -1 : 1;
        p.setPen(QPen(kInk, 1.1));
        p.setBrush(rgb(0xFFD23C));
        p.drawPath(polygon({{x, 28}, {x + dir * 10, 21}, {x + dir * 8, 28}, {x + dir * 10, 35}}));
    }
    p.setBrush(rgb(0xF04FA8));
    p.drawEllipse(QPointF(23, 28), 11, 8);
    p.save();
    // The clip ellipse covers x 12..35 and y 20..37, matching the sweet's body (centre 23, 28,
    // radii 11 by 8). The diagonal stripes at x 10, 16, 22, 28 and 34 stay inside it.
    p.setClipRegion(QRegion(12, 20, 23, 17, QRegion::Ellipse));
    p.setPen(QPen(rgb(0xFFFFFF), 2));
    for (double x = 10; x < 36; x += 6) p.drawLine(QPointF(x, 37), QPointF(x + 8, 19));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xFFFFFF, 200));
    p.drawEllipse(QPointF(19, 24), 2.5, 1.4);
}

void nachos(QPainter& p) {
    // A tray of chips with melted cheese and a pepper slice or two.
    const QPointF chips[][3] = {{{8, 30}, {16, 12}, {22, 30}},  {{17, 30}, {24, 9}, {31, 28}},
                                {{26, 30}, {36, 14}, {40, 31}}, {{12, 32}, {20, 20}, {27, 33}},
                                {{23, 32}, {31, 19}, {36, 33}}};
    // The chips are painted in array order, so later ones overlap earlier ones. Passing 3 makes
    // drawPolygon use the three points of each chip.
    for (const auto& chip : chips) {
        p.setPen(QPen(rgb(0xB0782C), 1));
        p.setBrush(rgb(0xFFC85A));
        p.drawPolygon(chip, 3);
    }
    QPainterPath cheese;
    cheese.moveTo(10, 27);
    cheese.cubicTo(16, 20, 20, 30, 25, 23);
    cheese.cubicTo(29, 18, 33, 29, 38, 25);
    cheese.lineTo(38, 31);
    cheese.lineTo(10, 31);
    cheese.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xFFA81E));
    p.drawPath(cheese);
    p.setBrush(rgb(0xFFA81E));
    p.drawEllipse(QPointF(19, 33), 2, 3.5);
    p.drawEllipse(QPointF(31, 33), 1.6, 2.8);
    p.setPen(QPen(rgb(0x2A8A2A), 1));
    p.setBrush(rgb(0x5CC84A));
    p.drawEllipse(QPointF(18, 24), 2.4, 2.4);
    p.drawEllipse(QPointF(30, 22), 2.4, 2.4);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(rgb(0xE0303A));
    // The tray comes last and covers everything below y 31, hiding the chips' bases and the
    // cheese's flat bottom.
    p.drawPath(polygon({{4, 31}, {43, 31}, {39, 41}, {8, 41}}));
    p.setPen(QPen(rgb(0xFFFFFF), 1));
    p.drawLine(QPointF(7, 35), QPointF(40, 35));
}

void hotDog(QPainter& p) {
    // A bun, a sausage poking out at both ends and a mustard squiggle.
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(rgb(0xE0A050));
    p.drawRoundedRect(QRectF(6, 24, 35, 11), 5.5, 5.5);
    p.setBrush(rgb(0xC8402A));
    p.drawRoundedRect(QRectF(2, 18, 43, 9), 4.5, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xFFFFFF, 110));
    p.drawRoundedRect(QRectF(6, 19.5, 33, 2), 1, 1);
    p.setPen(QPen(rgb(0xFFE01E), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath mustard;
    mustard.moveTo(7, 22);
    // Six curves from x 7 step 6 pixels each, swinging between y 18 and 26, and end at x 43.
    for (double x = 7; x < 40; x += 6) mustard.cubicTo(x + 1.5, 18, x + 3, 26, x + 6, 22);
    p.drawPath(mustard);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(rgb(0xF0B460));
    p.drawRoundedRect(QRectF(6, 26, 35, 11), 5.5, 5.5);
    p.setPen(QPen(rgb(0xC88430), 1));
    p.drawLine(QPointF(11, 30), QPointF(36, 30));
}

// The lambda runs once while this file's statics are initialised, registering 1 room, 20 cabinet
// and 5 concession pictures. The bool itself is only a vehicle for that call.
const bool registered = [] {
    art::add("images/arcaderoom.png", 438, 274, room);
    for (int style = 1; style <= 10; ++style) {
        for (const bool left : {true, false}) {
            // The style number is zero-padded to three digits and followed by the side letter, so
            // style 1 facing left becomes "images/arcades/001L.gif".
            const QString file = QString("images/arcades/%1%2.gif").arg(style, 3, 10, QChar('0')).arg(left ? 'L' : 'R');
            art::add(file, static_cast<int>(kW), static_cast<int>(kH),
                     [style, left](QPainter& p) { cabinet(p, kStyles[style - 1], left); });
        }
    }
    const art::Draw items[5] = {popcorn, soda, candy, nachos, hotDog};
    // The concession pictures are numbered from 0, so popcorn is "images/concession0.gif" and the
    // hot dog is concession4.
    for (int item = 0; item < 5; ++item) art::add(QString("images/concession%1.gif").arg(item), 47, 45, items[item]);
    return true;
}();

}  // namespace
