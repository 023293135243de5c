/*
 * Tests SoundBoard against a RecordingSound fake that logs each call as text such as "open Click
 * click.wav", "rewind Music" or "stop Mode". The fixture builds a Game over scripted fakes,
 * attaches fake settings checkboxes whose click, music and sound values gate playback, and fills
 * the tuning with eight mode sound names and a music name. The tests cover three paths: init
 * opening the click and music players, startMM switching the per-mode sound, and pollMusic looping
 * the music.
 */
#include <gtest/gtest.h>

#include "support/Fakes.h"
#include "support/UiFakes.h"

namespace kestrava::test {
namespace {

using Calls = std::vector<std::string>;

struct SoundBoardTest : ::testing::Test {
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    FakeProgram program{"/game"};
    MemorySettingsStore settings;
    RecordingSound sound;
    // board is bound from game, and members initialise in declaration order, so board must stay
    // declared after game.
    Game game{{random, dialogs, program, settings, sound}};
    FakeSettingsBoxes boxes;
    SoundBoard& board = game.soundBoard();

    SoundBoardTest() {
        game.settingsWindowView.attach(boxes);
        // Each mode's file carries its index, so the opened name shows which slot a mode uses; for
        // example Mode::Arcade opens mode3.wav.
        for (int mode = 0; mode < 8; ++mode) game.tuning().sndMode[mode] = "mode" + std::to_string(mode) + ".wav";
        game.tuning().sndmidi = "music.wav";
    }
    // Clears the call log after init so later expectations see only the calls made by the step
    // under test.
    void initQuietly() {
        board.init();
        sound.calls.clear();
    }
};

TEST_F(SoundBoardTest, InitOpensTheClickAndStartsTheMusicWhenItIsOn) {
    board.init();
    // With the boxes left at their defaults the music starts right away: init opens both players,
    // then rewinds and plays Music.
    EXPECT_EQ(sound.calls, (Calls{"open Click click.wav", "open Music music.wav", "rewind Music", "play Music"}));
}

TEST_F(SoundBoardTest, InitWithMusicOffOrNoMusicTextPlaysNothing) {
    boxes.music = 0;
    board.init();
    EXPECT_EQ(sound.calls, (Calls{"open Click click.wav", "open Music music.wav"}));

    sound.calls.clear();
    boxes.music = 1;
    // An empty music name keeps the Music channel from being opened at all, and pollMusic then
    // issues no calls.
    game.tuning().sndmidi.clear();
    board.init();
    EXPECT_EQ(sound.calls, Calls{"open Click click.wav"});
    board.pollMusic();
    EXPECT_EQ(sound.calls, Calls{"open Click click.wav"});
}

TEST_F(SoundBoardTest, ClickPlaysFromTheStartOnlyWhenTheBoxIsChecked) {
    initQuietly();
    // Only the value 1 counts as checked; both 0 and 2 leave the click silent.
    for (int16_t value : {0, 2}) {
        boxes.click = value;
        board.playClick();
        EXPECT_TRUE(sound.calls.empty()) << value;
    }
    boxes.click = 1;
    board.playClick();
    EXPECT_EQ(sound.calls, (Calls{"rewind Click", "play Click"}));
}

TEST_F(SoundBoardTest, ModeSwitchStopsTheLastSoundThenPlaysTheNewOne) {
    initQuietly();
    // Every startMM stops the Mode channel before anything else; the new file is opened, rewound
    // and played only after that stop.
    board.startMM(Mode::Arcade);
    EXPECT_EQ(sound.calls, (Calls{"stop Mode", "open Mode mode3.wav", "rewind Mode", "play Mode"}));
    EXPECT_EQ(board.currentSound, 3);
}

TEST_F(SoundBoardTest, ModeWithoutSoundOrEffectsOffOnlyStops) {
    // Slot 5 is the one Mode::Loans uses, so clearing its name leaves that switch with nothing but
    // the stop.
    game.tuning().sndMode[5].clear();
    initQuietly();
    board.startMM(Mode::Arcade);
    sound.calls.clear();

    board.startMM(Mode::Loans);
    EXPECT_EQ(sound.calls, Calls{"stop Mode"});
    // currentSound changes only when a mode sound actually plays, so it still holds Arcade's 3.
    EXPECT_EQ(board.currentSound, 3) << "the last mode that did play";

    sound.calls.clear();
    // A sound box value of 0 turns off the mode sounds even though Movies has a name.
    boxes.sound = 0;
    board.startMM(Mode::Movies);
    EXPECT_EQ(sound.calls, Calls{"stop Mode"});
    EXPECT_EQ(board.currentSound, 3);
}

TEST_F(SoundBoardTest, ModeSoundsFollowTheNamesReadAtInit) {
    board.startMM(Mode::Movies);  // before init no player is open
    EXPECT_EQ(sound.calls, Calls{"stop Mode"});
    initQuietly();
    // The board opens the name it read during init, so this later change to slot 2 is not used.
    game.tuning().sndMode[2] = "other.wav";
    board.startMM(Mode::Movies);
    EXPECT_EQ(sound.calls[1], "open Mode mode2.wav");
}

TEST_F(SoundBoardTest, AMissingSoundFileStaysSilent) {
    // When open fails, the board goes no further on that channel: no rewind and no play follow the
    // open.
    sound.openSucceeds = false;
    initQuietly();
    board.startMM(Mode::Employees);
    EXPECT_EQ(sound.calls, (Calls{"stop Mode", "open Mode mode1.wav"}));
}

TEST_F(SoundBoardTest, MusicLoopsWhileItsBoxIsChecked) {
    initQuietly();
    board.pollMusic();
    EXPECT_TRUE(sound.calls.empty()) << "still playing";
    // musicHasEnded tells pollMusic that the track has finished; the board then rewinds and plays
    // again, but only while the music box is checked.
    sound.musicHasEnded = true;
    board.pollMusic();
    EXPECT_EQ(sound.calls, (Calls{"rewind Music", "play Music"}));

    sound.calls.clear();
    boxes.music = 0;
    sound.musicHasEnded = true;
    board.pollMusic();
    EXPECT_TRUE(sound.calls.empty());
}

TEST_F(SoundBoardTest, StopMusicStopsAndRewindsWhateverTheSetting) {
    initQuietly();
    boxes.music = 0;
    board.stopMusic();
    EXPECT_EQ(sound.calls, (Calls{"stop Music", "rewind Music"}));
}

TEST_F(SoundBoardTest, SoundFilesLiveInTheSoundsFolder) {
    std::vector<std::filesystem::path> opened;
    // Overrides open to capture the full path the board resolves; a second Game is built on it so
    // the fixture's board is left untouched.
    struct PathSound : RecordingSound {
        std::vector<std::filesystem::path>* files;
        bool open(SoundChannel, const std::filesystem::path& file) override {
            files->push_back(file);
            return true;
        }
    } paths;
    paths.files = &opened;
    Game other{{random, dialogs, program, settings, paths}};
    other.tuning().sndmidi = "music.wav";
    other.soundBoard().init();
    // The paths join the program folder "/game", a sounds subfolder and the file name.
    EXPECT_EQ(opened, (std::vector<std::filesystem::path>{"/game/sounds/click.wav", "/game/sounds/music.wav"}));
}

}  // namespace
}  // namespace kestrava::test
