/*
 * Adds each line to the log text and to a pending buffer, and shows it in the log window at once
 * while that is visible. The main view gets the buffered lines on refresh.
 */
#include "frame/MessageLog.h"

#include "app/Game.h"
#include "frame/FrameViews.h"
#include "frame/Ports.h"

namespace kestrava {

void MessageLog::logMessage(const std::string& text, int16_t category) {
    if (category < 0 || category > 20) category = 0;  // callers pass constants; never index out
    // Category 0 never sets its flag, so uncategorised messages always get through.
    if (msgShown_[category]) return;
    // Past 65000 characters, both texts and the main view's box are emptied before the new line
    // goes in.
    if (text_.size() > kMaxLogLength) clearLog();
    const std::string line = "\r\n" + text;
    text_ += line;
    unshownLines_ += line;
    if (game_.logWindowView->isVisible()) game_.logWindowView->appendLog(line);
    if (category > 0) msgShown_[category] = true;
}

bool MessageLog::wouldShow(int16_t category) const {
    return category < 1 || category > 20 || !msgShown_[category];
}

void MessageLog::resetMessageFlags() {
    for (std::size_t c = 1; c < msgShown_.size(); ++c) msgShown_[c] = false;
}

void MessageLog::errorPrompt(const std::string& text) {
    if (game_.dialogs().askYesNo(text + "\r\nContinue program?") == Answer::No) game_.program().end();
}

void MessageLog::refreshLog() {
    if (unshownLines_.empty()) return;
    game_.mainView->appendLog(unshownLines_);
    unshownLines_.clear();
}

void MessageLog::clearLog() {
    text_.clear();
    unshownLines_.clear();
    game_.mainView->clearLog();
}

}  // namespace kestrava
