// Every window the game opens stands inside the available area of its screen
// (the desktop less its panels): a window nobody placed opens centred on the
// window it belongs to, or on the screen, and a window that would reach past
// the area is moved back inside it.
#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace kestrava::ui {

// The window's rectangle moved as little as needed to lie inside area; one
// larger than the area keeps its top left corner inside it.
QRect insideArea(const QRect& window, const QRect& area);

// Places a window that is about to be shown.
void openInsideScreen(QWidget* window);

// Watches the whole application and places every window as it is shown.
class WindowsOnScreen : public QObject {
public:
    explicit WindowsOnScreen(QObject* parent = nullptr) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kestrava::ui
