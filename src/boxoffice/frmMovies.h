// frmMovies: the Movies window, a mode window glued under the main window.
#pragma once

#include "ui/ModeWindow.h"

namespace kestrava {

class Game;

class frmMovies : public ui::ModeWindow {
    Q_OBJECT
public:
    explicit frmMovies(Game& game, QWidget* parent = nullptr);

private:
    Game& game_;
};

}  // namespace kestrava
