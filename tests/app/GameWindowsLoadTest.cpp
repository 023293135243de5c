// A saved game with a line its section cannot take is refused, however much
// of it came before that line: every window must go on showing the game in
// play as it was, and a message box says why.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "boxoffice/frmPromo.h"
#include "frame/Numbers.h"
#include "frame/frmMenuFile.h"
#include "frame/frmSettings.h"
#include "goals/frmGoal.h"
#include "goals/frmLose.h"
#include "goals/frmTutor.h"
#include "support/SensiblePlayer.h"
#include "support/WindowedGame.h"
#include "ui/Grid.h"
#include "ui/ModeWindow.h"

namespace kestrava::test {
namespace {

namespace fs = std::filesystem;

// A theater a sensible player has run for two months: every section of its
// saved game has something in it.
struct PlayedTheater {
    // The played game stays alive after saving, because several damaged sections derive their
    // lines from its current values.
    GameFixture played;
    TempFolder folder;
    // Relies on folder being declared before file, so folder is constructed before this
    // initializer calls it.
    fs::path file = folder.file("played.zvq");
    std::string text;

    PlayedTheater() {
        // A fixed seed makes the sixty days, and so the saved file, the same on every run.
        played.random.continueWith(2024);
        played.game.startup().Main("");
        SensiblePlayer player(played.game);
        for (int day = 0; day < 60; ++day) player.playDay();
        played.game.savedGame().currentFile = file.string();
        EXPECT_TRUE(played.game.savedGame().saveGame());
        // The saved text is kept as the base that every damaged file is spliced from.
        text = readFile(file);
    }
};

std::string leadingBlank(double value) { return numbers::leadingBlank(value); }

// The section's opening line, then lines that would change what the played
// theater holds, then a line the reader refuses.
struct DamagedSection {
    std::string name;
    std::string tag;
    // Called with the played game, so values can be set off from what it holds. It returns
    // CRLF-ended lines without the section's opening tag.
    std::function<std::string(Game& played)> lines;
};

const std::vector<DamagedSection>& damagedSections() {
    // Built once on first use and shared by every call. The vector's order is the order in which
    // the test tries the sections.
    static const std::vector<DamagedSection> cases = {
        {"calendar", "<calendar>",
         [](Game& g) {
             // For a day in 0..6 and a week in 0..3, adding 3 modulo 7 and 1 modulo 4 always gives
             // a different day and week: day 5 becomes 1 and week 3 becomes 0.
             return "currentday=" + std::to_string((g.calendar().currentDay + 3) % 7) +
                    "\r\ncurrentweek=" + std::to_string((g.calendar().currentWeek + 1) % 4) +
                    "\r\ncurrentmonth=12\r\n";
         }},
        {"finances", "<finances>",
         [](Game& g) {
             return "funds=" + numbers::plain(g.finances().funds + 1234.5) + "\r\nhistfunds(13)=1\r\n";
         }},
        {"positions", "<positions>",
         [](Game& g) {
             std::string blocks;  // an eighth block is one too many
             // Each of the eight blocks gets position 1's wage plus its own number, so no block
             // carries the played wage of that position.
             for (int p = 1; p <= 8; ++p)
                 blocks += "<position>\r\nwage=" + leadingBlank(g.staff().positions[1].getWage() + p) +
                           "\r\n</position>\r\n";
             return blocks;
         }},
        {"emps", "<emps>",
         [](Game&) { return std::string("minWage= 9.5\r\n<employee>\r\nname=Lone Newcomer\r\njob= 2\r\nexp=40000\r\n"); }},
        {"movies", "<movies>",
         [](Game& g) {
             // One dollar over the played standard ticket price, so an applied line would show as
             // a changed price.
             return "ticketPriceStandard=" + numbers::plain(g.movies().getTicketPrice(MovieManager::kStandard) + 1) +
                    "\r\n<movie_my>\r\nTitle=Half a Reel\r\nPop=99999\r\n";
         }},
        {"showtimes", "<showtimes>",
         [](Game&) {
             // A complete first showtime block, then a second block that is opened but never
             // closed.
             return std::string("<showtime num=1>\r\nmatinee=1\r\nads= 2\r\nname=Dawn Show\r\n</showtime>\r\n"
                                "<showtime num=99>\r\n");
         }},
        {"concessions", "<concessions>",
         [](Game& g) {
             return "<concession num=1>\r\nprice=" + leadingBlank(g.concessions().item(1).price + 1) +
                    "\r\nstock=99999\r\n";
         }},
        {"arcades", "<arcades>",
         [](Game&) {
             return std::string("<arcade_buy>\r\nName=Lone Cabinet\r\nPop= 50\r\ncost= 900\r\n</arcade_buy>\r\n"
                                "<arcade_my>\r\nAge=40000\r\n");
         }},
        {"promotions", "<promotions>", [](Game&) { return std::string("running 0=3\r\nrunning 1=99999\r\n"); }},
        {"loans", "<loans>",
         [](Game& g) {
             // Half the credit score and 500 more owed: values the windows would show differently
             // if they were kept.
             return "creditScore=" + numbers::plain(g.loans().getCreditScore() / 2) +
                    "\r\nbalance=" + numbers::plain(g.loans().getBalance() + 500) + "\r\npayPlan=99999\r\n";
         }},
        {"ratings", "<ratings>",
         [](Game& g) {
             return "currentRating= " + std::to_string((g.rating().getRating() + 37) % 100) +
                    "\r\nhistory(0)= 44\r\nhistory(1)= 200\r\n";
         }},
        {"building", "<building>",
         [](Game& g) {
             return "condition= " + std::to_string(g.building().getCondition() - 10) + "\r\nseating=99999\r\n";
         }},
    };
    return cases;
}

// The played theater's file up to the section's opening line, then the damaged lines.
std::string damagedFile(PlayedTheater& theater, const DamagedSection& section) {
    const std::size_t opening = theater.text.find(section.tag + "\r\n");
    EXPECT_NE(opening, std::string::npos) << section.tag;
    // Inserts just after the tag's CRLF, so the section's own lines follow the damaged ones. For a
    // tag of 7 characters found at offset 100, the cut is at 109.
    return theater.text.substr(0, opening + section.tag.size() + 2) + section.lines(theater.played.game) +
           theater.text.substr(opening + section.tag.size() + 2);
}

// The played theater in the windows, the promotions window shown.
struct TheaterInWindows : WindowedGame {
    explicit TheaterInWindows(const PlayedTheater& theater) {
        // Mode window 0 is put in play first. The file is then loaded into the game, and refresh
        // redraws every window from it.
        playInMode(0);
        game.savedGame().loadGame(theater.file.string());
        windows.refresh();
    }

