#include "goals/frmLose.h"

#include "frame/Game.h"

namespace kestrava {

frmLose::frmLose(Game& game, QWidget* parent)
    : PictureScreen("picLose", game.program().folder() / kPicture, 9600, 7200, parent) {
    setObjectName("frmLose");
}

}  // namespace kestrava
