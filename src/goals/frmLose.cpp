/*
 * The lose screen, a PictureScreen named picLose that shows images/lose.png from the program
 * folder at 9600 by 7200 twips.
 */
#include "goals/frmLose.h"

#include "app/Game.h"
#include "frame/Ports.h"

namespace kestrava {

frmLose::frmLose(Game& game, QWidget* parent)
    : PictureScreen("picLose", game.program().folder() / kPicture, 9600, 7200, parent) {
    setObjectName("frmLose");
}

}  // namespace kestrava
