// frmArcade: the Arcade window, a mode window glued under the main window.
#pragma once

#include "ui/ModeWindow.h"

namespace kestrava {

class Game;

class frmArcade : public ui::ModeWindow {
    Q_OBJECT
public:
    explicit frmArcade(Game& game, QWidget* parent = nullptr);

private:
    Game& game_;
};

}  // namespace kestrava
