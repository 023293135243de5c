/*
 * Implements the Dialogs port with Qt standard dialogs, each parented to the active window.
 * Question boxes map Qt's button to Answer, while input, open and save return nothing when the
 * player cancels. Shown text passes through fromCrLf, and screens are callbacks that setScreen
 * registers and showScreen looks up.
 */
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "ui/Twips.h"

namespace kestrava::ui {

namespace {

// An empty title falls back to the program's title.
QString titleOr(const std::string& title) { return title.empty() ? QString(QtDialogs::kProgramTitle) : qs(title); }

Answer ask(const std::string& text, QMessageBox::StandardButtons buttons) {
    const auto answer = QMessageBox::question(QApplication::activeWindow(), QtDialogs::kProgramTitle,
                                              fromCrLf(text), buttons);
    if (answer == QMessageBox::Yes) return Answer::Yes;
    if (answer == QMessageBox::No) return Answer::No;
    return Answer::Cancel;  // also a box closed without an answer
}

}  // namespace

Answer QtDialogs::askYesNo(const std::string& text) {
    const Answer answer = ask(text, QMessageBox::Yes | QMessageBox::No);
    // This box offers no Cancel, so any answer other than Yes or No, which ask reports as Cancel,
    // counts as No.
    return answer == Answer::Cancel ? Answer::No : answer;
}

Answer QtDialogs::askYesNoCancel(const std::string& text) {
    return ask(text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

void QtDialogs::tell(const std::string& text, const std::string& title) {
    QMessageBox::information(QApplication::activeWindow(), titleOr(title), fromCrLf(text));
}

std::optional<std::string> QtDialogs::input(const std::string& prompt, const std::string& title,
                                            const std::string& initial) {
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), titleOr(title), fromCrLf(prompt),
                                               QLineEdit::Normal, qs(initial), &ok);
    // ok is false only on cancel, so an accepted empty text still returns an empty string and not
    // nullopt.
    if (!ok) return std::nullopt;
    return text.toStdString();
}

std::optional<std::string> QtDialogs::openFile(const std::string& folder) {
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), "Open Theater", qs(folder),
                                                      kFileFilter);
    // The dialog returns an empty path when it is cancelled.
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> QtDialogs::saveFile(const std::string& folder) {
    QFileDialog dialog(QApplication::activeWindow(), "Save Theater", qs(folder), kFileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the saved games' own, so that the
    // Open dialog's filter and the command line find the file again.
    dialog.setDefaultSuffix("zvq");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

void QtDialogs::showScreen(Screen screen) {
    // A screen with no callback registered, or with an empty one, shows nothing.
    if (const auto found = screens_.find(screen); found != screens_.end() && found->second) found->second();
}

}  // namespace kestrava::ui
