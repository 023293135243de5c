// One arcade game: a catalogue entry, a game on offer, or an owned machine
// standing in the arcade room with its cabinet picture and title.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;

class arcade {
public:
    // The room's divider: a cabinet left of it (or on it) faces left.
    static constexpr float kDividerX = 3060;
    // Where the hidden template cabinet stands; new cabinets start there.
    static constexpr float kTemplateLeft = 480;
    static constexpr float kTemplateTop = 480;
    // The room picture's size: a dragged cabinet keeps the grab point inside it.
    static constexpr float kRoomWidth = 6495;
    static constexpr float kRoomHeight = 4035;
    // The nearest a dragged cabinet comes to the room's top and left edges: a
    // saved place of 0 or less means "the template's place" when the cabinet
    // is made again, so a place at the edge must stay above 0 to survive a
    // saved game. One twip shows on the same pixel as the edge.
    static constexpr float kNearestEdge = 1;

    explicit arcade(Game& game) : game_(game) {}

    bool play(int16_t playsSoFar);
    void setOriginalPurchasePrice(double price) { OriginalPrice = price; }
    bool getIamBroke() const { return IamBroke; }
    void setTitleColor();
    void repair();
    void init(int16_t num, const std::string& name);
    double getCost() const { return cost; }
    void inflate();
    // Levels outside 0..4 have no price: they are taken to the nearest level.
    void setPricePerPlay(int16_t level);
    void setNum(int16_t n) { Num = n; }
    int16_t getOriginalNum() const { return OriginalNum; }
    const std::string& getName() const { return Name; }
    void setName(const std::string& text);
    int16_t getPop() const { return Pop; }
    void nextMonth();
    void makeCabinet();
    void setCabinetFileNum(int16_t style);
    void setCabinetFile();
    void positionTitle(int16_t index);
    void showDetails();
    double getPrice() const;
    void saveSelf(LineWriter& out, const std::string& tag) const;
    void loadSelf(LineReader& in);
    void unloadSelf();

    // The cabinet drag: the grab point stays under the mouse while the mouse
    // is in the room, and at the room's edge when it leaves it.
    void moveCabinet(float x, float y, float grabX, float grabY);
    // Puts cabinet and title Num where this machine's stand, with its picture:
    // after the owned list has been renumbered.
    void showInRoom();

    // The cabinet picture file of a style and facing ("007L.gif").
    static std::string cabinetFileName(int16_t style, bool facingLeft);
    // The same file in the program folder's images/arcades.
    static std::string cabinetPath(const std::filesystem::path& folder, int16_t style, bool facingLeft);

    int16_t Num = 0;
    int16_t OriginalNum = 0;
    std::string Name;
    int16_t Pop = 0;
    int16_t Classic = 0;
    int16_t Age = 0;
    int16_t CabinetImageFileNumber = 0;
    std::string cabinetPicturePath;
    float MyCabTop = 0;
    float myCabLeft = 0;
    bool IamBroke = false;
    double OriginalPrice = 0;
    double RepairBillsTotal = 0;
    int16_t PricePerPlay = 0;
    double TotalPlays = 0;
    double Income = 0;
    double cost = 0;

    // Where the cabinet and the title stand in the room now.
    float cabLeft = 0;
    float cabTop = 0;
    float titleLeft = 0;
    float titleTop = 0;

private:
    void checkBreakdown();
    double playPrice() const;
    void loadCabinetPicture(bool always);
    bool detailsShowMe() const;
    void detailsChanged();

    Game& game_;
};

}  // namespace kestrava
