#include "property/frmBuilding.h"

namespace kestrava {

frmBuilding::frmBuilding(Game& game, QWidget* parent) : ui::ModeWindow(7, "Building", true, parent), game_(game) {}

}  // namespace kestrava
