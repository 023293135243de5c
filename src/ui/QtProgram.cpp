#include "ui/QtProgram.h"

#include <QApplication>
#include <QProcess>
#include <QWidget>

namespace kestrava::ui {

void QtProgram::end() {
    ended_ = true;
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    QCoreApplication::exit(0);
}

void QtProgram::restart() {
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    end();
}

std::filesystem::path QtProgram::folder() const {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

}  // namespace kestrava::ui
