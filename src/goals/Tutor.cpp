#include "goals/Tutor.h"

namespace kestrava {

void Tutor::startTutor() {}
void Tutor::endTutor() {}

}  // namespace kestrava
