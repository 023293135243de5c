/*
 * Plays sound through SDL_mixer: one music stream plus effect channels, each holding its current
 * chunk. Effect chunks are cached by file path and freed only in the destructor, while music is
 * reloaded on every open. Without an audio device, every call does nothing and open fails.
 */
#include "ui/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace kestrava::ui {

SdlSound::SdlSound() {
    // SDL would turn SIGINT and SIGTERM into quit events that nobody reads;
    // like any desktop program, the game ends on them at once.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    // On a mixer failure the audio subsystem is shut down here, because the destructor, seeing
    // device_ false, does no cleanup.
    if (Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(2);
    device_ = true;
}

SdlSound::~SdlSound() {
    if (!device_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    if (music_) Mix_FreeMusic(music_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::open(SoundChannel channel, const std::filesystem::path& file) {
    if (!device_) return false;
    if (channel == SoundChannel::Music) {
        Mix_HaltMusic();
        musicPlaying_ = false;
        if (music_) Mix_FreeMusic(music_);
        music_ = Mix_LoadMUS(file.string().c_str());
        return music_ != nullptr;
    }
    // The slot is a reference, so a failed load below leaves the channel with a null chunk, which
    // play then skips.
    Mix_Chunk*& slot = current_[static_cast<std::size_t>(index(channel))];
    const auto found = chunks_.find(file.string());
    if (found != chunks_.end()) {
        slot = found->second;
        return true;
    }
    slot = Mix_LoadWAV(file.string().c_str());
    if (!slot) return false;
    // A repeated open of the same file reuses this chunk, and the destructor frees each cached
    // chunk once.
    chunks_[file.string()] = slot;
    return true;
}

// A channel starts its sound from the beginning on every play.
void SdlSound::rewind(SoundChannel channel) {
    if (device_ && channel == SoundChannel::Music && music_) Mix_RewindMusic();
}

void SdlSound::play(SoundChannel channel) {
    if (!device_) return;
    if (channel == SoundChannel::Music) {
        if (music_ && Mix_PlayMusic(music_, 0) == 0) musicPlaying_ = true;
        return;
    }
    if (Mix_Chunk* chunk = current_[static_cast<std::size_t>(index(channel))])
        Mix_PlayChannel(index(channel), chunk, 0);
}

void SdlSound::stop(SoundChannel channel) {
    if (!device_) return;
    if (channel == SoundChannel::Music) {
        musicPlaying_ = false;
        Mix_HaltMusic();
        return;
    }
    Mix_HaltChannel(index(channel));
}

bool SdlSound::musicEnded() {
    // True once per finished play: play sets musicPlaying_, while stop and open clear it, so music
    // that was stopped never counts as ended.
    if (!device_ || !musicPlaying_ || Mix_PlayingMusic()) return false;
    musicPlaying_ = false;
    return true;
}

}  // namespace kestrava::ui
