// The arcade room: the catalogue read from games.lst, the buy list refreshed
// every month, the owned machines the audience plays, and their section of
// the saved game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "extras/ExtrasViews.h"
#include "extras/arcade.h"

namespace kestrava {

class Game;
class LineReader;
class LineWriter;
class SavedGame;

class arcadeManager {
public:
    using GameList = std::vector<std::shared_ptr<arcade>>;

    explicit arcadeManager(Game& game) : game_(game) {}

    void init();
    void nextMonth();
    void inflate();
    // Hands the container how its section is written and read.
    void registerSections(SavedGame& saved);
    void saveSelf(LineWriter& out);
    void loadSelf(LineReader& in);
    // After a load: every machine read is again the catalogue's record of it.
    void rejoinCatalogue();
    void playGames(int16_t& customers);
    int16_t getAveragePopularity() const;
    int16_t getMyGameCount() const;
    void setAutoRepair(bool on);
    bool getAutoRepair() const { return autoRepair; }

    void loadGames();
    void drawCatalogueAfresh();
    void releaseGames();
    void trimBuyList();
    void removeFromBuyList(int16_t index);
    void removeFromMyList(int16_t index);
    void buyGame(int16_t index);
    void sellGame(int16_t index);
    void repairGame(int16_t index);

    // The arcade window's procedures; an index that is no owned machine does nothing.
    void updateBuyGrid();
    void showDetails(int16_t index);
    // The machine the details panel shows has changed: the panel is refilled
    // when the views are refreshed (refreshViews).
    void updateDetails() { detailsChanged_ = true; }
    void refreshViews();
    // The buy list and the details panel from the lists as they are; the
    // room's cabinets are made with their machines.
    void redraw();
    void moveCabinet(int16_t index, float x, float y, float grabX, float grabY);
    void setGameName(int16_t index, const std::string& text);
    void setCabinetStyle(int16_t index, int16_t style);
    void showCabinetExample(int16_t style);
    void setPlayPrice(int16_t index, int16_t level);

    // The style slider's strip (lblSliderTop) in twips within the details
    // panel; it spans the styles 1.."arcadeimages" from left to right.
    static constexpr float kSliderLeft = 60;
    static constexpr float kSliderWidth = 2295;
    // The marker's place and caption for a style (frmArcade.setSliderPosition).
    SliderPlace sliderPosition(int16_t style) const;
    // One move of the slider drag: the style under the marker's place before
    // the move, shown in the preview, and the marker's new place under the mouse.
    SliderPlace dragSlider(float markerX, float mouseX);

    // Lists in their order; machine i of the room is myGames[i - 1].
    const GameList& gameDatabase() const { return gameDatabase_; }
    const GameList& buyGames() const { return buyGames_; }
    const GameList& myGames() const { return myGames_; }
    arcade& myGame(int16_t index) { return *myGames_.at(index - 1); }

private:
    // The most entries a 16-bit count can number.
    static constexpr std::size_t kMaxCount = 32767;

    void readCatalogue(const std::vector<std::string>& lines, const std::filesystem::path& path);
    arcade* owned(int16_t index);
    std::unordered_set<int16_t> takenNums() const;
    // One draw from the catalogue; `taken` gains the game it adds.
    bool releaseGame(std::unordered_set<int16_t>& taken);
    void renumberBuyList();
    // A saved game that adds to a list already full is a read error.
    static void checkRoomFor(const GameList& list);

    Game& game_;
    GameList gameDatabase_;
    GameList buyGames_;
    GameList myGames_;
    bool autoRepair = false;
    bool detailsChanged_ = false;
};

}  // namespace kestrava
