// Start-up and program control: the order in which every subsystem is set
// up, the command line, and quitting, restarting and losing.
#pragma once

#include <string>

namespace kestrava {

class Game;

inline constexpr const char* kVersionString = "2.0.1";

// What start-up and program control ask of the subsystems above the frame:
// setting each up, in the order start-up calls them, and the lose screen.
class StartupClients {
public:
    virtual ~StartupClients() = default;
    virtual void initMovies() = 0;
    virtual void initLoans() = 0;
    virtual void initBuilding() = 0;
    virtual void initRating() = 0;
    virtual void initPromos() = 0;
    virtual void setupPositions() = 0;
    virtual void loadGoals() = 0;
    virtual void initConcessions() = 0;
    virtual void loadMovieDatabase() = 0;
    virtual void loadEmployeeDatabase() = 0;
    virtual void initArcades() = 0;
    virtual void releaseMovies() = 0;
    virtual void drawGraph() = 0;
    virtual void showLose() = 0;
};

class Startup {
public:
    explicit Startup(Game& game) : game_(game) {}

    void setClients(StartupClients& clients) { clients_ = &clients; }

    // The start-up procedure; commandLine is the whole command line as one path.
    void Main(const std::string& commandLine);
    // True when the command line's saved game was opened.
    bool autoload();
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
    StartupClients* clients_ = nullptr;
    std::string commandLine_;
};

}  // namespace kestrava
