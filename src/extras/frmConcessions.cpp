#include "extras/frmConcessions.h"

namespace kestrava {

frmConcessions::frmConcessions(Game& game, QWidget* parent) : ui::ModeWindow(4, "Concessions", true, parent), game_(game) {}

}  // namespace kestrava
