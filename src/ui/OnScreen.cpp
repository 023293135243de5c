/*
 * An application-wide event filter catches each Show of a normal, dialog or tool window that the
 * program itself asked for, and keeps that window inside the available area of its screen. A
 * window the program has not moved is first centred on its owner's window when that window is
 * visible, otherwise on the screen.
 */
#include "ui/OnScreen.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kestrava::ui {

namespace {

// Menus, drop-down lists and tool tips place themselves.
bool placedByUs(const QWidget* widget) {
    if (!widget->isWindow()) return false;
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

int keptInside(int start, int length, int areaStart, int areaLength) {
    // For a window at x 1800, width 300, in an area 0..1920: min(1800, 1620) gives 1620. A window
    // wider than the area gets areaStart, because max is applied last.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

QRect insideArea(const QRect& window, const QRect& area) {
    QRect placed = window;
    placed.moveTo(keptInside(window.left(), window.width(), area.left(), area.width()),
                  keptInside(window.top(), window.height(), area.top(), area.height()));
    return placed;
}

void openInsideScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    if (!window->testAttribute(Qt::WA_Moved)) {
        // Where the window system would put it, before keeping it inside.
        const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        frame.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center() : area.center());
    }
    const QRect placed = insideArea(frame, area);
    // A window moved explicitly and already inside the area is left alone. A window never moved is
    // always moved, so that the centring takes effect.
    if (placed.topLeft() != window->frameGeometry().topLeft() || !window->testAttribute(Qt::WA_Moved))
        window->move(placed.topLeft());
}

bool WindowsOnScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (placedByUs(widget)) openInsideScreen(widget);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kestrava::ui
