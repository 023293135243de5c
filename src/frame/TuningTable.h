// The tuning table: every rule number and the few texts that the game reads
// from its hand-editable tuning file. Only loadMath writes the values; every
// other part of the game only reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "frame/GameShape.h"

namespace kestrava {

class Game;

// The values themselves, one field per key (named as the key) and one array
// per numbered family of keys (indexed by the number in the key). Everything
// starts at 0 or empty; a key missing from the file keeps what it had.
struct TuningValues {
    // Frame and day cycle.
    double fundsmin = 0;
    double initfunds = 0;
    int16_t gameSpeed[4] = {};      // "gamespeed1".."gamespeed3", milliseconds per day
    std::string formColor[kModes];  // "formcolor0".."formcolor7", colour texts
    std::string sndMode[kModes];    // "sndmode0".."sndmode7"
    std::string sndmidi;

    // Films.
    double resalemin = 0;
    double moviemaxprice = 0;
    double movieminreleases = 0;
    double moviemaxreleases = 0;
    int16_t moviepopdropdays = 0;
    int16_t moviepopdrop = 0;
    int16_t movieclassicmin = 0;
    int16_t movieclassicmax = 0;
    int16_t movieminpop = 0;
    int16_t moviemaxpop = 0;

    // Showtimes, tickets and demand.
    double showtimeadincome = 0;
    double ticketsmatinee = 0;
    double ticketsstandard = 0;
    double ticketsseniors = 0;
    double demandbase = 0;
    double demandprice = 0;
    double demandShowtime[kShowtimeSlots + 1] = {};  // "demandshowtime1".."demandshowtime8"
    double demandpromotion = 0;
    double demandrating = 0;
    double demandpop = 0;
    int16_t showtimes = 0;
    int16_t showtimeadsmaxtotal = 0;
    int16_t showtimeadsmax = 0;
    int16_t showtimeadpop = 0;
    int16_t percentseniors = 0;
    int16_t demanddupe = 0;
    std::string showtimeName[kShowtimeSlots + 1];    // "showtimename1".."showtimename8"

    // Promotions.
    int16_t promo[5] = {};          // "promo0".."promo4", points per unit
    double promoCost[5] = {};       // "promocost0".."promocost4", daily fee per unit
    double promomax = 0;

    // Theater rating weights, in percent.
    int16_t ratingdemand = 0;
    int16_t ratingads = 0;
    int16_t ratinganger = 0;
    int16_t ratingpay = 0;
    int16_t ratingambition = 0;
    int16_t ratingpromo = 0;
    int16_t ratinggamepops = 0;
    double ratinggamenums = 0;
    int16_t ratingconcessions = 0;
    int16_t ratingrnd = 0;
    int16_t ratingcurrent = 0;

    // Staff.
    double minwage = 0;
    double empPosition[kPositions + 1] = {};  // "empposition1".."empposition7", hourly wages
    double empraisemonths = 0;
    double empraisemin = 0;
    double emptraining = 0;
    double empexpsave = 0;
    double emprelchance = 0;
    double empambchance = 0;
    double empvinnycost = 0;
    int16_t empexpchance = 0;
    int16_t empexpoverlimit = 0;
    int16_t empangrynowork = 0;
    int16_t empangryoverqualified = 0;
    int16_t empangrynopay = 0;
    int16_t empangryquit = 0;
    int16_t empangrycalmdown = 0;
    int16_t empprobation = 0;
    int16_t empoverqualifiedquitchance = 0;
    std::string empPosName[kPositions + 1];    // "emppos0name".."emppos7name"
    std::string empStatName[11];    // "empstat1name".."empstat10name"

    // Bank loan.
    double loanmlv = 0;
    double loanir = 0;
    double loancs = 0;
    double loancsmax = 0;
    double loancsdec = 0;
    double loancsinc = 0;
    int16_t loanpaymentsmin = 0;
    int16_t loanpaymentsmax = 0;
    int16_t loangrace = 0;

