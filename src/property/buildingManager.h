// The theater's building: seats, condition, breakdowns and their repair,
// renovation, remodelling, the monthly rent with its arrears, and buying the
// building to end the rent.
#pragma once

#include <cstdint>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;
class SavedGame;

class buildingManager {
public:
    explicit buildingManager(Game& game) : game_(game) {}

    void init();
    void nextDay();
    void nextMonth();
    void nextYear();
    // Derives the repair and renovation prices and shows the figures.
    void refresh();
    // Hands the container how its section is written and read.
    void registerSections(SavedGame& saved);
    void saveSelf(LineWriter& out);
    void loadSelf(LineReader& in);

    bool isWorking() const { return !IamBroken; }
    int16_t getCondition() const { return condition; }
    int16_t getSeating() const { return seating; }
    double getRent() const { return rent; }
    double getPurchasePrice() const;

    // The building window's four buttons.
    void remodel();
    void repair();
    void renovate();
    void purchase();

    int16_t condition = 0;
    // Worked in 16 bits: a price beyond $32,767 is held at that limit.
    int16_t repairCost = 0;
    double renovateCost = 0;
    bool IamBroken = false;
    double rent = 0;  // below 1: the building is owned
    double totalRentPaid = 0;
    int16_t monthsWithoutPayingRent = 0;
    int16_t seating = 0;
    double remodelcost = 0;

private:
    void startAsNewBuilding();
    void calcRepairCosts();
    void calcRemodelCost();
    void inflateRent();
    void rollBreakdown();
    void payRent();
    void breakDown();
    void fixBuilding();
    // 100 - condition, held within 16 bits.
    int16_t conditionLost() const;

    Game& game_;
};

}  // namespace kestrava
