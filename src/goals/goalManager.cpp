#include "goalManager.h"

#include "frame/SavedGameIO.h"

namespace kestrava {

void goalManager::loadGoals() {}
void goalManager::nextDay() {}
void goalManager::showGoalInfo() {}

void goalManager::selectGoal(int16_t) {}
void goalManager::setInitValues(int16_t) {}

}  // namespace kestrava
