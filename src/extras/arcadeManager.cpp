#include "arcadeManager.h"

#include "frame/SavedGameIO.h"

namespace kestrava {

void arcadeManager::init() {}
void arcadeManager::nextMonth() {}
void arcadeManager::inflate() {}
void arcadeManager::saveSelf(LineWriter&) {}
// Nothing is kept yet: skip the section to its closing line.
void arcadeManager::loadSelf(LineReader& in) { readKeyValues(in, [](const auto&, const auto&) {}); }

void arcadeManager::playGames(int16_t&) {}

int16_t arcadeManager::getAveragePopularity() const { return 0; }
int16_t arcadeManager::getMyGameCount() const { return 0; }
void arcadeManager::setAutoRepair(bool) {}

}  // namespace kestrava
