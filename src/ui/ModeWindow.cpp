/*
 * Builds the borderless management windows and the header label that moves them. A left press on
 * the header records the grab point and un-glues the window, and each move then shifts the window.
 * The release ends the drag and, unless it ends a double-click, asks the main window for this
 * window's mode. A double-click glues the window and asks for docking, and a right press hides the
 * window.
 */
#include "ui/ModeWindow.h"

#include <QMouseEvent>

#include <utility>

#include "frame/Numbers.h"
#include "frame/SystemColours.h"
#include "ui/Twips.h"

namespace kestrava::ui {

void WindowDrag::grab(const QPointF& inLabel) {
    // The press position is converted here the same way shift converts move positions, so a move
    // back to the grab point gives a zero shift.
    grabX_ = numbers::saturateInt16(numbers::roundHalfEven(inLabel.x()));
    grabY_ = numbers::saturateInt16(numbers::roundHalfEven(inLabel.y()));
    dragging_ = true;
}

QPoint WindowDrag::shift(const QPointF& inLabel) const {
    // The header moves with the window, so the shift is the mouse's distance from the grab point:
    // a grab at (40,10) and a move at (45,8) shift the window by (5,-2).
    return {numbers::saturateInt16(numbers::roundHalfEven(inLabel.x())) - grabX_,
            numbers::saturateInt16(numbers::roundHalfEven(inLabel.y())) - grabY_};
}

ModeHeader::ModeHeader(const QString& caption, ModeWindow& window)
    : QLabel(caption, &window), window_(window) {
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    QFont font = this->font();
    font.setBold(true);
    setFont(font);
}

void ModeHeader::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        drag_.grab(event->position());
        window_.setGlued(false);  // un-docked from the press on, moved or not
    } else if (event->button() == Qt::RightButton) {
        window_.hide();
    }
}

void ModeHeader::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_.dragging()) return;
    const QPoint shift = drag_.shift(event->position());
    window_.move(window_.x(), window_.y() + shift.y());
    window_.move(window_.x() + shift.x(), window_.y());
}

// A double-click is one click followed by the docking: its own release
// clicks no more.
void ModeHeader::mouseReleaseEvent(QMouseEvent* event) {
    drag_.release();
    // std::exchange reads and clears the flag in one step, so only the release that ends a
    // double-click is swallowed.
    if (std::exchange(afterDoubleClick_, false)) return;
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        window_.headerClicked();
}

void ModeHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    afterDoubleClick_ = true;
    window_.headerDoubleClicked();
}

ModeWindow::ModeWindow(Mode mode, const QString& caption, bool headerSwitches, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      mode_(mode),
      headerSwitches_(headerSwitches),
      lblHeader_(new ModeHeader(caption, *this)) {
    setWindowTitle("Vistane - " + caption);
    lblHeader_->setObjectName("lblHeader");
    // Sizes are in twips and pass through px. The header sits 60 twips from the top-left and is
    // 150 twips narrower than the window, a width that resizeEvent keeps.
    resize(px(7110), px(4200));
    place(lblHeader_, 60, 60, 7110 - 150, 315);
}

void ModeWindow::setBackground(uint32_t colour) { paint(this, colour, kWindowText); }

void ModeWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Clamped at zero for a window narrower than 150 twips.
    lblHeader_->resize(std::max(0, width() - px(150)), lblHeader_->height());
}

void ModeWindow::headerClicked() {
    if (headerSwitches_ && switchMode_) switchMode_(mode_);
}

void ModeWindow::headerDoubleClicked() {
    setGlued(true);
    if (alignForm_) alignForm_();
}

}  // namespace kestrava::ui
