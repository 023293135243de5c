// Placeholder until this subsystem's rules land: the operations exist so the
// day cycle, start-up and the saved game call them in their real order.
#pragma once

#include <cstdint>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;

class employeeManager {
public:
    explicit employeeManager(Game& game) : game_(game) {}

    void setupPositions();
    void loadEmployeeDatabase();
    void nextDay();
    void nextMonth();
    void updatePositionChart();
    void savePositions(LineWriter& out);
    void loadPositions(LineReader& in);
    void saveEmployees(LineWriter& out);
    void loadEmployees(LineReader& in);
    // Holder of position 1..7; 0 when vacant.
    int16_t positionHolder(int16_t position) const;
    void setPositionHolder(int16_t position, int16_t employee);
    double getAverageWage() const;
    int16_t getAverageAnger() const;
    int16_t getAverageAmbition() const;
    double getMinWage() const;

private:
    Game& game_;
    int16_t holders_[8] = {};
};

}  // namespace kestrava
