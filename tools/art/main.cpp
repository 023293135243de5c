// Draws the game's pictures into a data folder:
//   kestrava_art <data folder> [part of a file name...]
// With names given, only the pictures whose file name contains one are drawn.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainterPath>

#include <cstdio>

#include "Art.h"

namespace art {

std::vector<Picture>& pictures() {
    static std::vector<Picture> all;
    return all;
}

void add(const QString& file, int width, int height, Draw draw) {
    pictures().push_back({file, width, height, std::move(draw)});
}

QFont comic(double pixelSize, bool bold) {
    QFont font("Comic Neue");
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(bold);
    return font;
}

void outlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& fill,
                  const QColor& outline, double outlineWidth) {
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    // Centres the text horizontally by its advance width. The baseline is placed so the middle of
    // the ascent-minus-descent span sits on the box centre: with a centre y of 43, ascent 50 and
    // descent 12, the baseline is 43 + 19 = 62.
    const QPointF at(box.center().x() - width / 2, box.center().y() + (metrics.ascent() - metrics.descent()) / 2);
    QPainterPath path;
    path.addText(at, font, text);
    p.save();
    // The path is drawn twice. The first pass strokes and fills it; the second, without a pen,
    // paints the fill over the inner half of that stroke, so the outline only shows outside the
    // glyphs.
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.drawPath(path);
    p.restore();
}

}  // namespace art

namespace {

// An empty filter list draws every picture; otherwise a case-sensitive substring match against any
// filter is enough.
bool wanted(const QString& file, const QStringList& filters) {
    if (filters.isEmpty()) return true;
    for (const QString& filter : filters)
        if (file.contains(filter)) return true;
    return false;
}

bool write(const art::Picture& picture, const QString& path) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    picture.draw(painter);
    painter.end();
    // Creates subfolders such as images/face_elements before saving, since a save into a missing
    // folder fails.
    QDir().mkpath(QFileInfo(path).path());
    if (path.endsWith(".gif", Qt::CaseInsensitive)) return art::writeGif(image, path);
    // PNG at 8 bits a channel; opaque pictures without an alpha channel.
    const bool opaque = !image.convertToFormat(QImage::Format_ARGB32).hasAlphaChannel() ||
                        image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32) ==
                            image.convertToFormat(QImage::Format_ARGB32);
    // An image counts as opaque when converting it to RGB32 and back changes nothing, which only
    // holds when every pixel has full alpha. Such images are saved as RGB32, so the PNG carries no
    // alpha channel.
    return image.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32).save(path);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: kestrava_art <data folder> [part of a file name...]\n");
        return 2;
    }
    const QDir data(args[1]);
    const QStringList filters = args.mid(2);
    int failed = 0;
    for (const art::Picture& picture : art::pictures()) {
        if (!wanted(picture.file, filters)) continue;
        const QString path = data.filePath(picture.file);
        const bool ok = write(picture, path);
        std::printf("%s %s (%dx%d)\n", ok ? "wrote" : "FAILED", qPrintable(picture.file), picture.width,
                    picture.height);
        if (!ok) ++failed;
    }
    // Exit code 1 if any picture failed; 2 is kept for bad usage.
    return failed == 0 ? 0 : 1;
}
