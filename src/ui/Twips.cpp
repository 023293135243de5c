/*
 * Turns the windows' twips and 0xBBGGRR colours into Qt pixels and palette entries, and builds the
 * fixed fonts. place converts every measure through px. The paint functions write palette roles
 * through colour, which sends system colours to the application palette by way of systemRole.
 * Fonts are asked for by family, with their hinting set explicitly.
 */
#include "ui/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontInfo>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace kestrava::ui {

// Rounds to the nearest pixel rather than truncating: 22 twips is 1.47 and gives 1, 23 twips is
// 1.53 and gives 2, and 1440 twips gives 96.
int px(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }
// Exact, so px(twips(n)) is n for any n; going the other way can move a measure by up to 7 twips.
int twips(int pixels) { return pixels * kTwipsPerPixel; }

void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

namespace {

QPalette::ColorRole systemRole(uint32_t index) {
    switch (index) {
        case 5: return QPalette::Base;              // window background
        case 6: return QPalette::Mid;               // window frame
        case 7: case 8: return QPalette::Text;      // menu text, window text
        case 13: return QPalette::Highlight;
        case 14: return QPalette::HighlightedText;
        case 15: return QPalette::Button;           // button face
        case 18: return QPalette::ButtonText;
        default: return QPalette::Window;
    }
}

}  // namespace

QColor colour(uint32_t bbggrr) {
    // The top bit marks a system colour, and only its low byte picks the palette role. Otherwise
    // the bytes run red, green, blue from the low end, so 0x00FF8040 is red 0x40, green 0x80, blue
    // 0xFF.
    if (bbggrr & 0x80000000u) return QApplication::palette().color(systemRole(bbggrr & 0xFFu));
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

void paint(QWidget* widget, uint32_t back, uint32_t text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour(back));
    palette.setColor(QPalette::Base, colour(back));
    palette.setColor(QPalette::WindowText, colour(text));
    palette.setColor(QPalette::Text, colour(text));
    widget->setPalette(palette);
    // Without autofill, the Window colour set above is never drawn behind the widget.
    widget->setAutoFillBackground(true);
}

void paintDropDown(QComboBox* list, uint32_t back, uint32_t text) {
    paint(list, back, text);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Button, colour(back));
    palette.setColor(QPalette::ButtonText, colour(text));
    list->setPalette(palette);
}

void paintText(QWidget* widget, uint32_t text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour(text));
    palette.setColor(QPalette::Text, colour(text));
    widget->setPalette(palette);
    widget->setAutoFillBackground(false);
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

QString fromCrLf(const std::string& text) {
    QString converted = qs(text);
    converted.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return converted;
}

// Text is hinted the same way whatever the desktop's settings say.
QFont comicFont(double points) {
    QFont font(kComicFamily);
    font.setPointSizeF(points);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QFont figureFont(const QFont& around) {
    const int pixels = QFontInfo(around).pixelSize();
    QFont font(kSansFamily);
    // QFontInfo reports the family actually matched, so the one-pixel step applies only when the
    // comic font was really found.
    font.setPixelSize(QFontInfo(around).family() == kComicFamily ? pixels - 1 : pixels);
    font.setBold(around.bold());
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void installFonts() {
    QFont font(kSansFamily);
    font.setPointSize(8);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
}

}  // namespace kestrava::ui
