// Recording stand-ins for the sound players and the settings window's boxes.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "support/Fakes.h"

namespace kestrava::test {

// Records every player command as "open Mode mode3.wav", "play Click", ...
class RecordingSound : public Sound {
public:
    bool open(SoundChannel channel, const std::filesystem::path& file) override {
        calls.push_back("open " + name(channel) + " " + file.filename().string());
        return openSucceeds;
    }
    void rewind(SoundChannel channel) override { calls.push_back("rewind " + name(channel)); }
    void play(SoundChannel channel) override { calls.push_back("play " + name(channel)); }
    void stop(SoundChannel channel) override { calls.push_back("stop " + name(channel)); }
    bool musicEnded() override {
        const bool ended = musicHasEnded;
        musicHasEnded = false;
        return ended;
    }

    static std::string name(SoundChannel channel) {
        switch (channel) {
            case SoundChannel::Click: return "Click";
            case SoundChannel::Mode: return "Mode";
            default: return "Music";
        }
    }

    std::vector<std::string> calls;
    bool openSucceeds = true;
    bool musicHasEnded = false;
};

// The settings window's four boxes, set by the test.
class FakeSettingsBoxes : public SettingsWindowView {
public:
    int16_t chkSoundValue() const override { return sound; }
    int16_t chkClickValue() const override { return click; }
    int16_t chkMusicValue() const override { return music; }
    int16_t chkTutorValue() const override { return tutor; }
    int16_t sound = 1, click = 1, music = 1, tutor = 1;
};

// A Game on fakes whose sound players record what they are told.
struct UiGameFixture {
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    FakeProgram program;
    MemorySettingsStore settings;
    RecordingSound sound;
    Game game{{random, dialogs, program, settings, sound}};

    // Window tests pin no draws: the days they advance draw freely but repeatably.
    explicit UiGameFixture(std::filesystem::path folder = KESTRAVA_DATA_DIR) : program(std::move(folder)) {
        random.continueWith(11);
    }
    bool played(const std::string& call) const {
        return std::find(sound.calls.begin(), sound.calls.end(), call) != sound.calls.end();
    }
};

}  // namespace kestrava::test
