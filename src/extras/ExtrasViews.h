// What the concession and arcade rules push to their windows.
// Each base class is also the null view: every operation does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrava {

// One item's row on the "Prices" tab, already formatted.
struct ConcessionPriceRow {
    int quality = 0;       // cmbQuality: the selected entry
    std::string price;     // txtPrice
    std::string myCost;    // lblMyCost: the unit cost
    std::string sold;      // lblSold
    std::string profit;    // lblProfit
};

// One item's row on the "Stock" tab, already formatted.
struct ConcessionStockRow {
    std::string inStock;         // lblInStock
    std::string lastMonthSales;  // lblLastMonthSales
    std::string buyPerMonth;     // txtBuyPerMonth
    std::string costPerItem;     // lblCostPerItem
    std::string totalCost;       // lblTotalCost
};

// The concessions window frmConcessions; items are 0..4.
class ConcessionsView {
public:
    virtual ~ConcessionsView() = default;
    // cmbQuality(item): emptied, then given the three level names in order.
    virtual void setQualityNames(int /*item*/, const std::vector<std::string>& /*names*/) {}
    // imgConcession(item): the picture file to show and its tooltip.
    virtual void setPicture(int /*item*/, const std::string& /*path*/, const std::string& /*tooltip*/) {}
    virtual void showPriceRow(int /*item*/, const ConcessionPriceRow&) {}
    virtual void showStockRow(int /*item*/, const ConcessionStockRow&) {}
    // lblTotalTotalCost.
    virtual void showTotalMonthlyCost(const std::string&) {}
    // lblTotalMyCost, lblTotalSold, lblTotalProfit.
    virtual void showTotals(const std::string& /*myCost*/, const std::string& /*sold*/,
                            const std::string& /*profit*/) {}
    // lblTotalIncomeLastMonth.
    virtual void showLastMonthIncome(const std::string&) {}
};

// Everything the details panel frmDetails shows for one machine.
struct ArcadeDetails {
    int16_t num = 0;             // lblGameDetailsNum
    std::string name;            // txtGameName
    std::string picture;         // imgGameExample: the cabinet's own picture file
    int16_t style = 0;           // frmArcade.setSliderPosition
    std::string popularity;      // lblDetailsPop
    std::string age;             // lblDetailsAge
    std::string condition;       // lblDetailsCondition
    uint32_t conditionColour = 0;
    bool repairVisible = false;  // lbcRepair
    std::string paid;            // lblDetailsPaid
    std::string repairs;         // lblDetailsRepairs
    int16_t priceLevel = 0;      // ddPrice selection
    std::string plays;           // lblDetailsPlays
    std::string income;          // lblDetailsIncome
    std::string profit;          // lblDetailsProfit
    std::string value;           // lblDetailsValue
};

// The details panel's cabinet-style slider: where its marker stands and the
// style it shows (lblSliderBack).
struct SliderPlace {
    float markerX = 0;
    int16_t style = 0;
    std::string caption;
};

// One row of the buy grid grdBuyGames: title, popularity, price.
struct ArcadeBuyRow {
    std::string title, popularity, price;
    bool operator==(const ArcadeBuyRow&) const = default;
};

// The arcade room window frmArcade. Cabinet i (imgGame) and title i
// (lblGameName) belong to owned machine i; places are twips within the room.
class ArcadeView {
public:
    virtual ~ArcadeView() = default;
    // chkRepair.
    virtual void setAutoRepairChecked(bool) {}
    // ddPrice: entry n is price level n.
    virtual void setPriceChoices(const std::vector<std::string>&) {}
    // grdBuyGames: the header row first, then the buy list in order; no rows
    // at all for an empty buy list.
    virtual void showBuyGrid(const std::vector<ArcadeBuyRow>& /*rows*/) {}
    virtual void showMyArcadeTab() {}

    // Cabinet and title index made as copies of their hidden templates.
    virtual void makeCabinet(int /*index*/) {}
    // Cabinet and title index taken out of the room.
    virtual void removeCabinet(int /*index*/) {}
    virtual void setCabinetPicture(int /*index*/, const std::string& /*path*/) {}
    virtual void moveCabinet(int /*index*/, float /*left*/, float /*top*/) {}
    virtual void setTitleCaption(int /*index*/, const std::string&) {}
    virtual void moveTitle(int /*index*/, float /*left*/, float /*top*/) {}
    virtual void setTitleColor(int /*index*/, uint32_t /*colour*/) {}
    // The widths the cabinet's picture and the title's text give them.
    virtual float cabinetWidth(int /*index*/) const { return 555; }
    virtual float titleWidth(int /*index*/) const { return 0; }

    // The details panel: filled and shown, or hidden.
    virtual void showDetails(const ArcadeDetails&) {}
    virtual void hideDetails() {}
    virtual bool detailsVisible() const { return false; }
    // The machine the panel shows (lblGameDetailsNum).
    virtual int detailsNum() const { return 0; }
    // imgGameExample while the style slider is dragged.
    virtual void showExample(const std::string& /*path*/) {}
};

}  // namespace kestrava
