// frmConcessions: the Concessions window, a mode window glued under the main window.
#pragma once

#include "ui/ModeWindow.h"

namespace kestrava {

class Game;

class frmConcessions : public ui::ModeWindow {
    Q_OBJECT
public:
    explicit frmConcessions(Game& game, QWidget* parent = nullptr);

private:
    Game& game_;
};

}  // namespace kestrava
