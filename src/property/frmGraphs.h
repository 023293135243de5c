// frmGraphs: the Funds Graph window, a mode window glued under the main window.
#pragma once

#include "ui/ModeWindow.h"

namespace kestrava {

class Game;

class frmGraphs : public ui::ModeWindow {
    Q_OBJECT
public:
    explicit frmGraphs(Game& game, QWidget* parent = nullptr);

private:
    Game& game_;
};

}  // namespace kestrava
