/*
 * Checks ui::QtDialogs against real Qt modal boxes by arranging the answer before the blocking
 * call. whenShown posts a zero-delay timer that fires inside the modal box's event loop, finds the
 * active modal widget and clicks, rejects or accepts it. The tests cover yes/no/cancel answers,
 * the program title, newline handling, file filters, the default extension for saved games, the
 * starting folder and screens shown by a callback of their own.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "ui/QtDialogs.h"

namespace kestrava::test {
namespace {

// Answers the next modal box the way the player would.
template <class Box>
void whenShown(std::function<void(Box*)> answer) {
    // A zero-delay timer fires only once the event loop runs, which happens inside the modal call
    // made after this returns, so by then the box exists.
    QTimer::singleShot(0, [answer] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        // ASSERT inside the lambda returns only from the lambda, not from the test.
        ASSERT_NE(box, nullptr);
        answer(box);
    });
}

TEST(QtDialogsTest, QuestionsCarryTheProgramTitleAndTheAnswer) {
    ui::QtDialogs dialogs;
    struct Case {
        bool withCancel;
        QMessageBox::StandardButton pressed;
        Answer expected;
    };
    for (const Case& c : {Case{false, QMessageBox::Yes, Answer::Yes}, Case{false, QMessageBox::No, Answer::No},
                          Case{true, QMessageBox::No, Answer::No}, Case{true, QMessageBox::Cancel, Answer::Cancel}}) {
        QString title, text;
        whenShown<QMessageBox>([&, c](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            box->button(c.pressed)->click();
        });
        // The Windows line ends in the question come out as plain newlines in the box text.
        const Answer answer = c.withCancel ? dialogs.askYesNoCancel("Save first?\r\nReally?")
                                           : dialogs.askYesNo("Save first?\r\nReally?");
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(title, "Vistane");
        EXPECT_EQ(text, "Save first?\nReally?");
    }
}

TEST(QtDialogsTest, AClosedYesNoBoxIsNo) {
    ui::QtDialogs dialogs;
    // Closing the box without pressing a button counts as No for a yes/no question.
    whenShown<QMessageBox>([](QMessageBox* box) { box->reject(); });
    EXPECT_EQ(dialogs.askYesNo("Unsaved game, proceed?"), Answer::No);
}

TEST(QtDialogsTest, FileDialogsOfferSavedGamesAndAllFiles) {
    ui::QtDialogs dialogs;
    QStringList filters;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        dialog->reject();
    });
    // An empty starting folder is accepted, and cancelling returns no path.
    EXPECT_EQ(dialogs.openFile(""), std::nullopt) << "cancelled";
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(filters[0].startsWith("Vistane saved games (*.ZVQ"));
    EXPECT_EQ(filters[1], "All File (*)");
}

TEST(QtDialogsTest, ASavedGameNamedWithoutAnExtensionGetsItsOwn) {
    ui::QtDialogs dialogs;
    const QString folder = QDir::tempPath();
    // A name typed without an extension gets .zvq appended; a name that already has an extension,
    // .sav or .zvq, is kept as typed.
    for (const auto& [typed, saved] : {std::pair{"first", "first.zvq"}, std::pair{"second.sav", "second.sav"},
                                       std::pair{"third.zvq", "third.zvq"}}) {
        QStringList filters;
        whenShown<QFileDialog>([&, typed = typed](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            dialog->selectFile(typed);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const auto path = dialogs.saveFile(folder.toStdString());
        ASSERT_TRUE(path) << typed;
        // Only the file name is compared, so the folder part of the returned path does not matter.
        EXPECT_EQ(QFileInfo(QString::fromStdString(*path)).fileName().toStdString(), saved) << typed;
        EXPECT_EQ(filters.size(), 2);
    }
}

TEST(QtDialogsTest, FileDialogsStartInTheFolderGiven) {
    ui::QtDialogs dialogs;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const bool save : {false, true}) {
        QString shown;
        whenShown<QFileDialog>([&](QFileDialog* dialog) {
            shown = dialog->directory().absolutePath();
            dialog->reject();
        });
        if (save) dialogs.saveFile(folder.path().toStdString());
        else dialogs.openFile(folder.path().toStdString());
        // Both open and save start in the given folder, compared as absolute paths.
        EXPECT_EQ(shown, QDir(folder.path()).absolutePath()) << (save ? "save" : "open");
    }
}

TEST(QtDialogsTest, ScreensWithAWindowOfTheirOwnAreShownByIt) {
    ui::QtDialogs dialogs;
    int chooser = 0;
    // A screen with a registered callback is shown by calling that callback, once per showScreen.
    dialogs.setScreen(Screen::GoalChooser, [&] { ++chooser; });
    dialogs.showScreen(Screen::GoalChooser);
    EXPECT_EQ(chooser, 1);
}

}  // namespace
}  // namespace kestrava::test
