#include "extras/frmArcade.h"

namespace kestrava {

frmArcade::frmArcade(Game& game, QWidget* parent) : ui::ModeWindow(3, "Arcade", true, parent), game_(game) {}

}  // namespace kestrava
