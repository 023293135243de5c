/*
 * Checks ui::SdlSound on its three channels. A missing file fails to open, and rewind, play and
 * stop on every channel then run without failing. Creating the object leaves SIGINT and SIGTERM at
 * their default handlers. With an audio device, the click, the eight mode sounds and the music all
 * open, and musicEnded stays false both while playing and after a stop.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include "ui/SdlSound.h"

namespace kestrava::test {
namespace {

const std::filesystem::path kSounds = std::filesystem::path(KESTRAVA_DATA_DIR) / "sounds";

// Without an audio device (CI) every player is silent and nothing fails.
TEST(SdlSoundTest, MissingFilesAreSilentAndNeverAFault) {
    ui::SdlSound sound;
    EXPECT_FALSE(sound.open(SoundChannel::Mode, kSounds / "no-such-sound.wav"));
    EXPECT_FALSE(sound.open(SoundChannel::Music, kSounds / "no-such-music.wav"));
    for (SoundChannel channel : {SoundChannel::Click, SoundChannel::Mode, SoundChannel::Music}) {
        sound.rewind(channel);
        sound.play(channel);
        sound.stop(channel);
    }
    EXPECT_FALSE(sound.musicEnded());
}

TEST(SdlSoundTest, InterruptAndTerminateStillEndTheProgram) {
    ui::SdlSound sound;
    for (int signal : {SIGINT, SIGTERM}) {
        // Passing nullptr as the new action only reads the current handler.
        struct sigaction current {};
        ASSERT_EQ(sigaction(signal, nullptr, &current), 0);
        EXPECT_EQ(current.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

TEST(SdlSoundTest, OurSoundFilesOpenWhenThereIsADevice) {
    ui::SdlSound sound;
    // Without a device the test is skipped rather than failed.
    if (!sound.hasDevice()) GTEST_SKIP() << "no audio device";
    EXPECT_TRUE(sound.open(SoundChannel::Click, kSounds / "click.wav"));
    for (int mode = 0; mode < 8; ++mode)
        EXPECT_TRUE(sound.open(SoundChannel::Mode, kSounds / ("mode" + std::to_string(mode) + ".wav"))) << mode;
    EXPECT_TRUE(sound.open(SoundChannel::Music, kSounds / "music.wav"));
    sound.play(SoundChannel::Music);
    EXPECT_FALSE(sound.musicEnded()) << "still playing";
    sound.stop(SoundChannel::Music);
    EXPECT_FALSE(sound.musicEnded()) << "a stop is no end";
}

}  // namespace
}  // namespace kestrava::test
