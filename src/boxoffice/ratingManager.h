// The theater rating: eleven weighted terms once a day, a running average,
// and a month-by-month history shown as bars on the main window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/GameShape.h"

namespace kestrava {

class Game;
class LineReader;
class LineWriter;
class SavedGame;
struct TuningValues;

// What the rating reads from the rest of the game on one day.
struct RatingInputs {
    double demandSum = 0;           // demand of slots 1..8 added up
    int16_t ads = 0;                // ads of slots 1.."showtimes"
    int16_t arcadePopularity = 0;   // average machine popularity
    int16_t arcadeMachines = 0;
    int16_t concessionQuality = 0;  // 0..100
    int16_t averageAnger = 0;       // -1: no term
    double averageWage = 0;
    double minWage = 0;
    int16_t averageAmbition = 0;    // 0..10
    int16_t promoLevel = 0;
    int16_t randomRoll = 1;         // 1..100
    int16_t buildingCondition = 0;  // percent
};

class ratingManager {
public:
    explicit ratingManager(Game& game) : game_(game) {}

    void init();
    void nextDay();
    void nextMonth();
    void nextYear();
    // Hands the container how its section is written and read.
    void registerSections(SavedGame& saved);
    void saveSelf(LineWriter& out);
    void loadSelf(LineReader& in);
    int16_t getRating() const { return currentRating; }

    // Reads the inputs in the order the terms need them: the demand draws
    // come before the random roll.
    RatingInputs gatherInputs();
    int16_t calcRating();
    static int16_t calcRating(const TuningValues& t, const RatingInputs& in);

    static int16_t getDemandFactor(const TuningValues& t, const RatingInputs& in);
    static int16_t getAdsFactor(const TuningValues& t, const RatingInputs& in);
    static int16_t getGamePopsFactor(const TuningValues& t, const RatingInputs& in);
    static int16_t getGameNumsFactor(const TuningValues& t, const RatingInputs& in);
    static int16_t getConcessionsFactor(const TuningValues& t, const RatingInputs& in);
    static int16_t getAngerFactor(const TuningValues& t, const RatingInputs& in);
    static int16_t getPayFactor(const TuningValues& t, const RatingInputs& in);
    static int16_t getAmbitionFactor(const TuningValues& t, const RatingInputs& in);
    static int16_t getPromoFactor(const TuningValues& t, const RatingInputs& in);
    static int16_t getRandomFactor(const TuningValues& t, const RatingInputs& in);
    static int16_t getBuildingFactor(const TuningValues& t, const RatingInputs& in);

    void updateRatingBar();
    void resetHistoryBars();
    void drawHistoryBar(int16_t i, const std::string& text);
    void drawAllHistoryBars();
    // The bar and the whole history from the figures as they are.
    void redraw();

    int16_t currentRating = 0;
    int16_t currentAverage = 0;
    std::array<int16_t, kMonthsPerYear> history{};

private:
    Game& game_;
};

}  // namespace kestrava
