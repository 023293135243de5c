// Promotions in five media: units bought one at a time under a level limit,
// a daily bill that stops everything when refused, fees that grow yearly.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;
class SavedGame;

class promoManager {
public:
    explicit promoManager(Game& game) : game_(game) {}

    void init();
    void nextDay();
    void nextYear();
    void updateGrid();
    // Hands the container how its section is written and read.
    void registerSections(SavedGame& saved);
    void saveSelf(LineWriter& out);
    void loadSelf(LineReader& in);
    int16_t getPromoLevel();
    double getPromoCost() const;
    void addPromo(int16_t i);
    void dropPromo(int16_t i);
    void dropAllPromos();
    // "Drop All Promos": drops them all once the player says Yes.
    void confirmDropAll();
    void payPromos();
    void inflate();

    std::array<std::string, 5> promoNames{"Nickel", "Paper", "Radio", "Billboard", "TV"};
    std::array<int16_t, 5> running{};
    std::array<double, 5> cost{};
    int16_t promoLevel = 0;

private:
    int16_t points(int16_t i) const;

    Game& game_;
};

}  // namespace kestrava
