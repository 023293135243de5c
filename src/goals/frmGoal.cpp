/*
 * The win screen, a PictureScreen named picGoal that shows images/goal.png from the program folder
 * at 9600 by 7200 twips.
 */
#include "goals/frmGoal.h"

#include "app/Game.h"
#include "frame/Ports.h"

namespace kestrava {

frmGoal::frmGoal(Game& game, QWidget* parent)
    : PictureScreen("picGoal", game.program().folder() / kPicture, 9600, 7200, parent) {
    setObjectName("frmGoal");
}

}  // namespace kestrava
