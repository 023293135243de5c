// frmGoal: the win screen, shown modally when the scenario goal is met and
// closed by a double-click on its picture.
#pragma once

#include "ui/PictureScreen.h"

namespace kestrava {

class Game;

class frmGoal : public ui::PictureScreen {
    Q_OBJECT
public:
    static constexpr const char* kPicture = "images/goal.png";

    explicit frmGoal(Game& game, QWidget* parent = nullptr);
};

}  // namespace kestrava
