// frmMain: the title strip with the menu row, the message log, the summary
// panel with the day strip and speed images, and the mode selector. It owns
// the day timer and keeps the current mode's window docked under itself.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>

#include "boxoffice/BoxOfficeViews.h"
#include "frame/FrameViews.h"
#include "frame/GameShape.h"
#include "ui/LabelButton.h"
#include "ui/ModeWindow.h"

namespace kestrava {

class Game;
class frmLog;
class frmSettings;
namespace ui {
class HelpViewer;
}

class frmMain : public QWidget, public MainView, public RatingView {
    Q_OBJECT
public:
    static constexpr int kWidth = 7110;
    static constexpr int kSummaryTop = 1500;
    static constexpr int kCollapsedHeight = 1275;
    static constexpr int kExpandedHeight = 2955;
    static constexpr int kModesHeight = 615;

    explicit frmMain(Game& game, QWidget* parent = nullptr);
    ~frmMain() override;

    // The mode-window table: one window for each mode.
    void setModeForm(Mode mode, ui::ModeWindow* window);
    ui::ModeWindow* modeForm(Mode mode) const { return modeForms_[modeIndex(mode)]; }
    void setSettingsWindow(frmSettings* settings) { settings_ = settings; }

    // Docks the current mode's window under this one, if it is glued.
    void alignForm();
    void setVisible(bool visible) override;

    // MainView
    void showMoney(const MoneyLabels& labels) override;
    void paintDayLabel(int day, int heightTwips, uint32_t colour) override;
    void moveNextDayMarker(int day) override;
    void setNextDayCaption(const std::string& caption) override;
    void paintMonthCell(int month, uint32_t colour) override;
    void setYears(const std::string& text) override;

    // The rating bar and the rating history.
    void updateRatingBar(int widthTwips, const std::string& caption) override;
    void drawHistoryBar(int month, int top, int height, const std::string& tooltip) override;
    void colorHistoryBar(int month, uint32_t colour) override;
    void clearLog() override;
    void appendLog(const std::string& text) override;
    void showSpeed(int speed) override;
    void runTimer(int intervalMs) override;
    void stopTimer() override;
    void layoutSummary(bool expanded) override;
    void showMode(Mode mode) override;
    void setUpModeWindow(Mode mode, uint32_t colour) override;

    // Controls, by their names.
    QLabel* lblHeader = nullptr;
    std::array<ui::LabelButton*, 4> lbcMenu{};
    ui::ClickLabel* lbcClose = nullptr;
    QPlainTextEdit* txtLog = nullptr;
    QGroupBox* frameSummary = nullptr;
    std::array<QLabel*, 13> lblSummary{};
    QLabel *lblIncome = nullptr, *lblSpent = nullptr, *lblProfit = nullptr, *lblMyFunds = nullptr;
    QLabel *lblTicketSales = nullptr, *lblArcadeSales = nullptr, *lblConcessionSales = nullptr;
    QLabel *lblDepPromo = nullptr, *lblDepLabor = nullptr, *lblDepMovie = nullptr;
    QLabel *lblDepArcades = nullptr, *lblDepConcessions = nullptr, *lblDepLoan = nullptr;
    QLabel *lblRatingBack = nullptr, *lblRatingBar = nullptr, *lblRatingCaption = nullptr;
    std::array<ui::ClickLabel*, kDaysPerWeek> lblDay{};
    ui::ClickLabel* lbcNextDay = nullptr;
    std::array<ui::ClickLabel*, 4> imgSpeed{};
    ui::LabelButton* lbcExpand = nullptr;
    QFrame* lneExpand = nullptr;
    QLabel* lblYears = nullptr;
    std::array<QLabel*, kMonthsPerYear> lblHistory{}, lblHistMonth{}, lblHistoryBar{};
    QGroupBox* frameModes = nullptr;
    std::array<ui::LabelButton*, kModes> lbcMode{};
    QTimer tmrGo;
    QPointer<frmLog> logWindow;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Wherever the main window first appears, or the desktop moves it, the
    // current mode's window stays docked under it.
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // The window has no close button of its own; a close from outside asks like "X".
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTitle();
    void buildSummary();
    void buildModes();
    QLabel* moneyRow(int index, const char* name, int left, int top, int captionWidth, int valueWidth);
    void menu(int index);
    void nextDay();
    void openLogWindow();
    void placeOnScreen();

    Game& game_;
    std::array<ui::ModeWindow*, kModes> modeForms_{};
    frmSettings* settings_ = nullptr;
    ui::HelpViewer* help_ = nullptr;
    ui::WindowDrag drag_;
};

}  // namespace kestrava
