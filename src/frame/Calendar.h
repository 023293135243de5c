// The game clock (day of week, week, month, years) and the day cycle that
// fans each day, week, month and year out to the other subsystems.
#pragma once

#include <cstdint>

#include "frame/GameShape.h"

namespace kestrava {

class Game;
class LineReader;
class LineWriter;
class SavedGame;

// Everything the day cycle asks of the other subsystems, in one place, so the
// order of the calls can be recorded and checked.
class DayCycleClients {
public:
    virtual ~DayCycleClients() = default;
    // daily steps
    virtual void staffDay() = 0;
    virtual void concessionsDay() = 0;
    virtual void moviesDay() = 0;
    virtual void buildingDay() = 0;
    virtual void promosDay() = 0;
    virtual void ratingDay() = 0;
    virtual bool graphVisible() = 0;
    virtual void drawGraph() = 0;
    virtual void goalDay() = 0;
    // week
    virtual void releaseMovies() = 0;
    // month
    virtual void ratingMonth() = 0;
    virtual void buildingMonth() = 0;
    virtual void staffMonth() = 0;
    virtual void concessionsMonth() = 0;
    virtual void arcadeMonth() = 0;
    virtual void loanMonth() = 0;
    // year
    virtual void buildingYear() = 0;
    virtual void moviesInflate() = 0;
    virtual void arcadeInflate() = 0;
    virtual void concessionsInflate() = 0;
    virtual void promosYear() = 0;
    virtual void ratingYear() = 0;
    // questions and hand-offs
    virtual int16_t positionHolder(int16_t position) = 0;
    virtual bool buildingWorking() = 0;
    virtual double loanBalance() = 0;
    virtual void showLose() = 0;
    virtual void playGames(int16_t& customers) = 0;
    virtual void sellConcessions(int16_t& customers) = 0;
};

class Calendar {
public:
    // Colours 0xBBGGRR and heights in twips of the day strip and month cells.
    static constexpr uint32_t kTodayColour = 0x80C0FF;
    static constexpr uint32_t kOtherDayColour = 0xC0E0FF;
    static constexpr int kTodayHeight = 375;
    static constexpr int kOtherDayHeight = 255;
    static constexpr uint32_t kCurrentMonthColour = 0x00FFFF;
    static constexpr uint32_t kOtherMonthColour = 0xC0FFFF;

    explicit Calendar(Game& game) : game_(game) {}

    void setClients(DayCycleClients& clients) { clients_ = &clients; }

    void start();
    void nextDay();
    bool canOpenToday();
    void visitExtras(int16_t customers);

    int16_t getCurrentDay() const { return currentDay; }
    int16_t getCurrentWeek() const { return currentWeek; }
    int16_t getCurrentMonth() const { return currentMonth; }
    int16_t getCurrentYear() const { return currentYear; }

    // Hands the container how its section is written and read.
    void registerSections(SavedGame& saved);
    void saveSelf(LineWriter& out) const;
    void loadSelf(LineReader& in);

    void refreshDisplay();
    void showDays();
    void showWeek();
    void showMonth();

    int16_t currentDay = 0;
    int16_t currentWeek = 0;
    int16_t currentMonth = 0;
    int16_t currentYear = 0;
    bool oneDayClose = false;

    bool dayRunning() const { return dayRunning_; }

private:
    void nextWeek();
    void nextMonth();
    void nextYear();
    void showYears();

    Game& game_;
    DayCycleClients* clients_ = nullptr;
    bool dayRunning_ = false;
};

}  // namespace kestrava
