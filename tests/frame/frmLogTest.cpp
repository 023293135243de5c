#include <gtest/gtest.h>

#include <QEvent>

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
    auto* log = new frmLog(f.game);
    log->show();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(log, &activate);
    EXPECT_EQ(log->txtBigLog->toPlainText(), "\none\ntwo");
    EXPECT_EQ(log->txtBigLog->textCursor().position(), log->txtBigLog->toPlainText().size());
    f.game.log().logMessage("three");
    EXPECT_EQ(log->txtBigLog->toPlainText(), "\none\ntwo\nthree");
    log->close();  // discarded: the log no longer reaches it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.game.log().logMessage("four");
    EXPECT_FALSE(f.game.logWindowView->isVisible());
}

TEST_F(frmLogTest, TheBoxKeepsItsMarginsAndNeverGoesNegative) {
    frmLog log(f.game);
    log.show();
    log.resize(ui::px(7710), ui::px(4500));
    EXPECT_EQ(log.txtBigLog->size(), QSize(ui::px(7710) - ui::px(255), ui::px(4500) - ui::px(510)));
    log.resize(5, 5);
    EXPECT_EQ(log.txtBigLog->size(), QSize(0, 0));
}

}  // namespace
}  // namespace kestrava::test
