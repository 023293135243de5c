// The funds graph: the last twelve months' funds as a line of points, the
// current month at the right end, with money and month labels and a summary.
// The drawing is computed here and handed to the graph window whole.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/GameShape.h"

namespace kestrava {

class Game;
class LineReader;
class LineWriter;

class GraphManager {
public:
    // The picture and its labels as the window lays them out, in twips.
    static constexpr int kPictureWidth = 5715;
    static constexpr int kPictureHeight = 3015;
    static constexpr int kFundsLabelTop0 = 3120;  // money label k: 3120 - 300 k
    static constexpr int kFundsLabelStep = 300;
    static constexpr int kFundsLabelHeight = 255;
    static constexpr int kMonthLabelLeft0 = 1020;  // month label s: 1020 + 480 s
    static constexpr int kMonthLabelStep = 480;
    static constexpr int kMonthLabelWidth = 435;
    static constexpr uint32_t kLineColour = 0;

    explicit GraphManager(Game& game) : game_(game) {}

    void drawGraph();
    // A click on month label `slot`: that month's funds in a message box.
    void showMonthFunds(int16_t slot);

    static int16_t getFundsY(int k);
    static int16_t getMonthX(int slot);
    int16_t getFundsPercent(int16_t month) const;

    std::array<std::string, kMonthsPerYear + 1> monthNames;
    std::array<int16_t, kMonthsPerYear + 1> graphMonth{};
    std::array<int16_t, kMonthsPerYear + 1> pointX{};
    std::array<int16_t, kMonthsPerYear + 1> pointY{};
    double high = 0;
    double low = 0;

private:
    struct Drawing;
    void initMonthNames();
    void setMonthLabels(Drawing& drawing);
    void calcScale(Drawing& drawing);
    void drawGrid(Drawing& drawing) const;
    void plotPoint(int slot, Drawing& drawing);
    void joinPoints(int a, int b, Drawing& drawing) const;
    // The current funds for the current month, else the month's stored funds.
    double fundsOf(int16_t month) const;

    Game& game_;
};

}  // namespace kestrava
