// Builds the game with its ports and windows and runs start-up.
#include <QApplication>
#include <QLabel>

#include <filesystem>
#include <string>

#include "frame/Game.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    std::string commandLine;
    for (int i = 1; i < argc; ++i) commandLine += (i > 1 ? " " : "") + std::string(argv[i]);

    kestrava::ClockRandom random;
    kestrava::NullDialogs dialogs;
    kestrava::NullProgram program(QCoreApplication::applicationDirPath().toStdString());
    kestrava::NullSettingsStore settings;
    kestrava::NullSound sound;
    kestrava::Game game({random, dialogs, program, settings, sound});
    game.startup().Main(commandLine);
    if (program.ended()) return 0;

    QLabel placeholder("Kestrava");
    placeholder.setWindowTitle("Vistane");
    placeholder.resize(474, 234);
    placeholder.show();
    return app.exec();
}
