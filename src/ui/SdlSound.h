// The sound players on SDL2_mixer. Without an audio device, or with a file
// that is missing or cannot be played, the sound stays silent.
#pragma once

#include <array>
#include <map>
#include <string>

#include "frame/Ports.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace kestrava::ui {

class SdlSound : public Sound {
public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    bool open(SoundChannel channel, const std::filesystem::path& file) override;
    void rewind(SoundChannel channel) override;
    void play(SoundChannel channel) override;
    void stop(SoundChannel channel) override;
    bool musicEnded() override;

    bool hasDevice() const { return device_; }

private:
    static int index(SoundChannel channel) { return channel == SoundChannel::Click ? 0 : 1; }

    bool device_ = false;
    // Sounds stay loaded once read; a channel plays the one it opened last.
    std::map<std::string, Mix_Chunk*> chunks_;
    std::array<Mix_Chunk*, 2> current_{};
    Mix_Music* music_ = nullptr;
    bool musicPlaying_ = false;
};

}  // namespace kestrava::ui
