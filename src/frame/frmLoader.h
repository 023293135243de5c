// frmLoader: the start window. It shows the loading log during start-up; then
// the player picks a goal and presses "Play !". During play it comes back as
// the goal chooser.
#pragma once

#include <QEventLoop>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QWidget>

#include "frame/FrameViews.h"
#include "goals/GoalsViews.h"
#include "ui/LabelButton.h"

namespace kestrava {

class Game;

class frmLoader : public QWidget, public LoaderView, public GoalListView {
    Q_OBJECT
public:
    static constexpr const char* kBackground = "images/lobby.png";

    explicit frmLoader(Game& game, QWidget* parent = nullptr);

    // LoaderView
    void setVersionCaption(const std::string& caption) override;
    void show() override { QWidget::show(); }
    void sLog(const std::string& line) override;
    void showChanges();

    // GoalListView
    void clearGoals() override;
    void addGoal(const std::string& name) override;
    void showStatus(const std::string& text) override;

    // The window whose visibility tells a first "Play !" from a later one.
    void setMainWindow(QWidget* main) { main_ = main; }
    // The list position "Play !" applies: the entry selected last, -1 before any.
    int16_t selectedGoal() const { return chosenGoal_; }
    // The goal chooser: shown modally, returns when the window hides.
    void showModal();

    ui::LabelButton* lbcVer = nullptr;
    ui::LabelButton* lbcExit = nullptr;
    ui::LabelButton* lbcStart = nullptr;
    QPlainTextEdit* txtStatus = nullptr;
    QListWidget* lstGoals = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Notes the goal list's selection before a press of the mouse changes it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Closed from outside, the window does what its "X" does.
    void closeEvent(QCloseEvent* event) override;

private:
    void play();
    void exit();
    int selectedRow() const;
    // The click sound, and the goal of list position row becomes the current one.
    void chooseGoal(int row);

    Game& game_;
    QWidget* main_ = nullptr;
    QPixmap background_;
    int16_t chosenGoal_ = -1;  // no goal chosen yet
    int selectedBeforePress_ = -1;
    QEventLoop* chooser_ = nullptr;
};

}  // namespace kestrava
