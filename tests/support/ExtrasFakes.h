// Recording views of the concessions and arcade windows, and a Game on fakes
// whose program folder the test chooses.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "frame/SavedGameIO.h"
#include "support/Fakes.h"

namespace kestrava::test {

// Each call stores its arguments under the item index, so a later call for the same item replaces
// the earlier one; only the price rows and the totals also count their calls, which lets a test
// tell how often they were refreshed.
class RecordingConcessionsView : public ConcessionsView {
public:
    void setQualityNames(int item, const std::vector<std::string>& names) override { qualityNames[item] = names; }
    void setPicture(int item, const std::string& path, const std::string& tooltip) override {
        pictures[item] = path;
        tooltips[item] = tooltip;
    }
    void showPriceRow(int item, const ConcessionPriceRow& row) override {
        priceRows[item] = row;
        ++priceRowUpdates;
    }
    void showStockRow(int item, const ConcessionStockRow& row) override { stockRows[item] = row; }
    void showTotalMonthlyCost(const std::string& text) override { totalMonthlyCost = text; }
    void showTotals(const std::string& myCost, const std::string& sold, const std::string& profit) override {
        totalMyCost = myCost;
        totalSold = sold;
        totalProfit = profit;
        ++totalsUpdates;
    }
    void showLastMonthIncome(const std::string& text) override { lastMonthIncome = text; }

    // Keyed by item index; an item the controller never touched has no entry.
    std::map<int, std::vector<std::string>> qualityNames;
    std::map<int, std::string> pictures, tooltips;
    std::map<int, ConcessionPriceRow> priceRows;
    std::map<int, ConcessionStockRow> stockRows;
    std::string totalMonthlyCost, totalMyCost, totalSold, totalProfit, lastMonthIncome;
    int priceRowUpdates = 0;
    int totalsUpdates = 0;
};

// The room as the window would hold it: one cabinet and title per index.
class RecordingArcadeView : public ArcadeView {
public:
    // All fields start at zero or empty, and makeCabinet puts back exactly these defaults.
    struct Cabinet {
        std::string picture;
        float left = 0, top = 0;
        std::string caption;
        float titleLeft = 0, titleTop = 0;
        uint32_t titleColour = 0;
    };

    void setAutoRepairChecked(bool on) override { autoRepairChecked = on; }
    void setPriceChoices(const std::vector<std::string>& choices) override { priceChoices = choices; }
    void showBuyGrid(const std::vector<ArcadeBuyRow>& rows) override { buyGrid = rows; }
    void showMyArcadeTab() override { ++myArcadeTabs; }
    // Replaces any cabinet already at that index with a blank one and counts every call, including
    // repeats.
    void makeCabinet(int index) override {
        cabinets[index] = Cabinet{};
        ++cabinetsMade;
    }
    // Erasing only drops the entry; a later setter for the same index recreates it with defaults
    // through std::map's operator[].
    void removeCabinet(int index) override { cabinets.erase(index); }
    // The cabinet keeps only the latest path, while pictureLoads keeps every load in call order,
    // repeats included, so a test can count reloads.
    void setCabinetPicture(int index, const std::string& path) override {
        cabinets[index].picture = path;
        pictureLoads.push_back(path);
    }
    void moveCabinet(int index, float left, float top) override {
        cabinets[index].left = left;
        cabinets[index].top = top;
    }
    void setTitleCaption(int index, const std::string& caption) override { cabinets[index].caption = caption; }
    void moveTitle(int index, float left, float top) override {
        cabinets[index].titleLeft = left;
        cabinets[index].titleTop = top;
    }
    void setTitleColor(int index, uint32_t colour) override { cabinets[index].titleColour = colour; }
    // The index is ignored: every cabinet reports cabinetWidthTwips, and every title reports
    // titleWidthTwips, both of which a test may set before the layout runs.
    float cabinetWidth(int) const override { return cabinetWidthTwips; }
    float titleWidth(int) const override { return titleWidthTwips; }
    // Showing the details marks the panel visible and records its number, so detailsVisible and
    // detailsNum answer from the last show; hideDetails clears only visibility and leaves panelNum
    // as it was.
    void showDetails(const ArcadeDetails& shown) override {
        details = shown;
        panelVisible = true;
        panelNum = shown.num;
        ++detailFills;
    }
    void hideDetails() override { panelVisible = false; }
    bool detailsVisible() const override { return panelVisible; }
    int detailsNum() const override { return panelNum; }
    void showExample(const std::string& path) override { example = path; }

    bool autoRepairChecked = false;
    std::vector<std::string> priceChoices, pictureLoads;
    std::vector<ArcadeBuyRow> buyGrid;
    int myArcadeTabs = 0;
    int cabinetsMade = 0;
    std::map<int, Cabinet> cabinets;
    float cabinetWidthTwips = 555;
    float titleWidthTwips = 0;
    ArcadeDetails details;
    bool panelVisible = false;
    int panelNum = 0;
    int detailFills = 0;
    std::string example;
};

// A Game on fakes with both extras views recorded. The program folder is the
// data folder unless the test names another (GameFixture's is fixed, and the
// arcade reads its game list from there).
struct ExtrasFixture {
    // The folder goes to program, which is declared before game, so the game is built on a program
    // that already reports it; the views are attached in the body, when every member exists.
    explicit ExtrasFixture(std::filesystem::path folder = KESTRAVA_DATA_DIR) : program(std::move(folder)) {
        game.concessionsView.attach(concessionsView);
        game.arcadeView.attach(arcadeView);
    }

    ScriptedRandom random;
    ScriptedDialogs dialogs;
    FakeProgram program;
    MemorySettingsStore settings;
    NullSound sound;
    // Built from references to the five fakes declared above it, so those members must stay
    // declared before game.
    Game game{{random, dialogs, program, settings, sound}};
    RecordingConcessionsView concessionsView;
    RecordingArcadeView arcadeView;

    math& tuning() { return game.tuning(); }
    // A reference into the game's own log text, so it shows later entries too.
    const std::string& log() { return game.log().text(); }
};

// What a module's saveSelf writes.
template <class Module>
std::string savedSection(Module& module) {
    // LineWriter writes into the string stream, so the result holds exactly what saveSelf wrote
    // and nothing else.
    std::ostringstream text;
    LineWriter out(text);
    module.saveSelf(out);
    return text.str();
}

}  // namespace kestrava::test
