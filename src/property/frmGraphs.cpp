#include "property/frmGraphs.h"

namespace kestrava {

frmGraphs::frmGraphs(Game& game, QWidget* parent) : ui::ModeWindow(6, "Funds Graph", true, parent), game_(game) {}

}  // namespace kestrava
