// What the frame's rules push to its windows. Each base class is also the
// null view: every operation does nothing, so core runs without windows.
#pragma once

#include <cstdint>
#include <string>

#include "frame/GameShape.h"

namespace kestrava {

// The thirteen money labels of the summary panel, already formatted.
struct MoneyLabels {
    std::string income, spent, profit, funds;
    std::string depPromo, depLabor, depMovie, depArcades, depConcessions, depLoan;
    std::string ticketSales, arcadeSales, concessionSales;
};

// frmMain as the rules see it.
class MainView {
public:
    virtual ~MainView() = default;
    virtual void showMoney(const MoneyLabels&) {}
    // Day strip: one label, its height in twips and its 0xBBGGRR colour.
    virtual void paintDayLabel(int /*day*/, int /*heightTwips*/, uint32_t /*colour*/) {}
    // The next-day marker stands at the left edge of this day's label.
    virtual void moveNextDayMarker(int /*day*/) {}
    virtual void setNextDayCaption(const std::string&) {}
    virtual void paintMonthCell(int /*month*/, uint32_t /*colour*/) {}
    virtual void setYears(const std::string&) {}
    virtual void clearLog() {}
    virtual void appendLog(const std::string&) {}
    // The speed image of this index looks pressed, the other three flat.
    virtual void showSpeed(int /*speed*/) {}
    virtual void runTimer(int /*intervalMs*/) {}
    virtual void stopTimer() {}
    virtual void layoutSummary(bool /*expanded*/) {}
    virtual void showMode(Mode) {}
    // Start-up glues the mode's window under the main window and paints it
    // and its mode button in the mode's colour.
    virtual void setUpModeWindow(Mode, uint32_t /*colour*/) {}
};

// The start window frmLoader.
class LoaderView {
public:
    virtual ~LoaderView() = default;
    virtual void setVersionCaption(const std::string&) {}
    virtual void show() {}
    // One progress line in the status box.
    virtual void sLog(const std::string&) {}
};

// The log window frmLog.
class LogWindowView {
public:
    virtual ~LogWindowView() = default;
    virtual bool isVisible() const { return false; }
    virtual void appendLog(const std::string&) {}
};

// The settings window frmSettings.
class SettingsWindowView {
public:
    virtual ~SettingsWindowView() = default;
    // Reads the per-user settings into the window's boxes.
    virtual void getReg() {}
    // The check boxes: 0 unchecked, 1 checked, 2 greyed; a switch is on only at 1.
    virtual int16_t chkSoundValue() const { return 1; }
    virtual int16_t chkClickValue() const { return 1; }
    virtual int16_t chkMusicValue() const { return 1; }
    virtual int16_t chkTutorValue() const { return 1; }
    // The advisor sets its box; a change runs the box's click action.
    virtual void setChkTutorValue(int16_t /*value*/) {}
};

}  // namespace kestrava
