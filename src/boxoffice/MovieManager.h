// Placeholder until this subsystem's rules land: the operations exist so the
// day cycle, start-up and the saved game call them in their real order.
#pragma once

#include <cstdint>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;

class MovieManager {
public:
    explicit MovieManager(Game& game) : game_(game) {}

    void init();
    void nextDay();
    void releaseMovies();
    void inflate();
    void loadMovieDatabase();
    void saveSelf(LineWriter& out);
    void loadSelf(LineReader& in);
    void saveShowtimes(LineWriter& out);
    void loadShowtimes(LineReader& in);

private:
    Game& game_;
};

}  // namespace kestrava
