#include "loanManager.h"

#include "frame/SavedGameIO.h"

namespace kestrava {

void loanManager::init() {}
void loanManager::nextMonth() {}
void loanManager::saveSelf(LineWriter&) {}
// Nothing is kept yet: skip the section to its closing line.
void loanManager::loadSelf(LineReader& in) { readKeyValues(in, [](const auto&, const auto&) {}); }

double loanManager::getBalance() const { return 0; }

double loanManager::getCreditScore() const { return 0; }
void loanManager::setProposal(double, double, int16_t) {}
void loanManager::startLoan() {}

}  // namespace kestrava
