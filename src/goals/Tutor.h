// The advisor (the frmTutor window's rules): 77 pages of advice turned one at
// a time, and the "Show Business Advisor" switch that opens and closes it.
#pragma once

#include <cstdint>
#include <string>

namespace kestrava {

class Game;

class Tutor {
public:
    static constexpr int16_t kPages = 77;

    explicit Tutor(Game& game) : game_(game) {}

    void startTutor();
    void endTutor();

    void nextStep();
    void prevStep();
    void showStep(int16_t n);
    // The arrows: the click sound, then the page turn.
    void lbcNextClick();
    void lbcPrevClick();

    int16_t getStep() const { return step; }
    // The text of page n (1..77) as the player reads it; the live pages are
    // built from the values of this moment. Empty outside 1..77.
    std::string pageText(int16_t n) const;

    // The settings window's chkTutor (0, 1, or 2 for greyed). Only the
    // advisor acts on it, so its value is kept here. Setting a different
    // value runs the box's click action, as a click by the player does:
    // 1 opens the advisor, 0 closes it, 2 does nothing.
    int16_t getTutorBox() const { return tutorBox_; }
    void setTutorBox(int16_t value);

private:
    void storeTutorBox();

    Game& game_;
    int16_t step = 0;
    int16_t tutorBox_ = 1;
};

}  // namespace kestrava