    // File, Open Theater, and the file chosen in the open dialog (none: cancelled).
    void open(const std::optional<fs::path>& file) {
        // The fake dialog's answer is queued before anything is clicked, because the open dialog
        // asks for it inside the click below.
        dialogs.openPaths.push_back(file ? std::optional<std::string>(file->string()) : std::nullopt);
        // Runs once the file menu's modal loop is spinning, since the click below does not return
        // until that menu closes; it then picks option 1.
        QTimer::singleShot(0, [this] {
            auto* menu = qobject_cast<frmMenuFile*>(QApplication::activeModalWidget());
            ASSERT_NE(menu, nullptr);
            click(control(*menu, ui::controlName("lbcOption", 1)));
        });
        click(control(windows.main(), ui::controlName("lbcMenu", 0)));
    }
};

std::string text(const QString& text) { return text.toStdString(); }

// What one control shows: place, visibility, colours and its content.
std::string shown(QWidget& control) {
    const QRect at = control.geometry();
    // A line reads like 12,40 200x17 hidden #ffffff/#000000, followed by whatever the control's
    // type adds.
    std::string line = std::to_string(at.x()) + "," + std::to_string(at.y()) + " " + std::to_string(at.width()) +
                       "x" + std::to_string(at.height()) + (control.isHidden() ? " hidden" : "") + " " +
                       text(control.palette().color(QPalette::Window).name()) + "/" +
                       text(control.palette().color(QPalette::WindowText).name());
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        line += " \"" + text(label->text()) + "\"";
        // A picture is reduced to a hash of its bytes, so a changed image changes the line without
        // putting pixels in it.
        const QImage picture = label->pixmap().toImage();
        if (!picture.isNull())
            line += " picture " + std::to_string(qHashBits(picture.constBits(), picture.sizeInBytes()));
    } else if (auto* box = qobject_cast<QLineEdit*>(&control)) {
        line += " \"" + text(box->text()) + "\"";
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(&control)) {
        line += " \"" + text(box->toPlainText()) + "\"";
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        line += " \"" + text(button->text()) + "\"" + (button->isChecked() ? " checked" : "");
    } else if (auto* list = qobject_cast<QListWidget*>(&control)) {
        for (int i = 0; i < list->count(); ++i) line += " [" + text(list->item(i)->text()) + "]";
        line += " row " + std::to_string(list->currentRow());
    } else if (auto* grid = qobject_cast<QTableWidget*>(&control)) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            line += " |";
            for (int c = 0; c < grid->columnCount(); ++c)
                line += (grid->item(r, c) ? text(grid->item(r, c)->text()) : std::string()) + "|";
        }
    } else if (auto* choice = qobject_cast<QComboBox*>(&control)) {
        line += " choice " + std::to_string(choice->currentIndex());
    } else if (auto* tabs = qobject_cast<QTabWidget*>(&control)) {
        line += " tab " + std::to_string(tabs->currentIndex());
    }
    return line;
}

