/*
 * Models one arcade machine: its plays, breakdowns and repairs, monthly loss of popularity, market
 * value, its cabinet and title in the room window, its details panel and its saved-game block.
 * init draws its starting figures, and makeCabinet then puts it in the room, taking a saved
 * position when there is one. Each change that the details panel shows calls detailsChanged, which
 * asks the manager to update the panel only while it shows this machine. The cabinet's picture
 * file follows both its style number and which side of the room's divider it stands on.
 */
#include "extras/arcade.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Game.h"
#include "extras/ExtrasViews.h"
#include "extras/arcadeManager.h"
#include "frame/Arith16.h"
#include "frame/Finances.h"
#include "frame/MessageLog.h"
#include "frame/Numbers.h"
#include "frame/Ports.h"
#include "frame/SavedGameIO.h"
#include "frame/TuningTable.h"

namespace kestrava {

using numbers::add16;
using numbers::digitsOf;
using numbers::floor16;
using numbers::formatMoney;
using numbers::leadingBlank;
using numbers::mul16;
using numbers::saturateInt16;
using numbers::sub16;

namespace {

constexpr uint32_t kTitleWorking = 0xFFFF80;
constexpr uint32_t kTitleBroken = 0x0000FF;
constexpr uint32_t kConditionWorking = 0x80FFFF;
constexpr uint32_t kConditionBroken = 0x0000FF;

// Price levels are indexes into the tuning's play-price table, so they are held to 0..4.
int16_t clampLevel(int16_t level) { return std::clamp<int16_t>(level, 0, 4); }

// The integer part of (a uniform draw x n + m).
double drawn(Game& game, double n, double m) { return std::floor(game.random().next() * n + m); }

float toSingle(double value) {
    // The negated test also rejects NaN, which fails every comparison.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max()))
        throw LoadError("holds a cabinet position out of range");
    return static_cast<float>(value);
}

}  // namespace

double arcade::playPrice() const { return game_.tuning().arcadePlayPrice[clampLevel(PricePerPlay)]; }

bool arcade::detailsShowMe() const {
    return game_.arcadeView->detailsVisible() && game_.arcadeView->detailsNum() == Num;
}

// The panel is refilled once the views are refreshed, not at every play.
void arcade::detailsChanged() {
    if (detailsShowMe()) game_.arcades().updateDetails();
}

bool arcade::play(int16_t playsSoFar) {
    if (IamBroke) return false;
    const math& tuning = game_.tuning();
    const double price = playPrice();
    // chance = floor(Pop − arcadeplaychancepricemod × price) − playsSoFar ×
    // arcadeplaychanceplayedmod. Example: Pop 80, modifier 10 and price 0.5 give 75; after 3 plays
    // with a played modifier of 5 this falls to 60.
    const int16_t priceTerm = floor16(Pop - tuning.arcadeplaychancepricemod * price);
    const int16_t chance =
        sub16(priceTerm, mul16(playsSoFar, tuning.arcadeplaychanceplayedmod));
    if (drawInt(game_.random(), 100) > chance) return false;
    // The play is paid and counted before the breakdown check, so the play that breaks the machine
    // still earns.
    game_.finances().earn(price, "arcade");
    TotalPlays += 1;
    Income += price;
    detailsChanged();
    checkBreakdown();
    return true;
}

void arcade::checkBreakdown() {
    const double odds = game_.tuning().arcadebreakchance;
    // Odds below 1 break the machine at every play.
    if (drawn(game_, odds, 1) != 1 && odds >= 1) return;
    IamBroke = true;
    setTitleColor();
    game_.log().logMessage("The arcade machine " + Name + " has broke down.", 0);
    // On a breakdown the current play price is charged through spend with an empty label.
    game_.finances().spend(playPrice(), "");
    detailsChanged();
    // With auto-repair on, the repair is tried at once; if it cannot be paid, the machine stays
    // broken.
    if (game_.arcades().getAutoRepair()) repair();
}

void arcade::setTitleColor() { game_.arcadeView->setTitleColor(Num, IamBroke ? kTitleBroken : kTitleWorking); }

void arcade::repair() {
    // The bill is the 16-bit product of Age and arcaderepaircost, so a machine of age 0 is
    // repaired for nothing.
    const int16_t bill = mul16(Age, game_.tuning().arcaderepaircost);
    // When the money is short, the machine stays broken and its figures stay unchanged.
    if (!game_.finances().spend(bill, "arcades")) {
        game_.log().logMessage("Couldn't afford the " + formatMoney(bill) + " to fix arcade '" + Name + "'", 0);
        return;
    }
    IamBroke = false;
    setTitleColor();
    // The bill is taken out of Income and also added to RepairBillsTotal.
    Income -= bill;
    RepairBillsTotal += bill;
    detailsChanged();
    game_.log().logMessage(Name + " has been repaired for " + formatMoney(bill), 0);
}

void arcade::init(int16_t num, const std::string& name) {
    const math& tuning = game_.tuning();
    // The three draws are taken in this order for popularity, classic floor and style.
    const double r1 = game_.random().next();
    const double r2 = game_.random().next();
    const double r3 = game_.random().next();
    Num = OriginalNum = num;
    Name = name;
    Age = 0;
    // Pop falls in arcadepopmin up to arcadepopmin + arcadepopmax, and the market value is Pop ×
    // arcadepricemod.
    Pop = floor16(r1 * tuning.arcadepopmax + tuning.arcadepopmin);
    Classic = floor16(r2 * tuning.arcadeclassicmax + tuning.arcadeclassicmin);
    int16_t style = floor16(r3 * tuning.arcadeimages + 1);
    // The draw can reach arcadeimages + 1, so the style is held to 1..arcadeimages.
    if (style < 1) style = 1;
    if (style > tuning.arcadeimages) style = tuning.arcadeimages;
    CabinetImageFileNumber = style;
    PricePerPlay = clampLevel(tuning.arcadeplaypricedefault);
    cost = mul16(Pop, tuning.arcadepricemod);
}

// nextMonth sets cost afresh from Pop, so inflation raises it only until the next month.
void arcade::inflate() { cost = game_.tuning().inflation * 0.01 * cost + cost; }

void arcade::setPricePerPlay(int16_t level) { PricePerPlay = clampLevel(level); }

void arcade::setName(const std::string& text) {
    // An empty name is ignored and the title keeps its caption.
    if (text.empty()) return;
    Name = text;
    game_.arcadeView->setTitleCaption(Num, text);
}

void arcade::nextMonth() {
    const math& tuning = game_.tuning();
    Age = add16(Age, 1);
    if (Pop > Classic)
        Pop = saturateInt16(Pop - drawn(game_, tuning.arcadepopdropmax, tuning.arcadepopdropmin));
    if (Pop < Classic) Pop = Classic;
    cost = mul16(Pop, tuning.arcadepricemod);
    // Age, popularity and market value have changed under an open panel.
    detailsChanged();
}

void arcade::makeCabinet() {
    ArcadeView& room = *game_.arcadeView;
    room.makeCabinet(Num);
    cabLeft = kTemplateLeft;
    cabTop = kTemplateTop;
    // The picture is pushed unconditionally at the template place, so the cabinet always has one.
    loadCabinetPicture(true);
    room.setTitleCaption(Num, Name);
    // A saved position of 0 or less counts as none, and the template place stays.
    if (MyCabTop > 0) cabTop = MyCabTop;
    if (myCabLeft > 0) cabLeft = myCabLeft;
    room.moveCabinet(Num, cabLeft, cabTop);
    // Moving to the saved place can cross the divider, and then the other-facing picture is
    // loaded.
    setCabinetFile();
    // The title is placed after its caption is set, because its width centres it.
    positionTitle(Num);
    setTitleColor();
}

void arcade::setCabinetFileNum(int16_t style) {
    // A style outside 1..arcadeimages is ignored.
    if (style < 1 || style > game_.tuning().arcadeimages) return;
    CabinetImageFileNumber = style;
    setCabinetFile();
}

void arcade::setCabinetFile() { loadCabinetPicture(false); }

std::string arcade::cabinetFileName(int16_t style, bool facingLeft) {
    std::string digits = digitsOf(style);
    // Styles are padded to three digits: style 7 facing left gives "007L.gif".
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits + (facingLeft ? "L.gif" : "R.gif");
}

std::string arcade::cabinetPath(const std::filesystem::path& folder, int16_t style, bool facingLeft) {
    return (folder / "images" / "arcades" / cabinetFileName(style, facingLeft)).string();
}

void arcade::loadCabinetPicture(bool always) {
    // The cabinet faces left while its left edge is at or left of kDividerX.
    const std::string path = cabinetPath(game_.program().folder(), CabinetImageFileNumber, cabLeft <= kDividerX);
    // Unless always is set, the view is called only when the path changed, so a drag does not
    // reload an unchanged picture.
    if (always || path != cabinetPicturePath) {
        cabinetPicturePath = path;
        game_.arcadeView->setCabinetPicture(Num, path);
    }
}

void arcade::positionTitle(int16_t index) {
    const ArcadeView& room = *game_.arcadeView;
    // The title stands 360 twips above the cabinet and is centred on it. Example: cabLeft 1000,
    // cabinet width 555 and title width 400 give 1000 + 277.5 − 200 = 1077.5.
    titleTop = cabTop - 360;
    titleLeft = cabLeft + room.cabinetWidth(index) / 2 - std::floor(room.titleWidth(index) / 2);
    game_.arcadeView->moveTitle(index, titleLeft, titleTop);
}

void arcade::moveCabinet(float x, float y, float grabX, float grabY) {
    // The cabinet moves by the pointer's offset from the grab point.
    cabTop += y - grabY;
    cabLeft += x - grabX;
    // Right and bottom, the grab point stays in the room, so a cabinet is never
    // out of reach; top and left, the cabinet stops at the room's edge.
    cabTop = std::min(std::max(cabTop, kNearestEdge), kRoomHeight - grabY);
    cabLeft = std::min(std::max(cabLeft, kNearestEdge), kRoomWidth - grabX);
    game_.arcadeView->moveCabinet(Num, cabLeft, cabTop);
    // The facing is checked again after every move, and the title follows.
    setCabinetFile();
    positionTitle(Num);
}

void arcade::showInRoom() {
    ArcadeView& room = *game_.arcadeView;
    // Pushes the stored picture and places as they stand, without working them out again.
    room.setCabinetPicture(Num, cabinetPicturePath);
    room.moveCabinet(Num, cabLeft, cabTop);
    room.setTitleCaption(Num, Name);
    room.moveTitle(Num, titleLeft, titleTop);
}

void arcade::showDetails() {
    ArcadeDetails details;
    details.num = Num;
    details.name = Name;
    details.picture = cabinetPicturePath;
    details.style = CabinetImageFileNumber;
    details.popularity = digitsOf(Pop);
    details.age = digitsOf(Age) + " months";
    details.condition = IamBroke ? "Broken" : "Working";
    details.conditionColour = IamBroke ? kConditionBroken : kConditionWorking;
    details.repairVisible = IamBroke;
    details.paid = formatMoney(OriginalPrice);
    details.repairs = formatMoney(RepairBillsTotal);
    details.priceLevel = PricePerPlay;
    details.plays = numbers::plain(TotalPlays);
    details.income = formatMoney(Income);
    // Profit is lifetime income less the purchase price and the repair bills total.
    details.profit = formatMoney(Income - OriginalPrice - RepairBillsTotal);
    details.value = formatMoney(getPrice());
    game_.arcadeView->showDetails(details);
}

double arcade::getPrice() const {
    if (!IamBroke) return cost;
    // A broken machine is worth arcadepricebroke percent of its cost: cost 500 at 40 gives 200.
    return cost * (game_.tuning().arcadepricebroke / 100.0);
}

void arcade::saveSelf(LineWriter& out, const std::string& tag) const {
    out.line("<arcade_" + tag + ">");
    out.keyValue("Num", leadingBlank(Num));
    out.keyValue("OriginalNum", leadingBlank(OriginalNum));
    out.keyValue("Name", Name);
    out.keyValue("Pop", leadingBlank(Pop));
    out.keyValue("Classic", leadingBlank(Classic));
    out.keyValue("Age", leadingBlank(Age));
    out.keyValue("CabinetImageFileNumber", leadingBlank(CabinetImageFileNumber));
    out.keyValue("IamBroke", IamBroke ? "1" : "0");
    out.keyValue("OriginalPrice", leadingBlank(OriginalPrice));
    out.keyValue("RepairBillsTotal", leadingBlank(RepairBillsTotal));
    out.keyValue("PricePerPlay", leadingBlank(PricePerPlay));
    out.keyValue("TotalPlays", leadingBlank(TotalPlays));
    out.keyValue("Income", leadingBlank(Income));
    // Only a block tagged "my", in any case, writes the cabinet position.
    if (numbers::toLower(tag) == "my") {
        out.keyValue("MyCabTop", numbers::leadingBlankSingle(cabTop));
        out.keyValue("myCabLeft", numbers::leadingBlankSingle(cabLeft));
    }
    out.keyValue("cost", leadingBlank(cost));
    out.line("</arcade_" + tag + ">");
}

void arcade::loadSelf(LineReader& in) {
    readLowerCaseKeyValues(in, [this](const std::string& key, const std::string& value) {
        // Keys are matched lowercased and unknown keys are ignored; only the price level is
        // clamped.
        const double read = numbers::leadingNumber(value);
        if (key == "num") Num = int16Field(value);
        else if (key == "originalnum") OriginalNum = int16Field(value);
        else if (key == "name") Name = value;
        else if (key == "pop") Pop = int16Field(value);
        else if (key == "classic") Classic = int16Field(value);
        else if (key == "age") Age = int16Field(value);
        else if (key == "cabinetimagefilenumber") CabinetImageFileNumber = int16Field(value);
        else if (key == "iambroke") IamBroke = flagField(value);
        else if (key == "originalprice") OriginalPrice = read;
        else if (key == "repairbillstotal") RepairBillsTotal = read;
        else if (key == "priceperplay") PricePerPlay = clampLevel(int16Field(value));
        else if (key == "totalplays") TotalPlays = read;
        else if (key == "income") Income = read;
        else if (key == "mycabtop") MyCabTop = toSingle(read);
        else if (key == "mycableft") myCabLeft = toSingle(read);
        else if (key == "cost") cost = read;
    });
}

// Takes the cabinet and its title out of the room; the machine's figures stay as they are.
void arcade::unloadSelf() { game_.arcadeView->removeCabinet(Num); }

}  // namespace kestrava
