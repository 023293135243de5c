// Text boxes the program fills with a figure.
#pragma once

#include <QLineEdit>

namespace kestrava::ui {

// Shows the text from its start, so that a figure wider than its box keeps
// its "$" and leading digits in view rather than its tail.
inline void showFromStart(QLineEdit* box, const QString& text) {
    box->setText(text);
    box->setCursorPosition(0);
}

}  // namespace kestrava::ui
