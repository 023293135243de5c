/*
 * Keeps three lists of shared arcade records: the catalogue read from games.lst, the buy list
 * drawn from it, and the owned machines in the room. A game passes by pointer from catalogue to
 * buy list (releaseGame) and on to the owned list (buyGame), so one record carries its figures
 * through every list. Each list numbers its records 1..n in list order, and the numbers are reset
 * after every removal. The saved-game section writes the buy list and then the owned machines;
 * rejoinCatalogue then puts the records read back into the catalogue.
 */
#include "extras/arcadeManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/Game.h"
#include "extras/ExtrasViews.h"
#include "frame/Arith16.h"
#include "frame/ContentFile.h"
#include "frame/Finances.h"
#include "frame/MessageLog.h"
#include "frame/Numbers.h"
#include "frame/Ports.h"
#include "frame/SavedGame.h"
#include "frame/SavedGameIO.h"
#include "frame/TuningTable.h"

namespace kestrava {

using numbers::formatMoney;

// loadGames must run before releaseGames, because every draw comes from gameDatabase_;
// setAutoRepair also ticks the checkbox and writes the setting back.
void arcadeManager::init() {
    const std::string stored = game_.settings().read("vistane", "arcades", "autoRepair", "0");
    // Any stored text whose leading number is not 1 counts as off.
    setAutoRepair(numbers::leadingNumber(stored) == 1);
    std::vector<std::string> prices = {"Free Play"};
    // The choice's position is the level, since the window passes the activated index straight to
    // setPlayPrice.
    for (int level = 1; level <= 4; ++level) prices.push_back(formatMoney(game_.tuning().arcadePlayPrice[level]));
    game_.arcadeView->setPriceChoices(prices);
    loadGames();
    releaseGames();
}

void arcadeManager::loadGames() {
    const std::filesystem::path path = game_.program().folder() / "games.lst";
    const auto lines = readContentLines(path);
    // An unreadable list empties the catalogue, so releaseGame finds nothing to draw and play goes
    // on without arcade games.
    if (!lines) {
        gameDatabase_.clear();
        game_.log().logMessage("Could not read the arcade game list " + path.string() +
                                   ": no arcade games can be offered.",
                               0);
        return;
    }
    readCatalogue(*lines, path);
}

// Opening a saved game starts from the catalogue a program start draws; a
// list that can no longer be read leaves the one the program has.
void arcadeManager::drawCatalogueAfresh() {
    const std::filesystem::path path = game_.program().folder() / "games.lst";
    if (const auto lines = readContentLines(path)) readCatalogue(*lines, path);
}

void arcadeManager::readCatalogue(const std::vector<std::string>& lines, const std::filesystem::path& path) {
    // Each line becomes one record, given its position from 1 in file order, so record k sits at
    // gameDatabase_[k - 1], the slot releaseGame reads for a drawn number.
    gameDatabase_.clear();
    for (const std::string& line : lines) {
        // Stopping at kMaxCount keeps every position inside an int16_t.
        if (gameDatabase_.size() == kMaxCount) {
            game_.log().logMessage("The arcade game list " + path.string() + " holds more than " +
                                       std::to_string(kMaxCount) + " games; the rest are left out.",
                                   0);
            break;
        }
        auto game = std::make_shared<arcade>(game_);
        game->init(static_cast<int16_t>(gameDatabase_.size() + 1), line);
        gameDatabase_.push_back(std::move(game));
    }
}

void arcadeManager::releaseGames() {
    // Trimming first makes room under arcademaxgamesonbuylist for the draws that follow.
    if (!buyGames_.empty()) trimBuyList();
    const int16_t wanted = game_.tuning().arcadenewgamespermonth;
    std::unordered_set<int16_t> taken = takenNums();
    int released = 0, attempts = 0;
    while (released < wanted) {
        // A draw fails on a taken number or an empty catalogue, so the cap ends the loop when
        // fewer free games remain than wanted: a catalogue of 3 games, all owned, tries 1000 times
        // and releases none.
        if (++attempts > 1000) break;
        if (releaseGame(taken)) ++released;
    }
    updateBuyGrid();
}

// The catalogue numbers of the games owned or on offer: none is drawn again.
std::unordered_set<int16_t> arcadeManager::takenNums() const {
    std::unordered_set<int16_t> taken;
    for (const auto& list : {&myGames_, &buyGames_})
        for (const auto& game : *list) taken.insert(game->getOriginalNum());
    return taken;
}

bool arcadeManager::releaseGame(std::unordered_set<int16_t>& taken) {
    // With a random value in [0, 1) this lies in 1..size: with 40 games and 0.5, floor(20 + 1) =
    // 21.
    const double pick = std::floor(gameDatabase_.size() * game_.random().next() + 1);
    // An empty catalogue offers nothing.
    if (pick < 1 || pick > static_cast<double>(gameDatabase_.size())) return false;
    if (buyGames_.size() >= kMaxCount) return false;
    const int16_t num = numbers::saturate<int16_t>(pick);
    const auto& game = gameDatabase_[static_cast<std::size_t>(num) - 1];
    // A number already owned or on offer wastes the draw.
    if (!taken.insert(num).second) return false;
    buyGames_.push_back(game);
    // The number is the game's row on the buy list, which buyGame receives from the grid.
    game->setNum(static_cast<int16_t>(buyGames_.size()));
    return true;
}

// Takes the least popular games off the list until the month's new games fit,
// the first listed going first among equals: one pass, however long the list.
void arcadeManager::trimBuyList() {
    const math& tuning = game_.tuning();
    // With 10 on offer, 3 new a month and a limit of 12, the excess is 1 and one game leaves.
    const long long excess = static_cast<long long>(buyGames_.size()) + tuning.arcadenewgamespermonth -
                             tuning.arcademaxgamesonbuylist;
    if (excess <= 0) return;
    // The min keeps the count within the list when the limit is small or below zero.
    const std::size_t leaving = std::min(buyGames_.size(), static_cast<std::size_t>(excess));
    std::vector<std::size_t> order(buyGames_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The stable sort of positions keeps list order among equal popularities.
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return buyGames_[a]->getPop() < buyGames_[b]->getPop(); });
    std::vector<bool> gone(buyGames_.size());
    for (std::size_t k = 0; k < leaving; ++k) gone[order[k]] = true;
    // Survivors keep their order and get new numbers below.
    GameList kept;
    for (std::size_t i = 0; i < buyGames_.size(); ++i)
        if (!gone[i]) kept.push_back(buyGames_[i]);
    buyGames_ = std::move(kept);
    renumberBuyList();
}

