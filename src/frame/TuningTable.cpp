/*
 * Reads the hand-edited tuning file into the fields of TuningValues. bindingsFor walks every key
 * once and uses KeyList to bind each key name to a conversion kind and to the field it fills. The
 * constructor binds those entries to its own inherited fields and indexes them by key. loadMath
 * reads the file line by line: readLine splits off comments and "key=value", checks the "mathver"
 * line against the running version, and passes known keys to store. store converts the text and
 * gathers one message per rejected value, and all messages are shown together once the whole file
 * is read.
 */
#include "frame/TuningTable.h"

#include <filesystem>
#include <string_view>

#include "app/Game.h"
#include "frame/ContentFile.h"
#include "frame/Numbers.h"
#include "frame/Ports.h"
#include "frame/Startup.h"

namespace kestrava {

namespace {

constexpr std::string_view kVersionKey = "mathver";

// Trims spaces and tabs at both ends, and an all-blank text becomes empty. Messages use it to show
// the offending value without its padding.
std::string trimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Puts a newline between lines but none after the last, so one problem gives a single line with no
// trailing newline.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

}  // namespace

// Collects the key list in file order; the numbered helpers add one key per
// index, the key being prefix + index + suffix.
class math::KeyList {
public:
    void number(const std::string& key, double& field) { add(key, Kind::Double, &field); }
    void rounded(const std::string& key, int16_t& field) { add(key, Kind::Int16Rounded, &field); }
    void floored(const std::string& key, int16_t& field) { add(key, Kind::Int16Floored, &field); }
    void strict(const std::string& key, int16_t& field) { add(key, Kind::Int16FlooredStrict, &field); }
    void text(const std::string& key, std::string& field) { add(key, Kind::Text, &field); }

    template <class Field>
    void numbered(const std::string& prefix, int from, int to, const std::string& suffix,
                  void (KeyList::*addOne)(const std::string&, Field&), Field* table) {
        // The array is indexed by the number in the key, not from zero, so each table must have
        // room for index to. For example, gamespeed 1..3 fills gameSpeed[1..3] and leaves
        // gameSpeed[0] unused. The key is prefix, number, suffix, so ("concess", 2, "price") gives
        // "concess2price".
        for (int i = from; i <= to; ++i) (this->*addOne)(prefix + std::to_string(i) + suffix, table[i]);
    }

    // Moves the list out, leaving this KeyList's vector in a valid but unspecified state, so take
    // is meant to be called once.
    std::vector<Binding> take() { return std::move(bindings_); }

private:
    template <class Field>
    void add(const std::string& key, Kind kind, Field* field) {
        // The variant stores the pointer's own type. Each public helper pairs a Kind with the
        // matching field type, and store's std::get relies on that pairing: a mismatched pair
        // would throw std::bad_variant_access.
        bindings_.push_back({key, kind, field});
    }

