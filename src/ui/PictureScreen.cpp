/*
 * A fixed-size, black, borderless window whose label shows the picture. showModal runs a local
 * event loop until the window hides, and a left double-click on the label is what hides it.
 */
#include "ui/PictureScreen.h"

#include <QEventLoop>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

#include "ui/Names.h"
#include "ui/Twips.h"

namespace kestrava::ui {

PictureScreen::PictureScreen(const char* pictureName, const std::filesystem::path& picture, int widthTwips,
                             int heightTwips, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setFixedSize(px(widthTwips), px(heightTwips));
    paint(this, 0x000000, 0xFFFFFF);
    picture_ = named(new QLabel(this), pictureName);
    picture_->setGeometry(rect());
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture_->setPixmap(QPixmap(QString::fromStdString(picture.string())));
    picture_->installEventFilter(this);
}

void PictureScreen::showModal() {
    setWindowModality(Qt::ApplicationModal);
    centreOnScreen();
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    modal_ = &loop;
    // If showing left the window invisible, no hide event would ever quit the loop, so the loop is
    // not entered.
    if (isVisible()) loop.exec();
    // Cleared so that a later hide, outside showModal, quits no loop.
    modal_ = nullptr;
}

void PictureScreen::centreOnScreen() {
    // Subtracting the window's own centre from the area's centre gives the top-left corner that
    // centres the window.
    if (const QScreen* shown = screen()) move(shown->availableGeometry().center() - rect().center());
}

bool PictureScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture_ && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        hide();
        // The double-click is consumed, so the label sees no more of it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PictureScreen::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (modal_) modal_->quit();
}

}  // namespace kestrava::ui
