#include "MovieManager.h"

#include "frame/SavedGameIO.h"

namespace kestrava {

void MovieManager::init() {}
void MovieManager::nextDay() {}
void MovieManager::releaseMovies() {}
void MovieManager::inflate() {}
void MovieManager::loadMovieDatabase() {}
void MovieManager::saveSelf(LineWriter&) {}
// Nothing is kept yet: skip the section to its closing line.
void MovieManager::loadSelf(LineReader& in) { readKeyValues(in, [](const auto&, const auto&) {}); }
void MovieManager::saveShowtimes(LineWriter&) {}
// Nothing is kept yet: skip the section to its closing line.
void MovieManager::loadShowtimes(LineReader& in) { readKeyValues(in, [](const auto&, const auto&) {}); }

}  // namespace kestrava
