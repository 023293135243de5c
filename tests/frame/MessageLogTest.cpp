/*
 * Tests the message log. Each line is added after a CRLF, and every category but zero shows only
 * once until the flags are reset. The text is emptied once it grows past its limit. The main view
 * gets the text when the views are refreshed, while a visible log window gets each line at once.
 * The error prompt's outcome is driven by the scripted dialog answers.
 */
#include <gtest/gtest.h>

#include "support/Fakes.h"

namespace kestrava::test {
namespace {

// A log window whose visibility the test sets directly, keeping everything appended to it.
class OpenLogWindow : public LogWindowView {
public:
    bool isVisible() const override { return visible; }
    void appendLog(const std::string& line) override { text += line; }
    bool visible = false;
    std::string text;
};

struct MessageLogTest : ::testing::Test {
    GameFixture f;
    MessageLog& log = f.game.log();
};

// Category 3 shows its first line and drops the second, category 5 shows once, and category 4 was
// never used so it still would show. The reset clears category 3 so "third sick" gets through.
TEST_F(MessageLogTest, CategoryZeroAlwaysShowsOthersOnceUntilReset) {
    log.logMessage("hello", 0);
    log.logMessage("hello", 0);
    log.logMessage("first sick", 3);
    log.logMessage("second sick", 3);
    log.logMessage("out of stock", 5);
    EXPECT_EQ(log.text(), "\r\nhello\r\nhello\r\nfirst sick\r\nout of stock");
    EXPECT_EQ(f.mainView.log, "") << "the box takes the step's lines when the views are refreshed";
    f.game.refreshViews();
    EXPECT_EQ(f.mainView.log, log.text());
    EXPECT_TRUE(log.wouldShow(0));
    EXPECT_FALSE(log.wouldShow(3));
    EXPECT_TRUE(log.wouldShow(4));
    log.resetMessageFlags();
    EXPECT_TRUE(log.wouldShow(3));
    log.logMessage("third sick", 3);
    EXPECT_EQ(log.text(), "\r\nhello\r\nhello\r\nfirst sick\r\nout of stock\r\nthird sick");
}

TEST_F(MessageLogTest, BoxIsEmptiedOnlyWhenOverTheLimit) {
    // The leading CRLF adds 2, so this line brings the text to exactly kMaxLogLength, given as
    // 65000.
    const std::string atLimit(MessageLog::kMaxLogLength - 2, 'x');  // with its line break: 65000
    log.logMessage(atLimit, 0);
    ASSERT_EQ(log.text().size(), 65000u);
    log.logMessage("y", 0);
    EXPECT_EQ(log.text().size(), 65003u) << "exactly 65000 is not emptied";
    // The limit is checked on the length before the new line: 65003 is over it, so the text is
    // emptied and holds only "\r\nz".
    log.logMessage("z", 0);
    EXPECT_EQ(log.text(), "\r\nz");
    f.game.refreshViews();
    EXPECT_EQ(f.mainView.log, "\r\nz") << "lines from before the emptying never reach the box";
}

// "before" was logged while the window was hidden and is not replayed once it becomes visible.
TEST_F(MessageLogTest, LogWindowMirrorsOnlyWhileVisible) {
    OpenLogWindow window;
    f.game.logWindowView.attach(window);
    log.logMessage("before", 0);
    window.visible = true;
    log.logMessage("while open", 0);
    EXPECT_EQ(window.text, "\r\nwhile open");
}

// Answers are used in order: the first prompt gets Yes and the program goes on, the second gets No
// and ends it once.
TEST_F(MessageLogTest, ErrorPromptEndsTheProgramOnNo) {
    f.dialogs.answers = {Answer::Yes, Answer::No};
    log.errorPrompt("odd");
    EXPECT_EQ(f.program.ends, 0);
    log.errorPrompt("odd");
    EXPECT_EQ(f.program.ends, 1);
    EXPECT_EQ(f.dialogs.questions[0], "odd\r\nContinue program?");
}

}  // namespace
}  // namespace kestrava::test
