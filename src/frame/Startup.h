// Start-up and program control: the order in which every subsystem is set
// up, the command line, and quitting, restarting and losing.
#pragma once

#include <string>

namespace kestrava {

class Game;

inline constexpr const char* kVersionString = "2.0.1";

class Startup {
public:
    explicit Startup(Game& game) : game_(game) {}

    // The start-up procedure; commandLine is the whole command line as one path.
    void Main(const std::string& commandLine);
    void autoload();
    void quitGame();
    void newGame();
    void showLose();

    // The tuning file: a command line ending in ".mth", else math.txt in the program folder.
    std::string getMathFile() const;
    const std::string& commandLine() const { return commandLine_; }
    void setCommandLine(const std::string& commandLine);

    std::string versionString = kVersionString;

private:
    void status(const std::string& line);
    void setUpModeWindows();
    bool commandLineEndsWith(const std::string& extension) const;

    Game& game_;
    std::string commandLine_;
};

}  // namespace kestrava
