/*
 * Builds the File menu as a frameless modal dialog, with all positions and sizes given in twips.
 * The dialog has six option buttons, a borderless "X" in the top right corner and a separator
 * line. Each button's action calls act with its own index. act passes the choice to the game's
 * startup, saved-game or tuning service and then hides the dialog.
 */
#include "frame/frmMenuFile.h"

#include <QFrame>
#include <QLabel>

#include "app/Game.h"
#include "frame/SavedGame.h"
#include "frame/Startup.h"
#include "frame/SystemColours.h"
#include "frame/TuningTable.h"
#include "ui/Names.h"
#include "ui/Twips.h"

namespace kestrava {

using ui::LabelButton;
using ui::place;

frmMenuFile::frmMenuFile(Game& game, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), game_(game) {
    setWindowTitle("Vistane - Menu - File");
    setModal(true);
    setFixedSize(ui::px(1470), ui::px(2025));
    ui::paint(this, 0xC0E0FF, kWindowText);

    auto* title = ui::named(new QLabel("File", this), "Label1");
    place(title, 60, 60, 1000, 255);

    struct Option {
        const char* caption;
        int top;
    };
    // Each top is in twips, and the order sets each button's index. "Quit Game" at 1680 sits below
    // the separator line at 1620.
    const Option options[] = {{"New Theater", 420}, {"Open Theater", 720}, {"Save Theater", 1020},
                              {"Save As...", 1320}, {"Quit Game", 1680},   {"Reload math", 2100}};
    const ui::Look look{kWindowBackground, 0x0000FF, false};
    // The index i becomes both the object name's suffix and the value act receives, so reordering
    // the table changes what each button does.
    for (int i = 0; i < 6; ++i) {
        auto* option = ui::named(new LabelButton(options[i].caption, this, LabelButton::Press::LeftOnly), "lbcOption", i);
        option->setLook(look);
        place(option, 60, options[i].top, 1335, 255);
        lbcOption[static_cast<std::size_t>(i)] = option;
    }
    // The close button takes index 6, which act sends to its default branch, so it only hides the
    // menu.
    auto* close = ui::named(new LabelButton("X", this, LabelButton::Press::LeftOnly), "lbcOption", 6);
    close->setBordered(false);
    close->setLook({kWindowBackground, kWindowText, true});
    place(close, 1080, 0, 315, 315);
    lbcOption[6] = close;

    auto* line = ui::named(new QFrame(this), "Line1");
    line->setFrameShape(QFrame::HLine);
    place(line, 60, 1620, 1320, 30);

    // The options make no click sound; the menu closes after the action returns.
    for (int i = 0; i < 7; ++i) lbcOption[static_cast<std::size_t>(i)]->setAction([this, i] { act(i); });
}

// Runs the chosen action to completion and then hides the dialog.
void frmMenuFile::act(int index) {
    switch (index) {
        case 0: game_.startup().newGame(); break;
        case 1: game_.savedGame().loadGame(""); break;
        case 2: game_.savedGame().saveGame(); break;
        case 3:
            // "Save As..." clears currentFile first, so saveGame runs as if no file had been saved
            // yet.
            game_.savedGame().currentFile.clear();
            game_.savedGame().saveGame();
            break;
        case 4: game_.startup().quitGame(); break;
        case 5: game_.tuning().reloadMath(); break;
        default: break;
    }
    // Reached for every index, including 6 and any unknown value.
    hide();
}

}  // namespace kestrava
