// The base of the eight management windows: borderless, glued under the main
// window until the player takes it away by its header.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "frame/GameShape.h"

namespace kestrava::ui {

// Moves a window by a label: the grab point is where the press landed inside
// the label, and every move shifts the window by the distance from it.
class WindowDrag {
public:
    void grab(const QPointF& inLabel);
    void release() { dragging_ = false; }
    bool dragging() const { return dragging_; }
    // The window's shift for a mouse position inside the label.
    QPoint shift(const QPointF& inLabel) const;

private:
    bool dragging_ = false;
    int16_t grabX_ = 0, grabY_ = 0;
};

class ModeWindow;

// lblHeader of a mode window.
class ModeHeader : public QLabel {
    Q_OBJECT
public:
    ModeHeader(const QString& caption, ModeWindow& window);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ModeWindow& window_;
    WindowDrag drag_;
    bool afterDoubleClick_ = false;
};

class ModeWindow : public QWidget {
    Q_OBJECT
public:
    // headerSwitches: a click on the header switches the main window to this mode.
    ModeWindow(Mode mode, const QString& caption, bool headerSwitches, QWidget* parent = nullptr);

    // The glue protocol.
    void setGlued(bool glued) { glued_ = glued; }
    bool getGlued() const { return glued_; }

    Mode mode() const { return mode_; }
    bool headerSwitches() const { return headerSwitches_; }
    void setBackground(uint32_t colour);
    QLabel* header() const { return lblHeader_; }

    // How the window reaches the main window: a header click asks for its
    // mode, a header double-click for docking the current mode's window.
    void setSwitchMode(std::function<void(Mode)> switchMode) { switchMode_ = std::move(switchMode); }
    void setAlignForm(std::function<void()> alignForm) { alignForm_ = std::move(alignForm); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ModeHeader;
    void headerClicked();
    void headerDoubleClicked();

    Mode mode_;
    bool headerSwitches_;
    bool glued_ = false;
    ModeHeader* lblHeader_;
    std::function<void(Mode)> switchMode_;
    std::function<void()> alignForm_;
};

}  // namespace kestrava::ui
