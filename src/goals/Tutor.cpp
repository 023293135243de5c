/*
 * Holds the advisor's 77 pages and turns them one at a time. pageText returns a fixed entry from
 * kFixedPages, or builds one of eight live pages from the current tuning, calendar and building
 * values. nextStep and prevStep move the step counter and push the page's text to the TutorView.
 * Stepping past the last page ends the advisor. The advisor box value acts as the switch:
 * setTutorBox runs startTutor on 1 or endTutor on 0. Each of those writes the value to the
 * settings store and shows or hides the view.
 */
#include "goals/Tutor.h"

#include <array>
#include <iterator>

#include "app/Game.h"
#include "frame/Calendar.h"
#include "frame/GameShape.h"
#include "frame/Numbers.h"
#include "frame/Ports.h"
#include "frame/SoundBoard.h"
#include "frame/TuningTable.h"
#include "goals/GoalsViews.h"
#include "property/buildingManager.h"

namespace kestrava {

namespace {

// The fixed pages; an empty entry is a live page built in Tutor::pageText.
const char* const kFixedPages[] = {
    "",
    // 1 welcome
    "Hi, I'm your advisor!  I'll walk you through running your new movie theater, one tip at a "
    "time.  Click the right arrow to see my next piece of advice, or the left arrow to read the "
    "one before again.",
    // 2-16 staff
    "The first thing you're going to need to do is hire some employees.  Click on the 'Employees' "
    "mode button to open the employees window.",
    "As you can see all of our positions are empty, and without a full staff the theater can't "
    "open its doors.  Click on the 'Hire new employees' tab.",
    "Here is the list of available candidates for today.  New candidates show up every day, so if "
    "you see someone you want, hire him right away: he'll be gone tomorrow!",
    "The 'Experience' Column shows you what position each candidate is best qualified for.  Don't "
    "worry, his experience may grow while he works for you.",
    "If the 'Experience' Column is shown in red, that position still needs to be filled in your "
    "theater.",
    "The 'Reliability' Column shows you how likely the candidate is to actually show up for work.  "
    "I wouldn't hire anyone with a reliability below 7.",
    "The 'Ambition' Column shows you how ambitious the candidate is.  Ambitious employees work "
    "harder, and a hard-working staff raises your theater's rating!",
    "Go ahead and hire the best candidates for today, one for each position.  When you hire "
    "someone, he takes the position he is best at if it's still open.",
    "Don't worry if you cannot fill all of your positions in one day.  Finding a good staff can "
    "take many days.",
    "To advance to the next day click any one of the 'Days' (Sun to Sat) on the main form.  Each "
    "click moves the game ahead one day.",
    "New candidates are now available!  Keep hiring and advancing days until every position is "
    "filled.  The 'Positions' tab shows you who holds which job.",
    "Are all of your positioned filled?  Only move on once every position has someone in it.",
    "Sometimes even a reliable employee may call in sick, so it's a good idea to keep an "
    "'On-Call' employee around to fill in.",
    "If you want to hire an 'On-Call' employee, pick someone with low ambition: an ambitious person "
    "won't be happy just waiting around.",
    "",
    // 17-33 movies
    "Okay, we've got our staff set up, now let's get some movies!  Click on the 'Movies' mode "
    "button.",
    "Your theater is not showing any movies right now.  You have to buy movies before you can show "
    "them, and you can always sell them later.  Click on the 'Buy new movies' tab.",
    "These are the movies that are available to buy from your distributor.  New movies come out "
    "every week, so check back often.",
    "As you can see the more popular a movie is the more it will cost you.  Keep in mind that "
    "movies lose their popularity over time.",
    "Go ahead and buy a movie now: just double-click on the one you want.",
    "As you saw the movie was removed from the list, because it's yours now.  Click on the "
    "'Current Shows' tab.",
    "You will see the movie in the list at the bottom of the form, along with its resale value.  "
    "The resale value drops as the movie's popularity drops.",
    "Just because you bought the movie doesn't mean you're showing it.  You still have to choose "
    "the showtimes for it.",
    "If you show one movie in more than one showtime, its audience gets split between those "
    "shows, so it's better to show several different movies.",
    "",
    "More people want to watch movies in the evening, that's why the early shows are matinees with "
    "cheaper tickets.",
    "",
    "Now, let's start showing that new movie you bought.  Check the showtimes you want for it and "
    "click 'Assign Showtime(s)'.",
    "Before you proceed be careful of your current 'Funds' level.  Running a theater has some "
    "hidden costs, so don't spend it all at once!",
    "Okay, leave some showtimes empty for other movies, then go back and buy a few more movies.",
    "Now click, again, on the 'Current Shows' tab and assign your new movies to the empty "
    "showtimes.",
    "All set?  With your staff and your movies in place, your theater will open for business on "
    "the next day.",
    // 34-37 main window
    "Remember you can advance a day by clicking on any 'Day' from the main form, or you can let "
    "the days run by themselves with the speeds Slow, Medium or Fast.",
    "",
    "Click on the 'Expand details' button, the green '>>>', to see more information about your "
    "theater.",
    "",
    // 38-41 rent
    "At that time you will be charged some monthly fees.  The rent is the most important one, so "
    "click on the 'Building' mode button.",
    "You do not own your building, you are renting it.  You can buy it later on, but until then "
    "the rent is due every month.",
    "",
    "Usually expenses increase a little every year, so you may want to raise your ticket prices "
    "now and then to keep up.",
    // 42-46 concessions
    "This is the only monthly expense you *have* to pay, but there are other monthly costs too.  "
    "Click on the 'Concessions' mode button.",
    "What kind of theater would you have without junk food right?  Concessions bring in money and "
    "help your rating.  Click on the 'Stock' tab.",
    "Here you can see how much of each consession you have in stock.  Your stock is bought every "
    "month, and the total monthly cost is shown at the bottom.",
    "You can change how much of each item you buy in the blue box.  Go ahead and double every "
    "order.",
    "As you can see your total monthly expense for concessions has gone up.  Make sure you keep "
    "enough money for it and for the rent!",
    // 47-54 loans
    "Now click on the 'Loans' mode.",
    "The local bank will help you out when you need money, but at first they'll only give you a "
    "poor interest rate.",
    "If you want to get your interest rate down, you need a better credit score, and your score "
    "only goes up while you owe the bank money.",
    "Every time you make a monthly payment on your loan your credit score goes up, and the bigger "
    "the loan, the more it goes up.",
    "",
    "But keep in mind, the longer the loan the more interest you will pay over time.  Then again, "
    "your credit score will go up more.",
    "Also, if you have a better credit score the bank will lend you more money.",
    "You may want to consider carrying a debt with the bank even when you don't need the money, so "
    "that you get a good interest rate when you really need a big loan.",
    // 55-66 arcade
    "Moving on, some times loitering customers can be profitable to you, if you give them an "
    "arcade to play in!  Click on the 'Arcade' mode button.",
    "This is the empty room that will become your arcade.  Click on the 'Buy New Games' tab.",
    "Here is a list of games that you can buy.  New games come out every month, and the more "
    "popular a game is the more it costs.",
    "Like a movie, a game's popularity will go down over time, but more slowly.  Classic games "
    "never drop below a certain popularity.",
    "Go ahead and buy a game.",
    "You can click && drag the cabinet anywhere in the room to move it, and double-click on it to "
    "see its details.",
    "You can change the name of it in the blue box at the top, and the slider changes the style of "
    "the cabinet.  The play price is what matters most, though.",
    "The price should be, somewhat, relative to it's popularity.  A game with a popularity of 75 "
    "is worth about 75 cents a play.",
    "As the popularity drops over time, you should drop the play price too, or nobody will play "
    "it.",
    "Go ahead and buy one more game, I want to show you a trick.",
    "Now that you have two games I can show you this.  When you drag a cabinet, it comes to the "
    "front of the others.",
    "If you want to keep the cabinet behind the others while you drag it, drag it with the right "
    "mouse button instead.",
    // 67-70 promotions
    "Okay, now you need to get the word out about your theater!  Click on the 'Promos' mode "
    "button.",
    "You can buy promotions through various media to get the word out.  Costly media such as TV "
    "cost more each day, but they pay off in the long run.",
    "",
    "The promotions will cost you each day but it's worth it!  They bring in more customers than "
    "they cost you.",
    // 71-72 graph
    "Click on the 'Graph' mode.",
    "Here you can see how you're doing (financially) over time.  Keep an eye on this graph and "
    "change what you're doing when it starts to go down.",
    // 73-77 closing
    "You may need to buy newer, more popular movies, raise or lower your prices, or cut back on "
    "promotions, depending on what the graph tells you.",
    "These tips I gave you are just the basics: the rest is up to you to learn as you play.",
    "If, however, you are unhappy with the math of this game at all, you can change it by editing "
    "the math.txt file.",
    "Also, check out the help document for more details about how to play Kestrava!",
    "Good luck!",
};
// Index 0 is unused, so the table holds kPages + 1 entries. Adding or removing a page without
// changing kPages stops the build.
static_assert(std::size(kFixedPages) == Tutor::kPages + 1, "one text per page, after an unused 0");

// A label shows a doubled ampersand as one.
std::string labelText(const std::string& text) {
    // Collapses each "&&" into a single "&" and keeps a lone "&". For example, "click && drag"
    // becomes "click & drag", and "&&&" becomes "&&".
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        shown += text[i];
        // After copying an "&", skips the second "&" of a pair, so the loop's ++i moves past both.
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '&') ++i;
    }
    return shown;
}

}  // namespace

