#include "ratingManager.h"

#include "frame/SavedGameIO.h"

namespace kestrava {

void ratingManager::init() {}
void ratingManager::nextDay() {}
void ratingManager::nextMonth() {}
void ratingManager::nextYear() {}
void ratingManager::saveSelf(LineWriter&) {}
// Nothing is kept yet: skip the section to its closing line.
void ratingManager::loadSelf(LineReader& in) { readKeyValues(in, [](const auto&, const auto&) {}); }

int16_t ratingManager::getRating() const { return 0; }

}  // namespace kestrava
