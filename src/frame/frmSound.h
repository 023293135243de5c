// The sound board's hidden window: watches the music player for its end so
// the board can loop the music.
#pragma once

#include <QObject>
#include <QTimer>

namespace kestrava {

class Game;

class frmSound : public QObject {
    Q_OBJECT
public:
    explicit frmSound(Game& game, QObject* parent = nullptr);

private:
    Game& game_;
    QTimer watch_;
};

}  // namespace kestrava
