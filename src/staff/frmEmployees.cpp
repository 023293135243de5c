#include "staff/frmEmployees.h"

namespace kestrava {

frmEmployees::frmEmployees(Game& game, QWidget* parent) : ui::ModeWindow(1, "Employees", true, parent), game_(game) {}

}  // namespace kestrava
