// Placeholder until this subsystem's rules land: the operations exist so the
// day cycle, start-up and the saved game call them in their real order.
#pragma once

#include <cstdint>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;

class loanManager {
public:
    explicit loanManager(Game& game) : game_(game) {}

    void init();
    void nextMonth();
    void saveSelf(LineWriter& out);
    void loadSelf(LineReader& in);
    double getBalance() const;
    double getCreditScore() const;
    void setProposal(double amount, double creditScore, int16_t payPlan);
    void startLoan();

private:
    Game& game_;
};

}  // namespace kestrava
