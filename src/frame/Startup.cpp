/*
 * Runs start-up in a fixed order and handles quitting, starting over and losing. Main logs each
 * step to the loader window. It loads the tuning file before anything that reads tuning values,
 * hands the subsystems above the frame to the registered StartupClients, and either opens a saved
 * game or starts the calendar. It returns early whenever a step has ended the program. setClients
 * must run before Main, because every clients_ call goes through that pointer. The command line is
 * kept as one unquoted path, and its extension chooses between a tuning file and a saved game.
 */
#include "frame/Startup.h"

#include "app/Game.h"
#include "frame/Calendar.h"
#include "frame/Finances.h"
#include "frame/FrameViews.h"
#include "frame/MainWindow.h"
#include "frame/Numbers.h"
#include "frame/Ports.h"
#include "frame/SavedGame.h"
#include "frame/SoundBoard.h"
#include "frame/TuningTable.h"

namespace kestrava {

void Startup::setCommandLine(const std::string& commandLine) {
    // The quotes are stripped once here, so the extension checks and the paths handed to loadMath
    // and loadGame all see the bare path.
    commandLine_ = numbers::stripQuotes(commandLine);
}

bool Startup::commandLineEndsWith(const std::string& extension) const {
    // A command line shorter than the extension cannot end with it, and the check also keeps
    // substr in range.
    if (commandLine_.size() < extension.size()) return false;
    // Only the command line is lowercased, so the extension must be given in lower case:
    // "C:\Save.ZVQ" matches ".zvq", but ".ZVQ" would match nothing.
    return numbers::toLower(commandLine_.substr(commandLine_.size() - extension.size())) == extension;
}

std::string Startup::getMathFile() const {
    if (commandLineEndsWith(".mth")) return commandLine_;
    return (game_.program().folder() / "math.txt").string();
}

void Startup::status(const std::string& line) { game_.loaderView->sLog(line); }

void Startup::Main(const std::string& commandLine) {
    setCommandLine(commandLine);
    const std::string title = "Kestrava v" + versionString;
    game_.loaderView->setVersionCaption(title);
    game_.loaderView->show();
    status(title);

    status("Initializing random number generator");
    game_.random().seedFromClock();

    status("Loading registry settings");
    game_.settingsWindowView->getReg();

    std::string mathFile = getMathFile();
    status("Loading math variables from " + mathFile);
    // loadMath may write the path back into mathFile. It ends the program when a first read fails
    // or the player refuses a version mismatch, and then nothing below may run on all-zero tuning
    // values.
    game_.tuning().loadMath(mathFile);
    if (game_.program().ended()) return;

    status("setting up forms");
    // The mode windows take their colours from formColor, so this must follow loadMath.
    setUpModeWindows();

    status("setting default values");
    // The starting money comes from the tuning value just loaded.
    game_.finances().setFunds(game_.tuning().initfunds);
    game_.mainWindow().expand("false");
    game_.mainWindow().setSpeed(0);
    clients_->initMovies();
    clients_->initLoans();
    clients_->initBuilding();
    clients_->initRating();

    status("setting up promotions");
    clients_->initPromos();
    status("setting up job positions");
    clients_->setupPositions();
    status("loading goals");
    clients_->loadGoals();
    status("setting up concessions");
    clients_->initConcessions();
    status("loading movies database");
    clients_->loadMovieDatabase();
    // Stops here if the program was ended during any step above.
    if (game_.program().ended()) return;
    status("loading employee database");
    clients_->loadEmployeeDatabase();
    status("loading arcade database and releasing some games");
    clients_->initArcades();
    status("releasing first set of movies");
    clients_->releaseMovies();
    status("setting up graph");
    clients_->drawGraph();
    status("starting sound board");
    // The sound board is opened only after the tuning file has supplied the sound names it reads.
    game_.soundBoard().init();

    // A saved game opens as it was saved: its day has been played already.
    const bool opened = autoload();
    // A failed or absent autoload falls through to a normal new day. An ended program returns
    // without starting one.
    if (game_.program().ended() || opened) return;

    status("invoking next day");
    game_.calendar().start();
}

namespace {

// A colour text that does not fit 32 bits paints black rather than failing.
uint32_t modeColour(const std::string& text) {
    // leadingNumber takes the number at the start of the text, and the rounded value is
    // reinterpreted as unsigned 32 bits.
    try {
        return static_cast<uint32_t>(numbers::toInt32Rounded(numbers::leadingNumber(text)));
    } catch (const RangeError&) {
        return 0;
    }
}

}  // namespace

void Startup::setUpModeWindows() {
    // Each mode gets one window, coloured from its formColor entry by modeIndex.
    for (const Mode mode : kAllModes)
        game_.mainView->setUpModeWindow(mode, modeColour(game_.tuning().formColor[modeIndex(mode)]));
}

bool Startup::autoload() {
    // Only a command line ending in ".zvq" is treated as a saved game; anything else returns false
    // without a load.
    if (!commandLineEndsWith(".zvq")) return false;
    status("Autoloading " + commandLine_);
    return game_.savedGame().loadGame(commandLine_);
}

void Startup::quitGame() {
    // A game already saved ends at once, without a question.
    if (game_.savedGame().gameSaved) {
        game_.program().end();
        return;
    }
    switch (game_.dialogs().askYesNoCancel("Save your theater before quitting?")) {
        case Answer::Yes:
            // Yes ends the program only when the save succeeds, so a failed save leaves the game
            // running.
            if (game_.savedGame().saveGame()) game_.program().end();
            break;
        case Answer::No:
            game_.program().end();
            break;
        case Answer::Cancel:
            break;
    }
}

void Startup::newGame() {
    // With no current file there is nothing to save, so the player only confirms losing the game.
    if (game_.savedGame().currentFile.empty()) {
        if (game_.dialogs().askYesNo("Unsaved game, proceed?") == Answer::No) return;
    } else {
        const Answer answer = game_.dialogs().askYesNoCancel("Save first?");
        if (answer == Answer::Cancel) return;
        // Cancel or a failed save both abort the restart, so a named game is never dropped unsaved
        // by a failed save.
        if (answer == Answer::Yes && !game_.savedGame().saveGame()) return;
    }
    game_.program().restart();
}

void Startup::showLose() { clients_->showLose(); }

}  // namespace kestrava
