#include "frame/MainWindow.h"

#include "app/Game.h"
#include "frame/FrameViews.h"
#include "frame/MessageLog.h"
#include "frame/Numbers.h"
#include "frame/SoundBoard.h"
#include "frame/TuningTable.h"

namespace kestrava {

void MainWindow::setSpeed(int16_t& newSpeed) {
    if (newSpeed == -2) newSpeed = speed;
    if (newSpeed == -1) newSpeed = 0;
    else speed = newSpeed;
    if (newSpeed < 0 || newSpeed > 3) newSpeed = 0;  // only -2..3 are passed

    MainView& view = *game_.mainView;
    view.showSpeed(newSpeed);
    if (newSpeed >= 1) view.runTimer(game_.tuning().gameSpeed[newSpeed]);
    else view.stopTimer();
}

void MainWindow::expand(const std::string& state) {
    const std::string lower = numbers::toLower(state);
    if (state.empty()) expanded = !expanded;
    else if (lower == "true") expanded = true;
    else if (lower == "false") expanded = false;
    game_.mainView->layoutSummary(expanded);
}

void MainWindow::switchMode(int16_t mode) {
    if (mode < 0 || mode > 7) {
        game_.log().errorPrompt("Called switchMode with invalid mode number: " + std::to_string(mode));
        return;
    }
    currentMode = mode;
    game_.mainView->showMode(mode);
    game_.soundBoard().startMM(mode);
}

}  // namespace kestrava
