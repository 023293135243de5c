/*
 * Tests of the Arcade window, driven through real mouse and key events against a running game. The
 * ArcadeWindow fixture starts a game that offers three games a month and has ample funds. Its
 * helpers find controls by name, double-click buy-grid rows, drag cabinets and read the room's
 * stacking order. The tests cover buying until the room is full, dragging with the picture turning
 * at the divider, clamping at the room's edges, and positions surviving a saved game. They also
 * cover details-panel edits, the style marker, repair and sale, a cabinet with no picture, and the
 * auto-repair setting.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <set>

#include "extras/frmArcade.h"
#include "frame/Numbers.h"
#include "frame/frmLoader.h"
#include "frame/frmMain.h"
#include "support/WindowedGame.h"
#include "ui/Grid.h"
#include "ui/Names.h"
#include "ui/Tabs.h"
#include "ui/Twips.h"
#include "ui/WidgetTesting.h"

namespace kestrava::test {
namespace {

using ui::controlName;

constexpr QPoint kGrab{5, 5};  // where the player takes hold of a cabinet

// The game started and played, with the Arcade window open, money to spend
// and three games on offer (three more every month).
struct ArcadeWindow : WindowedGame {
    frmArcade& window = windows.arcade();
    arcadeManager& room = game.arcades();

    ArcadeWindow() {
        playInMode(3, "arcadenewgamespermonth=3");
        // Funds are set high enough that no purchase or repair in these tests is refused for lack
        // of money.
        game.finances().setFunds(1000000);
    }
    QLabel* label(const QString& name) { return control<QLabel>(window, name); }
    // controlName builds indexed names such as "imgGame(1)", matching the names the window gives
    // its cabinet labels.
    QLabel* cabinet(int index) { return label(controlName("imgGame", index)); }
    QLabel* title(int index) { return label(controlName("lblGameName", index)); }
    ui::Grid* grid() { return control<ui::Grid>(window, "grdBuyGames"); }
    QWidget* roomPicture() { return control(window, "picRoom"); }
    QWidget* panel() { return control(window, "frmDetails"); }

    void showTab(int tab) {
        QTabBar* bar = control<ui::Tabs>(window, "SSTab1")->tabBar();
        // Clicking the tab's centre sends the switch through the tab bar's mouse handling, as a
        // player's click would.
        click(bar, Qt::LeftButton, bar->tabRect(tab).center());
    }
    // A double-click on the buy grid's row, as the player buys.
    void buyRow(int row) {
        // The buy grid sits on tab 1, so that tab is shown first to give the row an on-screen
        // rectangle.
        showTab(1);
        ui::Grid* buy = grid();
        const QPoint at = buy->visualItemRect(buy->item(row, 0)).center();
        // Press, release, double-click and release is the event sequence a real double-click
        // produces. The events go to the viewport because it receives an item view's mouse input.
        mouse(buy->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at);
        mouse(buy->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
        mouse(buy->viewport(), QEvent::MouseButtonDblClick, Qt::LeftButton, at);
        mouse(buy->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
        // Refreshing redraws the window from the game state, so the grid and room reflect the
        // purchase.
        windows.refresh();
    }
    // Takes cabinet index at the grab point, moves the mouse by the distance
    // given in pixels and lets go.
    void drag(int index, QPoint by, Qt::MouseButton button = Qt::LeftButton) {
        QLabel* picture = cabinet(index);
        press(picture, button, kGrab);
        moveTo(picture, kGrab + by, button);
        // The release is given at kGrab because the label has moved with the mouse, which puts the
        // grab point back under it.
        release(picture, button, kGrab);
        windows.refresh();
    }
    void openDetails(int index) {
        doubleClick(cabinet(index), kGrab);
        windows.refresh();
    }
    // The room's controls from the back to the front.
    QStringList stacking() {
        QStringList names;
        // QObject::children lists the room's widgets in stacking order from back to front, which
        // raise() changes. Hidden widgets are skipped.
        for (QObject* child : roomPicture()->children())
            if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->isVisible())
                names << widget->objectName();
        return names;
    }
    // Searches the whole text of the game log, not only its latest entry.
    bool logged(const std::string& text) { return game.log().text().find(text) != std::string::npos; }
};

TEST(frmArcadeTest, BuyGridBuysTheDoubleClickedGameUntilTheRoomIsFull) {
    ArcadeWindow w;
    EXPECT_EQ(w.window.windowTitle(), "Vistane - Arcade");
    // Looking up each name checks that the window built a control of that name.
    for (const char* name :
         {"lblHeader", "chkRepair", "SSTab1", "frmDetails", "picRoom", "lnLeftRight", "imgGame(0)", "lblGameName(0)",
          "grdBuyGames", "txtGameName", "Label1", "lblSliderBack", "lblSliderTop", "lnSlider", "imgGameExample",
          "lblDetailsPop", "lblDetailsAge", "lblDetailsCondition", "lblDetailsPaid", "lblDetailsRepairs", "ddPrice",
          "lblDetailsPlays", "lblDetailsIncome", "lblDetailsProfit", "lbcRepair", "Label2", "lblDetailsValue",
          "lbcSell", "lbcClose", "lblGameDetailsNum"})
        w.control(w.window, name);
    for (int row = 0; row < 9; ++row) w.control(w.window, controlName("lblDetlHeader", row));
    // A capacity of two lets the third purchase below run into the full room.
    w.game.tuning().arcademax = 2;
    ASSERT_EQ(w.room.buyGames().size(), 3u);
    w.showTab(1);
    ui::Grid* grid = w.grid();
    // One header row plus one row for each of the three games on offer.
    ASSERT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->cellText(0, 0), "Game Title");
    EXPECT_EQ(grid->cellText(0, 2), "Price");
    const arcade& second = *w.room.buyGames()[1];
    EXPECT_EQ(grid->cellText(2, 0).toStdString(), second.Name);
    EXPECT_EQ(grid->cellText(2, 1), QString::number(second.Pop));
    EXPECT_EQ(grid->cellText(2, 2).toStdString(), numbers::formatMoney(second.cost));
    WindowedGame::shot(w.window, "frmArcade-buygrid");

    // Row 0 is the fixed header row.
    w.buyRow(0);
    EXPECT_TRUE(w.room.myGames().empty()) << "the header row buys nothing";

    const std::string name = second.Name;
    const double funds = w.game.finances().getFunds();
    w.buyRow(2);
    ASSERT_EQ(w.room.myGames().size(), 1u);
    EXPECT_EQ(w.room.myGame(1).Name, name);
    EXPECT_EQ(w.game.finances().getFunds(), funds - second.cost);
    EXPECT_EQ(w.control<ui::Tabs>(w.window, "SSTab1")->Tab(), 0) << "a purchase shows the room";
    EXPECT_TRUE(w.cabinet(1)->isVisible());
    EXPECT_EQ(w.cabinet(1)->pos(), QPoint(32, 32)) << "a new cabinet stands at the template's place";
    EXPECT_FALSE(w.cabinet(1)->pixmap().isNull());
    EXPECT_EQ(w.title(1)->text().toStdString(), name);
    EXPECT_EQ(w.title(1)->palette().color(QPalette::WindowText), ui::colour(0xFFFF80));
    // A bought game leaves the offer list: three rows remain, including the header.
    EXPECT_EQ(w.grid()->Rows(), 3);

    w.buyRow(1);
    ASSERT_EQ(w.room.myGames().size(), 2u);
    // The room already holds arcademax = 2 machines, so this purchase is refused, logged, and
    // leaves the game on the grid.
    w.buyRow(1);
    EXPECT_EQ(w.room.myGames().size(), 2u);
    EXPECT_TRUE(w.logged("You cannot fit any more machines into your arcade room!"));
    EXPECT_EQ(w.grid()->Rows(), 2) << "the game stays on offer";
}

TEST(frmArcadeTest, CabinetsAreDraggedTurnAtTheDividerAndKeepTheirPlacesThroughASavedGame) {
    ArcadeWindow w;
    // Row 1 is always the first game still on offer, so three buys empty the list.
    for (int i = 0; i < 3; ++i) w.buyRow(1);
    // The next month offers three more games, which allows two more buys for five machines in all.
    w.room.nextMonth();  // a new month brings new games
    for (int i = 0; i < 2; ++i) w.buyRow(1);
    ASSERT_EQ(w.room.myGames().size(), 5u);

    // Left press: cabinet 1 and its title come to the front, moved or not.
    press(w.cabinet(1), Qt::LeftButton, kGrab);
    release(w.cabinet(1), Qt::LeftButton, kGrab);
    EXPECT_EQ(w.stacking().mid(w.stacking().size() - 2), (QStringList{"imgGame(1)", "lblGameName(1)"}));

    // 180 pixels right (2700 twips) takes its left from 480 past the divider at 3060.
    w.drag(1, {180, 60});
    const arcade& first = w.room.myGame(1);
    // 15 twips per pixel: the left goes from 480 + 180 × 15 = 3180, and the top from 480 + 60 × 15
    // = 1380. Dividing by 15 gives the pixel position 212, 92.
    EXPECT_EQ(first.cabLeft, 3180);
    EXPECT_EQ(first.cabTop, 1380);
    EXPECT_EQ(w.cabinet(1)->pos(), QPoint(212, 92));
    // Crossing the divider switches the cabinet to its right-facing picture.
    EXPECT_TRUE(first.cabinetPicturePath.ends_with("R.gif")) << first.cabinetPicturePath;
    // 1380 - 360 = 1020 twips, which is 68 pixels.
    EXPECT_EQ(w.title(1)->y(), 68) << "the title stands 360 twips above its cabinet";
    // The title is centred horizontally over its cabinet.
    EXPECT_EQ(w.title(1)->x() + w.title(1)->width() / 2, 212 + w.cabinet(1)->width() / 2);

    // A right-button drag moves cabinet 2 but leaves it behind cabinet 1.
    const QStringList before = w.stacking();
    w.drag(2, {10, 0}, Qt::RightButton);
    // Cabinet 2 started at 480 twips, and 10 pixels adds 150 twips.
    EXPECT_EQ(w.room.myGame(2).cabLeft, 630);
    EXPECT_EQ(w.stacking(), before);

    // These drags spread the remaining cabinets around the room for the screenshot.
    w.drag(3, {330, 10});
    w.drag(4, {250, 150});
    w.drag(5, {60, 160});
    WindowedGame::shot(w.window, "frmArcade-room");

    // The mouse leaving the room: the cabinet stops with the grab point at the edge.
    w.drag(3, {900, 900});
    EXPECT_EQ(w.cabinet(3)->geometry().topLeft() + kGrab,
              QPoint(w.roomPicture()->width(), w.roomPicture()->height()));
    // 75 twips is the 5-pixel grab offset, so the cabinet's stored corner stops that far short of
    // the room's far edges.
    EXPECT_EQ(w.room.myGame(3).cabLeft, arcade::kRoomWidth - 75);
    EXPECT_EQ(w.room.myGame(3).cabTop, arcade::kRoomHeight - 75);

    TempFolder folder;
    const auto path = folder.file("arcade.zvq");
    w.dialogs.savePaths.push_back(path.string());
    ASSERT_TRUE(w.game.savedGame().saveGame());
    // The file stores the top before the left, each after "= " and ending in CRLF.
    EXPECT_NE(readFile(path).find("MyCabTop= 1380\r\nmyCabLeft= 3180\r\n"), std::string::npos);

    // Moving cabinet 1 away first means only the load can put it back at 212, 92.
    w.drag(1, {-150, -40});
    w.game.savedGame().loadGame(path.string());
    w.windows.refresh();
    ASSERT_EQ(w.room.myGames().size(), 5u);
    EXPECT_EQ(w.cabinet(1)->pos(), QPoint(212, 92));
    EXPECT_TRUE(w.room.myGame(1).cabinetPicturePath.ends_with("R.gif"));
    // 630 twips is 42 pixels, so cabinet 2's right-button move was saved too.
    EXPECT_EQ(w.cabinet(2)->pos(), QPoint(42, 32));
    EXPECT_EQ(w.title(1)->text().toStdString(), w.room.myGame(1).Name);
}

TEST(frmArcadeTest, ACabinetDraggedToAnyEdgeOrCornerOfTheRoomIsThereAgainAfterASavedGame) {
    ArcadeWindow w;
    w.buyRow(1);
    ASSERT_EQ(w.room.myGames().size(), 1u);
    struct Case {
        const char* where;
        QPoint by;  // far enough for the room's edge to stop the cabinet
    };
    const std::vector<Case> cases = {
        {"top edge", {0, -900}},           {"left edge", {-900, 0}},
        {"bottom edge", {0, 900}},         {"right edge", {900, 0}},
        {"top left corner", {-900, -900}}, {"top right corner", {900, -900}},
        {"bottom left corner", {-900, 900}}, {"bottom right corner", {900, 900}},
    };
    TempFolder folder;
    const std::string path = folder.file("edge.zvq").string();
    const QSize room = w.roomPicture()->size();
    for (const Case& c : cases) {
        // Dragging by the difference from the current position brings the cabinet to 200, 100
        // before each case.
        w.drag(1, QPoint(200, 100) - w.cabinet(1)->pos());  // back to the middle of the room
        w.drag(1, c.by);
        const QPoint place = w.cabinet(1)->pos();
        // Moving left or up stops the corner at 0. Moving right or down stops the grab point at
        // the edge, which leaves the corner the grab offset short of it.
        const QPoint edge(c.by.x() < 0 ? 0 : room.width() - kGrab.x(), c.by.y() < 0 ? 0 : room.height() - kGrab.y());
        // Only the axes the case moves along are checked, because the other axis keeps its middle
        // position.
        if (c.by.x() != 0) {
            EXPECT_EQ(place.x(), edge.x()) << c.where;
        }
        if (c.by.y() != 0) {
            EXPECT_EQ(place.y(), edge.y()) << c.where;
        }

        w.game.savedGame().currentFile = path;
        ASSERT_TRUE(w.game.savedGame().saveGame());
        // This nudge makes a cabinet back at the saved place a result of the load.
        w.drag(1, {40, 40});
        w.game.savedGame().loadGame(path);
        w.windows.refresh();
        EXPECT_EQ(w.cabinet(1)->pos(), place) << c.where;

        // Saving again after a load must give the same bytes, so a round trip neither drifts nor
        // rewrites positions.
        ASSERT_TRUE(w.game.savedGame().saveGame());
        const std::string saved = readFile(path);
        w.game.savedGame().loadGame(path);
        ASSERT_TRUE(w.game.savedGame().saveGame());
        EXPECT_EQ(readFile(path), saved) << c.where << ": save, load and save again write the same";
    }
}

TEST(frmArcadeTest, DetailsPanelRenamesRestylesAndPricesTheMachine) {
    ArcadeWindow w;
    w.buyRow(1);
    w.openDetails(1);
    ASSERT_TRUE(w.panel()->isVisible());
    const arcade& machine = w.room.myGame(1);
    auto* name = w.control<QLineEdit>(w.window, "txtGameName");
    EXPECT_EQ(name->text().toStdString(), machine.Name);
    // The machine's number is shown with a leading space.
    EXPECT_EQ(w.label("lblGameDetailsNum")->text(), " 1");
    EXPECT_EQ(w.label("lblDetailsPop")->text(), QString::number(machine.Pop));
    EXPECT_EQ(w.label("lblDetailsAge")->text(), "0 months");
    EXPECT_EQ(w.label("lblDetailsCondition")->text(), "Working");
    EXPECT_FALSE(w.label("lbcRepair")->isVisible());
    EXPECT_EQ(w.label("lblDetailsPaid")->text().toStdString(), numbers::formatMoney(machine.OriginalPrice));
    EXPECT_EQ(w.label("lblDetailsValue")->text().toStdString(), numbers::formatMoney(machine.cost));
    EXPECT_EQ(w.label("lblDetailsPlays")->text(), "0");
    EXPECT_EQ(w.label("lblSliderBack")->text(), QString::number(machine.CabinetImageFileNumber));
    EXPECT_FALSE(w.label("imgGameExample")->pixmap().isNull());
    auto* price = w.control<QComboBox>(w.window, "ddPrice");
    EXPECT_EQ(price->count(), 5);
    EXPECT_EQ(price->itemText(0), "Free Play");
    // A new machine starts at price index 2.
    EXPECT_EQ(price->currentIndex(), 2);
    WindowedGame::shot(w.window, "frmArcade-details");

    // Every keystroke renames; an emptied box keeps the last name.
    name->selectAll();
    // With all the text selected, the keystroke replaces it. Without Shift it types a lowercase
    // "z".
    QTest::keyClick(name, Qt::Key_Z);
    EXPECT_EQ(machine.Name, "z");
    QTest::keyClicks(name, "ap");
    // The room's title label only picks up the new name once the window refreshes.
    w.windows.refresh();
    EXPECT_EQ(machine.Name, "zap");
    EXPECT_EQ(w.title(1)->text(), "zap");
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Delete);
    EXPECT_EQ(machine.Name, "zap");

    // The slider: dragged to the strip's left end it shows style 1, to its right end style 10.
    QLabel* strip = w.label("lblSliderTop");
    for (const auto& [x, style] : {std::pair{0, 1}, std::pair{200, 10}}) {
        press(strip, Qt::LeftButton, {40, 5});
        moveTo(strip, {x, 5});
        moveTo(strip, {x, 5});
        EXPECT_EQ(w.label("lblSliderBack")->text(), QString::number(style));
        release(strip, Qt::LeftButton, {x, 5});
        w.windows.refresh();
        EXPECT_EQ(machine.CabinetImageFileNumber, style);
        // The picture name is the style as three zero-padded digits plus L for a cabinet left of
        // the divider. For example, style 1 gives "001L.gif" and style 10 gives "010L.gif".
        EXPECT_TRUE(machine.cabinetPicturePath.ends_with(QString("%1L.gif").arg(style, 3, 10, QChar('0')).toStdString()))
            << machine.cabinetPicturePath;
    }

    // Down moves from index 2 to index 3, which sets a price of 3 per play.
    QTest::keyClick(price, Qt::Key_Down);
    EXPECT_EQ(machine.PricePerPlay, 3);

    click(w.label("lbcClose"), Qt::RightButton);
    EXPECT_FALSE(w.panel()->isVisible()) << "Close acts on any button";
}

// The columns and rows of the style strip, within its border, that the
// slider's marker changes: the strip drawn with it and without it.
struct MarkerSpan {
    // columns and rows count the distinct x and y values of pixels the marker changes. height is
    // the strip's inner height, which the rows are compared against.
    int columns = 0, rows = 0, height = 0;
};
MarkerSpan markerSpan(ArcadeWindow& w) {
    QWidget* marker = w.control(w.window, "lnSlider");
    // Shrinking by one pixel on each side leaves out the strip's border.
    const QRect inside = w.label("lblSliderTop")->geometry().adjusted(1, 1, -1, -1);
    const QImage with = w.panel()->grab(inside).toImage();
    marker->hide();
    // The marker is hidden only for the second grab and is shown again, so the panel stays as it
    // was.
    const QImage without = w.panel()->grab(inside).toImage();
    marker->show();
    std::set<int> columns, rows;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                columns.insert(x);
                rows.insert(y);
            }
    return {static_cast<int>(columns.size()), static_cast<int>(rows.size()), with.height()};
}

TEST(frmArcadeTest, TheStyleMarkerIsPlainlyVisibleAtEveryPlaceOnTheStrip) {
    ArcadeWindow w;
    w.buyRow(1);
    w.openDetails(1);
    ASSERT_TRUE(w.panel()->isVisible());
    QLabel* strip = w.label("lblSliderTop");
    // From beyond the left end to beyond the right end, as the player drags it.
    for (int x = -20; x <= strip->width() + 20; x += 10) {
        press(strip, Qt::LeftButton, {x, 5});
        moveTo(strip, {x, 5});
        release(strip, Qt::LeftButton, {x, 5});
        w.windows.refresh();
        const MarkerSpan span = markerSpan(w);
        // At least five changed columns mean a visible knob. Rows equal to the full height mean
        // the marker spans the strip top to bottom.
        EXPECT_GE(span.columns, 5) << "a knob, not a hairline, at x " << x;
        EXPECT_EQ(span.rows, span.height) << "across the whole strip, at x " << x;
        WindowedGame::shot(*w.panel(), QString("frmArcade-slider-%1").arg(x));
    }
}

TEST(frmArcadeTest, BrokenMachineIsRepairedWithTheLeftButtonAndSoldWithAnyButton) {
    ArcadeWindow w;
    for (int i = 0; i < 3; ++i) w.buyRow(1);
    // Cabinet 3 is given a distinct place so that, after the sale, it can be seen keeping that
    // place under its new number.
    w.drag(3, {200, 100});
    const QPoint thirdPlace = w.cabinet(3)->pos();
    const std::string thirdName = w.room.myGame(3).Name;

    arcade& machine = w.room.myGame(2);
    machine.IamBroke = true;
    machine.Age = 4;
    // Setting IamBroke alone leaves the title's colour unchanged, so setTitleColor is called to
    // apply the broken colour.
    machine.setTitleColor();
    w.openDetails(2);
    EXPECT_EQ(w.label("lblDetailsCondition")->text(), "Broken");
    EXPECT_EQ(w.label("lblDetailsCondition")->palette().color(QPalette::Window), ui::colour(0x0000FF));
    EXPECT_TRUE(w.label("lbcRepair")->isVisible());
    EXPECT_EQ(w.title(2)->palette().color(QPalette::WindowText), ui::colour(0x0000FF));
    WindowedGame::shot(w.window, "frmArcade-broken");

    click(w.label("lbcRepair"), Qt::RightButton);
    EXPECT_TRUE(machine.IamBroke) << "Repair acts on the left button only";
    const double funds = w.game.finances().getFunds();
    click(w.label("lbcRepair"));
    w.windows.refresh();
    EXPECT_FALSE(machine.IamBroke);
    // A repair here costs 100, which also appears as the repairs total.
    EXPECT_EQ(w.game.finances().getFunds(), funds - 100);
    EXPECT_FALSE(w.label("lbcRepair")->isVisible());
    EXPECT_EQ(w.label("lblDetailsCondition")->text(), "Working");
    EXPECT_EQ(w.label("lblDetailsRepairs")->text(), "$100");
    EXPECT_EQ(w.title(2)->palette().color(QPalette::WindowText), ui::colour(0xFFFF80));

    // The value is read before the sale, since the machine is gone afterwards.
    const double value = machine.getPrice();
    click(w.label("lbcSell"), Qt::RightButton);
    w.windows.refresh();
    EXPECT_FALSE(w.panel()->isVisible());
    EXPECT_EQ(w.game.finances().getFunds(), funds - 100 + value);
    ASSERT_EQ(w.room.myGames().size(), 2u);
    // After the sale the former third machine is number 2 and keeps its room position. Its old
    // label imgGame(3) no longer exists.
    EXPECT_EQ(w.room.myGame(2).Name, thirdName);
    EXPECT_EQ(w.cabinet(2)->pos(), thirdPlace) << "the last machine moves down one number, not in the room";
    EXPECT_EQ(w.title(2)->text().toStdString(), thirdName);
    EXPECT_EQ(w.window.findChild<QLabel*>("imgGame(3)"), nullptr);
}

TEST(frmArcadeTest, CabinetWithoutAPictureStandsEmptyAndStillOpensItsDetails) {
    ArcadeWindow w;
    TempFolder folder;
    // A minimal save with one machine: an unknown style number 42 and only a top position.
    const auto path = folder.write("styles.zvq",
                                   "<arcades>\r\n<arcade_my>\r\nName=Odd One\r\nCabinetImageFileNumber=42\r\n"
                                   "MyCabTop= 900\r\n</arcade_my>\r\n</arcades>\r\n");
    w.game.savedGame().loadGame(path.string());
    w.windows.refresh();
    ASSERT_EQ(w.room.myGames().size(), 1u);
    EXPECT_TRUE(w.cabinet(1)->pixmap().isNull());
    // With no picture loaded, the label keeps the template's size and can still be double-clicked.
    EXPECT_EQ(w.cabinet(1)->size(), QSize(37, 33)) << "the template's size";
    EXPECT_EQ(w.title(1)->text(), "Odd One");
    w.openDetails(1);
    EXPECT_TRUE(w.panel()->isVisible());
    EXPECT_TRUE(w.label("imgGameExample")->pixmap().isNull());
    EXPECT_EQ(w.label("lblSliderBack")->text(), "42");
}

TEST(frmArcadeTest, AutoRepairBoxSwitchesTheSettingAndIsKept) {
    ArcadeWindow w;
    auto* box = w.control<QCheckBox>(w.window, "chkRepair");
    EXPECT_FALSE(box->isChecked());
    // Clearing the recorded sounds means played() can only find the click made by this toggle.
    w.sound.calls.clear();
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(w.room.getAutoRepair());
    // The setting is stored as "1" or "0" under the vistane/arcades section.
    EXPECT_EQ(w.settings.read("vistane", "arcades", "autoRepair", ""), "1");
    EXPECT_TRUE(w.played("play Click"));
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(w.room.getAutoRepair());
    EXPECT_EQ(w.settings.read("vistane", "arcades", "autoRepair", ""), "0");
}

}  // namespace
}  // namespace kestrava::test
