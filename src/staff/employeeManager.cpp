#include "employeeManager.h"

#include "frame/SavedGameIO.h"

namespace kestrava {

void employeeManager::setupPositions() {}
void employeeManager::loadEmployeeDatabase() {}
void employeeManager::nextDay() {}
void employeeManager::nextMonth() {}
void employeeManager::updatePositionChart() {}
void employeeManager::savePositions(LineWriter&) {}
// Nothing is kept yet: skip the section to its closing line.
void employeeManager::loadPositions(LineReader& in) { readKeyValues(in, [](const auto&, const auto&) {}); }
void employeeManager::saveEmployees(LineWriter&) {}
// Nothing is kept yet: skip the section to its closing line.
void employeeManager::loadEmployees(LineReader& in) { readKeyValues(in, [](const auto&, const auto&) {}); }

int16_t employeeManager::positionHolder(int16_t position) const {
    return position >= 1 && position <= 7 ? holders_[position] : 0;
}

void employeeManager::setPositionHolder(int16_t position, int16_t employee) {
    if (position >= 1 && position <= 7) holders_[position] = employee;
}

double employeeManager::getAverageWage() const { return 0; }
int16_t employeeManager::getAverageAnger() const { return 0; }
int16_t employeeManager::getAverageAmbition() const { return 0; }
double employeeManager::getMinWage() const { return 0; }

}  // namespace kestrava
