#include "buildingManager.h"

#include "frame/SavedGameIO.h"

namespace kestrava {

void buildingManager::init() {}
void buildingManager::nextDay() {}
void buildingManager::nextMonth() {}
void buildingManager::nextYear() {}
void buildingManager::refresh() {}
void buildingManager::saveSelf(LineWriter&) {}
// Nothing is kept yet: skip the section to its closing line.
void buildingManager::loadSelf(LineReader& in) { readKeyValues(in, [](const auto&, const auto&) {}); }

bool buildingManager::isWorking() const { return true; }

int16_t buildingManager::getCondition() const { return 100; }
int16_t buildingManager::getSeating() const { return 0; }
double buildingManager::getRent() const { return 0; }

}  // namespace kestrava
