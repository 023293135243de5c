// Labels that show a figure. They draw their text in the figure font, and a
// figure wider than the label in the largest smaller size of that font that
// shows it whole: a figure is never cut.
#pragma once

#include <QLabel>

#include "ui/LabelButton.h"

class QPainter;

namespace kestrava::ui {

// Below this a figure would no longer read as one.
inline constexpr int kSmallestFigurePixels = 7;

// The font a figure label draws the text it holds now in.
QFont shownFigureFont(const QLabel& label);
// Whether the label draws its text as a figure.
bool isFigure(const QLabel& label);

class Figure : public QLabel {
    Q_OBJECT
public:
    explicit Figure(QWidget* parent = nullptr) : QLabel(parent) {}
    Figure(const QString& text, QWidget* parent) : QLabel(text, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A figure that acts on a click, as a ClickLabel does.
class ClickFigure : public ClickLabel {
    Q_OBJECT
public:
    explicit ClickFigure(QWidget* parent = nullptr) : ClickLabel(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kestrava::ui
