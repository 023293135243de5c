#include "frame/SoundBoard.h"

namespace kestrava {

// Silent until the sound board's own rules land.
void SoundBoard::init() {}
void SoundBoard::playClick() {}
void SoundBoard::startMM(int16_t) {}

}  // namespace kestrava
