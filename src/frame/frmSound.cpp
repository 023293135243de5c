/*
 * A hidden object with a 250 ms timer asks the sound board to poll the music on each tick, for as
 * long as the object lives.
 */
#include "frame/frmSound.h"

#include "app/Game.h"
#include "frame/SoundBoard.h"

namespace kestrava {

frmSound::frmSound(Game& game, QObject* parent) : QObject(parent), game_(game) {
    watch_.setInterval(250);
    connect(&watch_, &QTimer::timeout, this, [this] { game_.soundBoard().pollMusic(); });
    watch_.start();
}

}  // namespace kestrava
