/*
 * Runs the game clock: nextDay advances one day, sends each daily step to the clients given to
 * setClients, and rolls into nextWeek, nextMonth and nextYear as each count wraps, repainting the
 * day strip, week arrows, month cells and years along the way. The four date fields are public and
 * are written and read by the calendar's save section, whose reader refuses any date outside its
 * range. setClients must come before start or nextDay, because every step goes through clients_.
 */
#include "frame/Calendar.h"

#include <string>

#include "app/Game.h"
#include "frame/Arith16.h"
#include "frame/Finances.h"
#include "frame/FrameViews.h"
#include "frame/MainWindow.h"
#include "frame/MessageLog.h"
#include "frame/Numbers.h"
#include "frame/SavedGame.h"
#include "frame/SavedGameIO.h"
#include "frame/ScopedValue.h"
#include "frame/TuningTable.h"

namespace kestrava {

void Calendar::start() {
    showWeek();
    nextDay();
}

void Calendar::nextDay() {
    // A modal screen opened inside a day step lets timer ticks and clicks
    // through; they must not start a second day on top of the first.
    if (dayRunning_) return;
    const ScopedValue<bool> running(dayRunning_, true);

    MessageLog& log = game_.log();
    log.logMessage(" -- Another day has arrived --", 0);
    oneDayClose = false;
    game_.savedGame().clearSaved();
    // The new day is worked out here, but currentDay keeps the old one until the labels below are
    // painted, so the old day's label can be shrunk back.
    int16_t newDay = static_cast<int16_t>(currentDay + 1);

    clients_->staffDay();
    clients_->concessionsDay();
    clients_->moviesDay();
    clients_->buildingDay();
    clients_->promosDay();
    // Past the last day of the week the day wraps to 0 and the week advances before ratingDay and
    // the goals run, so both see the new week.
    if (newDay >= kDaysPerWeek) {
        newDay = 0;
        nextWeek();
    }
    clients_->ratingDay();
    if (clients_->graphVisible()) clients_->drawGraph();

    MainView& view = *game_.mainView;
    view.paintDayLabel(currentDay, kOtherDayHeight, kOtherDayColour);
    view.paintDayLabel(newDay, kTodayHeight, kTodayColour);
    view.moveNextDayMarker(newDay);
    currentDay = newDay;

    log.resetMessageFlags();
    clients_->goalDay();

    // Below the tuned minimum, an outstanding loan balance means the lose screen is shown; without
    // a loan the player is warned and the game is paused so one can be taken.
    if (game_.finances().getFunds() < game_.tuning().fundsmin) {
        if (clients_->loanBalance() > 0) {
            log.logMessage("It's hopeless!!!", 0);
            clients_->showLose();
        } else {
            log.logMessage("You're not going to make it, take out a loan now!!!", 0);
            game_.mainWindow().pause();
        }
    }
    game_.refreshViews();
}

void Calendar::nextWeek() {
    ++currentWeek;
    if (currentWeek >= kWeeksPerMonth) {
        currentWeek = 0;
        nextMonth();
    }
    showWeek();
    clients_->releaseMovies();
}

void Calendar::nextMonth() {
    // Ratings close the month before the count moves. Finances then gets the new month: leaving
    // month 0 passes 1 and stores the funds at index 0, and leaving the last month passes
    // kMonthsPerYear before the wrap to 0.
    clients_->ratingMonth();
    ++currentMonth;
    game_.finances().nextMonth(currentMonth);
    clients_->buildingMonth();
    clients_->staffMonth();
    clients_->concessionsMonth();
    clients_->arcadeMonth();
    clients_->loanMonth();
    if (currentMonth >= kMonthsPerYear) {
        currentMonth = 0;
        nextYear();
    }
    showMonth();
}

void Calendar::nextYear() {
    // Saturates at the 16-bit limit instead of wrapping to a negative year.
    currentYear = numbers::add16(currentYear, 1);
    showYears();
    clients_->buildingYear();
    clients_->moviesInflate();
    clients_->arcadeInflate();
    clients_->concessionsInflate();
    clients_->promosYear();
    clients_->ratingYear();
}

bool Calendar::canOpenToday() {
    // Positions are numbered from 1, and a holder below 1 means an empty post, which pauses the
    // game. Staffing is checked before oneDayClose, so the message appears even on a day already
    // closed.
    for (int16_t position = 1; position <= kPositions; ++position) {
        if (clients_->positionHolder(position) < 1) {
            game_.log().logMessage("Cannot do business today: Not all employee positions are filled", 7);
            game_.mainWindow().pause();
            return false;
        }
    }
    if (oneDayClose) return false;
    return clients_->buildingWorking();
}

void Calendar::visitExtras(int16_t customers) {
    // Each client takes the count by reference, so each gets its own copy of the original count
    // and the second never sees what the first left in it.
    int16_t arcadeCopy = customers;
    clients_->playGames(arcadeCopy);
    int16_t concessionCopy = customers;
    clients_->sellConcessions(concessionCopy);
}

void Calendar::registerSections(SavedGame& saved) {
    saved.registerSection("<calendar>", *this, &Calendar::saveSelf, &Calendar::loadSelf);
}

void Calendar::saveSelf(LineWriter& out) const {
    out.line("<calendar>");
    out.keyValue("currentday", std::to_string(currentDay));
    out.keyValue("currentweek", std::to_string(currentWeek));
    out.keyValue("currentmonth", std::to_string(currentMonth));
    out.keyValue("currentyear", std::to_string(currentYear));
    out.keyValue("onedayclose", oneDayClose ? "1" : "0");
    out.line("</calendar>");
}

namespace {

// A hand-edited date outside its range would index past the day strip and the
// month cells, so it is a read error like any other unreadable number.
int16_t dateField(const std::string& value, int16_t highest) {
    const int16_t field = int16Field(value);
    if (field < 0 || field > highest) throw LoadError("holds a date outside its range");
    return field;
}

}  // namespace

void Calendar::loadSelf(LineReader& in) {
    // A date the file lacks is a new game's, never the game's before the load.
    currentDay = currentWeek = currentMonth = currentYear = 0;
    oneDayClose = false;
    readKeyValues(in, [this](const std::string& rawKey, const std::string& value) {
        // Keys match in any letter case, unknown keys are ignored and a repeated key keeps its
        // last value. Years accept 0 to INT16_MAX, so only a negative year is refused.
        const std::string key = numbers::toLower(rawKey);
        if (key == "currentday") currentDay = dateField(value, kDaysPerWeek - 1);
        else if (key == "currentweek") currentWeek = dateField(value, kWeeksPerMonth - 1);
        else if (key == "currentmonth") currentMonth = dateField(value, kMonthsPerYear - 1);
        else if (key == "currentyear") currentYear = dateField(value, INT16_MAX);
        else if (key == "onedayclose") oneDayClose = flagField(value);
    });
}

void Calendar::refreshDisplay() {
    showDays();
    showMonth();
    showYears();
}

void Calendar::showDays() {
    MainView& view = *game_.mainView;
    for (int day = 0; day < kDaysPerWeek; ++day) {
        const bool today = day == currentDay;
        view.paintDayLabel(day, today ? kTodayHeight : kOtherDayHeight,
                           today ? kTodayColour : kOtherDayColour);
    }
    view.moveNextDayMarker(currentDay);
    showWeek();
}

void Calendar::showWeek() {
    // One arrow per week of the month, counting from one: week 2 shows three arrows, and a
    // negative week shows none.
    const int arrows = currentWeek >= 0 ? currentWeek + 1 : 0;
    game_.mainView->setNextDayCaption(std::string(static_cast<std::size_t>(arrows), '>'));
}

void Calendar::showMonth() {
    for (int month = 0; month < kMonthsPerYear; ++month)
        game_.mainView->paintMonthCell(month, month == currentMonth ? kCurrentMonthColour
                                                                     : kOtherMonthColour);
}

void Calendar::showYears() {
    game_.mainView->setYears(numbers::digitsOf(currentYear));
}

}  // namespace kestrava
