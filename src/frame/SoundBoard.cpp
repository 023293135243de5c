/*
 * Plays the game's sounds through the Sound port. init finds each mode's file in the sounds folder
 * from the tuning table, opens the click and music channels, and starts the music when a track is
 * named. Clicks, music and mode sounds play only while their setting box reads 1. pollMusic
 * restarts the track once it has ended, so the music loops. All mode sounds share one channel,
 * which is opened again with each mode's file before it plays.
 */
#include "frame/SoundBoard.h"

#include "app/Game.h"
#include "frame/FrameViews.h"
#include "frame/Ports.h"
#include "frame/TuningTable.h"

namespace kestrava {

std::filesystem::path SoundBoard::soundFile(const std::string& name) const {
    return game_.program().folder() / "sounds" / name;
}

void SoundBoard::init() {
    for (std::size_t mode = 0; mode < modeFiles_.size(); ++mode) {
        const std::string& name = game_.tuning().sndMode[mode];
        // An empty name leaves an empty path, which startMM takes as "this mode has no sound".
        modeFiles_[mode] = name.empty() ? std::filesystem::path() : soundFile(name);
    }
    game_.sound().open(SoundChannel::Click, soundFile("click.wav"));
    // With no track named, the Music channel is never opened and the music is not started here.
    if (game_.tuning().sndmidi.empty()) return;
    game_.sound().open(SoundChannel::Music, soundFile(game_.tuning().sndmidi));
    startMusic();
}

void SoundBoard::playClick() {
    if (game_.settingsWindowView->chkClickValue() != 1) return;
    game_.sound().rewind(SoundChannel::Click);
    game_.sound().play(SoundChannel::Click);
}

void SoundBoard::startMusic() {
    if (game_.settingsWindowView->chkMusicValue() != 1) return;
    game_.sound().rewind(SoundChannel::Music);
    game_.sound().play(SoundChannel::Music);
}

void SoundBoard::stopMusic() {
    game_.sound().stop(SoundChannel::Music);
    game_.sound().rewind(SoundChannel::Music);
}

void SoundBoard::startMM(Mode mode) {
    // One player serves every mode, so stopping it cuts off the last mode sound.
    game_.sound().stop(SoundChannel::Mode);
    if (!isMode(mode)) return;
    const std::filesystem::path& file = modeFiles_[modeIndex(mode)];
    if (file.empty() || game_.settingsWindowView->chkSoundValue() != 1) return;
    // currentSound is set before the file is opened, so it names the mode even when opening fails
    // and nothing plays.
    currentSound = modeNumber(mode);
    if (!game_.sound().open(SoundChannel::Mode, file)) return;
    game_.sound().rewind(SoundChannel::Mode);
    game_.sound().play(SoundChannel::Mode);
}

void SoundBoard::pollMusic() {
    // Meant to be called again and again; the track is started again only while the music setting
    // reads 1.
    if (game_.sound().musicEnded()) startMusic();
}

}  // namespace kestrava