void arcadeManager::removeFromBuyList(int16_t index) {
    if (index >= 1 && static_cast<std::size_t>(index) <= buyGames_.size())
        buyGames_.erase(buyGames_.begin() + (index - 1));
    // An index outside the list erases nothing but still renumbers and redraws the grid.
    renumberBuyList();
}

void arcadeManager::renumberBuyList() {
    for (std::size_t i = 0; i < buyGames_.size(); ++i) buyGames_[i]->setNum(static_cast<int16_t>(i + 1));
    updateBuyGrid();
}

void arcadeManager::removeFromMyList(int16_t index) {
    GameList kept;
    for (std::size_t i = 0; i < myGames_.size(); ++i) {
        // Skipping the sold index shifts every later machine down one.
        if (static_cast<int>(i + 1) == index) continue;
        arcade& machine = *myGames_[i];
        kept.push_back(myGames_[i]);
        // The cabinet moves down one index but keeps its place in the room.
        const int16_t n = static_cast<int16_t>(kept.size());
        if (machine.Num != n) {
            // Cabinet slot n now shows the machine numbered n, so showInRoom moves that machine's
            // picture and place into the slot.
            machine.setNum(n);
            machine.showInRoom();
        }
        machine.setTitleColor();
    }
    // Slots past the new count are deleted; when the index matched nothing, none are.
    for (std::size_t last = myGames_.size(); last > kept.size(); --last)
        game_.arcadeView->removeCabinet(static_cast<int>(last));
    myGames_ = std::move(kept);
}

void arcadeManager::buyGame(int16_t index) {
    // The room limit is checked before the index, so a full room logs the message even for a bad
    // row.
    if (static_cast<int>(myGames_.size()) >= game_.tuning().arcademax) {
        game_.log().logMessage("You cannot fit any more machines into your arcade room!", 0);
        return;
    }
    if (index < 1 || static_cast<std::size_t>(index) > buyGames_.size()) return;
    // The local copy keeps the record while its buy-list entry is erased below.
    const std::shared_ptr<arcade> game = buyGames_[index - 1];
    const double price = game->getPrice();
    // A failed payment leaves both lists as they were.
    if (!game_.finances().spend(price, "arcades")) {
        game_.log().logMessage("Couldn't afford to buy '" + game->getName() + "'", 0);
        return;
    }
    myGames_.push_back(game);
    // The new machine's number is its cabinet's slot, set before makeCabinet uses it.
    game->setNum(static_cast<int16_t>(myGames_.size()));
    game->setOriginalPurchasePrice(price);
    game->makeCabinet();
    removeFromBuyList(index);
    game_.log().logMessage("Purchased '" + game->getName() + "' for " + formatMoney(price), 0);
    game_.arcadeView->showMyArcadeTab();
}

