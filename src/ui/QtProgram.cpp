/*
 * Ends or restarts the Qt application and gives the program's folder and the player's data folder.
 */
#include "ui/QtProgram.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

namespace kestrava::ui {

void QtProgram::end() {
    ended_ = true;
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    QCoreApplication::exit(0);
}

void QtProgram::restart() {
    // The new copy starts before this one ends, and the program ends even if starting the copy
    // fails.
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    end();
}

std::filesystem::path QtProgram::folder() const {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

std::filesystem::path QtProgram::dataFolder() const {
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // With no writable data location the result is an empty path, not a relative "vistane".
    if (home.isEmpty()) return {};
    return std::filesystem::path(home.toStdString()) / "vistane";
}

}  // namespace kestrava::ui
