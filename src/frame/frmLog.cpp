#include "frame/frmLog.h"

#include <QEvent>
#include <QScrollBar>

#include "app/Game.h"
#include "frame/FrameViews.h"
#include "frame/MessageLog.h"
#include "ui/Names.h"
#include "ui/Twips.h"

namespace kestrava {

namespace {

// The caret at the end shows the newest lines; moving it there also scrolls
// sideways to the end of a long last line, so the view goes back to the
// lines' first characters.
void caretAtTheEnd(QPlainTextEdit* box) {
    box->moveCursor(QTextCursor::End);
    box->horizontalScrollBar()->setValue(0);
}

void appendAtEnd(QPlainTextEdit* box, const QString& text) {
    box->moveCursor(QTextCursor::End);
    box->insertPlainText(text);
    caretAtTheEnd(box);
}

}  // namespace

frmLog::frmLog(Game& game, QWidget* parent) : QWidget(parent, Qt::Window), game_(game) {
    setWindowTitle("Vistane - Log");
    setAttribute(Qt::WA_DeleteOnClose);  // the next double-click opens a fresh copy
    txtBigLog = ui::named(new QPlainTextEdit(this), "txtBigLog");
    txtBigLog->setReadOnly(true);
    txtBigLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtBigLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtBigLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui::paint(txtBigLog, 0x404040, 0x00FFFF);
    txtBigLog->move(ui::px(60), ui::px(60));
    resize(ui::px(7710), ui::px(4500));
    game_.logWindowView.attach(*this);
}

frmLog::~frmLog() { game_.logWindowView.detach(); }

void frmLog::appendLog(const std::string& text) { appendAtEnd(txtBigLog, ui::fromCrLf(text)); }

bool frmLog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        txtBigLog->setPlainText(ui::fromCrLf(game_.log().text()));
        caretAtTheEnd(txtBigLog);
    }
    return QWidget::event(event);
}

// The box keeps its margins and never gets a negative size.
void frmLog::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    txtBigLog->resize(std::max(0, width() - ui::px(255)), std::max(0, height() - ui::px(510)));
}

}  // namespace kestrava
