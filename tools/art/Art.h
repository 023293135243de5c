// The game's pictures, drawn in code so they can be remade: each source file
// registers the pictures of one part of the game with its file name (relative
// to data/) and size; the program draws them and writes PNG or GIF by the
// file name's ending.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace art {

using Draw = std::function<void(QPainter&)>;

struct Picture {
    QString file;
    int width = 0;
    int height = 0;
    Draw draw;
};

std::vector<Picture>& pictures();
void add(const QString& file, int width, int height, Draw draw);

// Writes an 8-bit palette GIF; pixels less than half opaque become the
// transparent colour. Returns false when the file cannot be written.
bool writeGif(const QImage& image, const QString& path);

// 0xRRGGBB, as picture code reads best.
inline QColor rgb(uint32_t value, int alpha = 255) {
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF, alpha);
}

// The font of the game's cheerful texts.
QFont comic(double pixelSize, bool bold = true);

// Text centred in a rectangle, with an outline so it reads on any ground.
void outlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& fill,
                  const QColor& outline, double outlineWidth);

}  // namespace art
