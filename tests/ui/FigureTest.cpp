/*
 * Checks that every number label in the main window and the eight mode windows shows the widest
 * text its format can produce in full, with no overlap onto a neighbouring control. figureRows
 * lists each label, or each run of indexed labels, with those widest texts. The fixture starts the
 * windowed game and looks each label up by name. The same rows also feed optional screenshots and
 * a check that a decimal point prints as darkly as a digit in every font the figures end up using.
 * Separate tests pin when a figure shrinks and which font families the windows resolve to.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/Numbers.h"
#include "frame/frmMain.h"
#include "support/WindowedGame.h"
#include "ui/Figure.h"
#include "ui/Names.h"
#include "ui/Twips.h"

namespace kestrava::test {
namespace {

// The largest amount, also used negated as the largest loss.
constexpr double kLargest = 99999999.99;

// The widest texts a figure in each format shows for an amount from
// -$99,999,999.99 to $99,999,999.99 (a negative amount falls back to the
// dollar form in the thousands format; $99,999,994.99 is the widest
// thousands figure, as the largest rounds up to "$100,000k").
std::vector<std::string> money() { return {numbers::formatMoney(-kLargest), numbers::formatMoney(kLargest)}; }
std::vector<std::string> thousands() {
    return {numbers::formatMoneyK(-kLargest), numbers::formatMoneyK(kLargest), numbers::formatMoneyK(99999994.99)};
}
// The graph shows the whole dollars below each level.
std::vector<std::string> wholeThousands() {
    // std::floor(-99999999.99) is -100000000, so the negative text is one whole dollar further out
    // than -kLargest.
    return {numbers::formatMoneyK(std::floor(-kLargest)), numbers::formatMoneyK(std::floor(99999994.99))};
}
std::vector<std::string> perHour() {
    std::vector<std::string> texts = money();
    for (std::string& text : texts) text += "/hr";
    return texts;
}
// Counts: 16-bit ones, plain digits dropping the minus sign, or a sum.
const std::vector<std::string> kCount = {"32768"};
const std::vector<std::string> kSignedCount = {"-32768"};
// 2147483648 is 2^31: the size of the smallest 32-bit int, written without its sign.
const std::vector<std::string> kLongCount = {"2147483648"};

// A row covers labels first..last inclusive; row.name must be unique only within its own window,
// so lblIncome and lblProfit appear for two windows.
struct FigureRow {
    int mode;  // -1 for the main window
    const char* name;
    int first, last;  // indexes of an array of labels; -1 for a single label
    std::vector<std::string> texts;
};

// The total texts are sums of the indexed labels' largest counts: 262136 is eight times 32767, and
// 163840 is five times 32768. lblBuildingValue is split by index because its indexes hold
// different formats.
std::vector<FigureRow> figureRows() {
    return {
        {-1, "lblIncome", -1, -1, money()},
        {-1, "lblSpent", -1, -1, money()},
        {-1, "lblProfit", -1, -1, money()},
        {-1, "lblMyFunds", -1, -1, money()},
        {-1, "lblTicketSales", -1, -1, thousands()},
        {-1, "lblArcadeSales", -1, -1, thousands()},
        {-1, "lblConcessionSales", -1, -1, thousands()},
        {-1, "lblDepPromo", -1, -1, thousands()},
        {-1, "lblDepLabor", -1, -1, thousands()},
        {-1, "lblDepMovie", -1, -1, thousands()},
        {-1, "lblDepArcades", -1, -1, thousands()},
        {-1, "lblDepConcessions", -1, -1, thousands()},
        {-1, "lblDepLoan", -1, -1, thousands()},
        {-1, "lblYears", -1, -1, kSignedCount},
        {0, "lblPromoPriceLabel", 0, 4, money()},
        {0, "lblCurrentPromoLevel", -1, -1, kSignedCount},
        {0, "lblTotalMonthlyPayments", -1, -1, money()},
        {1, "lblPayRate", 1, 7, perHour()},
        {1, "lblSeniority", 1, 7, {"32768 mo."}},
        {1, "lblSickDays", 1, 7, kCount},
        {1, "lblPaid", 1, 7, thousands()},
        {1, "lblTotalPayRate", -1, -1, perHour()},
        {1, "lblTotalSick", -1, -1, kCount},
        {1, "lblTotalPaid", -1, -1, thousands()},
        {1, "lblMinWage", -1, -1, perHour()},
        {1, "lblDetlDaysEmployed", -1, -1, kLongCount},
        {1, "lblDetlDaysWorked", -1, -1, kLongCount},
        {1, "lblDetlDaysSick", -1, -1, kLongCount},
        {1, "lblDetlTotalPaid", -1, -1, money()},
        {1, "lblDetlSeniority", -1, -1, kSignedCount},
        {1, "lblHireTrain", 1, 10, money()},
        {2, "lblAds", 1, 8, kCount},
        {2, "lblTicketsSold", 1, 8, kCount},
        {2, "lblIncome", 1, 8, money()},
        {2, "lblDaysRunning", 1, 8, kCount},
        {2, "lblPopularity", 1, 8, kCount},
        {2, "lblTotalSold", -1, -1, {"262136"}},
        {2, "lblTotalIncome", -1, -1, thousands()},
        {3, "lblDetailsPop", -1, -1, kCount},
        {3, "lblDetailsAge", -1, -1, {"32768 months"}},
        {3, "lblDetailsPaid", -1, -1, money()},
        {3, "lblDetailsRepairs", -1, -1, money()},
        {3, "lblDetailsPlays", -1, -1, kLongCount},
        {3, "lblDetailsIncome", -1, -1, money()},
        {3, "lblDetailsProfit", -1, -1, money()},
        {3, "lblDetailsValue", -1, -1, money()},
        {4, "lblMyCost", 0, 4, money()},
        {4, "lblSold", 0, 4, kCount},
        {4, "lblProfit", 0, 4, money()},
        {4, "lblTotalMyCost", -1, -1, money()},
        {4, "lblTotalSold", -1, -1, {"163840"}},
        {4, "lblTotalProfit", -1, -1, thousands()},
        {4, "lblInStock", 0, 4, kCount},
        {4, "lblLastMonthSales", 0, 4, kLongCount},
        {4, "lblCostPerItem", 0, 4, money()},
        {4, "lblTotalCost", 0, 4, money()},
        {4, "lblTotalIncomeLastMonth", -1, -1, thousands()},
        {4, "lblTotalTotalCost", -1, -1, money()},
        {5, "lblCurrentData", 0, 4, money()},
        {5, "lblProposedData", 0, 3, money()},
        {5, "lblCreditScore", -1, -1, kSignedCount},
        {6, "lblGrfFunds", 0, 9, wholeThousands()},
        {6, "lblFundsSummaryHigh", -1, -1, money()},
        {6, "lblFundsSummaryLow", -1, -1, money()},
        {6, "lblFundsSummaryCurrent", -1, -1, money()},
        {7, "lblBuildingValue", 0, 0, {"-32768 Years"}},
        {7, "lblBuildingValue", 1, 1, {"-32768 %"}},
        {7, "lblBuildingValue", 2, 6, thousands()},
        {7, "lblBuildingValue", 7, 7, kSignedCount},
        {7, "lblBuildingValue", 8, 8, thousands()},
    };
}

// The boxes the player types figures into.
const std::vector<std::pair<int, QString>> kFigureBoxes = {
    {2, "txtTicketPrice(0)"},    {4, "txtPrice(0)"},          {4, "txtBuyPerMonth(0)"},
    {5, "txtProposedAmount"},    {5, "txtProposedPayPlan"},
};

// Each test gets a fresh game started with no command line: the windows are built, but "Play !" is
// never clicked.
struct FigureTest : ::testing::Test {
    WindowedGame g;
    FigureTest() { g.start(); }

    QWidget& window(int mode) {
        return mode < 0 ? static_cast<QWidget&>(g.windows.main()) : g.windows.modeWindow(mode);
    }
    // A single label is looked up by its bare name; a range by indexed names. A missing control
    // fails the test and comes back null, and every caller skips nulls.
    std::vector<QLabel*> labels(const FigureRow& row) {
        std::vector<QLabel*> found;
        if (row.first < 0) found.push_back(g.control<QLabel>(window(row.mode), row.name));
        // The i >= 0 guard makes this loop empty for a single label, whose first is -1.
        for (int i = row.first; i >= 0 && i <= row.last; ++i)
            found.push_back(g.control<QLabel>(window(row.mode), ui::controlName(row.name, i)));
        return found;
    }
};

// Its own room: the label touches no control beside it but the panel drawn
// behind it.
std::string touched(const QLabel& label) {
    // Only direct siblings are compared. A hidden sibling is skipped, and so is any sibling whose
    // rectangle wholly contains the label, since that is the panel behind it. The first overlap is
    // returned as "name class" for the failure message.
    for (const QWidget* other : label.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == &label || other->isHidden() || other->geometry().contains(label.geometry())) continue;
        if (other->geometry().intersects(label.geometry())) return other->objectName().toStdString() + " " +
                                                                    other->metaObject()->className();
    }
    return "";
}

// For each text, the font that shownFigureFont picks must fit the text's advance inside the
// contents rectangle, must resolve to the sans family, and must not drop below
// kSmallestFigurePixels.
TEST_F(FigureTest, EveryFigureShowsWholeFromTheLargestLossToTheLargestAmount) {
    for (const FigureRow& row : figureRows()) {
        for (QLabel* label : labels(row)) {
            if (!label) continue;
            const std::string name = label->objectName().toStdString();
            ASSERT_TRUE(ui::isFigure(*label)) << name;
            EXPECT_EQ(touched(*label), "") << name;
            for (const std::string& text : row.texts) {
                label->setText(ui::qs(text));
                const QFont shown = ui::shownFigureFont(*label);
                EXPECT_LE(QFontMetrics(shown).horizontalAdvance(label->text()), label->contentsRect().width())
                    << name << " " << text << " at " << shown.pixelSize() << " px";
                EXPECT_EQ(QFontInfo(shown).family(), ui::kSansFamily) << name;
                EXPECT_GE(shown.pixelSize(), ui::kSmallestFigurePixels) << name;
            }
        }
    }
}

// With KESTRAVA_SHOTS set, every window with each figure at its widest, for
// a look beside the windows' descriptions.
TEST_F(FigureTest, ShotsOfTheWindowsWithTheWidestFigures) {
    for (const FigureRow& row : figureRows())
        for (QLabel* label : labels(row)) {
            if (!label) continue;
            std::string widest;
            // The widest text is chosen by character count, not by measured width.
            for (const std::string& text : row.texts)
                if (text.size() > widest.size()) widest = text;
            label->setText(ui::qs(widest));
        }
    // The summary is expanded before the shot; the height check at the end confirms that the frame
    // took its full expanded height.
    g.game.mainWindow().expand("true");
    WindowedGame::shot(g.windows.main(), "widest-frmMain");
    const char* names[8] = {"frmPromo", "frmEmployees", "frmMovies", "frmArcade",
                            "frmConcessions", "frmLoans", "frmGraphs", "frmBuilding"};
    for (int mode = 0; mode < 8; ++mode) {
        // Each window's details panel is opened and each tab is selected in turn; a window without
        // SSTab1 gets a single shot numbered 0.
        if (auto* details = window(mode).findChild<QWidget*>("frmDetails")) details->show();
        auto* tabs = window(mode).findChild<QTabWidget*>("SSTab1");
        for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
            if (tabs) tabs->setCurrentIndex(tab);
            WindowedGame::shot(window(mode), QString("widest-%1-%2").arg(names[mode]).arg(tab));
        }
    }
    EXPECT_EQ(g.windows.main().frameSummary->height(), ui::px(frmMain::kExpandedHeight));
}

// A short amount keeps the usual figure font. The largest loss may shrink the wide funds label,
// but must shrink in the narrow cost column, and in both cases the family stays the same.
TEST_F(FigureTest, AFigureTakesASmallerSizeOnlyWhenItsWholeTextNeedsIt) {
    QLabel* funds = g.windows.main().lblMyFunds;
    funds->setText("$47,952.50");
    const QFont usual = ui::shownFigureFont(*funds);
    EXPECT_EQ(usual, ui::figureFont(funds->font()));
    funds->setText(ui::qs(numbers::formatMoney(-kLargest)));
    EXPECT_LE(ui::shownFigureFont(*funds).pixelSize(), usual.pixelSize());
    EXPECT_EQ(ui::shownFigureFont(*funds).family(), usual.family());

    QLabel* cost = g.control<QLabel>(window(4), "lblMyCost(0)");
    cost->setText("$1.10");
    EXPECT_EQ(ui::shownFigureFont(*cost), ui::figureFont(cost->font()));
    cost->setText(ui::qs(numbers::formatMoney(-kLargest)));
    EXPECT_LT(ui::shownFigureFont(*cost).pixelSize(), ui::figureFont(cost->font()).pixelSize())
        << "the narrow column shows the loss smaller";
}

// The darkest pixel of a text drawn black on white, from 0 (none) to 255,
// at the worst of four places between two pixels.
int darkness(const QFont& font, const QString& text) {
    // Each drawing scores 255 minus its darkest grey; the lowest score over the four offsets is
    // kept.
    int weakest = 255;
    for (int quarter = 0; quarter < 4; ++quarter) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // quarter / 4.0 shifts the text by 0, 0.25, 0.5 and 0.75 px, so a thin dot that
        // antialiasing spreads across two pixels still counts at its faintest.
        painter.drawText(QPointF(10 + quarter / 4.0, 25), text);
        painter.end();
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
        weakest = std::min(weakest, 255 - darkest);
    }
    return weakest;
}

TEST_F(FigureTest, ADecimalPointIsAsPlainAsADigitInEveryFontFiguresAreShownIn) {
    // Keyed by QFont::toString, so each distinct font is measured once however many labels share
    // it.
    std::map<QString, QFont> fonts;  // by description, each once
    const auto add = [&](const QFont& font) { fonts.emplace(font.toString(), font); };
    for (const FigureRow& row : figureRows())
        for (QLabel* label : labels(row)) {
            if (!label) continue;
            // "$1.10" records the usual size; each row text then records whatever smaller size
            // that text forces.
            label->setText("$1.10");
            add(ui::shownFigureFont(*label));
            for (const std::string& text : row.texts) {
                label->setText(ui::qs(text));
                add(ui::shownFigureFont(*label));
            }
        }
    for (const auto& [mode, name] : kFigureBoxes) add(g.control<QLineEdit>(window(mode), name)->font());
    add(g.control<QComboBox>(window(3), "ddPrice")->font());

    for (const auto& [description, font] : fonts) {
        int digit = 255;
        for (const char d : std::string("0123456789")) digit = std::min(digit, darkness(font, QString(QChar(d))));
        // The point must reach nine tenths of the faintest digit: if that digit scores 200, the
        // point needs at least 180.
        EXPECT_GE(darkness(font, "."), digit * 9 / 10) << description.toStdString();
    }
    EXPECT_GE(fonts.size(), 3u) << "the usual sizes and the smaller ones";
}

// The windows are laid out with these fonts: a font the system would pick
// instead (another sans, or a real Comic Sans) would move every width.
TEST_F(FigureTest, TheWindowsUseTheFontsTheyAreLaidOutWithWhateverElseIsInstalled) {
    // QFontInfo reports the family actually resolved, so a missing bundled font shows up as a
    // different name here.
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), ui::kSansFamily);
    EXPECT_EQ(QFontInfo(g.windows.main().frameSummary->font()).family(), ui::kSansFamily);
    EXPECT_EQ(QFontInfo(g.windows.main().lblHeader->font()).family(), ui::kComicFamily);
    // Mode windows 0 to 4 use the comic family; 5 to 7 use sans.
    for (int comic : {0, 1, 2, 3, 4})
        EXPECT_EQ(QFontInfo(window(comic).font()).family(), ui::kComicFamily) << comic;
    for (int sans : {5, 6, 7}) EXPECT_EQ(QFontInfo(window(sans).font()).family(), ui::kSansFamily) << sans;
}

}  // namespace
}  // namespace kestrava::test