    // Building.
    double buildingremodelcost = 0;
    double buildingremodelcondition = 0;
    double buildingconditiondrop = 0;
    double buildingbreakdownchance = 0;
    double buildingrent = 0;
    double buildingpurchasebase = 0;
    double buildingpurchaseinc = 0;
    int16_t buildingseating = 0;
    int16_t buildingseatingmax = 0;
    int16_t buildingremodelseats = 0;
    int16_t buildingconditioninit = 0;
    int16_t buildingrepaircost = 0;
    int16_t buildingrenovationcost = 0;
    int16_t buildingrentgrace = 0;

    // Arcade.
    double arcadebreakchance = 0;
    double arcadePlayPrice[5] = {};  // "arcadeplayprice1".."arcadeplayprice4"; 0 is free play
    int16_t arcademax = 0;
    int16_t arcadeimages = 0;
    int16_t arcadenewgamespermonth = 0;
    int16_t arcademaxgamesonbuylist = 0;
    int16_t arcadeclassicmin = 0;
    int16_t arcadeclassicmax = 0;
    int16_t arcadepopmin = 0;
    int16_t arcadepopmax = 0;
    int16_t arcadepricemod = 0;
    int16_t arcadepricebroke = 0;
    int16_t arcaderepaircost = 0;
    int16_t arcadeplaypricedefault = 0;
    int16_t arcadeplaychancepricemod = 0;
    int16_t arcadeplaychanceplayedmod = 0;
    int16_t arcadepopdropmin = 0;
    int16_t arcadepopdropmax = 0;
    int16_t percentarcade = 0;

    // Concession stand (items 0..4).
    std::string concessName[6];      // "concessname0".."concessname4"
    std::string concessQual[6][4];   // "concess<item>qual<level>", levels 0..2
    double concessPrice[6] = {};     // "concess<item>price"
    double concessCost[6] = {};      // "concess<item>cost"
    int16_t concessQualInit[6] = {}; // "concess<item>qualinit"
    int16_t concessBuy[6] = {};      // "concess<item>buy"
    double concessqualcost = 0;
    double concessconsidercost = 0;
    double concessConsiderQual[4] = {};  // "concessconsiderqual0".."concessconsiderqual2"
    std::string imgConcession[6];    // "imgconcession0".."imgconcession4"
    int16_t percentconcessions = 0;

    // Read by films, promotions, building, concessions and arcade.
    double inflation = 0;

    // Accepted so that older files read cleanly; no rule reads them.
    double movieminprice = 0;
    double moviemaxbuymovies = 0;
    int16_t emphours = 0;
    double arcadeprice = 0;

    // Whole tables compare equal when every value does.
    bool operator==(const TuningValues&) const = default;
};

class math : public TuningValues {
public:
    explicit math(Game& game);
    // The key list points into this object, so it must stay where it is.
    math(const math&) = delete;
    math& operator=(const math&) = delete;

    // The tuning file last read; empty until the first read.
    std::string mathFilePath;

    // Reads the tuning file. A non-empty path is read and remembered; an
    // empty one reads the remembered file and is given the path back.
    // False when the file could not be read or the player stopped the read.
    bool loadMath(std::string& path);
    // The File menu's "Reload math": reads the remembered file again and
    // redraws the figures that come straight from tuning values.
    void reloadMath();

    // value * 100 / (high - low); 0 when the bounds coincide.
    static double getPercent(double low, double high, double value);

    // Every key the file may hold, "mathver" first.
    static const std::vector<std::string>& keyNames();

private:
    enum class Kind { Double, Int16Rounded, Int16Floored, Int16FlooredStrict, Text };
    // One key of the file: how its text is converted and where it goes.
    struct Binding {
        std::string key;
        Kind kind;
        std::variant<double*, int16_t*, std::string*> target;
    };
    class KeyList;

    // The value keys in file order, bound to the fields of the given values.
    static std::vector<Binding> bindingsFor(TuningValues& values);

    enum class LineOutcome { Continue, Stop };

    LineOutcome readLine(const std::string& line, int lineNumber, std::vector<std::string>& problems);
    bool versionAccepted(const std::string& value);
    void store(const Binding& binding, const std::string& value, int lineNumber,
               std::vector<std::string>& problems);
    std::string problemPrefix(int lineNumber, const std::string& key) const;
    void reportUnreadable();

    Game& game_;
    std::vector<Binding> bindings_;
    std::unordered_map<std::string, std::size_t> byKey_;
    bool everRead_ = false;
};

}  // namespace kestrava