arcade* arcadeManager::owned(int16_t index) {
    // Indices are 1-based; anything outside 1..size gives null, so every caller ignores stale
    // numbers.
    if (index < 1 || static_cast<std::size_t>(index) > myGames_.size()) return nullptr;
    return myGames_[index - 1].get();
}

void arcadeManager::sellGame(int16_t index) {
    arcade* machine = owned(index);
    if (!machine) return;
    // The sale earns the machine's current price, not what was paid.
    game_.finances().earn(machine->getPrice(), "arcades");
    removeFromMyList(index);
    game_.arcadeView->hideDetails();
}

void arcadeManager::repairGame(int16_t index) {
    if (arcade* machine = owned(index)) machine->repair();
}

void arcadeManager::setAutoRepair(bool on) {
    autoRepair = on;
    game_.arcadeView->setAutoRepairChecked(on);
    game_.settings().write("vistane", "arcades", "autoRepair", on ? "1" : "0");
}

int16_t arcadeManager::getMyGameCount() const { return static_cast<int16_t>(myGames_.size()); }

int16_t arcadeManager::getAveragePopularity() const {
    if (myGames_.empty()) return 0;
    int16_t sum = 0;
    for (const auto& machine : myGames_) sum = numbers::add16(sum, machine->getPop());
    // E.g. popularities 50 and 61 sum to 111 and floor(55.5) gives 55.
    return numbers::floor16(static_cast<double>(sum) / static_cast<double>(myGames_.size()));
}

void arcadeManager::playGames(int16_t& customers) {
    // With no machines, customers is left as it was.
    if (myGames_.empty()) return;
    const double share = customers * static_cast<double>(game_.tuning().percentarcade) / 100;
    const int16_t players = numbers::saturateInt16(share);
    // customers is replaced by the number who play: 250 customers at 20 percent gives 50.
    customers = players;
    if (players < 1) return;
    int16_t playsSoFar = 0;
    // Each player tries every owned machine once in list order, and each machine sees the running
    // count of plays so far.
    for (int player = 1; player <= players; ++player)
        for (const auto& machine : myGames_)
            if (machine->play(playsSoFar)) playsSoFar = numbers::add16(playsSoFar, 1);
}

void arcadeManager::nextMonth() {
    releaseGames();
    for (const auto& machine : myGames_) machine->nextMonth();
}

void arcadeManager::inflate() {
    for (const auto& game : buyGames_) game->inflate();
    // The grid shows the prices on offer; it would otherwise keep last year's.
    updateBuyGrid();
}

void arcadeManager::updateBuyGrid() {
    std::vector<ArcadeBuyRow> rows;
    if (!buyGames_.empty()) {
        rows.push_back({"Game Title", "Popularity", "Price"});
        for (const auto& game : buyGames_)
            rows.push_back({game->getName(), numbers::digitsOf(game->getPop()), formatMoney(game->getCost())});
    }
    game_.arcadeView->showBuyGrid(rows);
}

void arcadeManager::showDetails(int16_t index) {
    if (arcade* machine = owned(index)) machine->showDetails();
}

// The flag is cleared before the visibility check, so a change made while the panel is hidden is
// not replayed later.
void arcadeManager::refreshViews() {
    if (!detailsChanged_) return;
    detailsChanged_ = false;
    const ArcadeView& view = *game_.arcadeView;
    if (!view.detailsVisible()) return;
    if (arcade* machine = owned(static_cast<int16_t>(view.detailsNum()))) machine->showDetails();
}

void arcadeManager::moveCabinet(int16_t index, float x, float y, float grabX, float grabY) {
    if (arcade* machine = owned(index)) machine->moveCabinet(x, y, grabX, grabY);
}

void arcadeManager::setGameName(int16_t index, const std::string& text) {
    if (arcade* machine = owned(index)) machine->setName(text);
}

void arcadeManager::setCabinetStyle(int16_t index, int16_t style) {
    if (arcade* machine = owned(index)) machine->setCabinetFileNum(style);
}

