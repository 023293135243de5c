/*
 * Plays the Movies window of a running windowed game as a player would, pressing its tabs, grid
 * rows, boxes and labels and typing into its price boxes, then checks both the MovieManager state
 * and what the widgets show. Each fixture starts play in mode 2, optionally with pinned tuning
 * text, and the windows are refreshed after an action so labels and grids show the new state.
 * focusClick is used wherever a test depends on the keyboard focus, as price boxes commit on
 * leaving and the owned-film list holds the game clock while it has focus. The free-standing tests
 * build their own game to vary the application font or to start with no pictures.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <optional>
#include <string>

#include "boxoffice/frmMovies.h"
#include "frame/Numbers.h"
#include "frame/frmMain.h"
#include "support/WindowedGame.h"
#include "ui/Names.h"
#include "ui/Twips.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {
namespace {

// The whole windowed game, playing, with the Movies window shown.
struct frmMoviesTest : ::testing::Test {
    WindowedGame g;
    // These references are declared after the game, so they are bound once it is built; members
    // are initialised in declaration order, and moving them above it would bind them to an unbuilt
    // game.
    frmMovies& w = g.windows.movies();
    MovieManager& movies = g.game.movies();

    // The subclass further down passes "demandprice=0" here to change the tuning for its tests.
    explicit frmMoviesTest(const std::string& pinnedTuning = "") { g.playInMode(2, pinnedTuning); }

    static QString text(QLabel* label) { return label->text(); }
    QString title(int slot) const { return w.lblMovieTitle[static_cast<std::size_t>(slot)]->text(); }
    AssignBox* box(int slot) const { return w.chkShowtimeAssign[static_cast<std::size_t>(slot)]; }

    // Mouse events on a grid go to its viewport, so the row's first cell is located in viewport
    // coordinates and pressed at its centre.
    static void doubleClickRow(ui::Grid* grid, int row) {
        doubleClick(grid->viewport(), grid->visualItemRect(grid->item(row, 0)).center());
    }
    static void clickBox(QCheckBox* box, Qt::MouseButton button = Qt::LeftButton) {
        click(box, button, box->rect().center());
    }
    void showTab(int tab) {
        QTabBar* bar = w.SSTab1->tabBar();
        click(bar, Qt::LeftButton, bar->tabRect(tab).center());
    }
    // A click through the window system, which moves the focus as a player's does.
    static void focusClick(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }
    static void focusClick(QWidget* widget) { focusClick(widget, widget->rect().center()); }
    // A click into the owned-film list, on its row.
    void clickFilm(int row) {
        QListWidget* list = w.lstMyMovies;
        focusClick(list->viewport(), list->visualItemRect(list->item(row)).center());
    }
    // Waits until the window system reports the window active, before tests that rely on keyboard
    // focus.
    void activate() {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Counts every click sound played so far, so a test can compare the count before and after its
    // presses.
    long clicks() const { return std::count(g.sound.calls.begin(), g.sound.calls.end(), "play Click"); }
    // Buys the offer's first film through its grid row; returns its title.
    std::string buyFirstOffer() {
        const std::string bought = movies.buyMovies[1]->getMyTitle();
        doubleClickRow(w.grdBuyMovies, 1);
        g.windows.refresh();
        return bought;
    }
};

TEST_F(frmMoviesTest, BuyScheduleStopAndSellAFilmAsAPlayer) {
    showTab(1);
    ASSERT_GE(w.grdBuyMovies->Rows(), 2) << "start-up offers films";
    EXPECT_EQ(w.grdBuyMovies->cellText(0, 0), "Movie Title");
    const int offered = w.grdBuyMovies->Rows();
    const double funds = g.game.finances().getFunds();
    const double price = movies.buyMovies[1]->getMyPrice();
    const std::string bought = buyFirstOffer();
    ASSERT_EQ(movies.myCount, 1);
    EXPECT_EQ(movies.myMovies[1]->getMyTitle(), bought);
    EXPECT_DOUBLE_EQ(g.game.finances().getFunds(), funds - price);
    // An offer of a single film (a header plus one row) empties to 0 rows, not to a lone header.
    EXPECT_EQ(w.grdBuyMovies->Rows(), offered == 2 ? 0 : offered - 1);
    ASSERT_EQ(w.lstMyMovies->count(), 1);
    EXPECT_TRUE(w.lstMyMovies->item(0)->text().endsWith(ui::qs(" " + numbers::formatMoney(price))));
    EXPECT_EQ(w.selectedMovieRow(), 0) << "the last line is selected";

    showTab(0);
    // The checked boxes are scheduled together by the Assign button, which then unchecks them.
    clickBox(box(1));
    clickBox(box(3));
    click(w.lbcAssign);
    g.windows.refresh();
    EXPECT_EQ(movies.showtimes[1].getMyMovie(), 1);
    EXPECT_EQ(movies.showtimes[3].getMyMovie(), 1);
    EXPECT_EQ(title(1), ui::qs(bought));
    EXPECT_EQ(title(3), ui::qs(bought));
    EXPECT_EQ(title(2), "(No Movie)");
    EXPECT_FALSE(box(1)->isChecked());
    EXPECT_FALSE(box(3)->isChecked());

    // A right press on a box schedules into that slot alone.
    clickBox(box(2));
    clickBox(box(5), Qt::RightButton);
    g.windows.refresh();
    EXPECT_EQ(movies.showtimes[5].getMyMovie(), 1);
    // Slot 2 was checked but not assigned: the right press ignores the other checked boxes, and
    // afterwards every box is unchecked.
    EXPECT_EQ(movies.showtimes[2].getMyMovie(), 0);
    EXPECT_EQ(title(5), ui::qs(bought));
    for (int slot = 1; slot <= 8; ++slot) EXPECT_FALSE(box(slot)->isChecked()) << slot;

    // Stop clears only the checked slot 3, so slot 1 keeps its film.
    clickBox(box(3));
    click(w.lbcStopShowtimes);
    g.windows.refresh();
    EXPECT_EQ(movies.showtimes[3].getMyMovie(), 0);
    EXPECT_EQ(title(3), "(No Movie)");
    EXPECT_EQ(title(1), ui::qs(bought));

    const double before = g.game.finances().getFunds();
    // Selling needs the film selected in the list. It refunds the buying price and empties slots 1
    // and 5 along with their income labels.
    clickFilm(0);
    click(w.lbcSellMovie);
    g.windows.refresh();
    EXPECT_EQ(movies.myCount, 0);
    EXPECT_EQ(w.lstMyMovies->count(), 0);
    EXPECT_DOUBLE_EQ(g.game.finances().getFunds(), before + price);
    for (int slot : {1, 5}) {
        EXPECT_EQ(title(slot), "(No Movie)") << slot;
        EXPECT_EQ(text(w.lblIncome[static_cast<std::size_t>(slot)]), "$0") << slot;
    }
    EXPECT_TRUE(g.played("play Click"));
}

TEST_F(frmMoviesTest, TheAllBoxChecksEverySlotAndAssigningUnchecksIt) {
    buyFirstOffer();
    const auto before = clicks();
    // The All box checks all eight slot boxes at once.
    clickBox(w.chkShowtimeAssignAll);
    for (int slot = 1; slot <= 8; ++slot) EXPECT_TRUE(box(slot)->isChecked()) << slot;
    click(w.lbcAssign);
    g.windows.refresh();
    EXPECT_FALSE(w.chkShowtimeAssignAll->isChecked());
    EXPECT_EQ(clicks() - before, 2) << "one per press: unchecking the box is the program's doing";
    for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(movies.showtimes[slot].getMyMovie(), 1) << slot;
}

TEST_F(frmMoviesTest, ClickingAShowtimeSwitchesItsPricesAndColour) {
    QLabel* label = w.lblShowtime[3];
    EXPECT_EQ(label->text(), ui::qs(g.game.tuning().showtimeName[3]));
    ASSERT_FALSE(movies.showtimes[3].matinee);
    // A left click makes slot 3 a matinee and paints its label in the same matinee colour the
    // model tests expect.
    click(label);
    EXPECT_TRUE(movies.showtimes[3].matinee);
    EXPECT_EQ(label->palette().color(QPalette::Window), ui::colour(0xE0E0E0));
    click(label, Qt::RightButton);
    EXPECT_TRUE(movies.showtimes[3].matinee) << "only the left button clicks";
    click(label);
    EXPECT_FALSE(movies.showtimes[3].matinee);
    EXPECT_EQ(label->palette().color(QPalette::Window), ui::colour(0x80000005));
}

TEST_F(frmMoviesTest, TypedPricesAreReadByTheirDigitsOnEnterAndOnLeaving) {
    struct Case {
        const char* typed;
        bool enter;  // else the player clicks into the next box
        double price;
        const char* shown;
    };
    // Only digits and the first point are read: "ab12.5cd" gives 12.5, "1.2.3" gives 1.2, "" gives
    // 0 and "-3" gives 3. The box is then rewritten in money format.
    const Case cases[] = {{"ab12.5cd", true, 12.5, "$12.50"},
                          {"$7.5", false, 7.5, "$7.50"},
                          {"1.2.3", true, 1.2, "$1.20"},
                          {"", true, 0, "$.00"},
                          {"-3", false, 3, "$3.00"}};
    activate();
    showTab(2);
    QLineEdit* standard = w.txtTicketPrice[0];
    for (const Case& c : cases) {
        focusClick(standard);
        // Ctrl+A then Delete empties the box before each entry.
        QTest::keyClick(standard, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(standard, Qt::Key_Delete);
        QTest::keyClicks(standard, c.typed);
        if (c.enter) QTest::keyClick(standard, Qt::Key_Return);
        else focusClick(w.txtTicketPrice[1]);
        g.windows.refresh();
        EXPECT_EQ(movies.getTicketPrice(0), c.price) << c.typed;
        EXPECT_EQ(standard->text(), c.shown) << c.typed;
    }
    // The matinee box was later left by the next case's click, so its own text was read back and
    // its price did not change.
    EXPECT_EQ(movies.getTicketPrice(1), g.game.tuning().ticketsmatinee) << "leaving a box sets its own price again";
}

TEST_F(frmMoviesTest, TheAdsGridAsksForTheNumberOfItsRow) {
    showTab(3);
    ASSERT_EQ(w.gridAds->Rows(), 10);
    EXPECT_EQ(w.gridAds->cellText(9, 0), "Totals");
    // The answers are used in order: "3" for the first double-click, a cancel for the second, and
    // "4" for the Totals row. That row is asked about but sets no slot, so three prompts are made
    // in all.
    g.dialogs.inputs = {std::string("3"), std::nullopt, std::string("4")};
    doubleClickRow(w.gridAds, 2);
    g.windows.refresh();
    EXPECT_EQ(g.dialogs.prompts.back(), "How many ads should be run before the movie on this showtime?");
    EXPECT_EQ(movies.showtimes[2].getAds(), 3);
    EXPECT_EQ(w.gridAds->cellText(2, 1), "3");
    EXPECT_EQ(text(w.lblAds[2]), "3");

    doubleClickRow(w.gridAds, 2);  // cancelled
    doubleClickRow(w.gridAds, 9);  // the "Totals" row names no slot
    g.windows.refresh();
    EXPECT_EQ(g.dialogs.prompts.size(), 3u);
    EXPECT_EQ(movies.getTotalAds(), 3);
    EXPECT_EQ(w.gridAds->cellText(9, 1), "3");
}

TEST_F(frmMoviesTest, ATypedPriceAboveTheHighestIsRefusedAndTheHighestIsTaken) {
    const std::optional<double> highest = movies.getHighestTicketPrice();
    // Without a highest price there is nothing to refuse, so the test stops here.
    ASSERT_TRUE(highest) << "the shipped tuning's demand falls with the price";
    activate();
    showTab(2);
    QLineEdit* standard = w.txtTicketPrice[0];
    const double kept = movies.getTicketPrice(0);
    const QString keptText = standard->text();
    auto type = [&](double price) {
        focusClick(standard);
        QTest::keyClick(standard, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(standard, Qt::Key_Delete);
        // The price is typed with two decimals so the box reads exactly the intended cent value.
        QTest::keyClicks(standard, QString::number(price, 'f', 2));
        QTest::keyClick(standard, Qt::Key_Return);
        g.windows.refresh();
    };
    // One cent over is refused: the price and the box text stay as before, and the log names the
    // highest.
    type(*highest + 0.01);
    EXPECT_EQ(movies.getTicketPrice(0), kept);
    EXPECT_EQ(standard->text(), keptText);
    EXPECT_NE(g.game.log().text().find("Nobody in town would pay more than " + numbers::formatMoney(*highest) +
                                       " for a ticket!"),
              std::string::npos);
    type(*highest);
    EXPECT_EQ(movies.getTicketPrice(0), *highest);
    EXPECT_EQ(standard->text(), "$" + QString::number(*highest, 'f', 2));
}

// The grid's rows are as tall as the window font of the machine makes them:
// on a machine whose fonts draw taller the grid grows with them.
TEST(frmMoviesAdsGrid, TheWholeGridShowsWithoutScrollingTotalsIncludedWhateverTheFontsHeight) {
    // Restores the application font when the test ends, including after an early return from a
    // failed ASSERT.
    struct UsualFontAfterwards {
        const QFont usual = QApplication::font();
        ~UsualFontAfterwards() { QApplication::setFont(usual); }
    } fonts;
    for (const double taller : {1.0, 1.2, 1.4}) {
        QFont font = fonts.usual;
        font.setPointSizeF(fonts.usual.pointSizeF() * taller);
        QApplication::setFont(font);
        {
            WindowedGame g;
            g.playInMode(2);
            frmMovies& w = g.windows.movies();
            QTabBar* bar = w.SSTab1->tabBar();
            click(bar, Qt::LeftButton, bar->tabRect(3).center());
            ui::Grid* grid = w.gridAds;
            ASSERT_EQ(grid->Rows(), 10);
            EXPECT_EQ(grid->cellText(9, 0), "Totals");
            // A scroll maximum of 0 means that every row, Totals included, fits in view.
            EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0) << taller << ": nothing to scroll to";
            const QRect view = grid->viewport()->rect();
            for (int row = 0; row < grid->Rows(); ++row)
                for (int col = 0; col < 4; ++col)
                    EXPECT_TRUE(view.contains(grid->visualItemRect(grid->item(row, col))))
                        << taller << ": " << row << " " << col;
            EXPECT_TRUE(grid->parentWidget()->rect().contains(grid->geometry())) << taller << ": inside its tab";
            EXPECT_FALSE(grid->geometry().intersects(w.Image1->geometry()));
            WindowedGame::shot(w, QString("frmMovies-ads-font-%1").arg(taller));
        }
    }
}

// Where the text of a box begins on screen: 0 when its first character is in view.
int firstCharacterInView(QLineEdit* box) {
    box->grab();  // the box scrolls its text when it is drawn
    return box->cursorPositionAt({1, box->height() / 2});
}

// A tuning whose demand does not fall with the price has no highest price.
struct frmMoviesAnyPriceTest : frmMoviesTest {
    // With demandprice 0, getHighestTicketPrice gives none, so any typed price is accepted.
    frmMoviesAnyPriceTest() : frmMoviesTest("demandprice=0") {}
};

TEST_F(frmMoviesAnyPriceTest, AHugeTypedPriceShowsFromItsStartAfterEnterAndAfterLeaving) {
    activate();
    showTab(2);
    QLineEdit* standard = w.txtTicketPrice[0];
    for (bool enter : {true, false}) {
        focusClick(standard);
        QTest::keyClick(standard, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(standard, Qt::Key_Delete);
        // Twenty-three nines are read as a double that compares equal to 1e23.
        QTest::keyClicks(standard, "99999999999999999999999");
        if (enter) QTest::keyClick(standard, Qt::Key_Return);
        else focusClick(w.txtTicketPrice[1]);
        g.windows.refresh();
        EXPECT_EQ(movies.getTicketPrice(0), 1e23);
        ASSERT_TRUE(standard->text().startsWith("$10000")) << standard->text().toStdString();
        // The text must overflow the box, or the scroll check below would pass without any
        // scrolling.
        ASSERT_GT(standard->fontMetrics().horizontalAdvance(standard->text()), standard->width())
            << "wider than its box";
        EXPECT_EQ(firstCharacterInView(standard), 0) << (enter ? "after Enter" : "after leaving");
    }
    WindowedGame::shot(w, "frmMovies-prices-huge");
}

TEST_F(frmMoviesTest, TheOwnedFilmListHoldsTheClockWhileItHasTheFocus) {
    buyFirstOffer();
    frmMain& main = g.windows.main();
    // Pressing speed 2 starts the game timer.
    click(main.imgSpeed[2]);
    ASSERT_TRUE(main.tmrGo.isActive());
    activate();
    clickFilm(0);
    // While the list has the focus the timer stops; moving the focus to another control restarts
    // it at that speed's interval.
    EXPECT_TRUE(w.lstMyMovies->hasFocus());
    EXPECT_FALSE(main.tmrGo.isActive());
    focusClick(box(4));  // the focus moves on
    EXPECT_TRUE(main.tmrGo.isActive());
    EXPECT_EQ(main.tmrGo.interval(), g.game.tuning().gameSpeed[2]);
}

TEST_F(frmMoviesTest, AnEmptyOfferShowsNothingAndADoubleClickBuysNothing) {
    g.game.finances().setFunds(0);
    movies.releaseMovies();  // nothing is affordable
    g.windows.refresh();
    // With no funds the new offer holds nothing, so the grid has 0 rows, header included, and a
    // double-click inside its viewport meets no row.
    EXPECT_EQ(w.grdBuyMovies->Rows(), 0);
    showTab(1);
    doubleClick(w.grdBuyMovies->viewport(), {20, 10});
    EXPECT_EQ(movies.myCount, 0);
}

TEST_F(frmMoviesTest, ShowsEveryTab) {
    for (int tab = 0; tab < 4; ++tab) {
        showTab(tab);
        static const char* names[4] = {"frmMovies-shows", "frmMovies-buy", "frmMovies-prices", "frmMovies-ads"};
        WindowedGame::shot(w, names[tab]);
    }
    EXPECT_EQ(w.SSTab1->tabText(0), "Current Shows");
    EXPECT_EQ(w.SSTab1->tabText(1), "Buy New Movies");
    EXPECT_EQ(w.SSTab1->tabText(2), "Ticket Prices");
    EXPECT_EQ(w.SSTab1->tabText(3), "Advertisements");
    EXPECT_FALSE(w.imgTicketBooth->pixmap().isNull());
    EXPECT_FALSE(w.Image1->pixmap().isNull());
}

// The window is built over an empty folder, where no pictures are found; it is still built, and
// both picture labels stay empty.
TEST(frmMoviesPictures, AMissingPictureLeavesItsBoxEmpty) {
    TempFolder empty;
    UiGameFixture f(empty.path());
    frmMovies w(f.game);
    EXPECT_TRUE(w.imgTicketBooth->pixmap().isNull());
    EXPECT_TRUE(w.Image1->pixmap().isNull());
}

}  // namespace
}  // namespace kestrava::test
