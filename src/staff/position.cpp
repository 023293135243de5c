/*
 * Sets, asks for, saves and loads one position's wage. setWage raises any wage below
 * game_->staff()'s minimum to that minimum and logs why. setWageInput feeds it the player's typed
 * answer and then redraws the chart, while loadSelf stores the saved wage without the check.
 */
#include "staff/position.h"

#include <string>

#include "app/Game.h"
#include "frame/MessageLog.h"
#include "frame/Numbers.h"
#include "frame/Ports.h"
#include "frame/SavedGameIO.h"
#include "staff/employeeManager.h"

namespace kestrava {

void position::setWage(double wage) {
    const double minimum = game_->staff().getMinWage();
    if (wage < minimum) {
        game_->log().logMessage("Cannot set wage below minimum wage, so set wage to minimum instead.", 0);
        wage = minimum;
    }
    wage_ = wage;
}

void position::setWageInput() {
    const auto answer = game_->dialogs().input(
        "Enter new wage for position of " + game_->staff().positionCaption(number_), "Set position wage",
        numbers::plain(wage_));
    // A cancelled box answers nothing, like an empty answer: the wage stays.
    if (answer && !answer->empty()) setWage(numbers::leadingNumber(*answer));
    // Runs even after a cancel, so the chart is redrawn either way.
    game_->staff().updatePositionChart();
}

void position::saveSelf(LineWriter& out) const {
    out.line("<position>");
    out.keyValue("wage", numbers::leadingBlank(wage_));
    out.line("</position>");
}

void position::loadSelf(LineReader& in) {
    for (;;) {
        const std::string line = in.readLine();
        // Reads lines until the closing one; a "wage" key matches in any letter case and other
        // keys are skipped.
        if (isClosingLine(line)) return;
        std::string key, value;
        if (splitKeyValue(line, key, value) && numbers::toLower(key) == "wage")
            wage_ = numbers::leadingNumber(value);
    }
}

}  // namespace kestrava