// Returns empty text for n outside 1..kPages. Live pages are built from values read at the moment
// of the call. Only the fixed pages pass through labelText.
std::string Tutor::pageText(int16_t n) const {
    if (n < 1 || n > kPages) return {};
    const math& tuning = game_.tuning();
    const Calendar& calendar = game_.calendar();
    using numbers::digitsOf;
    switch (n) {
        // Pages 16, 26, 28, 35, 37, 40, 51 and 69 are live, and each has an empty entry in
        // kFixedPages.
        case 16:
            return "If someone calls in sick and no one is available to fill the position for the day, "
                   "your cousin Vinny will fill it, but that will cost you " +
                   numbers::formatMoney(tuning.empvinnycost) + "!";
        case 26:
            // Names showtimes 1 and 2 from the tuning table, which the page calls the matinee
            // shows.
            return "Notice that the '" + tuning.showtimeName[1] + "' and '" + tuning.showtimeName[2] +
                   "' showtimes are grey?  That's because they are set to matinee shows, which have "
                   "cheaper ticket prices.";
        case 28:
            // Uses the name of showtime 3.
            return "You can set a regular showtime to a matinee showtime, or a matinee showtime to a "
                   "regular showtime, by clicking on it's time label.  Try it, click on the '" +
                   tuning.showtimeName[3] + "' showtime.";
        case 35: {
            // The next-day marker's caption: one ">" per week.
            const int week = calendar.getCurrentWeek();
            // The marker has one ">" for each week plus one. For example, week 2 gives ">>>" and
            // "week 3". A negative week gives an empty marker.
            const std::string marker(static_cast<std::size_t>(week >= 0 ? week + 1 : 0), '>');
            return "Notice how the Current Day indicator has a '" + marker +
                   "' under it?  This indicates that it is now week " + digitsOf(week + 1) +
                   " of this month.";
        }
        case 37: {
            const int month = calendar.getCurrentMonth();
            // A month outside 0..kMonthsPerYear-1 gives an empty caption instead of indexing past
            // kMonthNames.
            const std::string caption = month >= 0 && month < kMonthsPerYear ? kMonthNames[month] : "";
            return "The current month is '" + caption +
                   "'.  You can see this because it's dark yellow.  After the 4th week of the month, a "
                   "new month will start.";
        }
        case 40:
            return "Right now the rent is " + numbers::formatMoney(game_.building().getRent()) +
                   " a month, but the rent will probably go up over time.";
        case 51:
            return "You can set a loan to as short as " + digitsOf(tuning.loanpaymentsmin) +
                   " months to at long as " + digitsOf(tuning.loanpaymentsmax) + " months.";
        case 69:
            return "The maximum promotion level you can get is " + digitsOf(tuning.promomax) +
                   ", so if you can't achieve this with all TV spots, also buy some other media such as "
                   "radio or newspaper.";
        default:
            // Index n is inside 1..kPages here, so it is within the table.
            return labelText(kFixedPages[n]);
    }
}

