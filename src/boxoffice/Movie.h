// One film: the same object sits in the catalogue, the weekly offer and the
// owned list at once, so whatever happens to it shows in every list.
#pragma once

#include <cstdint>
#include <string>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;

class Movie {
public:
    explicit Movie(Game& game) : game_(game) {}

    void setRunning(bool b) { running = b; }
    bool getRunning() const { return running; }
    void setFirstPrice(double p) { firstPrice = p; }
    double getMySold() const { return sold; }
    double getMyIncome() const { return income; }
    double getMyProfit() const { return profit; }
    double getMyDays() const { return days; }
    // True when the day's popularity drop set a new resale price.
    bool nextDay();
    void setMyListPos(int16_t i) { listPos = i; }
    int16_t getMyListPos() const { return listPos; }
    void setMyNum(int16_t n) { num = n; }
    void initalize(int16_t num, const std::string& title);
    const std::string& getMyTitle() const { return title; }
    void setMyPopularity(int16_t p);
    int16_t getMyPopularity() const { return pop; }
    double getMyPrice() const { return price; }
    void inflate();
    void sellTickets(double income, int16_t tickets);
    void saveSelf(LineWriter& out, const std::string& kind) const;
    void loadSelf(LineReader& in);

    std::string title;
    double sold = 0;
    double income = 0;
    double todaysIncome = 0;
    int16_t todaysTickets = 0;
    double profit = 0;
    double days = 0;
    int16_t num = 0;
    int16_t pop = 0;
    int16_t classic = 0;
    double price = 0;
    double firstPrice = 0;
    int16_t listPos = 0;
    bool running = false;

private:
    void updatePrice();
    bool dropPopularity();
    void updateResalePrice();
    bool isDropDay() const;

    Game& game_;
};

}  // namespace kestrava
