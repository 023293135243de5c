#include "boxoffice/frmMovies.h"

namespace kestrava {

frmMovies::frmMovies(Game& game, QWidget* parent) : ui::ModeWindow(2, "Movies", true, parent), game_(game) {}

}  // namespace kestrava
