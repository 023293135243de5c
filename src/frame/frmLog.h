// frmLog: a larger, resizable view of the message log.
#pragma once

#include <QPlainTextEdit>
#include <QWidget>

#include "frame/FrameViews.h"

namespace kestrava {

class Game;

// Attaches itself to the game's log window view in the constructor and detaches in the destructor,
// so the view is cleared when the window goes away.
class frmLog : public QWidget, public LogWindowView {
    Q_OBJECT
public:
    explicit frmLog(Game& game, QWidget* parent = nullptr);
    ~frmLog() override;

    bool isVisible() const override { return QWidget::isVisible(); }
    void appendLog(const std::string& text) override;

    QPlainTextEdit* txtBigLog = nullptr;

protected:
    // Each activation reloads the whole log text, so lines added while the window was inactive
    // show up.
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Game& game_;
};

}  // namespace kestrava
