// frmConcessions: the Concessions window, a mode window glued under the main
// window. The player sets each item's quality, price and monthly purchase and
// reads the day's sales, the stock and the month's figures.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <initializer_list>

#include "extras/ExtrasViews.h"
#include "ui/ModeWindow.h"
#include "ui/Tabs.h"

namespace kestrava {

class Game;

class frmConcessions : public ui::ModeWindow, public ConcessionsView {
    Q_OBJECT
public:
    static constexpr int kItems = 5;
    static constexpr int kRowHeight = 360;

    explicit frmConcessions(Game& game, QWidget* parent = nullptr);

    void setQualityNames(int item, const std::vector<std::string>& names) override;
    void setPicture(int item, const std::string& path, const std::string& tooltip) override;
    void showPriceRow(int item, const ConcessionPriceRow& row) override;
    void showStockRow(int item, const ConcessionStockRow& row) override;
    void showTotalMonthlyCost(const std::string& text) override;
    void showTotals(const std::string& myCost, const std::string& sold, const std::string& profit) override;
    void showLastMonthIncome(const std::string& text) override;

    // Controls, by their names; the item arrays are indexed 0..4.
    template <class Control>
    using Row = std::array<Control*, kItems>;
    ui::Tabs* SSTab1 = nullptr;
    Row<QLabel> imgConcession{};
    Row<QComboBox> cmbQuality{};
    Row<QLineEdit> txtPrice{};
    Row<QLabel> lblMyCost{}, lblSold{}, lblProfit{};
    QLabel *lblTotalMyCost = nullptr, *lblTotalSold = nullptr, *lblTotalProfit = nullptr;
    Row<QLabel> lblInStock{}, lblLastMonthSales{};
    Row<QLineEdit> txtBuyPerMonth{};
    Row<QLabel> lblCostPerItem{}, lblTotalCost{};
    QLabel *lblTotalIncomeLastMonth = nullptr, *lblTotalTotalCost = nullptr;

protected:
    // The price and quantity boxes hand their text on when they lose the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Column {
        const char* caption;
        int left, width;
    };

    QWidget* addTab(const char* caption);
    // Controls of a tab, placed in twips within the tab strip.
    void addCaptions(QWidget* page, std::initializer_list<Column> columns);
    QLabel* figure(QWidget* page, const QString& name, int left, int top, int width, int height = kRowHeight);
    QLineEdit* inputBox(QWidget* page, const QString& name, int left, int top, int width);
    void buildPricesTab();
    void buildStockTab();
    void takePrice(int item);
    void takeBuyQuant(int item);
    void playClick();

    Game& game_;
};

}  // namespace kestrava
