// One of the seven job positions: its hourly wage and its holder.
#pragma once

#include <cstdint>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;

class position {
public:
    explicit position(Game& game) : game_(&game) {}

    // The holder's staff number; 0 = vacant.
    void setMyEmployee(int16_t num) { holder_ = num; }
    int16_t getMyEmployee() const { return holder_; }
    void setMyNum(int16_t num) { number_ = num; }
    int16_t getMyNum() const { return number_; }
    // Never below the minimum wage: a lower wage is raised to it, with a message.
    void setWage(double wage);
    double getWage() const { return wage_; }
    // Asks the player for a new wage and redraws the chart.
    void setWageInput();

    void saveSelf(LineWriter& out) const;
    // Takes the wage as saved, even below the minimum wage.
    void loadSelf(LineReader& in);
    // The same for a wage a load starts from.
    void loadWage(double wage) { wage_ = wage; }

private:
    Game* game_;
    int16_t holder_ = 0;
    int16_t number_ = 0;
    double wage_ = 0;
};

}  // namespace kestrava
