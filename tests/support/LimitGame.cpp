/*
 * Builds the text of a saved game with very long lists, and a program folder sized to match. Text
 * writes each line with CR LF. limitSavedGame calls frame, staff, films and arcades in that order,
 * each appending its tagged sections to the same Text.
 */
#include "support/LimitGame.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "frame/Startup.h"

namespace kestrava::test {

namespace {

// Writes key=value and tag lines ended the way the game writes them.
class Text {
public:
    Text& line(const std::string& text) {
        out_ << text << "\r\n";
        return *this;
    }
    Text& key(const std::string& key, const std::string& value) { return line(key + "=" + value); }
    Text& key(const std::string& key, int value) { return line(key + "=" + std::to_string(value)); }
    std::string str() const { return out_.str(); }

private:
    std::ostringstream out_;
};

// Day 6 of week 3 in month 11 of year 0, with funds written as the text "1E+09".
void frame(Text& t) {
    t.line("<version>").key("programVersion", kVersionString).line("</version>");
    t.line("<calendar>").key("currentday", 6).key("currentweek", 3).key("currentmonth", 11);
    t.key("currentyear", 0).key("onedayclose", 0).line("</calendar>");
    t.line("<finances>").key("funds", "1E+09").line("</finances>");
}

// Staff 1..7 hold positions 1..7; the others are on call. Every one has
// worked every day he was employed, so nobody grows angry for lack of work.
void staff(Text& t, int count) {
    t.line("<positions>");
    for (int p = 1; p <= 7; ++p) t.line("<position>").key("wage", " 9").line("</position>");
    t.line("</positions>");
    t.line("<emps>").key("minWage", " 5");
    for (int i = 1; i <= count; ++i) {
        // Staff 1 to 7 hold the post of their own number; everyone from 8 on has job 0 and is on
        // call.
        const int job = i <= 7 ? i : 0;
        t.line("<employee>").key("num", i).key("name", "Staffer " + std::to_string(i));
        // A post holder's experience equals his post; an on-call employee gets 1 + i % 7, so
        // staffer 8 has 2 and staffer 14 has 1.
        t.key("exp", job > 0 ? job : 1 + i % 7).key("rel", 10).key("amb", 5).key("anger", 0);
        t.key("angerreason", "Content").key("job", job).key("trainingcost", 100);
        // Equal days worked and employed keep the employee at full work.
        t.key("daysworked", 400).key("daysemployed", 400).key("fillingin", 0);
        t.line("</employee>");
    }
    t.line("</emps>");
}

void film(Text& t, const std::string& kind, int n, const std::string& title, int days) {
    t.line("<movie_" + kind + ">").key("Num", n).key("Title", title);
    t.key("Income", 0).key("todaysIncome", 0).key("todaysTickets", 0).key("Profit", 0);
    // Popularity 40 + n % 60 stays within 40 to 99: film 1 has 41, film 60 has 40.
    t.key("Days", days).key("Pop", 40 + n % 60).key("Classic", 10).key("Price", 500);
    t.key("firstPrice", 900).key("Running", 1).line("</movie_" + kind + ">");
}

void films(Text& t, int count) {
    t.line("<movies>").key("ticketPriceStandard", "6.5").key("ticketPriceMatinee", 5);
    t.key("ticketPriceSenior", 4);
    for (int i = 1; i <= count; ++i) film(t, "buy", i, "Offered Film " + std::to_string(i), 0);
    // Two days owned: the next day is a popularity drop day for every film.
    for (int i = 1; i <= count; ++i) film(t, "my", i, "Owned Film " + std::to_string(i), 2);
    t.line("</movies>");
    t.line("<showtimes>");
    for (int s = 1; s <= 8; ++s) {
        // Slots 1 to 7 show owned films 1 to 7, falling back to the last film when fewer are
        // owned; slot 8 always shows the last. With a single film, every slot shows film 1.
        const int movie = s < 8 ? std::min(s, count) : count;
        // Only slots 1 and 2 are matinees.
        t.line("<showtime num=" + std::to_string(s) + ">").key("matinee", s <= 2 ? 1 : 0);
        t.key("movie", movie).key("todaysticketsales", 0).key("todaysincome", 0).key("ads", 0);
        t.key("name", "Show " + std::to_string(s)).line("</showtime>");
    }
    t.line("</showtimes>");
}

void machine(Text& t, const std::string& kind, int n) {
    t.line("<arcade_" + kind + ">").key("Num", n).key("OriginalNum", n);
    t.key("Name", "Cabinet " + std::to_string(n)).key("Pop", 10 + n % 80).key("Classic", 5);
    // The image number 1 + n % 4 cycles through 1 to 4.
    t.key("Age", 3).key("CabinetImageFileNumber", 1 + n % 4).key("IamBroke", 0);
    t.key("OriginalPrice", 800).key("RepairBillsTotal", 0).key("PricePerPlay", 2);
    t.key("TotalPlays", 0).key("Income", 0);
    // Only machines in the room get a position: top 600 to 2599 and left 500 to 4499 by the
    // remainders shown.
    if (kind == "my") t.key("MyCabTop", 600 + n % 2000).key("myCabLeft", 500 + n % 4000);
    t.key("cost", 700).line("</arcade_" + kind + ">");
}

void arcades(Text& t, int count) {
    t.line("<arcades>");
    for (int i = 1; i <= count; ++i) machine(t, "buy", i);
    for (int i = 1; i <= count; ++i) machine(t, "my", i);
    t.line("</arcades>");
}

void writeLines(const std::filesystem::path& file, int count, const std::string& prefix,
                const std::string& suffix) {
    // Truncates, so any earlier file is replaced; entries are numbered from 1.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (int i = 1; i <= count; ++i) out << prefix << i << suffix << "\r\n";
}

}  // namespace

std::string limitSavedGame(const SavedLists& lists) {
    Text t;
    frame(t);
    staff(t, lists.staff);
    films(t, lists.films);
    arcades(t, lists.machines);
    return t.str();
}

void writeProgramFolder(const std::filesystem::path& folder, const std::filesystem::path& data, int count,
                        const std::map<std::string, std::string>& tuning) {
    namespace fs = std::filesystem;
    // Everything in data lands in folder, and files already there are overwritten.
    fs::copy(data, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // A count of 0 leaves the three copied lists as they were.
    if (count > 0) {
        writeLines(folder / "movies.lst", count, "Catalogue Film ", "");
        writeLines(folder / "games.lst", count, "Catalogue Game ", "");
        writeLines(folder / "employees.cfg", count, "Applicant ", "|3|6|5");
    }
    // Appends, and starts every pair on a new line, so the first key cannot join a last line that
    // lacks a line end; the map writes the keys in sorted order.
    std::ofstream math(folder / "math.txt", std::ios::binary | std::ios::app);
    for (const auto& [key, value] : tuning) math << "\r\n" << key << "=" << value;
    math << "\r\n";
}

}  // namespace kestrava::test
