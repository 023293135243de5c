// A person: an entry of the applicant pool, one of the day's applicants and a
// staff member are the same shared record.
#pragma once

#include <cstdint>
#include <string>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;

class employee {
public:
    explicit employee(Game& game) : game_(&game) {}

    // The face layers for these looks, drawing the looks first when they
    // were never drawn.
    void drawPicture();
    int16_t getMyNum() const { return num; }
    int32_t getDaysWorked() const { return daysworked; }
    int32_t getDaysEmployed() const { return daysemployed; }
    // Registers the record as the holder of the position it works.
    void updateJob();
    double getMyPaid() const { return paid; }
    void PayMe(double amount);
    int16_t getMySickDays() const { return sickdays; }
    void nextDay();
    int16_t getMyAngerLevel() const { return anger; }
    std::string getMyAngerLevelText() const;
    bool amIsick();
    void nextMonth();
    int16_t getMySeniority() const { return seniority; }
    void init(const std::string& name, int16_t exp, int16_t rel, int16_t amb, int16_t num);
    // Experience for position purposes: never above 7.
    int16_t getMyExp() const;
    std::string getMyExpText() const;
    int16_t getMyRel() const { return rel; }
    std::string getMyRelText() const;
    int16_t getMyAmb() const { return amb; }
    std::string getMyAmbText() const;
    const std::string& getMyName() const { return name; }
    void setMyName(const std::string& newName) { name = newName; }
    void setMyNum(int16_t newNum) { num = newNum; }
    void setMyJob(int16_t newJob, bool fillIn);
    int16_t getMyJob() const { return job; }
    std::string getMyJobText() const;
    double getMyTrainingCost();
    // One block under the opening tag "<" + tag + ">": a staff member's or an applicant's.
    void saveSelf(LineWriter& out, const std::string& tag = "employee") const;
    // Reads one block; the record becomes staff number newNum.
    void loadSelf(LineReader& in, int16_t newNum);
    // Reads an applicant's block: his number is the one written, the place
    // he last held on the staff.
    void loadApplicantSelf(LineReader& in);

    std::string name;
    int16_t num = 0;
    int16_t exp = 0;
    int16_t rel = 0;
    int16_t amb = 0;
    int16_t anger = 0;
    std::string angerreason;
    int16_t job = 0;
    double trainingcost = 0;
    int16_t seniority = 0;
    double paid = 0;
    int16_t sickdays = 0;
    int32_t daysworked = 0;
    int32_t daysemployed = 0;
    bool fillingin = false;
    int16_t myPicSkin = 0;
    int16_t myPicGlasses = 0;
    int16_t myPicHair = 0;

private:
    void readBlock(LineReader& in, bool numWritten);
    void randomizeLooks();
    void calmDown();
    void dailyReview();
    void checkNeedWork();
    void gainExperience();
    void checkOverqualified();
    void computeTrainingCost();
    int roll();
    void addAnger(int16_t points, const char* reason);

    Game* game_;
};

}  // namespace kestrava
