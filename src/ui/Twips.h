// Window measures and colours as the windows describe them: twips (15 to a
// pixel at 96 dpi) and 0xBBGGRR colours, with 0x80000000 + n for the
// desktop's system colour n.
#pragma once

#include <QColor>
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

// "Comic Sans MS" and the old "MS Sans Serif" resolve to fonts this system
// has; the windows' own font is the small "MS Sans Serif".
void installFonts();

}  // namespace kestrava::ui
