// What core needs from the outside world. The Qt/SDL layer implements these;
// tests implement scripted fakes (tests/support). Every port has a null
// implementation so core runs without windows or sound.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kestrava {

class Random {
public:
    virtual ~Random() = default;
    // Uniform in [0, 1).
    virtual double next() = 0;
    // Seeds from the clock (start-up's "Initializing random number generator").
    virtual void seedFromClock() {}
};

// A draw 1..n: the integer part of (next() * n + 1).
int drawInt(Random& random, int n);

// xoshiro256** (Blackman and Vigna), seeded through splitmix64: a day draws
// thousands of numbers, and this generator is several times cheaper per
// number than a Mersenne twister, with no weakness a game could notice.
class ClockRandom : public Random {
public:
    ClockRandom() { seed(12345); }
    // The top 53 bits of a word as a binary fraction: uniform in [0, 1).
    double next() override { return static_cast<double>(nextWord() >> 11) * 0x1.0p-53; }
    void seedFromClock() override {
        seed(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    }

private:
    void seed(uint64_t value);
    uint64_t nextWord() {
        const uint64_t result = rotateLeft(state_[1] * 5, 7) * 9;
        const uint64_t shifted = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= shifted;
        state_[3] = rotateLeft(state_[3], 45);
        return result;
    }
    static uint64_t rotateLeft(uint64_t x, int bits) { return (x << bits) | (x >> (64 - bits)); }

    std::array<uint64_t, 4> state_{};
};

enum class Answer { Yes, No, Cancel };

// Modal screens that a day step may open; they spin their own event loop.
enum class Screen { Win, Lose, GoalChooser };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Questions carry no title of their own unless one is given.
    virtual Answer askYesNo(const std::string& text) = 0;
    virtual Answer askYesNoCancel(const std::string& text) = 0;
    virtual void tell(const std::string& text, const std::string& title = {}) = 0;
    // Empty optional when cancelled.
    virtual std::optional<std::string> input(const std::string& prompt,
                                             const std::string& title = {},
                                             const std::string& initial = {}) = 0;
    // The open and save dialogs for saved games, starting in folder.
    virtual std::optional<std::string> openFile(const std::string& folder) = 0;
    virtual std::optional<std::string> saveFile(const std::string& folder) = 0;
    virtual void showScreen(Screen screen) = 0;
};

class NullDialogs : public Dialogs {
public:
    Answer askYesNo(const std::string&) override { return Answer::Yes; }
    Answer askYesNoCancel(const std::string&) override { return Answer::Cancel; }
    void tell(const std::string&, const std::string&) override {}
    std::optional<std::string> input(const std::string&, const std::string&,
                                     const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> openFile(const std::string&) override { return std::nullopt; }
    std::optional<std::string> saveFile(const std::string&) override { return std::nullopt; }
    void showScreen(Screen) override {}
};

class Program {
public:
    virtual ~Program() = default;
    // Ends the program at once: no questions, no saving.
    virtual void end() = 0;
    // Starts a fresh copy with no command line, then ends this one.
    virtual void restart() = 0;
    virtual std::filesystem::path folder() const = 0;
    // The player's own folder for what the game keeps, such as saved games;
    // empty when there is none.
    virtual std::filesystem::path dataFolder() const = 0;
    virtual bool ended() const = 0;
};

// Remembers that the program was told to end; core checks ended() to stop
// mid-way through a step instead of carrying on.
class NullProgram : public Program {
public:
    explicit NullProgram(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}
    void end() override { ended_ = true; }
    void restart() override { ended_ = true; }
    std::filesystem::path folder() const override { return folder_; }
    std::filesystem::path dataFolder() const override { return {}; }
    bool ended() const override { return ended_; }

private:
    std::filesystem::path folder_;
    bool ended_ = false;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::string read(const std::string& app, const std::string& section,
                             const std::string& key, const std::string& fallback) = 0;
    virtual void write(const std::string& app, const std::string& section,
                       const std::string& key, const std::string& value) = 0;
};

class NullSettingsStore : public SettingsStore {
public:
    std::string read(const std::string&, const std::string&, const std::string&,
                     const std::string& fallback) override {
        return fallback;
    }
    void write(const std::string&, const std::string&, const std::string&,
               const std::string&) override {}
};

// One player per channel: the click, the mode sound and the music.
enum class SoundChannel { Click, Mode, Music };

class Sound {
public:
    virtual ~Sound() = default;
    // False when the file is missing or cannot be played; the channel is then silent.
    virtual bool open(SoundChannel channel, const std::filesystem::path& file) = 0;
    virtual void rewind(SoundChannel channel) = 0;
    virtual void play(SoundChannel channel) = 0;  // never blocks
    virtual void stop(SoundChannel channel) = 0;
    // True once the music has played to its end (the board then loops it).
    virtual bool musicEnded() = 0;
};

class NullSound : public Sound {
public:
    bool open(SoundChannel, const std::filesystem::path&) override { return false; }
    void rewind(SoundChannel) override {}
    void play(SoundChannel) override {}
    void stop(SoundChannel) override {}
    bool musicEnded() override { return false; }
};

}  // namespace kestrava
