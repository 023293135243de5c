#include "boxoffice/frmPromo.h"

namespace kestrava {

frmPromo::frmPromo(Game& game, QWidget* parent) : ui::ModeWindow(0, "Promotions", false, parent), game_(game) {}

}  // namespace kestrava
