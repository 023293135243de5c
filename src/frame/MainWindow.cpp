/*
 * Holds the game speed, the summary panel's state and the mode, and passes each change on to the
 * main view, its timer and the sound board.
 */
#include "frame/MainWindow.h"

#include "app/Game.h"
#include "frame/FrameViews.h"
#include "frame/MessageLog.h"
#include "frame/Numbers.h"
#include "frame/SoundBoard.h"
#include "frame/TuningTable.h"

namespace kestrava {

void MainWindow::setSpeed(int16_t newSpeed) {
    speed = newSpeed;
    run(newSpeed);
}

void MainWindow::pause() { run(0); }

void MainWindow::resume() { run(speed); }

void MainWindow::run(int16_t shown) {
    // An out-of-range speed such as 4 or -1 becomes 0, so gameSpeed is read only at indices 1..3.
    if (shown < 0 || shown > 3) shown = 0;  // only 0..3 are set
    MainView& view = *game_.mainView;
    view.showSpeed(shown);
    if (shown >= 1) view.runTimer(game_.tuning().gameSpeed[shown]);
    else view.stopTimer();
}

void MainWindow::expand(const std::string& state) {
    const std::string lower = numbers::toLower(state);
    // Tested on the raw text, so only an empty string toggles; any other text that is not true or
    // false keeps the state.
    if (state.empty()) expanded = !expanded;
    else if (lower == "true") expanded = true;
    else if (lower == "false") expanded = false;
    game_.mainView->layoutSummary(expanded);
}

void MainWindow::switchMode(Mode mode) {
    // An invalid mode leaves currentMode, the view and the sound unchanged.
    if (!isMode(mode)) {
        game_.log().errorPrompt("Called switchMode with invalid mode number: " + std::to_string(modeNumber(mode)));
        return;
    }
    currentMode = mode;
    game_.mainView->showMode(mode);
    game_.soundBoard().startMM(mode);
}

}  // namespace kestrava
