/*
 * Tests for the file menu: each option closes the menu after its action, Save As clears the
 * current file before saving, a right click does nothing, and pressing an option plays no sound.
 * UiGameFixture's fakes record the questions asked, the save dialogs opened, the restarts and the
 * sound calls, which is how each action is observed.
 */
#include <gtest/gtest.h>

#include "frame/frmMenuFile.h"
#include "support/UiFakes.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {
namespace {

struct frmMenuFileTest : ::testing::Test {
    UiGameFixture f;
    frmMenuFile menu{f.game};

    frmMenuFileTest() { menu.show(); }
};

// The option indexes 0 to 6 are each clicked on their own menu, and the program is never ended.
TEST_F(frmMenuFileTest, EveryOptionClosesTheMenuAfterItsAction) {
    struct Case {
        int option;
        std::vector<Answer> answers;
        std::vector<std::string> questions;
        int saveDialogs, restarts;
    };
    // Each row holds the option, the scripted answers, the questions expected, the save dialogs
    // and the restarts. For example, option 0 answered No asks once and does not restart, while
    // Yes restarts once.
    const Case cases[] = {
        {0, {Answer::No}, {"Unsaved game, proceed?"}, 0, 0},
        {0, {Answer::Yes}, {"Unsaved game, proceed?"}, 0, 1},
        {1, {}, {}, 0, 0},  // the open dialog is cancelled
        {2, {}, {}, 1, 0},  // the save dialog is cancelled
        {3, {}, {}, 1, 0},
        {4, {Answer::Cancel}, {"Save your theater before quitting?"}, 0, 0},
        {5, {}, {}, 0, 0},
        {6, {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        // Each row gets a fresh fixture, so the recorded questions and counters start empty.
        UiGameFixture g;
        std::string math = (g.program.folder() / "math.txt").string();
        ASSERT_TRUE(g.game.tuning().loadMath(math));  // "Reload math" reads it again
        frmMenuFile fresh(g.game);
        fresh.show();
        // The answers are queued before the click, because the dialogs are asked while the click
        // runs and the checks come right after it.
        g.dialogs.answers.assign(c.answers.begin(), c.answers.end());
        click(fresh.lbcOption[static_cast<std::size_t>(c.option)]);
        // Streaming the option index into each check names the row that failed.
        EXPECT_FALSE(fresh.isVisible()) << c.option;
        EXPECT_EQ(g.dialogs.questions, c.questions) << c.option;
        EXPECT_EQ(g.dialogs.saveDialogs, c.saveDialogs) << c.option;
        EXPECT_EQ(g.program.restarts, c.restarts) << c.option;
        EXPECT_EQ(g.program.ends, 0) << c.option;
    }
}

TEST_F(frmMenuFileTest, SaveAsForgetsTheCurrentFileSoTheSaveAsksForOne) {
    // A current file is set first, so the save dialog and the emptied name both show that Save As
    // dropped it.
    f.game.savedGame().currentFile = "theater.zvq";
    click(menu.lbcOption[3]);
    EXPECT_EQ(f.dialogs.saveDialogs, 1);
    EXPECT_EQ(f.game.savedGame().currentFile, "");
}

TEST_F(frmMenuFileTest, ARightClickChangesNothing) {
    // A right click leaves the button without its pressed look, and the menu stays open without
    // asking anything.
    click(menu.lbcOption[4], Qt::RightButton);
    EXPECT_FALSE(menu.lbcOption[4]->pressedLook());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(f.dialogs.questions.empty());
}

TEST_F(frmMenuFileTest, OptionsMakeNoClickSound) {
    // The button is pressed but not released, so it shows its pressed look while nothing reaches
    // the sound fake.
    press(menu.lbcOption[0]);
    EXPECT_TRUE(menu.lbcOption[0]->pressedLook());
    EXPECT_TRUE(f.sound.calls.empty());
}

}  // namespace
}  // namespace kestrava::test
