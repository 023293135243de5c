// The employees' faces: nine layers on one 97 x 73 canvas (the face box of
// the employees window), drawn back to front over the window's teal ground.
// Every layer leaves the rest of the canvas transparent, so any skin, pair
// of glasses and hair style compose into one friendly face in theater uniform.
#include <QPainterPath>

#include "Art.h"

namespace {

using art::rgb;

constexpr int kWidth = 97, kHeight = 73;
constexpr double kMiddle = kWidth / 2.0;

// The head and the features on it.
constexpr double kHeadY = 31, kHeadRx = 16.5, kHeadRy = 19;
constexpr double kEyeLeft = 42, kEyeRight = 55, kEyeY = 30;

struct Skin {
    const char* letter;
    uint32_t tone, lips, blush;
};

constexpr Skin kSkins[3] = {
    {"L", 0xFAD7B8, 0xD8706E, 0xF7B2A2},
    {"M", 0xD9A066, 0xB8524F, 0xDC8E6A},
    {"D", 0x8A5636, 0x6E2E2C, 0x9A5440},
};

QColor line(const QColor& fill) { return fill.darker(170); }

// Fills a shape with a cartoon outline in a darker shade of its colour.
void shape(QPainter& p, const QPainterPath& path, const QColor& fill, double width = 1.1) {
    p.setPen(QPen(line(fill), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath ellipse(double x, double y, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(QPointF(x, y), rx, ry);
    return path;
}

// The same shape on the other side of the face.
QPainterPath mirrored(const QPainterPath& path) { return QTransform(-1, 0, 0, 1, kWidth, 0).map(path); }

QPainterPath bothSides(const QPainterPath& left) { return left.united(mirrored(left)); }

// ---------------------------------------------------------------- skin layers

// Shoulders in the theater's red jacket, a white shirt, a bow tie, a name
// badge; the neck in the skin's tone.
void torso(QPainter& p, const Skin& skin) {
    QPainterPath jacket;
    jacket.moveTo(6, 74);
    jacket.cubicTo(6, 62, 18, 57, 36, 56);
    jacket.lineTo(61, 56);
    jacket.cubicTo(79, 57, 91, 62, 91, 74);
    jacket.closeSubpath();
    shape(p, jacket, rgb(0xC0303C));

    QPainterPath shirt;
    shirt.moveTo(39.5, 56);
    shirt.lineTo(57.5, 56);
    shirt.lineTo(kMiddle, 69);
    shirt.closeSubpath();
    shape(p, shirt, rgb(0xFFFFFF), 0.9);

    QPainterPath neck;
    neck.addRoundedRect(QRectF(42, 42, 13, 17), 5, 5);
    shape(p, neck, rgb(skin.tone));
    // The chin's shadow on the neck.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(skin.tone).darker(118));
    p.drawEllipse(QPointF(kMiddle, 49), 6, 3);

    QPainterPath collar;
    collar.moveTo(41.5, 55);
    collar.lineTo(kMiddle, 59);
    collar.lineTo(44, 62);
    collar.closeSubpath();
    shape(p, bothSides(collar), rgb(0xFFFFFF), 0.9);

    QPainterPath bow;
    bow.moveTo(kMiddle, 60);
    bow.lineTo(42.5, 57);
    bow.lineTo(42.5, 63);
    bow.closeSubpath();
    shape(p, bothSides(bow), rgb(0x26262E), 0.8);
    shape(p, ellipse(kMiddle, 60, 1.8, 1.8), rgb(0x26262E), 0.6);

    QPainterPath badge;
    badge.addRoundedRect(QRectF(64, 63, 10, 5), 1, 1);
    shape(p, badge, rgb(0xF2C94C), 0.8);
    shape(p, ellipse(kMiddle, 71, 1.3, 1.3), rgb(0xF2C94C), 0.6);
}

void head(QPainter& p, const Skin& skin) {
    const QColor tone = rgb(skin.tone);
    shape(p, bothSides(ellipse(kMiddle - kHeadRx, 32, 3.6, 5)), tone);
    p.setPen(QPen(line(tone), 0.9));
    p.drawArc(QRectF(kMiddle - kHeadRx - 2, 29, 3, 6), 90 * 16, 180 * 16);
    p.drawArc(QRectF(kMiddle + kHeadRx - 1, 29, 3, 6), -90 * 16, 180 * 16);
    shape(p, ellipse(kMiddle, kHeadY, kHeadRx, kHeadRy), tone, 1.2);
}

// The whites of the eyes and the lids above them.
void eyeSockets(QPainter& p, const Skin& skin) {
    for (double x : {kEyeLeft, kEyeRight}) {
        p.setPen(QPen(rgb(skin.tone).darker(150), 0.9));
        p.setBrush(rgb(0xFFFFFF));
        p.drawEllipse(QPointF(x, kEyeY), 4.2, 3.7);
        p.setPen(QPen(rgb(skin.tone).darker(190), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(x - 4.6, kEyeY - 4.2, 9.2, 8), 20 * 16, 140 * 16);
    }
}

void nose(QPainter& p, const Skin& skin) {
    const QColor tone = rgb(skin.tone);
    p.setPen(Qt::NoPen);
    p.setBrush(tone.darker(112));
    p.drawEllipse(QPointF(kMiddle, 37.5), 2.8, 2.2);
    p.setPen(QPen(tone.darker(165), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(kMiddle - 3, 35, 6, 4.6), 200 * 16, 140 * 16);
    p.drawLine(QPointF(kMiddle - 0.5, 31.5), QPointF(kMiddle - 1.2, 35.5));
}

// A wide smile with rosy cheeks.
void mouth(QPainter& p, const Skin& skin) {
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(skin.blush));
    for (double x : {38.0, 59.0}) p.drawEllipse(QPointF(x, 39), 3.2, 2.1);

    QPainterPath smile;
    smile.moveTo(41.5, 42);
    smile.quadTo(kMiddle, 44.5, 55.5, 42);
    smile.quadTo(kMiddle, 51.5, 41.5, 42);
    p.setPen(QPen(rgb(skin.lips), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(rgb(0x6E1A24));
    p.drawPath(smile);
    p.save();
    p.setClipPath(smile);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xFFFFFF));
    p.drawRect(QRectF(40, 41, 17, 3.4));
    p.setBrush(rgb(0xE0707A));
    p.drawEllipse(QPointF(kMiddle, 49), 4.5, 2.6);
    p.restore();
}

// ---------------------------------------------------------------- eyes and glasses

void eyes(QPainter& p) {
    for (double x : {kEyeLeft, kEyeRight}) {
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x4A2E1C));
        p.drawEllipse(QPointF(x + 0.5, kEyeY + 0.5), 2.4, 2.6);
        p.setBrush(rgb(0x141010));
        p.drawEllipse(QPointF(x + 0.5, kEyeY + 0.6), 1.2, 1.3);
        p.setBrush(rgb(0xFFFFFF));
        p.drawEllipse(QPointF(x + 1.3, kEyeY - 0.5), 0.8, 0.8);
    }
}

// Round black frames.
void roundGlasses(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgb(0x1E1E24), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (double x : {kEyeLeft, kEyeRight}) p.drawEllipse(QPointF(x, kEyeY), 5.6, 5.6);
    p.drawArc(QRectF(46.5, kEyeY - 2.2, 4, 3), 0, 180 * 16);
    p.drawLine(QPointF(kEyeLeft - 5.6, kEyeY - 1), QPointF(kMiddle - kHeadRx, kEyeY - 2));
    p.drawLine(QPointF(kEyeRight + 5.6, kEyeY - 1), QPointF(kMiddle + kHeadRx, kEyeY - 2));
}

// Square frames in bright blue.
void squareGlasses(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgb(0x2F5FD0), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (double x : {kEyeLeft, kEyeRight}) p.drawRoundedRect(QRectF(x - 6, kEyeY - 4.6, 12, 9), 2.2, 2.2);
    p.drawLine(QPointF(kEyeLeft + 6, kEyeY - 1.5), QPointF(kEyeRight - 6, kEyeY - 1.5));
    p.drawLine(QPointF(kEyeLeft - 6, kEyeY - 2.5), QPointF(kMiddle - kHeadRx, kEyeY - 3));
    p.drawLine(QPointF(kEyeRight + 6, kEyeY - 2.5), QPointF(kMiddle + kHeadRx, kEyeY - 3));
}

// ---------------------------------------------------------------- hair

void eyebrows(QPainter& p, const QColor& hair) {
    p.setPen(QPen(hair.darker(130), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(kEyeLeft - 4, kEyeY - 7.5, 8, 5), 30 * 16, 120 * 16);
    p.drawArc(QRectF(kEyeRight - 4, kEyeY - 7.5, 8, 5), 30 * 16, 120 * 16);
}

// Hair over the top of the head down to the temples, with the fringe's
// lower edge given as a curve from the right temple to the left one.
QPainterPath cap(double fringeRightY, double fringeMiddleY, double fringeLeftY) {
    QPainterPath path;
    path.moveTo(kMiddle - kHeadRx - 1, 31);
    path.cubicTo(kMiddle - kHeadRx - 3, 5, kMiddle + kHeadRx + 3, 5, kMiddle + kHeadRx + 1, 31);
    path.lineTo(kMiddle + kHeadRx - 1.5, 31);
    path.cubicTo(kMiddle + kHeadRx - 2, fringeRightY, kMiddle + 6, fringeMiddleY, kMiddle, fringeMiddleY);
    path.cubicTo(kMiddle - 8, fringeMiddleY, kMiddle - kHeadRx + 1, fringeLeftY, kMiddle - kHeadRx + 1.5, 31);
    path.closeSubpath();
    return path;
}

// 1: a short, tidy brown crop with a side parting.
void hairShort(QPainter& p) {
    const QColor hair = rgb(0x7A4A28);
    shape(p, cap(21, 18.5, 22), hair);
    p.setPen(QPen(line(hair), 1));
    p.drawLine(QPointF(40, 13), QPointF(42, 19));
    eyebrows(p, hair);
}

// 2: black spikes.
void hairSpiky(QPainter& p) {
    const QColor hair = rgb(0x23232B);
    QPainterPath spikes;
    const double tips[][2] = {{30, 17}, {33, 6}, {39, 11}, {43, 1}, {48, 9}, {54, 1}, {58, 10}, {64, 5}, {67, 17}};
    spikes.moveTo(kMiddle - kHeadRx - 1, 24);
    for (const auto& tip : tips) spikes.lineTo(tip[0], tip[1]);
    spikes.lineTo(kMiddle + kHeadRx + 1, 24);
    spikes.closeSubpath();
    shape(p, spikes.united(cap(22, 20, 21)), hair);
    eyebrows(p, hair);
}

constexpr uint32_t kLongHair = 0xEEC35C;

// 3: long golden hair; its back half lies behind the head (backhair.gif).
void hairLong(QPainter& p) {
    const QColor hair = rgb(kLongHair);
    QPainterPath lock;
    lock.moveTo(kMiddle - kHeadRx + 2, 18);
    lock.cubicTo(27, 30, 29, 50, 24, 66);
    lock.quadTo(31, 69, 37, 63);
    lock.cubicTo(33, 52, 33, 36, kMiddle - kHeadRx + 4, 26);
    lock.closeSubpath();
    QPainterPath sweep;
    sweep.moveTo(kMiddle - kHeadRx - 1, 30);
    sweep.cubicTo(kMiddle - kHeadRx - 3, 4, kMiddle + kHeadRx + 3, 4, kMiddle + kHeadRx + 1, 30);
    sweep.cubicTo(60, 17, 44, 15, kMiddle - kHeadRx + 2, 28);
    sweep.closeSubpath();
    shape(p, sweep.united(bothSides(lock)), hair);
    p.setPen(QPen(line(hair), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(40, 10, 22, 16), 60 * 16, 80 * 16);
    eyebrows(p, hair.darker(120));
}

void backHair(QPainter& p) {
    QPainterPath back;
    back.moveTo(kMiddle - kHeadRx - 1, 20);
    back.cubicTo(24, 38, 22, 58, 19, 72);
    back.lineTo(78, 72);
    back.cubicTo(75, 58, 73, 38, kMiddle + kHeadRx + 1, 20);
    back.cubicTo(62, 4, 35, 4, kMiddle - kHeadRx - 1, 20);
    shape(p, back, rgb(kLongHair).darker(108));
}

// 4: grey at the sides, a shiny top and a proud moustache.
void hairBald(QPainter& p) {
    const QColor hair = rgb(0xB9BCC4);
    QPainterPath tuft;
    tuft.moveTo(kMiddle - kHeadRx - 1, 33);
    tuft.cubicTo(kMiddle - kHeadRx - 3, 26, kMiddle - kHeadRx - 1, 20, kMiddle - kHeadRx + 4, 17);
    tuft.cubicTo(kMiddle - kHeadRx + 3, 22, kMiddle - kHeadRx + 2, 27, kMiddle - kHeadRx + 2, 33);
    tuft.closeSubpath();
    shape(p, bothSides(tuft), hair);
    QPainterPath moustache;
    moustache.moveTo(kMiddle, 40.5);
    moustache.cubicTo(kMiddle - 3, 38.5, kMiddle - 7, 39, kMiddle - 9, 42.5);
    moustache.cubicTo(kMiddle - 6, 41.5, kMiddle - 3, 42.5, kMiddle, 42);
    moustache.closeSubpath();
    shape(p, bothSides(moustache), hair, 0.9);
    // A shine on the bare top.
    p.setPen(QPen(rgb(0xFFFFFF), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(38, 15, 12, 8), 100 * 16, 60 * 16);
    eyebrows(p, hair.darker(115));
}

// 5: a round cloud of dark curls.
void hairCurly(QPainter& p) {
    const QColor hair = rgb(0x3E2618);
    QPainterPath cloud;
    const double curls[][3] = {{28, 26, 6},  {30, 16, 7},  {37, 9, 7},   {46, 6, 7.5}, {55, 7, 7.5},
                               {63, 12, 7},  {67, 21, 6.5}, {68, 29, 5},  {27, 33, 4.5}, {48.5, 14, 8}};
    for (const auto& c : curls) cloud = cloud.united(ellipse(c[0], c[1], c[2], c[2]));
    // The face stays clear below the hairline.
    cloud = cloud.subtracted(ellipse(kMiddle, 35, kHeadRx - 2, kHeadRy - 3));
    shape(p, cloud, hair);
    p.setPen(QPen(line(hair), 0.9));
    p.setBrush(Qt::NoBrush);
    for (const auto& c : curls) p.drawArc(QRectF(c[0] - 3, c[1] - 3, 6, 6), 200 * 16, 200 * 16);
    eyebrows(p, hair.lighter(120));
}

// 6: ginger hair pulled up into a bun.
void hairBun(QPainter& p) {
    const QColor hair = rgb(0xC9581F);
    shape(p, ellipse(kMiddle, 8, 7, 6.5), hair);
    shape(p, cap(23, 20, 23), hair);
    p.setPen(QPen(line(hair), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(kMiddle - 4, 4, 8, 7), 200 * 16, 140 * 16);
    // A green band holds the bun.
    p.setPen(QPen(rgb(0x3CB371), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kMiddle - 4.5, 13.2), QPointF(kMiddle + 4.5, 13.2));
    eyebrows(p, hair);
}

void face(const QString& file, art::Draw draw) { art::add("images/face_elements/" + file, kWidth, kHeight, draw); }

const bool registered = [] {
    face("backhair.gif", backHair);
    face("eyes.gif", eyes);
    for (const Skin& skin : kSkins) {
        const QString letter = skin.letter;
        face("torso" + letter + ".gif", [skin](QPainter& p) { torso(p, skin); });
        face("head" + letter + ".gif", [skin](QPainter& p) { head(p, skin); });
        face("eyesockets" + letter + ".gif", [skin](QPainter& p) { eyeSockets(p, skin); });
        face("nose" + letter + ".gif", [skin](QPainter& p) { nose(p, skin); });
        face("mouth" + letter + ".gif", [skin](QPainter& p) { mouth(p, skin); });
    }
    face("glasses1.gif", roundGlasses);
    face("glasses2.gif", squareGlasses);
    const art::Draw hairs[6] = {hairShort, hairSpiky, hairLong, hairBald, hairCurly, hairBun};
    for (int style = 1; style <= 6; ++style) face(QString("hair%1.gif").arg(style), hairs[style - 1]);
    return true;
}();

}  // namespace
