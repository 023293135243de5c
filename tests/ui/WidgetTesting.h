// Simulated mouse events for widget tests, which run offscreen. The
// application object lives in a test environment (QtEnvironment.cpp).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace kestrava::test {

// Builds a mouse event at a widget-local point, with the matching global point, and sends it
// straight to the widget, bypassing the event queue. Press and double-click events add their own
// button to the held set; releases and moves use the held set exactly as given.
inline void mouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint at = {3, 3},
                  Qt::MouseButtons held = Qt::NoButton) {
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) held |= button;
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void press(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint at = {3, 3}) {
    mouse(widget, QEvent::MouseButtonPress, button, at);
}

// With held left empty, the release reports no button still down.
inline void release(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint at = {3, 3}) {
    mouse(widget, QEvent::MouseButtonRelease, button, at);
}

inline void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint at = {3, 3}) {
    press(widget, button, at);
    release(widget, button, at);
}

// Press, release, double-click, release: what a double-click delivers.
inline void doubleClick(QWidget* widget, QPoint at = {3, 3}, Qt::MouseButton button = Qt::LeftButton) {
    click(widget, button, at);
    mouse(widget, QEvent::MouseButtonDblClick, button, at);
    release(widget, button, at);
}

// A move has no button of its own; held defaults to the left button, so a move counts as a drag.
inline void moveTo(QWidget* widget, QPoint at, Qt::MouseButtons held = Qt::LeftButton) {
    mouse(widget, QEvent::MouseMove, Qt::NoButton, at, held);
}

}  // namespace kestrava::test
