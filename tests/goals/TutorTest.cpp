#include <gtest/gtest.h>

#include "frame/Numbers.h"
#include "support/GoalsFakes.h"

namespace kestrava::test {
namespace {

struct TutorTest : ::testing::Test {
    GoalsFixture f;
    Tutor& tutor() { return f.game.tutor(); }
    std::string stored() { return f.settings.read("vistane", "other", "tutor", "absent"); }
    void turnTo(int16_t page) {
        tutor().startTutor();
        while (tutor().getStep() < page) tutor().nextStep();
    }
};

TEST_F(TutorTest, StartShowsPageOneAndSwitchesTheAdvisorOn) {
    tutor().startTutor();
    EXPECT_TRUE(f.tutorView.shown);
    EXPECT_EQ(tutor().getStep(), 1);
    EXPECT_EQ(f.tutorView.lastTalk().rfind("Hi, I'm your advisor!", 0), 0u);
    EXPECT_EQ(stored(), "1");
    EXPECT_EQ(tutor().getTutorBox(), 1);
    EXPECT_TRUE(f.dialogs.told.empty());

    // Every start begins again at page 1.
    tutor().nextStep();
    tutor().startTutor();
    EXPECT_EQ(tutor().getStep(), 1);
}

TEST_F(TutorTest, LeftArrowOnPageOneStaysOnPageOne) {
    tutor().startTutor();
    tutor().prevStep();
    EXPECT_EQ(tutor().getStep(), 1);
    EXPECT_EQ(f.tutorView.talks.size(), 2u);
    EXPECT_EQ(f.tutorView.talks[1], f.tutorView.talks[0]);
}

TEST_F(TutorTest, PagesTurnBothWays) {
    turnTo(3);
    tutor().prevStep();
    EXPECT_EQ(tutor().getStep(), 2);
    EXPECT_EQ(f.tutorView.lastTalk().rfind("The first thing you're going to need to do is hire some employees.", 0), 0u);
}

TEST_F(TutorTest, RightArrowOnTheLastPageClosesWithTheMessage) {
    turnTo(77);
    EXPECT_EQ(f.tutorView.lastTalk(), "Good luck!");
    EXPECT_TRUE(f.dialogs.told.empty());
    tutor().nextStep();
    EXPECT_EQ(f.dialogs.told, std::vector<std::string>{"You can turn the advisor on again in settings"});
    EXPECT_EQ(f.dialogs.titles, std::vector<std::string>{""});
    EXPECT_FALSE(f.tutorView.shown);
    EXPECT_EQ(tutor().getTutorBox(), 0);
    EXPECT_EQ(f.tutorView.box, 0) << "the settings box is unchecked";
    EXPECT_EQ(stored(), "0") << "no advisor at the next start";
}

TEST_F(TutorTest, TheSettingsBoxOpensAndClosesTheAdvisor) {
    tutor().startTutor();
    tutor().setTutorBox(0);  // unchecked in the settings window
    EXPECT_FALSE(f.tutorView.shown);
    EXPECT_TRUE(f.dialogs.told.empty()) << "no message when switched off in the settings";
    EXPECT_EQ(stored(), "0");

    tutor().setTutorBox(1);  // checked again during play
    EXPECT_TRUE(f.tutorView.shown);
    EXPECT_EQ(tutor().getStep(), 1);
    EXPECT_EQ(stored(), "1");

    tutor().setTutorBox(2);  // greyed: nothing happens
    EXPECT_TRUE(f.tutorView.shown);
    EXPECT_EQ(stored(), "1");
}

TEST_F(TutorTest, StoredOffAtStartUpClosesQuietly) {
    tutor().setTutorBox(0);  // the settings window read "0"
    EXPECT_FALSE(f.tutorView.shown);
    EXPECT_TRUE(f.dialogs.told.empty());
    EXPECT_TRUE(f.tutorView.talks.empty());
}

TEST_F(TutorTest, CloseLabelWhileOnAsksNothingButTellsOnce) {
    turnTo(10);
    tutor().endTutor();
    EXPECT_EQ(f.dialogs.told.size(), 1u);
    EXPECT_FALSE(f.tutorView.shown);
    EXPECT_EQ(stored(), "0");
}

TEST_F(TutorTest, EveryPageHasItsText) {
    for (int16_t page = 1; page <= Tutor::kPages; ++page)
        EXPECT_FALSE(tutor().pageText(page).empty()) << page;
    EXPECT_TRUE(tutor().pageText(0).empty());
    EXPECT_TRUE(tutor().pageText(78).empty());
    EXPECT_EQ(tutor().pageText(60).rfind("You can click & drag the cabinet", 0), 0u)
        << "a doubled ampersand shows as one";
}

TEST_F(TutorTest, WeekAndMonthPages) {
    struct Case {
        int16_t week, month;
        std::string page35, page37;
    };
    const std::vector<Case> cases = {
        {2, 0, "Notice how the Current Day indicator has a '>>>' under it?  This indicates that it is now week 3 of this month.",
         "The current month is 'Jan'.  You can see this because it's dark yellow.  After the 4th week of the month, a new month will start."},
        {0, 11, "Notice how the Current Day indicator has a '>' under it?  This indicates that it is now week 1 of this month.",
         "The current month is 'Dec'.  You can see this because it's dark yellow.  After the 4th week of the month, a new month will start."},
    };
    for (const auto& c : cases) {
        f.game.calendar().currentWeek = c.week;
        f.game.calendar().currentMonth = c.month;
        EXPECT_EQ(tutor().pageText(35), c.page35);
        EXPECT_EQ(tutor().pageText(37), c.page37);
    }
}

TEST_F(TutorTest, LivePagesShowTheValuesOfTheMoment) {
    math& tuning = f.game.tuning();
    tuning.empvinnycost = 150;
    tuning.showtimeName[1] = "Early Bird";
    tuning.showtimeName[2] = "Noon";
    tuning.showtimeName[3] = "Teatime";
    tuning.loanpaymentsmin = 3;
    tuning.loanpaymentsmax = 60;
    tuning.promomax = 100;
    turnTo(16);
    EXPECT_EQ(f.tutorView.lastTalk(),
              "If someone calls in sick and no one is available to fill the position for the day, your cousin "
              "Vinny will fill it, but that will cost you $150!");
    tuning.empvinnycost = 1234.5;
    tutor().nextStep();
    tutor().prevStep();
    EXPECT_EQ(f.tutorView.lastTalk().substr(f.tutorView.lastTalk().size() - 10), "$1,234.50!")
        << "built again when shown";

    EXPECT_EQ(tutor().pageText(26),
              "Notice that the 'Early Bird' and 'Noon' showtimes are grey?  That's because they are set to matinee "
              "shows, which have cheaper ticket prices.");
    EXPECT_EQ(tutor().pageText(28),
              "You can set a regular showtime to a matinee showtime, or a matinee showtime to a regular showtime, "
              "by clicking on it's time label.  Try it, click on the 'Teatime' showtime.");
    EXPECT_EQ(tutor().pageText(40),
              "Right now the rent is " + numbers::formatMoney(f.game.building().getRent()) +
                  " a month, but the rent will probably go up over time.");
    EXPECT_EQ(tutor().pageText(51), "You can set a loan to as short as 3 months to at long as 60 months.");
    EXPECT_EQ(tutor().pageText(69),
              "The maximum promotion level you can get is 100, so if you can't achieve this with all TV spots, "
              "also buy some other media such as radio or newspaper.");
}

}  // namespace
}  // namespace kestrava::test
