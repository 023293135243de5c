// frmTutor: the advisor's window. The page text stands in the speech bubble
// beside the advisor's portrait; the arrows under it turn the pages. It does
// not stop the game and can be dragged anywhere by its body.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "goals/GoalsViews.h"
#include "ui/LabelButton.h"
#include "ui/ModeWindow.h"

namespace kestrava {

class Game;
class frmSettings;

class frmTutor : public QWidget, public TutorView {
    Q_OBJECT
public:
    static constexpr const char* kBackground = "images/tutor.png";

    explicit frmTutor(Game& game, QWidget* parent = nullptr);

    // TutorView
    void show() override;
    void hide() override { QWidget::hide(); }
    void showTalk(const std::string& text) override;
    void showTutorBox(int16_t value) override;

    // The window whose "Show Business Advisor" box follows the advisor.
    void setSettingsWindow(frmSettings* settings) { settings_ = settings; }

    QLabel* lblTalk = nullptr;
    ui::ClickLabel* lbcPrev = nullptr;
    ui::ClickLabel* lbcNext = nullptr;
    ui::LabelButton* lbcClose = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Game& game_;
    frmSettings* settings_ = nullptr;
    QPixmap background_;
    ui::WindowDrag drag_;
    bool placed_ = false;
};

}  // namespace kestrava