    std::vector<Binding> bindings_;
};

std::vector<math::Binding> math::bindingsFor(TuningValues& v) {
    KeyList k;
    // Frame and day cycle.
    k.number("fundsmin", v.fundsmin);
    k.number("initfunds", v.initfunds);
    k.numbered("gamespeed", 1, 3, "", &KeyList::rounded, v.gameSpeed);
    // The colour and sound tables run from 0 to kModes - 1, so they have exactly one entry per
    // mode.
    k.numbered("formcolor", 0, kModes - 1, "", &KeyList::text, v.formColor);
    k.numbered("sndmode", 0, kModes - 1, "", &KeyList::text, v.sndMode);
    k.text("sndmidi", v.sndmidi);

    // Box office.
    k.number("resalemin", v.resalemin);
    k.number("moviemaxprice", v.moviemaxprice);
    k.number("movieminreleases", v.movieminreleases);
    k.number("moviemaxreleases", v.moviemaxreleases);
    k.number("showtimeadincome", v.showtimeadincome);
    k.number("ticketsmatinee", v.ticketsmatinee);
    k.number("ticketsstandard", v.ticketsstandard);
    k.number("ticketsseniors", v.ticketsseniors);
    k.number("demandbase", v.demandbase);
    k.number("demandprice", v.demandprice);
    k.numbered("demandshowtime", 1, kShowtimeSlots, "", &KeyList::number, v.demandShowtime);
    k.number("demandpromotion", v.demandpromotion);
    k.number("demandrating", v.demandrating);
    k.number("demandpop", v.demandpop);
    k.numbered("promocost", 0, 4, "", &KeyList::number, v.promoCost);
    k.number("promomax", v.promomax);
    k.number("ratinggamenums", v.ratinggamenums);
    k.rounded("moviepopdropdays", v.moviepopdropdays);
    k.rounded("moviepopdrop", v.moviepopdrop);
    k.rounded("movieclassicmin", v.movieclassicmin);
    k.rounded("movieclassicmax", v.movieclassicmax);
    k.rounded("movieminpop", v.movieminpop);
    k.rounded("moviemaxpop", v.moviemaxpop);
    k.rounded("showtimes", v.showtimes);
    k.rounded("showtimeadsmaxtotal", v.showtimeadsmaxtotal);
    k.rounded("showtimeadsmax", v.showtimeadsmax);
    k.rounded("showtimeadpop", v.showtimeadpop);
    k.rounded("percentseniors", v.percentseniors);
    k.rounded("demanddupe", v.demanddupe);
    k.numbered("promo", 0, 4, "", &KeyList::rounded, v.promo);
    k.rounded("ratingdemand", v.ratingdemand);
    k.rounded("ratingads", v.ratingads);
    k.rounded("ratinganger", v.ratinganger);
    k.rounded("ratingpay", v.ratingpay);
    k.rounded("ratingambition", v.ratingambition);
    k.rounded("ratingpromo", v.ratingpromo);
    k.rounded("ratinggamepops", v.ratinggamepops);
    k.rounded("ratingconcessions", v.ratingconcessions);
    k.rounded("ratingrnd", v.ratingrnd);
    k.rounded("ratingcurrent", v.ratingcurrent);
    k.numbered("showtimename", 1, kShowtimeSlots, "", &KeyList::text, v.showtimeName);

    // Staff.
    k.number("minwage", v.minwage);
    k.numbered("empposition", 1, kPositions, "", &KeyList::number, v.empPosition);
    k.number("empraisemonths", v.empraisemonths);
    k.number("empraisemin", v.empraisemin);
    k.number("emptraining", v.emptraining);
    k.number("empexpsave", v.empexpsave);
    k.number("emprelchance", v.emprelchance);
    k.number("empambchance", v.empambchance);
    k.number("empvinnycost", v.empvinnycost);
    k.rounded("empexpchance", v.empexpchance);
    k.rounded("empexpoverlimit", v.empexpoverlimit);
    k.rounded("empangrynowork", v.empangrynowork);
    k.rounded("empangryoverqualified", v.empangryoverqualified);
    k.rounded("empangrynopay", v.empangrynopay);
    k.rounded("empangryquit", v.empangryquit);
    k.rounded("empangrycalmdown", v.empangrycalmdown);
    k.rounded("empprobation", v.empprobation);
    k.rounded("empoverqualifiedquitchance", v.empoverqualifiedquitchance);
    // Position names start at 0 while the wages in empposition start at 1, so empPosName holds one
    // more used entry than empPosition.
    k.numbered("emppos", 0, kPositions, "name", &KeyList::text, v.empPosName);
    k.numbered("empstat", 1, 10, "name", &KeyList::text, v.empStatName);

    // Building and bank.
    k.number("loanmlv", v.loanmlv);
    k.number("loanir", v.loanir);
    k.number("loancs", v.loancs);
    k.number("loancsmax", v.loancsmax);
    k.number("loancsdec", v.loancsdec);
    k.number("loancsinc", v.loancsinc);
    k.number("buildingremodelcost", v.buildingremodelcost);
    k.number("buildingremodelcondition", v.buildingremodelcondition);
    k.number("buildingconditiondrop", v.buildingconditiondrop);
    k.number("buildingbreakdownchance", v.buildingbreakdownchance);
    k.number("buildingrent", v.buildingrent);
    k.number("buildingpurchasebase", v.buildingpurchasebase);
    k.number("buildingpurchaseinc", v.buildingpurchaseinc);
    k.rounded("loanpaymentsmin", v.loanpaymentsmin);
    k.rounded("loanpaymentsmax", v.loanpaymentsmax);
    k.rounded("loangrace", v.loangrace);
    k.rounded("buildingseating", v.buildingseating);
    k.rounded("buildingseatingmax", v.buildingseatingmax);
    k.rounded("buildingremodelseats", v.buildingremodelseats);
    k.rounded("buildingconditioninit", v.buildingconditioninit);
    k.rounded("buildingrepaircost", v.buildingrepaircost);
    k.rounded("buildingrenovationcost", v.buildingrenovationcost);
    k.rounded("buildingrentgrace", v.buildingrentgrace);

    // Concessions and arcade.
    k.number("arcadebreakchance", v.arcadebreakchance);
    k.numbered("arcadeplayprice", 1, 4, "", &KeyList::number, v.arcadePlayPrice);
    k.numbered("concess", 0, 4, "price", &KeyList::number, v.concessPrice);
    k.numbered("concess", 0, 4, "cost", &KeyList::number, v.concessCost);
    k.number("concessqualcost", v.concessqualcost);
    k.number("concessconsidercost", v.concessconsidercost);
    k.numbered("concessconsiderqual", 0, 2, "", &KeyList::number, v.concessConsiderQual);
    k.rounded("arcademax", v.arcademax);
    k.rounded("arcadeimages", v.arcadeimages);
    k.rounded("arcadenewgamespermonth", v.arcadenewgamespermonth);
    k.rounded("arcademaxgamesonbuylist", v.arcademaxgamesonbuylist);
    k.rounded("arcadeclassicmin", v.arcadeclassicmin);
    k.rounded("arcadeclassicmax", v.arcadeclassicmax);
    k.rounded("arcadepopmin", v.arcadepopmin);
    k.rounded("arcadepopmax", v.arcadepopmax);
    k.rounded("arcadepricemod", v.arcadepricemod);
    k.rounded("arcadepricebroke", v.arcadepricebroke);
    k.rounded("arcaderepaircost", v.arcaderepaircost);
    k.rounded("arcadeplaypricedefault", v.arcadeplaypricedefault);
    k.rounded("arcadeplaychancepricemod", v.arcadeplaychancepricemod);
    k.rounded("arcadeplaychanceplayedmod", v.arcadeplaychanceplayedmod);
    k.rounded("arcadepopdropmin", v.arcadepopdropmin);
    k.rounded("arcadepopdropmax", v.arcadepopdropmax);
    k.numbered("concess", 0, 4, "qualinit", &KeyList::rounded, v.concessQualInit);
    k.rounded("percentarcade", v.percentarcade);
    k.rounded("percentconcessions", v.percentconcessions);
    k.numbered("concess", 0, 4, "buy", &KeyList::strict, v.concessBuy);
    k.numbered("concessname", 0, 4, "", &KeyList::text, v.concessName);
    // Each item gets its own numbered family: item 3 yields "concess3qual0" to "concess3qual2" in
    // concessQual[3][0..2].
    for (int item = 0; item <= 4; ++item) {
        k.numbered("concess" + std::to_string(item) + "qual", 0, 2, "", &KeyList::text, v.concessQual[item]);
    }
    k.numbered("imgconcession", 0, 4, "", &KeyList::text, v.imgConcession);

    k.number("inflation", v.inflation);

    // Accepted, read by no rule.
    k.number("movieminprice", v.movieminprice);
    k.number("moviemaxbuymovies", v.moviemaxbuymovies);
    k.floored("emphours", v.emphours);
    k.number("arcadeprice", v.arcadeprice);
    return k.take();
}

// Binds the key list to this object's own inherited fields, which is why the type cannot be
// copied. emplace keeps the first index if a key were listed twice.
math::math(Game& game) : game_(game), bindings_(bindingsFor(*this)) {
    for (std::size_t i = 0; i < bindings_.size(); ++i) byKey_.emplace(bindings_[i].key, i);
}

const std::vector<std::string>& math::keyNames() {
    // Built once, from a throwaway TuningValues; only the key names are kept, so the pointers into
    // scratch are never used.
    static const std::vector<std::string> names = [] {
        TuningValues scratch;
        std::vector<std::string> list{std::string(kVersionKey)};
        for (const auto& binding : bindingsFor(scratch)) list.push_back(binding.key);
        return list;
    }();
    return names;
}

bool math::loadMath(std::string& path) {
    // An empty path reloads the remembered file and receives its name back. A non-empty path
    // becomes the remembered file before it is read, even if the read then fails.
    if (path.empty()) path = mathFilePath;
    else mathFilePath = path;

    const auto lines = readContentLines(mathFilePath);
    if (!lines) {
        // An unreadable file returns false. Whether the program also ends depends on everRead_.
        reportUnreadable();
        return false;
    }
    // Set as soon as the file opens, before any line is checked. A read later stopped by a version
    // refusal therefore still counts as read.
    everRead_ = true;

    std::vector<std::string> problems;
    int lineNumber = 0;
    for (const std::string& line : *lines) {
        // Line numbers start at 1 and count every line, blank or commented ones included, so
        // messages point at the real line. Stop abandons the rest of the file and drops any
        // problems gathered so far.
        if (readLine(line, ++lineNumber, problems) == LineOutcome::Stop) return false;
    }
    // Problems are gathered over the whole file and shown in one dialog, not one dialog per bad
    // line.
    if (!problems.empty()) game_.dialogs().tell(joinLines(problems));
    return true;
}

math::LineOutcome math::readLine(const std::string& line, int lineNumber,
                                 std::vector<std::string>& problems) {
    // Everything from the first '#' on is a comment, even inside a value.
    const std::string content = line.substr(0, line.find('#'));
    const auto equals = content.find('=');
    // A line without '=' after the comment is cut off is skipped silently.
    if (equals == std::string::npos) return LineOutcome::Continue;

    // Only the key is lowercased, and nothing is trimmed, so " showtimes=3" would not match
    // "showtimes". The value keeps everything after the first '=', further '=' signs included.
    const std::string key = numbers::toLower(content.substr(0, equals));
    const std::string value = content.substr(equals + 1);
    // The version line can appear anywhere, and a refusal stops the read at that line, so keys
    // above it have already been stored.
    if (key == kVersionKey) return versionAccepted(value) ? LineOutcome::Continue : LineOutcome::Stop;

    const auto found = byKey_.find(key);
    // Unknown keys are ignored without a message. A key given twice takes the value on its later
    // line.
    if (found != byKey_.end()) store(bindings_[found->second], value, lineNumber, problems);
    return LineOutcome::Continue;
}

bool math::versionAccepted(const std::string& value) {
    const std::string written = numbers::trimTrailingSpaces(value);
    const std::string& version = game_.startup().versionString;
    // Only trailing spaces are trimmed from the written version, and the comparison is exact:
    // "2.0.1 " matches "2.0.1", but " 2.0.1" does not.
    if (written == version) return true;
    const std::string question = "Math file '" + mathFilePath + "' was written for version '" + written +
                                 "' but this is version '" + version +
                                 "' proceed with loading variables from this math file?";
    if (game_.dialogs().askYesNo(question) == Answer::Yes) return true;
    // Declining ends the program here, and Stop then makes loadMath return false. Main and
    // reloadMath both check ended() afterwards.
    game_.program().end();
    return false;
}

void math::store(const Binding& binding, const std::string& value, int lineNumber,
                 std::vector<std::string>& problems) {
    try {
        switch (binding.kind) {
        case Kind::Double:
            *std::get<double*>(binding.target) = numbers::leadingNumber(value);
            break;
        case Kind::Int16Rounded:
            *std::get<int16_t*>(binding.target) = numbers::toInt16Rounded(numbers::leadingNumber(value));
            break;
        case Kind::Int16Floored:
            *std::get<int16_t*>(binding.target) = numbers::toInt16Floored(numbers::leadingNumber(value));
            break;
        case Kind::Int16FlooredStrict: {
            // Unlike the other numeric kinds, this one rejects text that is not a number as a
            // whole, and records why instead of storing anything.
            const auto number = numbers::strictNumber(value);
            if (!number) {
                problems.push_back(problemPrefix(lineNumber, binding.key) + "\"" + trimBlanks(value) +
                                   "\" is not a number; the old value was kept.");
                return;
            }
            *std::get<int16_t*>(binding.target) = numbers::toInt16Floored(*number);
            break;
        }
        case Kind::Text:
            *std::get<std::string*>(binding.target) = numbers::trimTrailingSpaces(value);
            break;
        }
    } catch (const RangeError&) {
        // The conversion throws before the assignment runs, so the field keeps the value it had
        // before this line.
        problems.push_back(problemPrefix(lineNumber, binding.key) + trimBlanks(value) +
                           " does not fit a whole number from -32768 to 32767; the old value was kept.");
    }
}

// "math.txt line 12, key "showtimes": ".
std::string math::problemPrefix(int lineNumber, const std::string& key) const {
    // Only the file name is shown, not its folder, so messages stay short.
    return std::filesystem::path(mathFilePath).filename().string() + " line " + std::to_string(lineNumber) +
           ", key \"" + key + "\": ";
}

// At start-up the game cannot run without its rule numbers; a failed reload
// keeps the values already in use.
void math::reportUnreadable() {
    const std::string text = "The tuning file \"" + mathFilePath + "\" could not be opened.";
    // Once any file has been read, the values in use stay and the game carries on.
    if (everRead_) {
        game_.dialogs().tell(text + " All tuning values were kept.");
        return;
    }
    game_.dialogs().tell(text + " The program will end.");
    game_.program().end();
}

void math::reloadMath() {
    std::string path;
    // The empty path makes loadMath reread the remembered file.
    loadMath(path);
    // The figures are redrawn unless the reload ended the program. They are also redrawn after a
    // failed open, because the values kept are still the ones in use.
    if (game_.program().ended()) return;
    game_.showTuningFigures();
}

double math::getPercent(double low, double high, double value) {
    // Equal bounds would divide by zero, so they give 0. For example, low 10, high 60 and value 25
    // give 25 * 100 / 50 = 50.
    if (high == low) return 0.0;
    return value * 100 / (high - low);
}

}  // namespace kestrava
