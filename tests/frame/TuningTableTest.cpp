/*
 * Tests the math tuning table: how loadMath and reloadMath read key=value lines into TuningValues,
 * answer a version mismatch, report bad values, and react to missing files. Further tests check
 * getPercent and check that the shipped math.txt lists every key exactly once, loads without
 * questions, and keeps the limits the game relies on. TuningFixture writes each text to math.txt
 * in a temporary folder and loads it through the game's own table, so the fixture's dialogs and
 * program fakes record every question, message and program end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/Fakes.h"

namespace kestrava::test {
namespace {

// A Game plus a folder to write tuning files into.
struct TuningFixture : GameFixture {
    TempFolder folder;
    // Every load rewrites this one file, so a second load in the same fixture reads the new text
    // over the values left by the first.
    std::string path = folder.file("math.txt").string();

    math& tuning() { return game.tuning(); }

    bool load(const std::string& text) {
        folder.write("math.txt", text);
        // loadMath takes a writable string and may fill it in (an empty one comes back as the
        // stored path), so a copy keeps path as it is.
        std::string given = path;
        return tuning().loadMath(given);
    }
};

// One syntax case: a label for the trace, the file text, and a check run on the loaded table.
struct LineCase {
    const char* name;
    std::string file;
    std::function<void(const math&)> check;
};

TEST(TuningTable, ReadsEachLineAsTheSyntaxSays) {
    // Keys match in any case, but a blank before the key or before the = gives an unknown key, so
    // the field keeps its default 0. Integer fields differ in how they convert: gamespeed rounds
    // half to even, emphours and concessNbuy floor.
    const std::vector<LineCase> cases = {
        {"key in mixed case", "ShowTimes=5\n", [](const math& m) { EXPECT_EQ(m.showtimes, 5); }},
        {"blank before the key", " showtimes=5\n", [](const math& m) { EXPECT_EQ(m.showtimes, 0); }},
        {"blank between key and =", "showtimes =5\n", [](const math& m) { EXPECT_EQ(m.showtimes, 0); }},
        {"blank after = belongs to the value", "showtimes= 5\n", [](const math& m) { EXPECT_EQ(m.showtimes, 5); }},
        {"rounded half to even", "gamespeed1=12.5\ngamespeed2=13.5\n",
         [](const math& m) {
             // 12.5 lies halfway and rounds to the even 12, while 13.5 rounds to the even 14.
             EXPECT_EQ(m.gameSpeed[1], 12);
             EXPECT_EQ(m.gameSpeed[2], 14);
         }},
        {"floored", "emphours=-1.5\n", [](const math& m) { EXPECT_EQ(m.emphours, -2); }},
        {"strict floored with blanks around", "concess2buy=  40.9 \n",
         [](const math& m) { EXPECT_EQ(m.concessBuy[2], 40); }},
        {"thousands separator stops the number", "initfunds=1,500\n",
         [](const math& m) { EXPECT_EQ(m.initfunds, 1); }},
        {"comment after a value, holding =", "initfunds=700 # was=800\n",
         [](const math& m) { EXPECT_EQ(m.initfunds, 700); }},
        {"comment line holding =", "# initfunds=900\n", [](const math& m) { EXPECT_EQ(m.initfunds, 0); }},
        {"text keeps leading blanks, loses trailing ones", "sndmidi=  tune.wav   \n",
         [](const math& m) { EXPECT_EQ(m.sndmidi, "  tune.wav"); }},
        {"text keeps everything after the first =", "showtimename3=A=B\n",
         [](const math& m) { EXPECT_EQ(m.showtimeName[3], "A=B"); }},
        {"later line wins", "initfunds=100\nINITFUNDS=200\n", [](const math& m) { EXPECT_EQ(m.initfunds, 200); }},
        {"CRLF line ends", "sndmidi=a.wav\r\nshowtimes=4\r\n",
         [](const math& m) {
             EXPECT_EQ(m.sndmidi, "a.wav");
             EXPECT_EQ(m.showtimes, 4);
         }},
        {"two-index table", "concess1qual2=Fine\n", [](const math& m) { EXPECT_EQ(m.concessQual[1][2], "Fine"); }},
        {"colour stays text", "formcolor3=&HFFC0E0\n", [](const math& m) { EXPECT_EQ(m.formColor[3], "&HFFC0E0"); }},
        {"unknown and unused keys change nothing", "nosuchkey=5\narcadeprice=9\nmovieminprice=3\n",
         [](const math& m) { EXPECT_EQ(static_cast<const TuningValues&>(m), [] {
             // nosuchkey changes no field, while arcadeprice and movieminprice are still stored
             // even though the game leaves them unused; every other field stays at its default.
             TuningValues expected;
             expected.arcadeprice = 9;
             expected.movieminprice = 3;
             return expected;
         }()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture per case, so each case starts from default values.
        TuningFixture f;
        EXPECT_TRUE(f.load(c.file));
        c.check(f.tuning());
        // Well-formed lines raise no message and no question.
        EXPECT_TRUE(f.dialogs.told.empty());
        EXPECT_TRUE(f.dialogs.questions.empty());
    }
}

// Every key lands in a field of its own: leaving any one key out of a
// complete file changes the table.
TEST(TuningTable, EveryKeyHasAPlaceOfItsOwn) {
    // The key list has 229 entries, starts with mathver and holds no duplicates.
    const auto& keys = math::keyNames();
    ASSERT_EQ(keys.size(), 229u);
    EXPECT_EQ(keys.front(), "mathver");
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());

    // Writes every key except mathver, so no version question is asked, each with its own index as
    // value. Because every value differs, two keys sharing one field would show up: the later key
    // would overwrite the earlier one, so leaving the earlier one out would not change the table.
    auto fileWithout = [&](const std::string& left) {
        std::string text;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (keys[i] != left) text += keys[i] + "=" + std::to_string(i) + "\n";
        }
        return text;
    };
    TuningFixture full;
    // An empty name matches no key, so this is the complete file.
    full.load(fileWithout(""));
    for (std::size_t i = 1; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        TuningFixture partial;
        partial.load(fileWithout(keys[i]));
        // Compares only the TuningValues base, so members such as mathFilePath do not take part.
        EXPECT_FALSE(static_cast<const TuningValues&>(partial.tuning()) ==
                     static_cast<const TuningValues&>(full.tuning()));
    }
    EXPECT_TRUE(full.dialogs.told.empty());
}

TEST(TuningTable, ReloadKeepsWhatTheFileNoLongerHolds) {
    TuningFixture f;
    ASSERT_TRUE(f.load("promomax=50\ninitfunds=10\n"));
    // A successful load records the path it read.
    EXPECT_EQ(f.tuning().mathFilePath, f.path);

    f.folder.write("math.txt", "initfunds=20\n");
    // reloadMath rereads mathFilePath; keys missing from the new text keep their earlier values,
    // so promomax stays 50.
    f.tuning().reloadMath();
    EXPECT_EQ(f.tuning().promomax, 50);
    EXPECT_EQ(f.tuning().initfunds, 20);

    // An empty path makes loadMath use the stored path and write it back into the argument.
    std::string empty;
    EXPECT_TRUE(f.tuning().loadMath(empty));
    EXPECT_EQ(empty, f.path);
}

TEST(TuningTable, MatchingVersionAsksNothing) {
    TuningFixture f;
    // Trailing blanks and the CR are dropped before the version is compared with the program's
    // 2.0.1.
    EXPECT_TRUE(f.load("mathver=2.0.1  \r\ninitfunds=5\r\n"));
    EXPECT_TRUE(f.dialogs.questions.empty());
    EXPECT_EQ(f.tuning().initfunds, 5);
}

TEST(TuningTable, OtherVersionAsksAndYesReadsOn) {
    TuningFixture f;
    f.dialogs.answers.push_back(Answer::Yes);
    // A different version asks one question naming the file and both versions; Yes reads on
    // through the rest of the file.
    EXPECT_TRUE(f.load("mathver=1.9 \ninitfunds=5\n"));
    ASSERT_EQ(f.dialogs.questions.size(), 1u);
    EXPECT_EQ(f.dialogs.questions[0], "Math file '" + f.path +
                                          "' was written for version '1.9' but this is version '2.0.1' "
                                          "proceed with loading variables from this math file?");
    EXPECT_EQ(f.tuning().initfunds, 5);
    EXPECT_EQ(f.program.ends, 0);
}

TEST(TuningTable, NoToTheVersionQuestionEndsTheProgramAndStopsReading) {
    TuningFixture f;
    f.dialogs.answers.push_back(Answer::No);
    // Lines before mathver are already applied, so fundsmin is 7; No ends the program and stops
    // reading, and loadMath returns false. initfunds stays 0, and the bad showtimes is never
    // reached, so nothing is reported.
    EXPECT_FALSE(f.load("fundsmin=7\nMathVer=2.0.1a\ninitfunds=5\nshowtimes=99999\n"));
    EXPECT_EQ(f.program.ends, 1);
    EXPECT_EQ(f.tuning().fundsmin, 7);
    EXPECT_EQ(f.tuning().initfunds, 0);
    EXPECT_TRUE(f.dialogs.told.empty());
}

TEST(TuningTable, BadValuesAreReportedTogetherAndKeepTheOldValue) {
    TuningFixture f;
    // The first load gives showtimes and concess0buy known values, so the test can see them kept.
    ASSERT_TRUE(f.load("showtimes=6\nconcess0buy=300\n"));
    // Line numbers count from 1 and include the comment line; a value out of the 16-bit range,
    // text after a number, or an empty value is each rejected and leaves the old value.
    EXPECT_TRUE(f.load("# bad values\n"
                       "showtimes=99999\n"
                       "concess0buy=12 units\n"
                       "emphours=-40000\n"
                       "concess1buy=\n"
                       "initfunds=3\n"));
    EXPECT_EQ(f.tuning().showtimes, 6);
    EXPECT_EQ(f.tuning().concessBuy[0], 300);
    EXPECT_EQ(f.tuning().emphours, 0);
    EXPECT_EQ(f.tuning().initfunds, 3);
    // All problems go into one message, one line per problem, naming the file (not the full path),
    // the line and the key.
    ASSERT_EQ(f.dialogs.told.size(), 1u);
    EXPECT_EQ(f.dialogs.told[0],
              "math.txt line 2, key \"showtimes\": 99999 does not fit a whole number from -32768 to 32767; "
              "the old value was kept.\n"
              "math.txt line 3, key \"concess0buy\": \"12 units\" is not a number; the old value was kept.\n"
              "math.txt line 4, key \"emphours\": -40000 does not fit a whole number from -32768 to 32767; "
              "the old value was kept.\n"
              "math.txt line 5, key \"concess1buy\": \"\" is not a number; the old value was kept.");
    // Bad values are reported but never end the program.
    EXPECT_EQ(f.program.ends, 0);
}

TEST(TuningTable, MissingFileOrAFolderInItsPlaceAtStartEndsTheProgram) {
    for (const bool folderInItsPlace : {false, true}) {
        SCOPED_TRACE(folderInItsPlace ? "folder" : "missing");
        TuningFixture f;
        std::string path = f.folder.file("absent.txt").string();
        // A folder at the path counts the same as a missing file.
        if (folderInItsPlace) std::filesystem::create_directory(path);
        // At start-up the failure is reported with the path and the program is ended.
        EXPECT_FALSE(f.tuning().loadMath(path));
        ASSERT_EQ(f.dialogs.told.size(), 1u);
        EXPECT_NE(f.dialogs.told[0].find(path), std::string::npos);
        EXPECT_EQ(f.program.ends, 1);
    }
}

TEST(TuningTable, MissingFileAtReloadKeepsEveryValue) {
    TuningFixture f;
    ASSERT_TRUE(f.load("initfunds=10\n"));
    std::filesystem::remove(f.path);
    // On reload the same failure is reported, but the program goes on and every value is kept.
    f.tuning().reloadMath();
    EXPECT_EQ(f.tuning().initfunds, 10);
    ASSERT_EQ(f.dialogs.told.size(), 1u);
    EXPECT_NE(f.dialogs.told[0].find(f.path), std::string::npos);
    EXPECT_EQ(f.program.ends, 0);
}

TEST(TuningTable, GetPercent) {
    // The expectations fit value times 100 divided by (second minus first): 50*100/200 gives 25
    // and 150*100/100 gives 150; equal first and second arguments give 0.
    EXPECT_DOUBLE_EQ(math::getPercent(0, 200, 50), 25);
    EXPECT_DOUBLE_EQ(math::getPercent(100, 200, 150), 150);
    EXPECT_DOUBLE_EQ(math::getPercent(5, 5, 3), 0);  // no division by zero
}

// The keys of the shipped file as the reader sees them, with their counts.
std::map<std::string, int> shippedKeyCounts() {
    std::map<std::string, int> counts;
    std::istringstream in(readFile(std::filesystem::path(KESTRAVA_DATA_DIR) / "math.txt"));
    for (std::string line; std::getline(in, line);) {
        // When there is no '#', find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string key = line.substr(0, equals);
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        ++counts[key];
    }
    return counts;
}

TEST(ShippedTuningFile, HoldsEveryKeyOnceAndNothingElse) {
    auto counts = shippedKeyCounts();
    for (const auto& key : math::keyNames()) {
        // counts[key] inserts 0 for a key the file lacks, so a missing key fails here; erase then
        // removes each known key, leaving only unknown ones for the next loop.
        EXPECT_EQ(counts[key], 1) << key;
        counts.erase(key);
    }
    for (const auto& [key, count] : counts) ADD_FAILURE() << "unknown key \"" << key << "\"";
}

TEST(ShippedTuningFile, ReadsWithoutQuestionsOrProblems) {
    TuningFixture f;
    std::string path = (std::filesystem::path(KESTRAVA_DATA_DIR) / "math.txt").string();
    EXPECT_TRUE(f.tuning().loadMath(path));
    EXPECT_TRUE(f.dialogs.questions.empty());
    EXPECT_TRUE(f.dialogs.told.empty());
    EXPECT_EQ(f.program.ends, 0);
}

// The limits that the rules rely on and do not check themselves.
TEST(ShippedTuningFile, ValuesFitTheRules) {
    TuningFixture f;
    std::string path = (std::filesystem::path(KESTRAVA_DATA_DIR) / "math.txt").string();
    ASSERT_TRUE(f.tuning().loadMath(path));
    const math& m = f.tuning();
    // The three game speeds must be positive.
    for (int speed = 1; speed <= 3; ++speed) EXPECT_GT(m.gameSpeed[speed], 0);
    EXPECT_LT(m.movieminpop, m.moviemaxpop);
    EXPECT_LE(m.moviemaxpop, 100);  // the offer only lists popularities 1..100
    EXPECT_GE(m.showtimes, 1);
    EXPECT_LE(m.showtimes, 8);
    EXPECT_GE(m.loanpaymentsmin, 1);
    EXPECT_LE(m.loanpaymentsmin, m.loanpaymentsmax);
    EXPECT_LE(m.buildingseating, m.buildingseatingmax);
    EXPECT_LT(m.arcadepopmin, m.arcadepopmax);
    EXPECT_GE(m.showtimeadsmaxtotal, 1);
    EXPECT_GE(m.promomax, 1);
    EXPECT_GE(m.empangryquit, 1);
    EXPECT_GE(m.arcademax, 1);
    EXPECT_GE(m.arcadeimages, 1);
    for (int item = 0; item <= 4; ++item) {
        // Each of the five concessions starts at a quality from 0 to 2.
        EXPECT_GE(m.concessQualInit[item], 0);
        EXPECT_LE(m.concessQualInit[item], 2);
    }
    // Every job position from 1 to 7 must pay at least the minimum wage.
    for (int position = 1; position <= 7; ++position) EXPECT_GE(m.empPosition[position], m.minwage);
    EXPECT_LT(m.fundsmin, m.initfunds);
    // The positive rating weights share out the rating's 100 points.
    EXPECT_EQ(m.ratingdemand + m.ratinggamepops + m.ratinggamenums + m.ratingconcessions + m.ratinganger +
                  m.ratingpay + m.ratingambition + m.ratingpromo + m.ratingrnd + m.ratingcurrent,
              100);
}

}  // namespace
}  // namespace kestrava::test
