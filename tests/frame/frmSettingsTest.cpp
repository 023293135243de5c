/*
 * Tests the settings window's four boxes: sound effects, click, music and advisor. getReg reads
 * each box from the "vistane" store, a stored value other than 1 runs that box's click action, and
 * player clicks write the box value back. The music box also drives stop, rewind and play calls on
 * the sound fake. The fixture attaches the window to the game's settings view before any test
 * runs.
 */
#include <gtest/gtest.h>

#include "frame/frmSettings.h"
#include "support/UiFakes.h"
#include "ui/QtSettingsStore.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {
namespace {

using Key = std::tuple<std::string, std::string, std::string>;

struct frmSettingsTest : ::testing::Test {
    UiGameFixture f;
    frmSettings settings{f.game};

    frmSettingsTest() {
        f.game.settingsWindowView.attach(settings);
        f.game.tuning().sndmidi = "music.wav";
    }
    // The "absent" default tells a key that was never written apart from one written as "0" or as
    // an empty value.
    std::string stored(const char* section, const char* key) {
        return f.settings.read("vistane", section, key, "absent");
    }
};

// With nothing stored every box reads 1. Because 1 is the "on" value, getReg runs no click action,
// so nothing is written and no sound is made.
TEST_F(frmSettingsTest, AnEmptyStoreLeavesEveryBoxCheckedAndWritesNothing) {
    settings.getReg();
    EXPECT_EQ(settings.chkSoundValue(), 1);
    EXPECT_EQ(settings.chkClickValue(), 1);
    EXPECT_EQ(settings.chkMusicValue(), 1);
    EXPECT_EQ(settings.chkTutorValue(), 1);
    EXPECT_TRUE(f.settings.values.empty());
    EXPECT_TRUE(f.sound.calls.empty());
}

// Each case stores the same text in all four keys. From the table, "0", "0.3", "abc", "7" and
// "99999" all end as 0, while " 2" keeps 2, the greyed value.
TEST_F(frmSettingsTest, StoredOffValuesRunTheClickActions) {
    struct Case {
        const char* text;
        int16_t value;
    };
    // Written back as the box's value, which shows that the click action ran.
    for (const Case& c : {Case{"0", 0}, Case{"0.3", 0}, Case{" 2", 2}, Case{"abc", 0}, Case{"7", 0},
                          Case{"99999", 0}}) {
        // Each case uses a fresh fixture and window, so the writes and sound calls of one case
        // never reach the next.
        UiGameFixture g;
        frmSettings boxes(g.game);
        g.game.settingsWindowView.attach(boxes);
        for (const char* key : {"effects", "music", "click"}) g.settings.write("vistane", "sound", key, c.text);
        g.settings.write("vistane", "other", "tutor", c.text);
        boxes.getReg();
        EXPECT_EQ(boxes.chkSoundValue(), c.value) << c.text;
        EXPECT_EQ(boxes.chkMusicValue(), c.value) << c.text;
        EXPECT_EQ(boxes.chkClickValue(), c.value) << c.text;
        EXPECT_EQ(boxes.chkTutorValue(), c.value) << c.text;
        // Each key is read back as the box value in decimal; for example, "0.3" comes back as "0".
        const std::string written = std::to_string(c.value);
        EXPECT_EQ(g.settings.read("vistane", "sound", "effects", ""), written) << c.text;
        EXPECT_EQ(g.settings.read("vistane", "sound", "music", ""), written) << c.text;
        EXPECT_EQ(g.settings.read("vistane", "sound", "click", ""), written) << c.text;
        // The advisor's click action writes its key; for 2 there is none.
        EXPECT_EQ(g.settings.read("vistane", "other", "tutor", ""), c.value == 2 ? c.text : written) << c.text;
        // The music box's off action stops the music and then rewinds it, even when the value is
        // 2.
        EXPECT_EQ(g.sound.calls, (std::vector<std::string>{"stop Music", "rewind Music"})) << c.text;
    }
}

// "1" is the on value, so the box stays checked and no click action reaches the sound fake.
TEST_F(frmSettingsTest, StoredOnValuesChangeNothing) {
    f.settings.write("vistane", "sound", "music", "1");
    settings.getReg();
    EXPECT_EQ(settings.chkMusicValue(), 1);
    EXPECT_TRUE(f.sound.calls.empty());
}

// Each click toggles its box and writes the new value, and the click box never touches the advisor
// key.
TEST_F(frmSettingsTest, PlayerClicksWriteTheStore) {
    settings.show();
    settings.chkSound->click();
    EXPECT_EQ(stored("sound", "effects"), "0");
    settings.chkSound->click();
    EXPECT_EQ(stored("sound", "effects"), "1");
    settings.chkClick->click();
    EXPECT_EQ(stored("sound", "click"), "0");
    EXPECT_EQ(stored("other", "tutor"), "absent");
}

// Unchecking stops and then rewinds the music; checking again rewinds and then plays, so the music
// restarts from its beginning.
TEST_F(frmSettingsTest, MusicStopsAtOnceAndStartsAgainFromTheBeginning) {
    settings.chkMusic->click();
    EXPECT_EQ(stored("sound", "music"), "0");
    EXPECT_EQ(f.sound.calls, (std::vector<std::string>{"stop Music", "rewind Music"}));
    f.sound.calls.clear();
    settings.chkMusic->click();
    EXPECT_EQ(f.sound.calls, (std::vector<std::string>{"rewind Music", "play Music"}));
}

// 2 is the greyed state. The first click checks the box (1) and the second clears it (0).
TEST_F(frmSettingsTest, AGreyedBoxCountsAsOffAndAClickChecksIt) {
    settings.setChkTutorValue(2);
    EXPECT_EQ(settings.chkTutorValue(), 2);
    settings.chkTutor->click();
    EXPECT_EQ(settings.chkTutorValue(), 1);
    settings.chkTutor->click();
    EXPECT_EQ(settings.chkTutorValue(), 0);
}

// close() returns false and only hides the window, so the box keeps the value the click gave it.
TEST_F(frmSettingsTest, ClosingOnlyHides) {
    settings.show();
    settings.chkClick->click();
    EXPECT_FALSE(settings.close());
    EXPECT_FALSE(settings.isVisible());
    EXPECT_EQ(settings.chkClickValue(), 0);
}

// A real QtSettingsStore writes vistane.ini in a temporary folder. The inner block destroys the
// first window before the file is checked, and a second store opened on the same folder reads back
// what the first one wrote.
TEST_F(frmSettingsTest, RoundTripThroughARealSettingsFile) {
    TempFolder folder;
    ui::QtSettingsStore store(folder.path());
    RecordingSound sound;
    // The game takes the fixture's random, dialogs and program but uses the real store and its own
    // recording sound.
    Game game{{f.random, f.dialogs, f.program, store, sound}};
    {
        frmSettings first(game);
        first.getReg();
        first.chkClick->click();
        first.chkSound->click();
    }
    EXPECT_TRUE(std::filesystem::exists(folder.file("vistane.ini")));

    ui::QtSettingsStore again(folder.path());
    Game later{{f.random, f.dialogs, f.program, again, sound}};
    frmSettings second(later);
    second.getReg();
    // The two boxes clicked come back off, and the two left alone keep the default of 1.
    EXPECT_EQ(second.chkClickValue(), 0);
    EXPECT_EQ(second.chkSoundValue(), 0);
    EXPECT_EQ(second.chkMusicValue(), 1);
    EXPECT_EQ(second.chkTutorValue(), 1);
}

}  // namespace
}  // namespace kestrava::test
