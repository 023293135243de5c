// The whole windowed game on fakes: every window built and wired by the same
// composition the program uses, the modal screens shown for real.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameWindows.h"
#include "frame/frmLoader.h"
#include "frame/frmMain.h"
#include "support/UiFakes.h"
#include "ui/Names.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {

struct WindowedGame : UiGameFixture {
    GameWindows windows{game};

    // The win and lose screens wait for a double-click: only the tests that
    // give one show them; elsewhere they are only recorded, so a long run of
    // days never waits in a screen nobody closes.
    bool showWinAndLose = false;

    WindowedGame() {
        dialogs.onScreen = [this](Screen screen) {
            const auto& windowed = GameWindows::kWindowedScreens;
            if (std::find(windowed.begin(), windowed.end(), screen) == windowed.end()) return;
            if (screen != Screen::GoalChooser && !showWinAndLose) return;
            windows.showScreen(screen);
        };
    }
    ~WindowedGame() { dialogs.onScreen = nullptr; }

    TempFolder tuningFolder;

    // Start-up as the program runs it, with no command line; or with tuning
    // lines read after the shipped ones, so that the figures a test checks
    // come from the test and not from the shipped balance.
    void start(const std::string& pinnedTuning = "") {
        if (pinnedTuning.empty()) {
            game.startup().Main("");
            return;
        }
        const std::string shipped = readFile(std::filesystem::path(KESTRAVA_DATA_DIR) / "math.txt");
        game.startup().Main(tuningFolder.write("pinned.mth", shipped + "\n" + pinnedTuning).string());
    }

    // Start-up, then "Play !": the game as a player has it, no view refreshed yet.
    void play(const std::string& pinnedTuning = "") {
        start(pinnedTuning);
        click(control(windows.loader(), "lbcStart"));
    }

    // The same, then the button of a mode: that mode's window shown.
    void playInMode(int mode, const std::string& pinnedTuning = "") {
        play(pinnedTuning);
        click(control(windows.main(), ui::controlName("lbcMode", mode)));
        windows.refresh();
    }

    // With KESTRAVA_SHOTS set to a folder, saves what the window shows there as
    // <name>.png, so a person can look at it beside the window's description.
    static void shot(QWidget& window, const QString& name) {
        const char* folder = std::getenv("KESTRAVA_SHOTS");
        if (!folder || !*folder) return;
        QDir().mkpath(folder);
        window.grab().save(QDir(folder).filePath(name + ".png"));
    }

    // The same for the whole screen, to see where the windows stand (under
    // Xvfb; the offscreen platform has no picture of its screen).
    static void screenShot(const QString& name) {
        const char* folder = std::getenv("KESTRAVA_SHOTS");
        if (!folder || !*folder) return;
        QApplication::processEvents();
        QDir().mkpath(folder);
        if (QScreen* screen = QGuiApplication::primaryScreen())
            screen->grabWindow(0).save(QDir(folder).filePath(name + ".png"));
    }

    // A control of a window by its name; a test failure when there is none.
    template <class Control = QWidget>
    Control* control(QWidget& window, const QString& name) {
        auto* found = window.findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
};

}  // namespace kestrava::test
