// A label used as a button: the press gives the three-dimensional look (and,
// in most windows, the click sound); the release gives the flat look and acts
// only for the left button, unless the window says any button acts.
#pragma once

#include <QLabel>

#include <cstdint>
#include <functional>

#include "frame/SystemColours.h"

namespace kestrava::ui {

struct Look {
    uint32_t back = kWindowBackground;
    uint32_t text = kWindowText;
    bool transparent = false;
};

class LabelButton : public QLabel {
    Q_OBJECT
public:
    enum class Press { LeftOnly, AnyButton };
    enum class Act { LeftRelease, AnyRelease };

    LabelButton(const QString& caption, QWidget* parent, Press press = Press::LeftOnly);

    void setAction(std::function<void()> action) { action_ = std::move(action); }
    // Called on every reacting press; empty means silent.
    void setClickSound(std::function<void()> sound) { sound_ = std::move(sound); }
    void setActRule(Act act) { act_ = act; }
    // The looks are applied again on every press and release.
    void setLooks(const Look& pressed, const Look& released);
    void setLook(const Look& both) { setLooks(both, both); }
    void setBordered(bool bordered);

    bool pressedLook() const { return pressed_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void showLook(bool pressed);

    Press press_;
    Act act_ = Act::LeftRelease;
    bool bordered_ = true;
    bool pressed_ = false;
    Look pressedLook_, releasedLook_;
    std::function<void()> action_, sound_;
};

}  // namespace kestrava::ui

namespace kestrava::ui {

// A control that acts on a plain left click, without a pressed look (the
// main window's "X", day labels, next-day marker and speed images).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setAction(std::function<void()> action) { action_ = std::move(action); }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> action_;
    bool afterDoubleClick_ = false;
};

}  // namespace kestrava::ui
