#include "ui/LabelButton.h"

#include <QMouseEvent>

#include <utility>

#include "ui/Twips.h"

namespace kestrava::ui {

LabelButton::LabelButton(const QString& caption, QWidget* parent, Press press)
    : QLabel(caption, parent), press_(press) {
    setAlignment(Qt::AlignCenter);
    showLook(false);
}

void LabelButton::setLooks(const Look& pressed, const Look& released) {
    pressedLook_ = pressed;
    releasedLook_ = released;
    showLook(pressed_);
}

void LabelButton::setBordered(bool bordered) {
    bordered_ = bordered;
    showLook(pressed_);
}

void LabelButton::showLook(bool pressed) {
    pressed_ = pressed;
    const Look& look = pressed ? pressedLook_ : releasedLook_;
    if (look.transparent) paintText(this, look.text);
    else paint(this, look.back, look.text);
    if (pressed) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(bordered_ ? 2 : 1);
    } else {
        setFrameStyle(bordered_ ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
        setLineWidth(1);
    }
}

void LabelButton::mousePressEvent(QMouseEvent* event) {
    if (press_ == Press::LeftOnly && event->button() != Qt::LeftButton) return;
    if (sound_) sound_();
    showLook(true);
}

// A double-click's second press arrives as a double-click event, which is no
// press: no sound, no pressed look; its release still acts.
void LabelButton::mouseDoubleClickEvent(QMouseEvent*) {}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
    showLook(false);
    const bool acts = act_ == Act::AnyRelease || event->button() == Qt::LeftButton;
    if (acts && action_) action_();
}

}  // namespace kestrava::ui

namespace kestrava::ui {

// A double-click is one click: the release that ends it does nothing more.
void ClickLabel::mouseDoubleClickEvent(QMouseEvent*) { afterDoubleClick_ = true; }

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (std::exchange(afterDoubleClick_, false)) return;
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && action_) action_();
}

}  // namespace kestrava::ui
