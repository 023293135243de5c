#include "promoManager.h"

#include "frame/SavedGameIO.h"

namespace kestrava {

void promoManager::init() {}
void promoManager::nextDay() {}
void promoManager::nextYear() {}
void promoManager::updateGrid() {}
void promoManager::saveSelf(LineWriter&) {}
// Nothing is kept yet: skip the section to its closing line.
void promoManager::loadSelf(LineReader& in) { readKeyValues(in, [](const auto&, const auto&) {}); }

int16_t promoManager::getPromoLevel() const { return 0; }

}  // namespace kestrava
