// Builds the game with its ports and windows, runs start-up and the event loop.
#include <QApplication>

#include <string>

#include "boxoffice/frmMovies.h"
#include "boxoffice/frmPromo.h"
#include "extras/frmArcade.h"
#include "extras/frmConcessions.h"
#include "frame/Game.h"
#include "frame/frmLoader.h"
#include "frame/frmMain.h"
#include "frame/frmSettings.h"
#include "frame/frmSound.h"
#include "property/frmBuilding.h"
#include "property/frmGraphs.h"
#include "property/frmLoans.h"
#include "staff/frmEmployees.h"
#include "ui/QtDialogs.h"
#include "ui/QtProgram.h"
#include "ui/QtSettingsStore.h"
#include "ui/SdlSound.h"
#include "ui/Twips.h"

int main(int argc, char** argv) {
    using namespace kestrava;
    QApplication app(argc, argv);
    QApplication::setApplicationName("vistane");
    // The program ends only through quitting, "X" on the start window or a restart.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::installFontSubstitutes();
    QFont font("MS Sans Serif");
    font.setPointSize(8);
    QApplication::setFont(font);

    // The whole command line is one path.
    std::string commandLine;
    for (int i = 1; i < argc; ++i) commandLine += (i > 1 ? " " : "") + std::string(argv[i]);

    ClockRandom random;
    ui::QtDialogs dialogs;
    ui::QtProgram program;
    ui::QtSettingsStore settings;
    ui::SdlSound sound;
    Game game({random, dialogs, program, settings, sound});

    frmLoader loader(game);
    frmSettings settingsWindow(game);
    frmMain mainWindow(game);
    frmSound soundBoard(game);
    frmPromo promo(game);
    frmEmployees employees(game);
    frmMovies movies(game);
    frmArcade arcade(game);
    frmConcessions concessions(game);
    frmLoans loans(game);
    frmGraphs graphs(game);
    frmBuilding building(game);

    ui::ModeWindow* modeForms[8] = {&promo, &employees, &movies, &arcade, &concessions, &loans, &graphs, &building};
    for (int mode = 0; mode < 8; ++mode) mainWindow.setModeForm(mode, modeForms[mode]);
    mainWindow.setSettingsWindow(&settingsWindow);
    loader.setMainWindow(&mainWindow);
    dialogs.setScreen(Screen::GoalChooser, [&loader] { loader.showModal(); });

    game.mainView.attach(mainWindow);
    game.ratingView.attach(mainWindow);
    game.loaderView.attach(loader);
    game.goalListView.attach(loader);
    game.settingsWindowView.attach(settingsWindow);

    game.startup().Main(commandLine);
    if (program.ended()) return 0;
    return app.exec();
}