void arcadeManager::showCabinetExample(int16_t style) {
    game_.arcadeView->showExample(arcade::cabinetPath(game_.program().folder(), style, true));
}

void arcadeManager::setPlayPrice(int16_t index, int16_t level) {
    if (arcade* machine = owned(index)) machine->setPricePerPlay(level);
}

SliderPlace arcadeManager::sliderPosition(int16_t style) const {
    const int16_t styles = game_.tuning().arcadeimages;
    // Without styles the marker has nowhere to go but the strip's left end.
    const float x = styles > 0 ? std::floor((kSliderLeft + kSliderWidth) * style / styles) : kSliderLeft;
    return {x, style, numbers::digitsOf(style)};
}

SliderPlace arcadeManager::dragSlider(float markerX, float mouseX) {
    const int16_t styles = game_.tuning().arcadeimages;
    // The inverse of sliderPosition, read from the marker's place before this move: 1177 with 10
    // styles gives floor(4.998) = 4.
    int16_t style = numbers::floor16(styles * markerX / (kSliderLeft + kSliderWidth));
    if (style < 1) style = 1;
    if (style > styles) style = styles;
    // The marker itself follows the mouse, held within the strip's 60..2355 twips.
    const float x = std::clamp(mouseX, kSliderLeft, kSliderLeft + kSliderWidth);
    showCabinetExample(style);
    return {x, style, numbers::digitsOf(style)};
}

void arcadeManager::registerSections(SavedGame& saved) {
    saved.registerSection("<arcades>", *this, &arcadeManager::saveSelf, &arcadeManager::loadSelf);
}

void arcadeManager::saveSelf(LineWriter& out) {
    out.line("<arcades>");
    for (const auto& game : buyGames_) game->saveSelf(out, "buy");
    for (const auto& machine : myGames_) machine->saveSelf(out, "my");
    out.line("</arcades>");
}

void arcadeManager::checkRoomFor(const GameList& list) {
    // The check comes before adding, so a list never exceeds kMaxCount records.
    if (list.size() >= kMaxCount) throw LoadError("opens one arcade game more than a list can number");
}

void arcadeManager::loadSelf(LineReader& in) {
    buyGames_.clear();
    // Owned machines are unloaded before the lists are dropped.
    for (const auto& machine : myGames_) machine->unloadSelf();
    myGames_.clear();
    for (;;) {
        // Tags match in any case; lines that are neither tag are skipped.
        const std::string line = numbers::toLower(in.readLine());
        if (line == "</arcades>") break;
        if (line == "<arcade_buy>") {
            checkRoomFor(buyGames_);
            auto game = std::make_shared<arcade>(game_);
            // A buy record is listed before its fields are read; an owned one only after, because
            // numbering and makeCabinet need its read figures.
            buyGames_.push_back(game);
            game->loadSelf(in);
        } else if (line == "<arcade_my>") {
            checkRoomFor(myGames_);
            auto machine = std::make_shared<arcade>(game_);
            machine->loadSelf(in);
            myGames_.push_back(machine);
            // Cabinets are numbered by place in the room, whatever an edited file says.
            machine->setNum(static_cast<int16_t>(myGames_.size()));
            machine->makeCabinet();
        }
    }
}

// In play the machines on offer and owned are the catalogue's own records:
// a machine sold can be offered again with its figures. After a load each
// machine read takes its catalogue number's place again.
void arcadeManager::rejoinCatalogue() {
    std::unordered_set<int16_t> rejoined;
    // The buy list goes first, so if both lists hold the same number the buy list's record takes
    // the slot; numbers beyond a shorter catalogue stay out.
    for (const auto* list : {&buyGames_, &myGames_}) {
        for (const auto& machine : *list) {
            const int16_t num = machine->getOriginalNum();
            if (num < 1 || static_cast<std::size_t>(num) > gameDatabase_.size()) continue;
            if (!rejoined.insert(num).second) continue;
            gameDatabase_[static_cast<std::size_t>(num) - 1] = machine;
        }
    }
}

void arcadeManager::redraw() {
    updateBuyGrid();
    ArcadeView& view = *game_.arcadeView;
    // A panel still showing a number with no owned machine is hidden.
    if (view.detailsVisible()) {
        if (arcade* machine = owned(static_cast<int16_t>(view.detailsNum()))) machine->showDetails();
        else view.hideDetails();
    }
}

}  // namespace kestrava
