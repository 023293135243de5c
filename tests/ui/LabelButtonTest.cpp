/*
 * Checks ui::LabelButton and ui::ClickLabel by sending synthetic mouse events. The Press rule
 * decides which buttons give the sunken look and the click sound, the Act rule decides which
 * releases run the action, and setLooks swaps palette colours between pressed and released. The
 * fixture counts the sound and action callbacks, so each test reads off the effect of one sequence
 * of gestures.
 */
#include <gtest/gtest.h>

#include "ui/LabelButton.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {
namespace {

using ui::LabelButton;

struct LabelButtonTest : ::testing::Test {
    // Parent of every button a test makes, so Qt frees the buttons together with the fixture.
    QWidget window;
    int sounds = 0, actions = 0;

    // Hooks both callbacks to the shared counters, so a test that makes several buttons has to
    // reset the counters itself.
    LabelButton* make(LabelButton::Press rule) {
        auto* button = new LabelButton("Go", &window, rule);
        button->setClickSound([this] { ++sounds; });
        button->setAction([this] { ++actions; });
        return button;
    }
};

TEST_F(LabelButtonTest, PressRulesDecideWhichButtonsPress) {
    struct Case {
        LabelButton::Press rule;
        Qt::MouseButton button;
        bool reacts;
    };
    for (const Case& c : {Case{LabelButton::Press::LeftOnly, Qt::LeftButton, true},
                          Case{LabelButton::Press::LeftOnly, Qt::RightButton, false},
                          Case{LabelButton::Press::AnyButton, Qt::RightButton, true},
                          Case{LabelButton::Press::AnyButton, Qt::MiddleButton, true}}) {
        // Each case makes a fresh button but shares the counter, so the counter is zeroed per
        // case.
        sounds = 0;
        LabelButton* button = make(c.rule);
        press(button, c.button);
        EXPECT_EQ(button->pressedLook(), c.reacts) << int(c.rule) << " " << c.button;
        EXPECT_EQ(sounds, c.reacts ? 1 : 0);
        release(button, c.button);
        EXPECT_FALSE(button->pressedLook()) << "every release is flat";
    }
}

TEST_F(LabelButtonTest, ActsOnTheLeftReleaseOnly) {
    LabelButton* button = make(LabelButton::Press::AnyButton);
    // Under AnyButton a right click presses the button, yet by default only a left release acts.
    click(button, Qt::RightButton);
    EXPECT_EQ(actions, 0);
    press(button, Qt::LeftButton);
    EXPECT_EQ(actions, 0) << "nothing happens on the press";
    release(button, Qt::LeftButton);
    EXPECT_EQ(actions, 1);
}

TEST_F(LabelButtonTest, AnyReleaseActsWhereTheWindowSaysSo) {
    LabelButton* button = make(LabelButton::Press::AnyButton);
    // AnyRelease lets a right release act as well.
    button->setActRule(LabelButton::Act::AnyRelease);
    click(button, Qt::RightButton);
    EXPECT_EQ(actions, 1);
}

TEST_F(LabelButtonTest, ADoubleClickActsTwiceButSoundsOnce) {
    LabelButton* button = make(LabelButton::Press::LeftOnly);
    // The sequence is press, release, double-click, release: it yields two actions but only the
    // first press sounds.
    doubleClick(button);
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(button->pressedLook());
}

TEST_F(LabelButtonTest, APlainClickControlActsOncePerClickOrDoubleClick) {
    // ClickLabel acts once for the whole double-click sequence, unlike LabelButton, and ignores
    // right clicks.
    auto* label = new ui::ClickLabel("Sun", &window);
    label->setAction([this] { ++actions; });
    click(label, Qt::RightButton);
    EXPECT_EQ(actions, 0);
    doubleClick(label);
    EXPECT_EQ(actions, 1);
    click(label);
    EXPECT_EQ(actions, 2);
}

TEST_F(LabelButtonTest, LooksChangeColoursOnPressAndRelease) {
    LabelButton* button = make(LabelButton::Press::LeftOnly);
    // Colours are given as 0xBBGGRR, so the pressed text 0x00FFFF becomes red FF, green FF, blue
    // 00. The released look applies at once, which makes the window 0x404040 before any press.
    button->setLooks({0x000000, 0x00FFFF, false}, {0x404040, 0x00FFFF, false});
    EXPECT_EQ(button->palette().color(QPalette::Window), QColor(0x40, 0x40, 0x40));
    press(button);
    EXPECT_EQ(button->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(button->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0)) << "0xBBGGRR";
    EXPECT_EQ(button->frameShadow(), QFrame::Sunken);
    release(button);
    EXPECT_EQ(button->frameShadow(), QFrame::Plain);
}

}  // namespace
}  // namespace kestrava::test
