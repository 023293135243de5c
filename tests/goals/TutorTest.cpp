/*
 * Drives the advisor's page logic through a fixture with a fake view, dialogs and settings store,
 * without windows. startTutor always returns to page 1 and stores "1" under the tutor setting.
 * nextStep and prevStep move between pages and rebuild the shown talk each time. Turning past the
 * last page, endTutor, and setTutorBox(0) each close the view and store "0", but only the first
 * two tell how to turn the advisor back on. pageText gives fixed wording for most pages, while a
 * few pages are built from the calendar and tuning values at the moment they are shown.
 */
#include <gtest/gtest.h>

#include "frame/Numbers.h"
#include "support/GoalsFakes.h"

namespace kestrava::test {
namespace {

// Holds the fake game for one test. Every check on the advisor goes through the tutor it returns.
struct TutorTest : ::testing::Test {
    GoalsFixture f;
    Tutor& tutor() { return f.game.tutor(); }
    // Reads the stored tutor setting. "absent" comes back when nothing has been written, which
    // tells "never stored" apart from "0".
    std::string stored() { return f.settings.read("vistane", "other", "tutor", "absent"); }
    // Always starts again at page 1 and then steps forward, so page 10 takes nine nextStep calls.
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

// prevStep on page 1 keeps the step at 1 but still shows the page again. That is why a second,
// identical talk is recorded.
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

// Page 77 is the last page. One more nextStep closes the advisor, tells the message under an empty
// title, unchecks the box in the view and stores "0".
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

// setTutorBox reads the box's check state. 0 closes without a message, 1 reopens at page 1, and 2
// (greyed) changes neither the view nor the stored value.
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

// Switching off before the advisor was ever started shows no talk and tells nothing.
TEST_F(TutorTest, StoredOffAtStartUpClosesQuietly) {
    tutor().setTutorBox(0);  // the settings window read "0"
    EXPECT_FALSE(f.tutorView.shown);
    EXPECT_TRUE(f.dialogs.told.empty());
    EXPECT_TRUE(f.tutorView.talks.empty());
}

// Closing from any page takes the same path as running past the last page: one message, hidden
// view, stored "0".
TEST_F(TutorTest, CloseLabelWhileOnAsksNothingButTellsOnce) {
    turnTo(10);
    tutor().endTutor();
    EXPECT_EQ(f.dialogs.told.size(), 1u);
    EXPECT_FALSE(f.tutorView.shown);
    EXPECT_EQ(stored(), "0");
}

// Pages 0 and 78 fall outside the pages and give empty text rather than failing.
TEST_F(TutorTest, EveryPageHasItsText) {
    for (int16_t page = 1; page <= Tutor::kPages; ++page)
        EXPECT_FALSE(tutor().pageText(page).empty()) << page;
    EXPECT_TRUE(tutor().pageText(0).empty());
    EXPECT_TRUE(tutor().pageText(78).empty());
    EXPECT_EQ(tutor().pageText(60).rfind("You can click & drag the cabinet", 0), 0u)
        << "a doubled ampersand shows as one";
}

// Every fixed page begins with its own words; the short ones are those words
// and nothing more.
TEST_F(TutorTest, FixedPagesBeginWithTheirWords) {
    // When whole is set the page must equal the words exactly; otherwise it only has to begin with
    // them.
    struct Case {
        int16_t page;
        std::string begins;
        bool whole;
    };
    // Pages 16, 26, 28, 35, 37, 40, 51 and 69 are left out here because their text depends on the
    // calendar or the tuning; the tests below check them.
    const std::vector<Case> cases = {
        {1, "Hi, I'm your advisor!", false},
        {2, "The first thing you're going to need to do is hire some employees.", false},
        {3, "As you can see all of our positions are empty", false},
        {4, "Here is the list of available candidates for today.", false},
        {5, "The 'Experience' Column shows you what position", false},
        {6, "If the 'Experience' Column is shown in red", false},
        {7, "The 'Reliability' Column shows you how likely", false},
        {8, "The 'Ambition' Column shows you how ambitious", false},
        {9, "Go ahead and hire the best candidates for today", false},
        {10, "Don't worry if you cannot fill all of your positions in one day.", false},
        {11, "To advance to the next day click any one of the 'Days'", false},
        {12, "New candidates are now available", false},
        {13, "Are all of your positioned filled?", false},
        {14, "Sometimes even a reliable employee may call in sick", false},
        {15, "If you want to hire an 'On-Call' employee", false},
        {17, "Okay, we've got our staff set up", false},
        {18, "Your theater is not showing any movies right now", false},
        {19, "These are the movies that are available to buy from your distributor.", false},
        {20, "As you can see the more popular a movie is the more it will cost you.", false},
        {21, "Go ahead and buy a movie now", false},
        {22, "As you saw the movie was removed from the list", false},
        {23, "You will see the movie in the list at the bottom of the form", false},
        {24, "Just because you bought the movie doesn't mean you're showing it.", false},
        {25, "If you show one movie in more than one showtime", false},
        {27, "More people want to watch movies in the evening", false},
        {29, "Now, let's start showing that new movie you bought", false},
        {30, "Before you proceed be careful of your current 'Funds' level", false},
        {31, "Okay, leave some showtimes empty for other movies", false},
        {32, "Now click, again, on the 'Current Shows' tab", false},
        {33, "All set?", false},
        {34, "Remember you can advance a day by clicking on any 'Day' from the main form", false},
        {36, "Click on the 'Expand details' button", false},
        {38, "At that time you will be charged some monthly fees.", false},
        {39, "You do not own your building, you are renting it.", false},
        {41, "Usually expenses increase a little every year", false},
        {42, "This is the only monthly expense you *have* to pay", false},
        {43, "What kind of theater would you have without junk food right?", false},
        {44, "Here you can see how much of each consession you have in stock.", false},
        {45, "You can change how much of each item you buy", false},
        {46, "As you can see your total monthly expense for concessions has gone up.", false},
        {47, "Now click on the 'Loans' mode.", true},
        {48, "The local bank will help you out", false},
        {49, "If you want to get your interest rate down", false},
        {50, "Every time you make a monthly payment on your loan", false},
        {52, "But keep in mind, the longer the loan the more interest you will pay over time.", false},
        {53, "Also, if you have a better credit score", false},
        {54, "You may want to consider carrying a debt with the bank", false},
        {55, "Moving on, some times loitering customers can be profitable to you", false},
        {56, "This is the empty room that will become your arcade.", false},
        {57, "Here is a list of games that you can buy.", false},
        {58, "Like a movie, a game's popularity will go down over time", false},
        {59, "Go ahead and buy a game.", true},
        {60, "You can click & drag the cabinet", false},  // "&&" shows as one
        {61, "You can change the name of it in the blue box at the top", false},
        {62, "The price should be, somewhat, relative to it's popularity.", false},
        {63, "As the popularity drops over time, you should drop the play price", false},
        {64, "Go ahead and buy one more game, I want to show you a trick.", true},
        {65, "Now that you have two games I can show you this.", false},
        {66, "If you want to keep the cabinet behind the others while you drag it", false},
        {67, "Okay, now you need to get the word out about your theater!", false},
        {68, "You can buy promotions through various media to get the word out.", false},
        {70, "The promotions will cost you each day but it's worth it!", false},
        {71, "Click on the 'Graph' mode.", true},
        {72, "Here you can see how you're doing (financially) over time.", false},
        {73, "You may need to buy newer, more popular movies", false},
        {74, "These tips I gave you are just the basics", false},
        {75, "If, however, you are unhappy with the math of this game at all", false},
        {76, "Also, check out the help document for more details about how to play Kestrava!", true},
        {77, "Good luck!", true},
    };
    // The page number, and the full text when a prefix fails, go into the failure message so one
    // bad page stands out among the rest.
    for (const auto& c : cases) {
        const std::string text = tutor().pageText(c.page);
        if (c.whole) EXPECT_EQ(text, c.begins) << c.page;
        else EXPECT_EQ(text.rfind(c.begins, 0), 0u) << c.page << ": " << text;
    }
}

// currentWeek and currentMonth count from zero. Week 2 shows three '>' and reads "week 3"; week 0
// shows one '>'. Month 0 names 'Jan' and month 11 names 'Dec'.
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
    // Both fields are set straight on the calendar, and pageText reads them whenever it is called,
    // so no day has to pass.
    for (const auto& c : cases) {
        f.game.calendar().currentWeek = c.week;
        f.game.calendar().currentMonth = c.month;
        EXPECT_EQ(tutor().pageText(35), c.page35);
        EXPECT_EQ(tutor().pageText(37), c.page37);
    }
}

// Each live page reads its tuning value when the page is built: Vinny's cost on page 16, showtime
// names on 26 and 28, the rent on 40, the loan range on 51 and the promotion cap on 69.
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
    // Stepping away and back rebuilds page 16 with the new cost. 1234.5 is formatted with a
    // thousands comma and two decimals, so the talk ends "$1,234.50!".
    tuning.empvinnycost = 1234.5;
    tutor().nextStep();
    tutor().prevStep();
    EXPECT_EQ(f.tutorView.lastTalk().substr(f.tutorView.lastTalk().size() - 10), "$1,234.50!")
        << "built again when shown";

    // Showtimes 1 and 2 are the grey matinees named on page 26; showtime 3 is the one page 28 asks
    // to click.
    EXPECT_EQ(tutor().pageText(26),
              "Notice that the 'Early Bird' and 'Noon' showtimes are grey?  That's because they are set to matinee "
              "shows, which have cheaper ticket prices.");
    EXPECT_EQ(tutor().pageText(28),
              "You can set a regular showtime to a matinee showtime, or a matinee showtime to a regular showtime, "
              "by clicking on it's time label.  Try it, click on the 'Teatime' showtime.");
    // The rent is formatted by the same money routine the page uses, so this check holds whatever
    // rent the fixture's building has.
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
