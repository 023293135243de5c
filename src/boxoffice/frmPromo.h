// frmPromo: the Promotions window, a mode window glued under the main window.
#pragma once

#include "ui/ModeWindow.h"

namespace kestrava {

class Game;

class frmPromo : public ui::ModeWindow {
    Q_OBJECT
public:
    explicit frmPromo(Game& game, QWidget* parent = nullptr);

private:
    Game& game_;
};

}  // namespace kestrava
