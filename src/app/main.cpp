// Builds the game with its ports and windows, runs start-up and the event loop.
#include <QApplication>

#include <string>

#include "app/Game.h"
#include "app/GameWindows.h"
#include "frame/Ports.h"
#include "frame/Startup.h"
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
    ui::installFonts();

    // The whole command line is one path.
    std::string commandLine;
    for (int i = 1; i < argc; ++i) commandLine += (i > 1 ? " " : "") + std::string(argv[i]);

    ClockRandom random;
    ui::QtDialogs dialogs;
    ui::QtProgram program;
    ui::QtSettingsStore settings;
    ui::SdlSound sound;
    Game game({random, dialogs, program, settings, sound});

    GameWindows windows(game);
    for (Screen screen : GameWindows::kWindowedScreens)
        dialogs.setScreen(screen, [&windows, screen] { windows.showScreen(screen); });

    game.startup().Main(commandLine);
    if (program.ended()) return 0;
    return app.exec();
}
