// The message log on the main window, mirrored in the log window while that
// is open. Categories 1..20 are shown at most once per game day. The main
// window's box takes the new lines of a step at once, when the game's views
// are refreshed; the log window, open only now and then, takes each at once.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kestrava {

class Game;

class MessageLog {
public:
    static constexpr std::size_t kMaxLogLength = 65000;

    explicit MessageLog(Game& game) : game_(game) {}

    void logMessage(const std::string& text, int16_t category = 0);
    // Whether a message of the category would be shown now; false for a
    // category 1..20 already shown since the flags were last reset.
    bool wouldShow(int16_t category) const;
    void resetMessageFlags();
    // A Yes/No box with the text and "Continue program?"; No ends the program.
    void errorPrompt(const std::string& text);
    // Empties the main window's log box (not the log window's).
    void clearLog();
    // Hands the lines logged since the last refresh to the main window.
    void refreshLog();

    // The text of the main window's log box, as the player sees it.
    const std::string& text() const { return text_; }

private:
    Game& game_;
    std::string text_;
    std::string unshownLines_;
    std::array<bool, 21> msgShown_{};
};

}  // namespace kestrava
