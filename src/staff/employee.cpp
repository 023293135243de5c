/*
 * Carries one person record through its days and months and into and out of a saved game.
 * drawPicture turns the random looks into face-layer paths for the employees window. PayMe pays
 * from the game's finances or adds anger. nextDay ends a one-day fill-in, runs the daily review
 * once probation is over, then calms the anger and may remove the employee. Every chance comes
 * from the game's shared random source through roll and drawInt, so the number and order of draws
 * in a day matter. Saving writes one tagged block of key/value lines; readBlock lower-cases each
 * key, skips unknown keys and lines it cannot split, and stops at the closing line.
 */
#include "staff/employee.h"

#include <cmath>
#include <limits>

#include "app/Game.h"
#include "frame/Arith16.h"
#include "frame/Finances.h"
#include "frame/GameShape.h"
#include "frame/MessageLog.h"
#include "frame/Numbers.h"
#include "frame/Ports.h"
#include "frame/SavedGameIO.h"
#include "frame/TuningTable.h"
#include "staff/StaffViews.h"
#include "staff/employeeManager.h"

namespace kestrava {

using numbers::add16;
using numbers::digitsOf;

namespace {

// Stops at the int32 maximum instead of overflowing, so the day counters stay there once they
// reach it.
int32_t add32(int32_t value) {
    return value == std::numeric_limits<int32_t>::max() ? value : value + 1;
}

}  // namespace

void employee::init(const std::string& newName, int16_t newExp, int16_t newRel, int16_t newAmb,
                    int16_t newNum) {
    name = newName;
    exp = newExp;
    rel = newRel;
    amb = newAmb;
    num = newNum;
    randomizeLooks();
}

void employee::randomizeLooks() {
    myPicSkin = static_cast<int16_t>(drawInt(game_->random(), 3));
    myPicGlasses = static_cast<int16_t>(drawInt(game_->random(), 3));
    myPicHair = static_cast<int16_t>(drawInt(game_->random(), 6));
}

void employee::drawPicture() {
    // Looks start at 0, so any one below 1 is taken as never drawn, and all three are drawn again,
    // not only that one.
    if (myPicSkin < 1 || myPicGlasses < 1 || myPicHair < 1) randomizeLooks();
    const auto folder = game_->program().folder() / "images" / "face_elements";
    const auto file = [&folder](const std::string& fileName) { return (folder / fileName).string(); };
    const char* skins[] = {"", "L", "M", "D"};
    // A skin outside 1..3 (an edited saved game) names files without a letter.
    const std::string skin = myPicSkin >= 1 && myPicSkin <= 3 ? skins[myPicSkin] : "";
    FaceLayers layers;
    // Hair style 3 is the only one with a back-hair layer, and glasses style 3 leaves the glasses
    // layer empty.
    layers[0] = myPicHair == 3 ? file("backhair.gif") : std::string();
    layers[1] = file("torso" + skin + ".gif");
    layers[2] = file("head" + skin + ".gif");
    layers[3] = file("eyesockets" + skin + ".gif");
    layers[4] = file("eyes.gif");
    layers[5] = file("nose" + skin + ".gif");
    layers[6] = file("mouth" + skin + ".gif");
    layers[7] = myPicGlasses == 3 ? std::string() : file("glasses" + std::to_string(myPicGlasses) + ".gif");
    layers[8] = file("hair" + std::to_string(myPicHair) + ".gif");
    game_->employeesView->showFace(layers);
}

// A one-day fill-in is not the holder: the sick holder keeps the position.
void employee::updateJob() {
    // positions is indexed by the job number itself; job 0 means no position, so nothing is
    // registered.
    if (job > 0 && job <= kPositions && !fillingin) game_->staff().positions[job].setMyEmployee(num);
}

int employee::roll() { return drawInt(game_->random(), 100); }

void employee::addAnger(int16_t points, const char* reason) {
    anger = add16(anger, points);
    angerreason = reason;
}

void employee::PayMe(double amount) {
    // The day counts as worked even when the paycheck bounces; only a successful spend adds to
    // paid.
    daysworked = add32(daysworked);
    if (game_->finances().spend(amount, "labor")) paid += amount;
    else addAnger(game_->tuning().empangrynopay, "Paycheck bounced");
}

void employee::nextDay() {
    daysemployed = add32(daysemployed);
    // The fill-in is cleared before the review, so a fill-in with no job of its own is reviewed
    // with job 0 and goes through checkNeedWork.
    if (fillingin) {
        fillingin = false;
        job = 0;
    }
    // Reviews begin once daysemployed reaches empprobation, but calmDown runs every day and may
    // remove the employee at the end of this call.
    if (daysemployed >= game_->tuning().empprobation) dailyReview();
    calmDown();
}

void employee::dailyReview() {
    checkNeedWork();
    gainExperience();
    if (exp > job) checkOverqualified();
}

void employee::checkNeedWork() {
    if (job >= 1) return;
    const double days = daysemployed < 1 ? 1.0 : static_cast<double>(daysemployed);
    // Share of employed days worked, as a whole percent: 12 worked of 40 employed gives 30. A
    // count of 0 employed days is read as 1, so there is no division by zero.
    const double share = std::floor(static_cast<double>(daysworked) * 100.0 / days);
    const double t = std::floor(amb * game_->tuning().empambchance);
    // The roll is drawn whatever the share, so the draws of a day keep their order.
    const int drawn = roll();
    // Anger is added only when both the share and the roll fall below the threshold drawn from
    // ambition.
    if (share < t && drawn < t) addAnger(game_->tuning().empangrynowork, "Need more work");
}

void employee::gainExperience() {
    const math& m = game_->tuning();
    // Experience grows only while it is below job + empexpoverlimit, and only through three gates
    // in turn: an ambition roll, an eight-way draw, and an empexpchance roll.
    if (!(exp < job + m.empexpoverlimit)) return;
    const double c = numbers::roundHalfEven(amb * m.empambchance);
    if (roll() > c) return;
    int r = drawInt(game_->random(), 8);
    // Working above one's experience helps: with job 4 and exp 2, a draw of 1 becomes 3, which
    // passes exp 2.
    if (job > exp) r += job - exp;
    if (r < exp) return;
    if (roll() > m.empexpchance) return;
    exp = add16(exp, 1);
}

void employee::checkOverqualified() {
    if (roll() <= game_->tuning().empoverqualifiedquitchance)
        addAnger(game_->tuning().empangryoverqualified, "Over Qualified");
}

void employee::calmDown() {
    // Anger driven below 0 is reset to 0 with the reason "Content", and the quit check is skipped
    // that day. Anger landing exactly on 0 keeps its old reason.
    anger = numbers::sub16(anger, game_->tuning().empangrycalmdown);
    if (anger < 0) {
        anger = 0;
        angerreason = "Content";
        return;
    }
    if (anger >= game_->tuning().empangryquit)
        game_->staff().removeEmployee(num, " quit saying 'I'm fed up with this job!!'");
}

bool employee::amIsick() {
    const double c = numbers::roundHalfEven(rel * game_->tuning().emprelchance);
    // Sick only when the roll is above the value from reliability: with 40, a roll of 41 calls in
    // sick and a roll of 40 does not.
    if (!(c < roll())) return false;
    sickdays = add16(sickdays, 1);
    game_->log().logMessage(name + " has called in sick today.", 3);
    return true;
}

void employee::nextMonth() { seniority = add16(seniority, 1); }

// The text methods show the raw exp as digits but the clamped value for the position name.
int16_t employee::getMyExp() const { return exp > kPositions ? kPositions : exp; }

std::string employee::getMyExpText() const {
    return digitsOf(exp) + "-" + game_->staff().positionName(getMyExp());
}

std::string employee::getMyRelText() const { return digitsOf(rel) + "-" + game_->staff().statWord(rel); }

std::string employee::getMyAmbText() const { return digitsOf(amb) + "-" + game_->staff().statWord(amb); }

std::string employee::getMyJobText() const { return digitsOf(job) + "-" + game_->staff().positionName(job); }

std::string employee::getMyAngerLevelText() const {
    return "(" + digitsOf(anger) + "/" + digitsOf(game_->tuning().empangryquit) + ")-" + angerreason;
}

void employee::setMyJob(int16_t newJob, bool fillIn) {
    job = newJob;
    fillingin = fillIn;
    if (fillIn)
        game_->log().logMessage(name + " filled in today, doing " + game_->staff().positionName(job), 4);
}

double employee::getMyTrainingCost() {
    // A cost below 1 counts as not yet worked out. It is computed once and kept after that, and a
    // loaded trainingcost is kept the same way.
    if (trainingcost < 1) computeTrainingCost();
    return trainingcost;
}

void employee::computeTrainingCost() {
    const math& m = game_->tuning();
    trainingcost = m.emptraining - exp * m.empexpsave / kPositions;
}

void employee::saveSelf(LineWriter& out, const std::string& tag) const {
    using numbers::leadingBlank;
    using numbers::plain;
    out.line("<" + tag + ">");
    out.keyValue("num", leadingBlank(num));
    out.keyValue("name", name);
    out.keyValue("exp", leadingBlank(exp));
    out.keyValue("rel", leadingBlank(rel));
    out.keyValue("amb", leadingBlank(amb));
    out.keyValue("anger", leadingBlank(anger));
    out.keyValue("angerreason", angerreason);
    out.keyValue("job", leadingBlank(job));
    out.keyValue("trainingcost", leadingBlank(trainingcost));
    out.keyValue("seniority", leadingBlank(seniority));
    out.keyValue("paid", leadingBlank(paid));
    out.keyValue("sickdays", leadingBlank(sickdays));
    out.keyValue("daysworked", leadingBlank(daysworked));
    out.keyValue("daysemployed", leadingBlank(daysemployed));
    out.keyValue("fillingin", fillingin ? "1" : "0");
    out.keyValue("myPicSkin", plain(myPicSkin));
    out.keyValue("myPicGlasses", plain(myPicGlasses));
    out.keyValue("myPicHair", plain(myPicHair));
    out.line("</" + tag + ">");
}

void employee::loadSelf(LineReader& in, int16_t newNum) {
    num = newNum;
    readBlock(in, false);
}

void employee::loadApplicantSelf(LineReader& in) { readBlock(in, true); }

// name and angerreason keep the raw value, and every other key goes through a number parser. num
// is read only for applicants, because loadSelf has already set it from newNum.
void employee::readBlock(LineReader& in, bool numWritten) {
    for (;;) {
        const std::string line = in.readLine();
        if (isClosingLine(line)) return;
        std::string rawKey, value;
        if (!splitKeyValue(line, rawKey, value)) continue;
        const std::string key = numbers::toLower(rawKey);
        if (key == "name") {
            name = value;
            continue;
        }
        if (key == "angerreason") {
            angerreason = value;
            continue;
        }
        const double number = numbers::leadingNumber(value);
        if (key == "num" && numWritten) num = int16Field(value);
        else if (key == "exp") exp = int16Field(value);
        else if (key == "rel") rel = int16Field(value);
        else if (key == "amb") amb = int16Field(value);
        else if (key == "anger") anger = int16Field(value);
        else if (key == "job") {
            // A job above kPositions aborts the whole load through LoadError instead of being
            // clamped.
            const int16_t read = int16Field(value);
            if (read > kPositions) throw LoadError("names a job above the seven positions");
            job = read;
        } else if (key == "seniority") seniority = int16Field(value);
        else if (key == "sickdays") sickdays = int16Field(value);
        else if (key == "mypicskin") myPicSkin = int16Field(value);
        else if (key == "mypicglasses") myPicGlasses = int16Field(value);
        else if (key == "mypichair") myPicHair = int16Field(value);
        else if (key == "daysworked") daysworked = numbers::toInt32Rounded(number);
        else if (key == "daysemployed") daysemployed = numbers::toInt32Rounded(number);
        else if (key == "trainingcost") trainingcost = number;
        else if (key == "paid") paid = number;
        else if (key == "fillingin") fillingin = flagField(value);
    }
}

}  // namespace kestrava
