/*
 * Checks one employee record and the position table through a StaffFixture that has scripted
 * random draws, queued dialog answers, a log and a view that records what it is asked to draw.
 * Each test builds staff with addStaff, acts on an employee or on the staff, and then reads the
 * record's fields, its text forms, the log or the view's recorded calls. Several tests call
 * refreshViews to see which redraws were queued and that each is sent only once.
 */
#include <gtest/gtest.h>

#include "support/StaffFakes.h"

namespace kestrava::test {
namespace {

struct EmployeeTest : ::testing::Test {
    StaffFixture f;
};

TEST_F(EmployeeTest, InitDrawsTheLooksAndLeavesTheRestEmpty) {
    // init takes three draws in this order: skin, glasses, hair. So the script's 2, 3 and 5 become
    // the three looks checked below.
    f.random.script = {draw(2, 3), draw(3, 3), draw(5, 6)};
    employee person(f.game);
    // The name keeps its leading space, and job 0 leaves the new employee on call.
    person.init(" Ada Quill", 3, 4, 5, 0);
    EXPECT_EQ(person.name, " Ada Quill");
    EXPECT_EQ(person.myPicSkin, 2);
    EXPECT_EQ(person.myPicGlasses, 3);
    EXPECT_EQ(person.myPicHair, 5);
    EXPECT_EQ(person.job, 0);
    EXPECT_FALSE(person.fillingin);
    // The anger text has the form "(anger/quitting level)-reason", and a new employee has anger 0
    // and an empty reason.
    EXPECT_EQ(person.getMyAngerLevelText(), "(0/50)-");
}

TEST_F(EmployeeTest, TextForms) {
    auto person = f.addStaff("Bo", 9, 10, 0, 0);
    // getMyExp caps experience at 7, the top position, while the text form below still shows the
    // raw 9 with the name of position 7.
    EXPECT_EQ(person->getMyExp(), 7);
    EXPECT_EQ(person->getMyExpText(), "9-Manager");
    EXPECT_EQ(person->getMyRelText(), "10-word10");
    EXPECT_EQ(person->getMyAmbText(), "0-") << "word(0) is empty";
    EXPECT_EQ(person->getMyJobText(), "0-On Call");
    person->job = 3;
    person->anger = 12;
    person->angerreason = "Over Qualified";
    EXPECT_EQ(person->getMyJobText(), "3-Ticket Taker");
    EXPECT_EQ(person->getMyAngerLevelText(), "(12/50)-Over Qualified");
}

TEST_F(EmployeeTest, TextFormsOutsideTheirTablesShowNoName) {
    // Experience -2 shows as 2. Experience -2, relations 11 and job 9 all fall outside their name
    // tables, so each text keeps the number and has an empty name.
    auto person = f.addStaff("Bo", -2, 11, 40, 9);
    EXPECT_EQ(person->getMyExpText(), "2-");
    EXPECT_EQ(person->getMyRelText(), "11-");
    EXPECT_EQ(person->getMyJobText(), "9-");
}

// The expected costs fit 500 - exp × 350 / 7: experience 7 gives 150 and experience 2 gives 400.
TEST_F(EmployeeTest, TrainingCostIsKeptOnceComputed) {
    auto expert = f.addStaff("Expert", 7, 5, 5);
    auto novice = f.addStaff("Novice", 2, 5, 5);
    EXPECT_DOUBLE_EQ(expert->getMyTrainingCost(), 150);
    EXPECT_DOUBLE_EQ(novice->getMyTrainingCost(), 400);
    // Once a cost of at least 1 is stored, later changes to experience leave it unchanged.
    novice->exp = 6;
    EXPECT_DOUBLE_EQ(novice->getMyTrainingCost(), 400);
}

TEST_F(EmployeeTest, TrainingCostBelowOneIsComputedAgain) {
    // With 3500 in place of 350, experience 1 costs 500 - 3500 / 7 = 0. A stored cost below 1 is
    // not kept, so after exp drops to 0 the cost is worked out again as 500.
    f.game.tuning().empexpsave = 3500;
    auto person = f.addStaff("Pricey", 1, 5, 5);
    EXPECT_DOUBLE_EQ(person->getMyTrainingCost(), 0);
    person->exp = 0;
    EXPECT_DOUBLE_EQ(person->getMyTrainingCost(), 500);
}

TEST_F(EmployeeTest, SetWageNeverGoesBelowTheMinimum) {
    position& janitor = f.staff.positions[1];
    // A wage equal to the minimum is accepted without a message, and only a lower one is raised
    // and logged.
    janitor.setWage(5);
    EXPECT_EQ(janitor.getWage(), 5);
    EXPECT_FALSE(f.logged("Cannot set wage"));
    janitor.setWage(4.99);
    EXPECT_EQ(janitor.getWage(), 5);
    EXPECT_TRUE(f.logged("Cannot set wage below minimum wage, so set wage to minimum instead."));
}

TEST_F(EmployeeTest, SetupPositionsSetsNamesListAndWages) {
    // Tuning gives position 2 a starting wage of 3, which is below the minimum of 5, so
    // setupPositions raises it.
    f.game.tuning().empPosition[2] = 3;
    f.staff.setupPositions();
    EXPECT_EQ(f.staff.minWage, 5);
    EXPECT_EQ(f.staff.positions[2].getWage(), 5) << "a starting wage below the minimum is raised";
    EXPECT_EQ(f.staff.positions[7].getWage(), 12);
    EXPECT_EQ(f.staff.positions[7].getMyNum(), 7);
    EXPECT_EQ(f.view.captions[4], "Clerk");
    const std::vector<std::string> list = {"0-None", "1-Janitor", "2-Usher", "3-Ticket Taker",
                                           "4-Clerk", "5-Projectionist", "6-Assistant", "7-Manager"};
    EXPECT_EQ(f.view.positionList, list);
    // Setting up queues one chart redraw and one grid redraw, and refreshViews sends each once.
    f.game.refreshViews();
    EXPECT_EQ(f.view.calls, (std::vector<std::string>{"chart", "grid"}));
}

// One answer to the wage dialog, the wage expected afterwards, and whether the below-minimum
// message is logged; nullopt is a cancelled dialog.
struct WageAnswer {
    std::optional<std::string> answer;
    double wage;
    bool minimumMessage;
};

TEST_F(EmployeeTest, WageInputBox) {
    // Position 6 starts at 11. A leading number is read even with text after it, and text with no
    // number gives a wage under the minimum that is raised to 5. An empty or cancelled answer
    // leaves 11.
    const WageAnswer cases[] = {
        {"7.5", 7.5, false},
        {" 8 dollars", 8, false},
        {"lots", 5, true},
        {"", 11, false},
        {std::nullopt, 11, false},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh fixture, so the log, the dialog queue and the wages of one case
        // cannot carry into the next.
        StaffFixture g;
        g.dialogs.inputs.push_back(c.answer);
        g.staff.positions[6].setWageInput();
        EXPECT_EQ(g.dialogs.prompts, (std::vector<std::string>{"Enter new wage for position of Assistant"}));
        EXPECT_EQ(g.staff.positions[6].getWage(), c.wage) << c.answer.value_or("(cancelled)");
        EXPECT_EQ(g.logged("Cannot set wage"), c.minimumMessage);
        g.game.refreshViews();
        EXPECT_EQ(g.view.calls, (std::vector<std::string>{"chart", "grid"})) << "the chart is redrawn in every case";
    }
}

TEST_F(EmployeeTest, AverageAmbitionAndAnger) {
    // Six holders with ambition 4 leave position 7 vacant. Ambition averages over all seven
    // positions, so 24 / 7 = 3.43 rounds to 3, and the vacancy adds the quitting level 50 to the
    // anger sum.
    for (int16_t p = 1; p <= 6; ++p) f.addStaff("H", p, 5, 4, p);
    EXPECT_EQ(f.staff.getAverageAmbition(), 3) << "24 / 7";
    EXPECT_EQ(f.staff.getAverageAnger(), 7) << "one vacancy counts 50: 50 / 7 rounded down";
}

TEST_F(EmployeeTest, AverageFiguresCountAHolderOutsideTheStaffAsVacant) {
    f.fillAllPositions();
    // Employee 12 is not on the staff, so position 3 counts as vacant: it adds 50 to anger and no
    // ambition, and the other six holders give the ambition sum of 30.
    f.staff.positions[3].setMyEmployee(12);
    f.staff.employees[1]->anger = 20;
    EXPECT_EQ(f.staff.getAverageAnger(), 10) << "(20 + 50) / 7";
    EXPECT_EQ(f.staff.getAverageAmbition(), 4) << "30 / 7 = 4.29";
}

TEST_F(EmployeeTest, AverageAmbitionRoundsToNearestAndAngerDown) {
    const int16_t ambitions[7] = {7, 7, 7, 4, 0, 0, 0};
    // Each holder's anger equals his ambition, so both sums are 25 and only the rounding differs.
    for (int16_t p = 1; p <= 7; ++p) f.addStaff("H", p, 5, ambitions[p - 1], p)->anger = ambitions[p - 1];
    EXPECT_EQ(f.staff.getAverageAmbition(), 4) << "25 / 7 = 3.57";
    EXPECT_EQ(f.staff.getAverageAnger(), 3) << "25 / 7 rounded down";
}

TEST_F(EmployeeTest, AverageAngerWithEveryPositionVacantIsTheQuittingLevel) {
    EXPECT_EQ(f.staff.getAverageAnger(), 50);
    // Seven vacancies at 30000 would sum to 210000, but the sum stops at 32767, and 32767 / 7 =
    // 4681.
    f.game.tuning().empangryquit = 30000;
    EXPECT_EQ(f.staff.getAverageAnger(), 4681) << "the 16-bit sum saturates instead of overflowing";
}

TEST_F(EmployeeTest, AverageWageCountsEveryPosition) {
    // Every position counts, whether held or not: the seven wages 6 through 12 sum to 63, and 63 /
    // 7 = 9.
    EXPECT_DOUBLE_EQ(f.staff.getAverageWage(), 9);
    EXPECT_EQ(f.staff.getMinWage(), 5);
}

TEST_F(EmployeeTest, FaceLayers) {
    auto person = f.addStaff("Face", 1, 1, 1);
    person->myPicSkin = 2;
    person->myPicGlasses = 3;
    person->myPicHair = 3;
    // drawPicture fills nine layers in a fixed order: back hair, torso, head, eye sockets, eyes,
    // nose, mouth, glasses and hair. An empty string leaves a layer blank.
    person->drawPicture();
    const auto file = [&](const std::string& name) {
        return (f.program.folder() / "images" / "face_elements" / name).string();
    };
    // Skin 2 picks the files ending in M, and glasses 3 leaves the glasses layer empty.
    const FaceLayers expected = {file("backhair.gif"), file("torsoM.gif"), file("headM.gif"),
                                 file("eyesocketsM.gif"), file("eyes.gif"), file("noseM.gif"),
                                 file("mouthM.gif"), "", file("hair3.gif")};
    EXPECT_EQ(f.view.face, expected);

    // Skin 7 drops the back hair and uses the plain torso file, and glasses 1 picks glasses1.gif.
    person->myPicSkin = 7;
    person->myPicGlasses = 1;
    person->myPicHair = 4;
    person->drawPicture();
    EXPECT_EQ(f.view.face[0], "");
    EXPECT_EQ(f.view.face[1], file("torso.gif"));
    EXPECT_EQ(f.view.face[7], file("glasses1.gif"));
}

TEST_F(EmployeeTest, LooksNeverDrawnAreDrawnOnceWhenTheFaceIsShown) {
    auto person = f.addStaff("Loaded", 1, 1, 1);
    // Zero looks mark a record whose looks were never drawn.
    person->myPicSkin = person->myPicGlasses = person->myPicHair = 0;
    f.random.script = {draw(1, 3), draw(2, 3), draw(6, 6)};
    // Showing the details draws the three missing looks from the script, in the order skin,
    // glasses, hair.
    f.staff.showEmployeeDetails(1);
    EXPECT_EQ(person->myPicSkin, 1);
    EXPECT_EQ(person->myPicGlasses, 2);
    EXPECT_EQ(person->myPicHair, 6);
    const FaceLayers first = f.view.face;
    f.staff.showEmployeeDetails(1);  // no draws left: a second showing must not draw
    EXPECT_EQ(f.view.face, first);
}

TEST_F(EmployeeTest, DetailsShowOnlyAnEmployeeThatExists) {
    f.addStaff("Only", 4, 1, 1, 4);
    // Number 2 does not exist when only one employee is on the staff, and 0 names nobody, so
    // neither call draws anything.
    f.staff.showEmployeeDetails(2);
    f.staff.showEmployeeDetails(0);
    EXPECT_TRUE(f.view.calls.empty());
    f.staff.showEmployeeDetails(1);
    EXPECT_EQ(f.view.calls, (std::vector<std::string>{"details 1"}));
    EXPECT_EQ(f.view.selected, 4) << "the position list selects his job";
}

}  // namespace
}  // namespace kestrava::test
