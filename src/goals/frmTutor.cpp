/*
 * Draws the advisor window, a frameless window over a background picture. It holds a word-wrapped
 * talk label, two unlabelled click areas for the previous and next page, and a close button, all
 * of which pass their clicks to the Tutor. A left-button drag on the window body moves the window.
 * showTutorBox passes changes on to the settings window's advisor box, but only when settings_ is
 * set.
 */
#include "goals/frmTutor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "app/Game.h"
#include "frame/Ports.h"
#include "frame/SoundBoard.h"
#include "frame/frmSettings.h"
#include "goals/Tutor.h"
#include "ui/Names.h"
#include "ui/Twips.h"

namespace kestrava {

using ui::place;

frmTutor::frmTutor(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), game_(game) {
    setObjectName("frmTutor");
    setFixedSize(ui::px(5955), ui::px(3435));
    // When the picture fails to load, the window is painted plain white and paintEvent draws
    // nothing.
    background_.load(QString::fromStdString((game_.program().folder() / kBackground).string()));
    if (background_.isNull()) ui::paint(this, 0xFFFFFF, 0x000000);  // a missing picture never stops the game

    lblTalk = ui::named(new QLabel(this), "lblTalk");
    // Plain text keeps the page exactly as given. pageText has already collapsed "&&" into "&".
    lblTalk->setTextFormat(Qt::PlainText);
    lblTalk->setWordWrap(true);
    lblTalk->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::paintText(lblTalk, 0x000000);
    QFont talk = ui::comicFont(8);
    // The pixel size replaces the size the font was made with.
    talk.setPixelSize(11);
    lblTalk->setFont(talk);
    // A press on the text is not a press on the window body: it drags nothing.
    lblTalk->setAttribute(Qt::WA_NoMousePropagation);
    place(lblTalk, 2460, 660, 3255, 1575);

    // These have no caption and work as click areas over the arrows of the background picture.
    lbcPrev = ui::named(new ui::ClickLabel(this), "lbcPrev");
    lbcPrev->setAttribute(Qt::WA_NoMousePropagation);
    place(lbcPrev, 2520, 2640, 1275, 495);
    lbcPrev->setAction([this] { game_.tutor().lbcPrevClick(); });

    lbcNext = ui::named(new ui::ClickLabel(this), "lbcNext");
    lbcNext->setAttribute(Qt::WA_NoMousePropagation);
    place(lbcNext, 4260, 2580, 1335, 555);
    lbcNext->setAction([this] { game_.tutor().lbcNextClick(); });

    lbcClose = ui::named(new ui::LabelButton("X", this, ui::LabelButton::Press::AnyButton), "lbcClose");
    lbcClose->setBordered(false);
    lbcClose->setLook({0, 0x0000FF, true});
    QFont close = lbcClose->font();
    close.setBold(true);
    lbcClose->setFont(close);
    // Plays the click sound itself, while the arrows get theirs from the Tutor's click handlers.
    lbcClose->setClickSound([this] { game_.soundBoard().playClick(); });
    place(lbcClose, 5580, 60, 315, 315);
    // endTutor hides this window through the TutorView and switches the advisor box off if it was
    // on.
    lbcClose->setAction([this] { game_.tutor().endTutor(); });
}

// The first time in the screen's lower right corner, clear of the main
// window; afterwards wherever the player dragged it.
void frmTutor::show() {
    // Placed only once. placed_ is set even when no screen is found, and then the window stays
    // where it is.
    if (!placed_) {
        if (const QScreen* shown = screen()) {
            const QRect free = shown->availableGeometry();
            // Leaves a margin of 20 px on the right and 40 px at the bottom of the screen's free
            // area.
            move(free.right() - width() - 20, free.bottom() - height() - 40);
        }
        placed_ = true;
    }
    QWidget::show();
}

void frmTutor::showTalk(const std::string& text) { lblTalk->setText(ui::qs(text)); }

void frmTutor::showTutorBox(int16_t) {
    // The value is ignored, because frmSettings reads it back from the Tutor.
    if (settings_) settings_->showTutorBox();
}

void frmTutor::mousePressEvent(QMouseEvent* event) {
    // Only the left button starts a drag. A press with any other button is ignored.
    if (event->button() == Qt::LeftButton) drag_.grab(event->position());
}

void frmTutor::mouseMoveEvent(QMouseEvent* event) {
    // Moves the window by how far the cursor has moved since the grab.
    if (drag_.dragging()) move(pos() + drag_.shift(event->position()));
}

// Any button's release ends the drag.
void frmTutor::mouseReleaseEvent(QMouseEvent*) { drag_.release(); }

void frmTutor::paintEvent(QPaintEvent* event) {
    // The base paint runs first, then the picture is drawn at its own size from the top left
    // corner.
    QWidget::paintEvent(event);
    if (background_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

}  // namespace kestrava
