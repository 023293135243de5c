#include "ConcessionManager.h"

#include "frame/SavedGameIO.h"

namespace kestrava {

void ConcessionManager::init() {}
void ConcessionManager::nextDay() {}
void ConcessionManager::nextMonth() {}
void ConcessionManager::inflate() {}
void ConcessionManager::buildTables() {}
void ConcessionManager::saveSelf(LineWriter&) {}
// Nothing is kept yet: skip the section to its closing line.
void ConcessionManager::loadSelf(LineReader& in) { readKeyValues(in, [](const auto&, const auto&) {}); }

void ConcessionManager::sellConcessions(int16_t&) {}

int16_t ConcessionManager::getQualityRating() const { return 0; }

}  // namespace kestrava
