#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "Art.h"

namespace {

int argc = 1;
char name[] = "kestrava_art_tests";
char* argv[] = {name, nullptr};

// Reading a GIF needs the image plugins, which need an application.
QGuiApplication& application() {
    static QGuiApplication app(argc, argv);
    return app;
}

QImage roundTrip(const QImage& image) {
    application();
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.gif");
    EXPECT_TRUE(art::writeGif(image, path));
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// Up to 255 colours are kept exactly.
TEST(GifWriterTest, FewColoursAndTransparencyComeBackExactly) {
    QImage image(37, 23, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + y) % 5 == 0 ? qRgba(0, 0, 0, 0) : qRgb((x * 7 + y * 3) % 40 * 6, (x + 2 * y) % 6 * 40, 200));
    const QImage back = roundTrip(image);
    ASSERT_EQ(back.size(), image.size());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb want = image.pixel(x, y), got = back.pixel(x, y);
            if (qAlpha(want) == 0) EXPECT_EQ(qAlpha(got), 0) << x << "," << y;
            else EXPECT_EQ(got, want) << x << "," << y;
        }
}

// More colours than a palette holds: every pixel stays close to its colour,
// and a long picture exercises the code table's reset.
TEST(GifWriterTest, ManyColoursStayClose) {
    QImage image(300, 200, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 255 / 299, y * 255 / 199, 128));
    const QImage back = roundTrip(image);
    ASSERT_EQ(back.size(), image.size());
    int worst = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = image.pixel(x, y), b = back.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(worst, 24);
}

}  // namespace
