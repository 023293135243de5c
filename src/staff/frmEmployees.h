// frmEmployees: the Employees window, a mode window glued under the main window.
#pragma once

#include "ui/ModeWindow.h"

namespace kestrava {

class Game;

class frmEmployees : public ui::ModeWindow {
    Q_OBJECT
public:
    explicit frmEmployees(Game& game, QWidget* parent = nullptr);

private:
    Game& game_;
};

}  // namespace kestrava
