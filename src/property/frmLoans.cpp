#include "property/frmLoans.h"

namespace kestrava {

frmLoans::frmLoans(Game& game, QWidget* parent) : ui::ModeWindow(5, "Loans", false, parent), game_(game) {}

}  // namespace kestrava