std::string nameOf(const QObject& object) {
    // Unnamed objects fall back to their class name, so siblings can share a path and give equal
    // lines. The sorted vectors keep these as duplicates.
    return object.objectName().isEmpty() ? object.metaObject()->className() : text(object.objectName());
}

// Every control of every window, one line each, in no particular order.
std::vector<std::string> screen(GameWindows& windows) {
    // Cabinets taken out of the room go once control is back in an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The six fixed windows and the eight mode windows: fourteen top windows in all.
    std::vector<QWidget*> tops = {&windows.main(),  &windows.loader(), &windows.settings(),
                                  &windows.goal(),  &windows.lose(),   &windows.tutor()};
    for (int mode = 0; mode < 8; ++mode) tops.push_back(&windows.modeWindow(mode));
    std::vector<std::string> lines;
    for (QWidget* top : tops) {
        for (QWidget* control : top->findChildren<QWidget*>()) {
            std::string path = nameOf(*control);
            // Walks up to, but not including, the top window; the top's name is put in front once,
            // below.
            for (QObject* up = control->parent(); up && up != top; up = up->parent()) path = nameOf(*up) + "/" + path;
            lines.push_back(nameOf(*top) + "/" + path + ": " + shown(*control));
        }
    }
    // Sorting makes the order of findChildren irrelevant, and std::set_difference in difference
    // needs sorted input.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Both inputs must be sorted, as screen returns them. A line that appears in both, but a different
// number of times, is listed as often as the counts differ.
std::string difference(const std::vector<std::string>& after, const std::vector<std::string>& whole) {
    std::vector<std::string> stale, missing;
    std::set_difference(after.begin(), after.end(), whole.begin(), whole.end(), std::back_inserter(stale));
    std::set_difference(whole.begin(), whole.end(), after.begin(), after.end(), std::back_inserter(missing));
    std::string text;
    for (const auto& line : stale) text += "\n  shown:    " + line;
    for (const auto& line : missing) text += "\n  expected: " + line;
    return text;
}

TEST(GameWindowsLoadTest, AFileRefusedInAnySectionLeavesEveryWindowShowingTheGameInPlay) {
    // One played theater serves every section, since each damaged file is built from its unchanged
    // text.
    PlayedTheater theater;
    TempFolder folder;
    const fs::path damaged = folder.file("damaged.zvq");
    // The windows are loaded from the played file itself, which is the state every refused open
    // must leave unchanged.
    TheaterInWindows inPlay(theater);
    inPlay.open(std::nullopt);  // the grids' scroll bars settle in the first rounds of events
    for (const DamagedSection& section : damagedSections()) {
        folder.write(damaged.filename().string(), damagedFile(theater, section));
        inPlay.open(std::nullopt);  // the same round of events as the open, so the screens compare
        const std::vector<std::string> before = screen(inPlay.windows);
        // Cleared so that the count below sees only what this open told.
        inPlay.dialogs.told.clear();
        inPlay.open(damaged);
        ASSERT_EQ(inPlay.dialogs.told.size(), 1u) << section.name;
        // rfind from position 0 can only match at the very start, so this checks that the message
        // begins with the quoted path and the fixed text.
        EXPECT_EQ(inPlay.dialogs.told[0].rfind("\"" + damaged.string() + "\" could not be opened: line ", 0), 0u)
            << inPlay.dialogs.told[0];
        // The section name comes from the case, so the message must name the section whose line
        // was damaged.
        EXPECT_NE(inPlay.dialogs.told[0].find(" of its " + section.name + " section, "), std::string::npos)
            << inPlay.dialogs.told[0];
        const std::vector<std::string> after = screen(inPlay.windows);
        // On a mismatch, the message lists only the lines that differ: those shown now and those
        // shown before.
        EXPECT_TRUE(after == before) << section.name << ":" << difference(after, before);
    }
}

}  // namespace
}  // namespace kestrava::test
