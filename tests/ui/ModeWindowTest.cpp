/*
 * Drives the header of ui::ModeWindow with synthetic mouse events. A left press undocks the window
 * and asks to switch to its mode, a double-click docks it again and realigns the form, a right
 * press hides it, and a left drag moves it. The fixture records switch requests and alignment
 * calls, and starts each window glued, at 100,100 and shown.
 */
#include <gtest/gtest.h>

#include "ui/ModeWindow.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {
namespace {

using ui::ModeWindow;

struct ModeWindowTest : ::testing::Test {
    std::vector<Mode> switched;
    int aligned = 0;

    // When headerSwitches is false, a header press leaves the mode alone, as the Loans case below
    // relies on.
    std::unique_ptr<ModeWindow> make(Mode mode, bool headerSwitches) {
        auto window = std::make_unique<ModeWindow>(mode, "Test", headerSwitches);
        window->setSwitchMode([this](Mode m) { switched.push_back(m); });
        window->setAlignForm([this] { ++aligned; });
        window->setGlued(true);
        window->move(100, 100);
        window->show();
        return window;
    }
};

TEST_F(ModeWindowTest, LeftPressUnDocksEvenWithoutAMove) {
    auto window = make(Mode::Movies, true);
    press(window->header());
    EXPECT_FALSE(window->getGlued());
    release(window->header());
    EXPECT_FALSE(window->getGlued());
    EXPECT_EQ(switched, std::vector<Mode>{Mode::Movies}) << "a click switches to the window's mode";
}

TEST_F(ModeWindowTest, DoubleClickDocksAgain) {
    auto window = make(Mode::Arcade, true);
    // Only the first press of the double-click switches the mode; the double-click itself glues
    // the window and aligns the form once.
    doubleClick(window->header());
    EXPECT_TRUE(window->getGlued());
    EXPECT_EQ(aligned, 1);
    EXPECT_EQ(switched, std::vector<Mode>{Mode::Arcade}) << "one click in a double-click";
}

TEST_F(ModeWindowTest, RightPressHidesAndKeepsTheGlue) {
    auto window = make(Mode::Concessions, true);
    // The window hides on the press itself and keeps its glue.
    press(window->header(), Qt::RightButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->getGlued());
    release(window->header(), Qt::RightButton);
    EXPECT_TRUE(switched.empty());
}

TEST_F(ModeWindowTest, PromotionsAndLoansHeadersDoNotSwitch) {
    auto window = make(Mode::Loans, false);
    click(window->header());
    EXPECT_TRUE(switched.empty());
    EXPECT_FALSE(window->getGlued());
}

TEST_F(ModeWindowTest, DraggingTheHeaderMovesTheWindow) {
    auto window = make(Mode::Employees, true);
    // The drag keeps the press offset: moving from 10,5 to 30,12 shifts the window by 20,7, from
    // 100,100 to 120,107.
    press(window->header(), Qt::LeftButton, {10, 5});
    moveTo(window->header(), {30, 12});
    EXPECT_EQ(window->pos(), QPoint(120, 107));
    release(window->header(), Qt::LeftButton, {30, 12});
    moveTo(window->header(), {50, 50}, Qt::NoButton);
    EXPECT_EQ(window->pos(), QPoint(120, 107)) << "no drag after the release";
}

TEST_F(ModeWindowTest, HeaderFollowsTheWindowWidth) {
    auto window = make(Mode::Employees, true);
    window->resize(600, 200);
    // The header stays 10 pixels narrower than the window, so a width of 600 gives 590.
    EXPECT_EQ(window->header()->width(), 600 - 10);
}

}  // namespace
}  // namespace kestrava::test
