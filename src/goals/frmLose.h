// frmLose: the lose screen, shown modally when the theater is lost and
// closed by a double-click on its picture; the quit question follows.
#pragma once

#include "ui/PictureScreen.h"

namespace kestrava {

class Game;

class frmLose : public ui::PictureScreen {
    Q_OBJECT
public:
    static constexpr const char* kPicture = "images/lose.png";

    explicit frmLose(Game& game, QWidget* parent = nullptr);
};

}  // namespace kestrava
