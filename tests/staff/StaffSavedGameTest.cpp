/*
 * Tests how the staff's two saved-game sections, <positions> and <emps>, are written and read
 * back. savedStaff writes both sections through a LineWriter into a string. loadStaff hands the
 * reader to loadPositions or loadEmployees after each opening tag, so round trips use the same
 * section code a saved game does. Later tests save and load whole games on a file through saveGame
 * and loadGame. They check that a loaded game keeps one shared record per person across the pool,
 * the day's applicants and the staff.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "frame/Numbers.h"
#include "frame/SavedGameIO.h"
#include "support/StaffFakes.h"

namespace kestrava::test {
namespace {

// Positions are written before employees, and the expected texts below depend on that order.
std::string savedStaff(employeeManager& staff) {
    std::ostringstream text;
    LineWriter out(text);
    staff.savePositions(out);
    staff.saveEmployees(out);
    return text.str();
}

// Feeds the text to the section readers the way the container does: each
// reader is called after its opening line.
void loadStaff(employeeManager& staff, const std::string& text) {
    std::istringstream in(text);
    LineReader reader(in);
    while (!reader.atEnd()) {
        // Lines are lowered before comparison, so opening tags match in any case. Lines that are
        // not one of the two opening tags are skipped.
        const std::string line = numbers::toLower(reader.readLine());
        if (line == "<positions>") staff.loadPositions(reader);
        else if (line == "<emps>") staff.loadEmployees(reader);
    }
}

struct StaffSavedGameTest : ::testing::Test {
    StaffFixture f;
};

TEST_F(StaffSavedGameTest, WritesBothSectionsLineByLine) {
    // Only position 1 has a block, so only it changes; positions 2 to 7 keep wages 7 to 12.
    loadStaff(f.staff, "<positions>\n<position>\nwage=.5\n</position>\n</positions>\n");
    f.staff.minWage = 5.5;
    auto person = f.addStaff("Dot Fenwick", 3, 4, 5, 3);
    person->anger = 7;
    person->angerreason = "Need more work";
    person->trainingcost = 392.5;
    person->seniority = 2;
    person->paid = 1234.25;
    person->sickdays = 1;
    person->daysworked = 40;
    person->daysemployed = 45;
    person->myPicSkin = 2;
    person->myPicGlasses = 3;
    person->myPicHair = 6;
    // Lines end in CR LF. Most numbers follow "= " with a space and drop a leading zero (.5). Text
    // fields, fillingin and the picture fields follow "=" directly. minWage and monthsSinceRaise
    // come before the employee records.
    const std::string expected =
        "<positions>\r\n"
        "<position>\r\nwage= .5\r\n</position>\r\n"
        "<position>\r\nwage= 7\r\n</position>\r\n"
        "<position>\r\nwage= 8\r\n</position>\r\n"
        "<position>\r\nwage= 9\r\n</position>\r\n"
        "<position>\r\nwage= 10\r\n</position>\r\n"
        "<position>\r\nwage= 11\r\n</position>\r\n"
        "<position>\r\nwage= 12\r\n</position>\r\n"
        "</positions>\r\n"
        "<emps>\r\n"
        "minWage= 5.5\r\n"
        "monthsSinceRaise= 0\r\n"
        "<employee>\r\nnum= 1\r\nname=Dot Fenwick\r\nexp= 3\r\nrel= 4\r\namb= 5\r\nanger= 7\r\n"
        "angerreason=Need more work\r\njob= 3\r\ntrainingcost= 392.5\r\nseniority= 2\r\npaid= 1234.25\r\n"
        "sickdays= 1\r\ndaysworked= 40\r\ndaysemployed= 45\r\nfillingin=0\r\nmyPicSkin=2\r\n"
        "myPicGlasses=3\r\nmyPicHair=6\r\n</employee>\r\n"
        "</emps>\r\n";
    EXPECT_EQ(savedStaff(f.staff), expected);
}

TEST_F(StaffSavedGameTest, RoundTripRebuildsThePositionsFromTheJobs) {
    f.staff.minWage = 6.5;
    f.staff.positions[2].setWage(7.75);
    auto a = f.addStaff("Ann Orley", 2, 7, 3, 2);
    a->anger = 12;
    a->angerreason = "Paycheck bounced";
    a->paid = 99.5;
    // A daysworked of 70000 loads back intact, unlike the exp of 40000 refused further down.
    a->daysworked = 70000;
    f.addStaff("Bert Lune", 1, 2, 9);
    f.addStaff("Cass Moor", 8, 10, 1, 7);
    const std::string saved = savedStaff(f.staff);

    StaffFixture g;
    // The second game has its own holder of position 5 and a partly counted raise, and the load
    // must replace both.
    g.addStaff("Old Hand", 5, 5, 5, 5);
    g.staff.monthsSinceRaise = 4;
    loadStaff(g.staff, saved);
    EXPECT_EQ(g.game.log().text(), "") << "the old staff leaves silently";
    EXPECT_EQ(g.staffNames(), (std::vector<std::string>{"Ann Orley", "Bert Lune", "Cass Moor"}));
    EXPECT_EQ(g.staff.positionHolder(2), 1);
    EXPECT_EQ(g.staff.positionHolder(7), 3);
    // Positions are rebuilt from the loaded jobs, so a position whose holder was dropped becomes
    // vacant.
    EXPECT_EQ(g.staff.positionHolder(5), 0) << "the old holder's position is vacant";
    EXPECT_EQ(g.staff.positions[2].getWage(), 7.75);
    EXPECT_EQ(g.staff.minWage, 6.5);
    EXPECT_EQ(g.staff.monthsSinceRaise, 0);
    const auto& ann = *g.staff.employees[1];
    EXPECT_EQ(ann.anger, 12);
    EXPECT_EQ(ann.angerreason, "Paycheck bounced");
    EXPECT_EQ(ann.paid, 99.5);
    EXPECT_EQ(ann.daysworked, 70000);
    EXPECT_EQ(ann.rel, 7);
    EXPECT_NE(g.staff.employees[1], f.staff.employees[1]) << "loaded records are new records";
    // Saving the loaded staff reproduces the first save exactly.
    EXPECT_EQ(savedStaff(g.staff), saved);
}

TEST_F(StaffSavedGameTest, NoStaffRoundTrip) {
    f.addStaff("Leaver", 3, 3, 3, 3);
    // A section with only minWage clears the staff and frees the leaver's position 3.
    loadStaff(f.staff, "<emps>\r\nminWage= 5\r\n</emps>\r\n");
    EXPECT_EQ(f.staff.numEmps, 0);
    EXPECT_EQ(f.staff.positionHolder(3), 0);
    const std::string saved = savedStaff(f.staff);
    // monthsSinceRaise is written as 0 even though the text read had no such line.
    EXPECT_NE(saved.find("<emps>\r\nminWage= 5\r\nmonthsSinceRaise= 0\r\n</emps>\r\n"), std::string::npos);
}

TEST_F(StaffSavedGameTest, ReaderRules) {
    // Tags and keys match in any case. Lines without "=", lines with an empty key, stray lines and
    // unknown closing tags are passed over without ending the section.
    loadStaff(f.staff,
              "<positions>\n<POSITION>\nWAGE=2\nnoise\n</position>\njunk\n</positions>\n"
              "<emps>\n=7\nno equals here\n</junk>\nMINWAGE=7.25\n"
              "<EMPLOYEE>\nnum=40\nName=Eve Sandor\nexp=2.5\nrel=3.5\njob=4\nmypicskin=2\n</employee>\n"
              "</EMPS>\n");
    // A loaded wage below the minimum wage is kept as read.
    EXPECT_EQ(f.staff.positions[1].getWage(), 2) << "loaded below the minimum, unchanged";
    EXPECT_EQ(f.staff.positions[2].getWage(), 7) << "a position without a block keeps its wage";
    EXPECT_EQ(f.staff.minWage, 7.25);
    ASSERT_EQ(f.staff.numEmps, 1);
    const auto& eve = *f.staff.employees[1];
    // The saved num of 40 is ignored; the record takes its place in the list.
    EXPECT_EQ(eve.num, 1) << "the number is its place, not the saved one";
    EXPECT_EQ(eve.name, "Eve Sandor");
    // exp 2.5 becomes 2 and rel 3.5 becomes 4.
    EXPECT_EQ(eve.exp, 2) << "halves go to the even neighbour";
    EXPECT_EQ(eve.rel, 4);
    EXPECT_EQ(eve.myPicSkin, 2);
    // Fields missing from a record read as 0.
    EXPECT_EQ(eve.myPicHair, 0);
    EXPECT_EQ(f.staff.positionHolder(4), 1);
}

TEST_F(StaffSavedGameTest, TheLaterOfTwoRecordsWithOneJobHoldsIt) {
    // Both records name job 3, and the later one, number 2, ends up holding it.
    loadStaff(f.staff, "<emps>\n<employee>\nname=A\njob=3\n</employee>\n<employee>\nname=B\njob=3\n</employee>\n</emps>\n");
    EXPECT_EQ(f.staff.positionHolder(3), 2);
}

TEST_F(StaffSavedGameTest, AFillInSavedMidDayGoesBackOnCallAndLeavesTheHolderAlone) {
    // Cover has the same job 3 but is marked as filling in.
    loadStaff(f.staff,
              "<emps>\n<employee>\nname=Holder\nexp=3\nrel=10\njob=3\n</employee>\n"
              "<employee>\nname=Cover\nexp=3\nrel=10\njob=3\nfillingin=1\n</employee>\n</emps>\n");
    // Position 3 stays with Holder, even though Cover's record is read later with the same job.
    EXPECT_EQ(f.staff.positionHolder(3), 1);
    auto& cover = *f.staff.employees[2];
    EXPECT_TRUE(cover.fillingin);
    // On the next day Cover drops to job 0 and Holder keeps position 3.
    cover.nextDay();
    EXPECT_EQ(cover.job, 0);
    EXPECT_EQ(f.staff.positionHolder(3), 1);
}

TEST_F(StaffSavedGameTest, LinesTheStaffCannotTakeAreReadErrors) {
    // Eight position blocks, one more than the seven positions.
    std::string eight = "<positions>\n";
    for (int i = 0; i < 8; ++i) eight += "<position>\nwage=9\n</position>\n";
    EXPECT_THROW(loadStaff(f.staff, eight + "</positions>\n"), LoadError);
    // exp=40000 raises RangeError, a different exception from the other bad lines.
    EXPECT_THROW(loadStaff(f.staff, "<emps>\n<employee>\nname=Far\njob=2\nexp=40000\n</employee>\n</emps>\n"),
                 RangeError);
    // Job 8 is past position 7.
    EXPECT_THROW(loadStaff(f.staff, "<emps>\n<employee>\nname=High\njob=8\n</employee>\n</emps>\n"), LoadError);
    // An applicant line naming staff member 1 fails when the file has no staff.
    EXPECT_THROW(loadStaff(f.staff, "<emps>\n<applicant staff=1>\n</applicant>\n</emps>\n"), LoadError)
        << "names no one on the staff";
}

// A pool of three people in the game's folder, read as a program start reads it.
void readPool(StaffFixture& g) {
    g.folder.write("employees.cfg", "Ann Orley|2|5|5\nBob Quill|3|4|4\nCy Dent|1|3|3\n");
    g.random.continueWith(3);  // the faces, and a file opened draws the pool afresh
    g.staff.loadEmployeeDatabase();
}

// Searches pool places 1 to poolCount for the record with this name and returns it, or nullptr
// when none matches. Callers compare the returned pointers for identity.
employeeManager::Person poolRecord(StaffFixture& g, const std::string& name) {
    for (int k = 1; k <= g.staff.poolCount; ++k)
        if (g.staff.applicantPool[k]->name == name) return g.staff.applicantPool[k];
    return nullptr;
}

// In play a person is one record, whether in the pool, among the day's
// applicants or on the staff; a game read back must be the same.
TEST_F(StaffSavedGameTest, AfterALoadNobodyOnTheStaffIsHiredAgainAndALeaverComesBackAsHeLeft) {
    readPool(f);
    // Candidate slot 0 stays null because the list counts from 1. Ann and Bob are the pool's own
    // records, not copies.
    f.staff.candidates = {nullptr, poolRecord(f, "Ann Orley"), poolRecord(f, "Bob Quill")};
    f.staff.hireEmployee(1);
    f.staff.employees[1]->anger = 12;
    f.staff.employees[1]->paid = 500;
    f.staff.candidates.push_back(f.staff.employees[1]);  // the day's draw offers her again
    const auto path = f.folder.file("game.zvq");
    f.game.savedGame().currentFile = path.string();
    ASSERT_TRUE(f.game.savedGame().saveGame());

    StaffFixture g;
    readPool(g);
    // These applicants, drawn before the load, must be replaced by the saved day's two.
    g.staff.newCandidates();  // the day's applicants of the game running before the load
    g.game.savedGame().loadGame(path.string());
    ASSERT_EQ(g.staffNames(), std::vector<std::string>{"Ann Orley"});
    ASSERT_EQ(g.staff.numCandidates, 2) << "the saved day's applicants, not the running game's";
    EXPECT_EQ(g.staff.candidates[1]->name, "Bob Quill");
    // Pointer equality: the applicant read from the file resolves to the loaded staff member, and
    // the pool holds these same records.
    EXPECT_EQ(g.staff.candidates[2], g.staff.employees[1]) << "the applicant on the staff is the staff member";
    EXPECT_EQ(poolRecord(g, "Ann Orley"), g.staff.employees[1]);
    EXPECT_EQ(poolRecord(g, "Bob Quill"), g.staff.candidates[1]);

    // Hiring an applicant who is already on the staff logs a message and adds nobody.
    g.staff.hireEmployee(2);
    EXPECT_TRUE(g.logged("Ann Orley is already a member of the team."));
    EXPECT_EQ(g.staff.numEmps, 1);

    // Firing returns her own record to the pool, with the anger and pay she had.
    g.staff.fireEmployee(1);
    EXPECT_EQ(poolRecord(g, "Ann Orley")->anger, 12) << "back in the pool with the figures she left with";
    EXPECT_EQ(poolRecord(g, "Ann Orley")->paid, 500);
}

TEST_F(StaffSavedGameTest, TheMonthsTowardsTheNextRaiseTravelWithTheGame) {
    f.addStaff("Ivo Brandt", 4, 6, 2, 4);
    f.staff.monthsSinceRaise = 5;  // one month short of a raise
    const std::string saved = savedStaff(f.staff);
    // The count is written under its own key with its value.
    EXPECT_NE(saved.find("\r\nmonthsSinceRaise= 5\r\n"), std::string::npos);

    StaffFixture g;
    loadStaff(g.staff, saved);
    EXPECT_EQ(g.staff.monthsSinceRaise, 5);
    // The loaded count of 5 makes this month the raise.
    g.staff.nextMonth();
    EXPECT_TRUE(g.logged("Wages just went up another $0.25"));
}

TEST_F(StaffSavedGameTest, AFileWithoutApplicantsLeavesNoneUntilTheNextDraw) {
    f.addStaff("Ivo Brandt", 4, 6, 2, 4);
    // She is also today's applicant, and the load below must drop her from that list.
    f.staff.candidates.push_back(f.staff.employees[1]);
    f.staff.monthsSinceRaise = 4;
    // This text has neither applicants nor monthsSinceRaise, so both are reset.
    loadStaff(f.staff, "<emps>\r\nminWage= 5\r\n</emps>\r\n");
    EXPECT_EQ(f.staff.numCandidates, 0);
    EXPECT_EQ(f.staff.monthsSinceRaise, 0) << "a file without the count reads none, never the running game's";
}

TEST_F(StaffSavedGameTest, TheContainerCarriesBothSections) {
    f.addStaff("Ivo Brandt", 4, 6, 2, 4);
    const auto path = f.folder.file("game.sav");
    f.game.savedGame().currentFile = path.string();
    ASSERT_TRUE(f.game.savedGame().saveGame());
    StaffFixture g;
    g.random.continueWith(1);
    g.game.savedGame().loadGame(path.string());
    EXPECT_EQ(g.staffNames(), std::vector<std::string>{"Ivo Brandt"});
    // Ivo's saved job 4 makes him holder of position 4 again.
    EXPECT_EQ(g.staff.positionHolder(4), 1);
}

}  // namespace
}  // namespace kestrava::test