// setTutorBox(1) may itself call startTutor when the value changes. The inner call finds the value
// already 1 and returns early, which stops the recursion. Both calls then store, show and reset to
// page 1, so page 1 is shown twice. Setting step to 0 before nextStep makes page 1 the first page
// shown.
void Tutor::startTutor() {
    setTutorBox(1);
    storeTutorBox();
    game_.tutorView->show();
    step = 0;
    nextStep();
}

void Tutor::endTutor() {
    // The notice and the switch-off happen only when the box is on. If the box is greyed (2), the
    // advisor just hides and keeps 2.
    if (tutorBox_ == 1) {
        game_.dialogs().tell("You can turn the advisor on again in settings");
        // This runs endTutor once more through setTutorBox. The inner call sees 0, skips the
        // notice, stores and hides.
        setTutorBox(0);
    }
    storeTutorBox();
    game_.tutorView->hide();
}

void Tutor::nextStep() {
    ++step;
    // Stepping past page 77 ends the advisor and leaves step at 78. A later prevStep then returns
    // to 77.
    if (step > kPages) {
        endTutor();
        return;
    }
    showStep(step);
}

void Tutor::prevStep() {
    // Never goes below page 1. A step of 0 or 1 shows page 1.
    if (step > 1) --step;
    else step = 1;
    showStep(step);
}

void Tutor::showStep(int16_t n) { game_.tutorView->showTalk(pageText(n)); }

void Tutor::lbcNextClick() {
    // The click sound plays before the page turns.
    game_.soundBoard().playClick();
    nextStep();
}

void Tutor::lbcPrevClick() {
    game_.soundBoard().playClick();
    prevStep();
}

void Tutor::setTutorBox(int16_t value) {
    // Setting the value it already holds does nothing. This is what stops the recursion through
    // startTutor and endTutor.
    if (value == tutorBox_) return;
    tutorBox_ = value;
    game_.tutorView->showTutorBox(value);
    // A value of 2 only updates the box and neither opens nor closes the advisor.
    if (value == 1) startTutor();
    else if (value == 0) endTutor();
}

void Tutor::storeTutorBox() {
    // Uses the same application, section and key that frmSettings::getReg reads the advisor box
    // from.
    game_.settings().write("vistane", "other", "tutor", std::to_string(tutorBox_));
}

}  // namespace kestrava
