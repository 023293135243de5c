/*
 * Exercises the log window. Activating it copies the game's whole log, and lines logged while it
 * is open are added to it. Once it is closed and deleted, the game no longer reaches it. The text
 * view opens on the newest lines, scrolled to their first character, at several widths. The text
 * box keeps fixed margins inside the window and never takes a negative size.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QScrollBar>

#include "frame/frmLog.h"
#include "support/UiFakes.h"
#include "ui/Twips.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {
namespace {

struct frmLogTest : ::testing::Test {
    UiGameFixture f;
};

TEST_F(frmLogTest, ActivationCopiesTheWholeLog) {
    f.game.log().logMessage("one");
    f.game.log().logMessage("two");
    // Allocated with new because the test expects closing to discard the window; it is never
    // deleted here.
    auto* log = new frmLog(f.game);
    log->show();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(log, &activate);
    // The copy keeps the log's leading line break, then one line per message.
    EXPECT_EQ(log->txtBigLog->toPlainText(), "\none\ntwo");
    EXPECT_EQ(log->txtBigLog->textCursor().position(), log->txtBigLog->toPlainText().size());
    f.game.log().logMessage("three");
    EXPECT_EQ(log->txtBigLog->toPlainText(), "\none\ntwo\nthree");
    log->close();  // discarded: the log no longer reaches it
    // Delivering the pending deferred deletions destroys the closed window before "four" is
    // logged, so that message cannot reach it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.game.log().logMessage("four");
    EXPECT_FALSE(f.game.logWindowView->isVisible());
}

// The caret goes to the end of the newest line, but the view stays at the
// lines' first characters, however long that line and whatever the width.
TEST_F(frmLogTest, OpensOnTheNewestLinesFromTheirFirstCharacter) {
    // 400 'x' characters make the line wider than any of the widths tried, so a horizontal scroll
    // bar has room to move.
    const std::string longLine = "Late show: " + std::string(400, 'x') + " the end";
    // The window's twip width, a narrow 300 px and a wide 1200 px.
    for (const int width : {ui::px(7710), 300, 1200}) {
        SCOPED_TRACE(width);
        f.game.log().logMessage("an early line");
        f.game.log().logMessage(longLine);
        frmLog log(f.game);
        log.resize(width, ui::px(4500));
        log.show();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&log, &activate);
        // Lets layout and scrolling settle before the scroll bars are read.
        QApplication::processEvents();
        QPlainTextEdit* box = log.txtBigLog;
        EXPECT_EQ(box->textCursor().position(), box->toPlainText().size());
        EXPECT_EQ(box->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(box->verticalScrollBar()->value(), box->verticalScrollBar()->maximum());
        f.game.log().logMessage(longLine + " again");
        QApplication::processEvents();
        EXPECT_EQ(box->horizontalScrollBar()->value(), 0) << "after a new line";
        EXPECT_EQ(box->verticalScrollBar()->value(), box->verticalScrollBar()->maximum());
        // Halving the width must not scroll the view sideways either.
        log.resize(width / 2, ui::px(3000));
        QApplication::processEvents();
        EXPECT_EQ(box->horizontalScrollBar()->value(), 0) << "after a resize";
    }
}

TEST_F(frmLogTest, TheBoxKeepsItsMarginsAndNeverGoesNegative) {
    frmLog log(f.game);
    log.show();
    log.resize(ui::px(7710), ui::px(4500));
    // The box is 255 twips narrower and 510 twips shorter than the window.
    EXPECT_EQ(log.txtBigLog->size(), QSize(ui::px(7710) - ui::px(255), ui::px(4500) - ui::px(510)));
    log.resize(5, 5);
    // At 5 x 5 px the margins are larger than the window, and the box size is clamped to zero
    // instead of going negative.
    EXPECT_EQ(log.txtBigLog->size(), QSize(0, 0));
}

}  // namespace
}  // namespace kestrava::test
