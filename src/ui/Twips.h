// Window measures and colours as the windows describe them: twips (15 to a
// pixel at 96 dpi) and 0xBBGGRR colours, with 0x80000000 + n for the
// desktop's system colour n.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>
#include <string>

class QComboBox;
class QWidget;

namespace kestrava::ui {

inline constexpr int kTwipsPerPixel = 15;

int px(int twips);
int twips(int pixels);
// Places a widget by its left, top, width and height in twips.
void place(QWidget* widget, int left, int top, int width, int height);

QColor colour(uint32_t bbggrr);
// Background and text colour through the palette (no style sheet, so that
// a later call wins cleanly); a transparent widget keeps its parent's background.
void paint(QWidget* widget, uint32_t back, uint32_t text);
void paintText(QWidget* widget, uint32_t text);
// A closed drop-down list is drawn in the button colour, not the box colour.
void paintDropDown(QComboBox* list, uint32_t back, uint32_t text);

QString qs(const std::string& text);
// Log texts arrive with CRLF line breaks; Qt's text boxes want LF.
QString fromCrLf(const std::string& text);

// The fonts the windows are laid out with, asked for by name whatever else
// the system has (a font picked by the system would move every width):
// Comic Neue stands for "Comic Sans MS", DejaVu Sans for the old "MS Sans
// Serif" (fonts-comic-neue and fonts-dejavu-core).
inline constexpr const char* kComicFamily = "Comic Neue";
inline constexpr const char* kSansFamily = "DejaVu Sans";

// A window's "Comic Sans MS" at a size in points.
QFont comicFont(double points);
// The font figures are drawn in beside text in the given font: the sans,
// fully hinted and not smoothed, so that a decimal point is a whole dark
// pixel like the digits beside it (the comic's point is about one pixel
// across and smoothing turns it into a faint smudge); beside the comic one
// pixel smaller, so that its digits stand as tall as the comic's.
QFont figureFont(const QFont& around);
// The windows' own font is the small "MS Sans Serif".
void installFonts();

}  // namespace kestrava::ui
