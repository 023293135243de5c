/*
 * Exercises how the staff code reads employees.cfg into the applicant pool and draws each day's
 * candidates from it. StaffFixture supplies a temporary folder, a scripted random source, fake
 * dialogs, a log and views. Each load writes the file, scripts the looks drawn for every accepted
 * entry, and checks both that the script was used up and how many entries were kept. The pool and
 * the candidate list are indexed from 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/StaffFakes.h"

namespace kestrava::test {
namespace {

struct ApplicantPoolTest : ::testing::Test {
    StaffFixture f;

    // Every pool entry draws its three looks; those draws are not under test.
    void load(const std::string& text, std::size_t entries) {
        // Three zero draws are scripted for each expected entry; an emptied script shows that all
        // of them were taken during the load.
        f.folder.write("employees.cfg", text);
        f.random.script.assign(entries * 3, 0.0);
        f.staff.loadEmployeeDatabase();
        ASSERT_TRUE(f.random.script.empty());
        ASSERT_EQ(f.staff.poolCount, static_cast<int16_t>(entries));
    }

    std::vector<std::string> candidateNames() const {
        std::vector<std::string> names;
        // Candidates run from index 1 through numCandidates, so index 0 is never read.
        for (int i = 1; i <= f.staff.numCandidates; ++i) names.push_back(f.staff.candidates[i]->name);
        return names;
    }

    int extraFieldMessages() {
        const std::string& log = f.game.log().text();
        int count = 0;
        // Each search resumes one past the last match, so every occurrence of the message is
        // counted once.
        for (auto at = log.find("there are more fields for"); at != std::string::npos;
             at = log.find("there are more fields for", at + 1))
            ++count;
        return count;
    }

    // A pool of `count` people named "P1".."Pn", each with experience 1.
    static std::string pool(int count) {
        // Each line reads name|experience|two further fields, all set to 1 here.
        std::string text;
        for (int i = 1; i <= count; ++i) text += "P" + std::to_string(i) + "|1|1|1\n";
        return text;
    }
};

TEST_F(ApplicantPoolTest, ReadsFieldsCommentsAndSkipsInvalidLines) {
    // Of these nine lines only three are kept. A trailing # comment is cut off and CRLF endings
    // are accepted; a leading space stays part of the name and 2.9 is stored as 2. Of the two Name
    // B lines, the kept one has exp 1. A line with an empty name, with only three fields or with a
    // non-number is skipped.
    load("Name A|3|5|7 # late shift\r\n"
         " Lead Blank|2|2.9|2\r\n"
         "# a comment line\r\n"
         "\r\n"
         "Name B|0.5|4|4\r\n"
         "Name B|1.9|4|4\r\n"
         "|1|1|1\r\n"
         "Name D|1|1\r\n"
         "Name E|x|1|1\n",
         3);
    const auto& a = *f.staff.applicantPool[1];
    EXPECT_EQ(a.name, "Name A");
    EXPECT_EQ(a.exp, 3);
    EXPECT_EQ(a.rel, 5);
    EXPECT_EQ(a.amb, 7);
    EXPECT_EQ(a.num, 0);
    EXPECT_EQ(f.staff.applicantPool[2]->name, " Lead Blank");
    EXPECT_EQ(f.staff.applicantPool[2]->rel, 2);
    EXPECT_EQ(f.staff.applicantPool[3]->name, "Name B");
    EXPECT_EQ(f.staff.applicantPool[3]->exp, 1);
    EXPECT_EQ(extraFieldMessages(), 0);
}

TEST_F(ApplicantPoolTest, EachCharacterOfAnExtraFieldLogsTheMessageAndTheLineStillCounts) {
    // The extra text "x|yz" has three characters and logs three messages, yet the line still
    // counts with its first four fields.
    load("Name C|2|3|4|x|yz\n", 1);
    EXPECT_EQ(extraFieldMessages(), 3);
    EXPECT_TRUE(f.logged("Error loading employee file, there are more fields for 'Name C' than there should be, "
                         "perhaps employees.cfg is for a newer version of vistane?"));
    EXPECT_EQ(f.staff.applicantPool[1]->amb, 4);
}

TEST_F(ApplicantPoolTest, AHashInsideAnExtraFieldEndsTheLine) {
    // Only "a" and "b" log a message, because the # ends the line before "cd".
    load("Name C|2|3|4|ab#cd\n", 1);
    EXPECT_EQ(extraFieldMessages(), 2);
}

TEST(ApplicantPoolFile, MissingFileOrAFolderInItsPlaceIsReportedAndTheDayBringsNoApplicants) {
    // A folder where the file should be is reported just like a missing file. The empty script
    // then proves that newCandidates makes no draw, and hiring candidate 1 adds no employee.
    for (const bool folderInItsPlace : {false, true}) {
        SCOPED_TRACE(folderInItsPlace ? "folder" : "missing");
        StaffFixture f;
        if (folderInItsPlace) std::filesystem::create_directory(f.folder.file("employees.cfg"));
        f.staff.loadEmployeeDatabase();
        ASSERT_EQ(f.dialogs.told.size(), 1u);
        EXPECT_NE(f.dialogs.told[0].find("employees.cfg\" could not be opened"), std::string::npos);
        EXPECT_EQ(f.staff.poolCount, 0);
        f.staff.newCandidates();  // no draws in the script: none may be made
        EXPECT_EQ(f.staff.numCandidates, 0);
        f.staff.hireEmployee(1);
        EXPECT_EQ(f.staff.numEmps, 0);
    }
}

TEST_F(ApplicantPoolTest, FewerThanTenDifferentNamesAreAllDrawnAndReported) {
    // Names are told apart case by case, so "Ann" and "ann" differ and the four lines hold three
    // names. Repeated draws of Ann are redrawn until all three names are in, and the draws stop
    // there.
    load("Ann|1|1|1\nBen|1|1|1\nAnn|2|2|2\nann|1|1|1\n", 4);
    ASSERT_EQ(f.dialogs.told.size(), 1u);
    EXPECT_NE(f.dialogs.told[0].find("holds 3 different names"), std::string::npos);
    f.random.script = {draw(1, 4), draw(3, 4), draw(1, 4), draw(4, 4), draw(2, 4)};
    f.staff.newCandidates();
    EXPECT_EQ(candidateNames(), (std::vector<std::string>{"Ann", "ann", "Ben"}));
    EXPECT_TRUE(f.random.script.empty());
}

TEST_F(ApplicantPoolTest, TheDaysTenApplicantsHaveDifferentNames) {
    load(pool(11) + "P3|5|5|5\n", 12);
    EXPECT_TRUE(f.dialogs.told.empty());
    // Entry 12 is the second P3 and entry 3 is P3 itself; both draws are refused as repeats of a
    // name already drawn.
    f.random.script = {draw(3, 12), draw(12, 12), draw(3, 12)};  // the second P3 and P3 again are redrawn
    for (int k : {1, 2, 4, 5, 6, 7, 8, 9, 10}) f.random.script.push_back(draw(k, 12));
    f.staff.newCandidates();
    EXPECT_EQ(candidateNames(),
              (std::vector<std::string>{"P3", "P1", "P2", "P4", "P5", "P6", "P7", "P8", "P9", "P10"}));
    // A candidate points at the pool's own entry, so changes to one show in the other.
    EXPECT_EQ(f.staff.candidates[1], f.staff.applicantPool[3]) << "the pool's own record, not a copy";
    f.game.refreshViews();
    ASSERT_FALSE(f.view.calls.empty());
    EXPECT_EQ(f.view.calls.back(), "candidates");
}

TEST_F(ApplicantPoolTest, RemovingAnApplicantClosesUpTheList) {
    load(pool(10), 10);
    for (int k = 1; k <= 10; ++k) f.random.script.push_back(draw(k, 10));
    f.staff.newCandidates();
    // removeCandidate returns the new count and closes the gap. Index 10, now past the end, and
    // index 0 both leave the nine in place.
    EXPECT_EQ(f.staff.removeCandidate(3), 9);
    EXPECT_EQ(candidateNames(), (std::vector<std::string>{"P1", "P2", "P4", "P5", "P6", "P7", "P8", "P9", "P10"}));
    EXPECT_EQ(f.staff.removeCandidate(10), 9);
    EXPECT_EQ(f.staff.removeCandidate(0), 9);
}

TEST_F(ApplicantPoolTest, ThePoolStopsAt32767Entries) {
    // The pool keeps 32767 entries, so P32768 and Late are dropped and the cap is logged.
    load(pool(32768) + "Late|1|1|1\n", 32767);
    EXPECT_EQ(f.staff.applicantPool.back()->name, "P32767");
    EXPECT_TRUE(f.logged("there are more than 32767 in the employees.cfg file, only using first 32767"));
}

TEST_F(ApplicantPoolTest, TheGamesOwnPoolLoadsCleanly) {
    // The shipped data file is expected to load with at least 150 entries, no dialog, an empty
    // log, all names different, and no rel or amb above 10.
    std::filesystem::copy_file(std::filesystem::path(KESTRAVA_DATA_DIR) / "employees.cfg",
                               f.folder.file("employees.cfg"));
    f.random.script.assign(3 * 1000, 0.0);
    f.staff.loadEmployeeDatabase();
    EXPECT_GE(f.staff.poolCount, 150);
    EXPECT_TRUE(f.dialogs.told.empty());
    EXPECT_EQ(f.game.log().text(), "");
    std::set<std::string> names;
    for (int i = 1; i <= f.staff.poolCount; ++i) {
        const auto& person = *f.staff.applicantPool[i];
        names.insert(person.name);
        EXPECT_LE(person.rel, 10) << person.name;
        EXPECT_LE(person.amb, 10) << person.name;
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(f.staff.poolCount));
}

}  // namespace
}  // namespace kestrava::test
