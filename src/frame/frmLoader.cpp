/*
 * Runs the loader window: a status log that start-up writes to, a goal list, a Play button and an
 * exit cross over a background picture. Choosing a goal, by click or by keys, passes its row to
 * the goal manager. Play either starts that goal fresh or offers it over a game already under way,
 * then shows the main window the first time and hides the loader. showModal runs a local event
 * loop that ends when the window is hidden, so every path out of the loader (play, exit or close)
 * goes through hiding or ending the program.
 */
#include "frame/frmLoader.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>

#include "app/Game.h"
#include "frame/FrameViews.h"
#include "frame/Ports.h"
#include "frame/SavedGame.h"
#include "frame/SoundBoard.h"
#include "goals/Tutor.h"
#include "goals/goalManager.h"
#include "ui/Names.h"
#include "ui/Twips.h"

namespace kestrava {

using ui::LabelButton;
using ui::place;

namespace {

constexpr const char* kChanges =
    "Changes from previous version: The primary change in this version is that there is now a good reason to "
    "choose employees with high ambition, hiring a more ambitious staff will result in a higher rating!";

}  // namespace

frmLoader::frmLoader(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), game_(game) {
    setWindowTitle("Kestrava");
    setFixedSize(ui::px(8490), ui::px(6645));
    background_.load(QString::fromStdString((game_.program().folder() / kBackground).string()));
    if (background_.isNull()) ui::paint(this, 0x202020, 0x00FFFF);  // a missing picture never stops the game

    // One click sound shared by the exit cross and the Play button.
    const auto sound = [this] { game_.soundBoard().playClick(); };

    lbcVer = ui::named(new LabelButton(QString(), this, LabelButton::Press::AnyButton), "lbcVer");
    lbcVer->setBordered(false);
    lbcVer->setLook({0, 0x00FFFF, true});
    lbcVer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    place(lbcVer, 120, 120, 2715, 255);
    // The version caption doubles as a button that appends the change notes to the status log.
    lbcVer->setAction([this] { showChanges(); });

    lbcExit = ui::named(new LabelButton("X", this, LabelButton::Press::AnyButton), "lbcExit");
    lbcExit->setBordered(false);
    lbcExit->setLook({0, 0x0000FF, true});
    lbcExit->setClickSound(sound);
    place(lbcExit, 8040, 60, 375, 315);
    lbcExit->setAction([this] { exit(); });

    txtStatus = ui::named(new QPlainTextEdit(this), "txtStatus");
    txtStatus->setReadOnly(true);
    // Keeping the bar always shown leaves the log's width fixed as lines arrive.
    txtStatus->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui::paint(txtStatus, 0x404040, 0x00FFFF);
    place(txtStatus, 2400, 4560, 6015, 1935);

    auto* label = ui::named(new QLabel("Select a Goal", this), "Label1");
    ui::paintText(label, 0xFFFF00);
    place(label, 420, 4500, 1935, 255);

    lstGoals = ui::named(new QListWidget(this), "lstGoals");
    ui::paint(lstGoals, 0x404040, 0xFFFF80);
    place(lstGoals, 360, 4800, 1995, 1230);
    // A long goal name is cut at the list's edge, as list boxes do, rather
    // than taking a row of the short list for a scroll bar.
    lstGoals->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstGoals->setTextElideMode(Qt::ElideNone);
    // Any change of the selection chooses its goal, the arrow keys included; a
    // click on the goal already chosen chooses it again.
    connect(lstGoals, &QListWidget::itemSelectionChanged, this, [this] { chooseGoal(selectedRow()); });
    connect(lstGoals, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // itemClicked arrives after any selection change the click caused. Comparing with the row
        // selected before the press lets a click that changed the selection choose only once,
        // through itemSelectionChanged, while a click on the goal already selected still chooses
        // it.
        if (lstGoals->row(item) == selectedBeforePress_) chooseGoal(selectedBeforePress_);
    });
    // Mouse presses reach the list's viewport, not the list itself, so the filter watches the
    // viewport.
    lstGoals->viewport()->installEventFilter(this);

    lbcStart = ui::named(new LabelButton("Play !", this, LabelButton::Press::AnyButton), "lbcStart");
    // Black from its first press on, dark grey until then.
    lbcStart->setLooks({0x000000, 0x00FFFF, false}, {0x404040, 0x00FFFF, false});
    lbcStart->setClickSound([this, sound] {
        // The first press switches the button to its black look for good, before the sound plays.
        lbcStart->setLook({0x000000, 0x00FFFF, false});
        sound();
    });
    place(lbcStart, 360, 6120, 1995, 255);
    lbcStart->setAction([this] { play(); });
}

int frmLoader::selectedRow() const {
    const auto selected = lstGoals->selectedItems();
    // -1 means nothing is selected, which chooseGoal ignores.
    return selected.isEmpty() ? -1 : lstGoals->row(selected.first());
}

void frmLoader::chooseGoal(int row) {
    if (row < 0) return;  // the list was emptied
    game_.soundBoard().playClick();
    // The row number is the goal's index for the goal manager.
    chosenGoal_ = static_cast<int16_t>(row);
    game_.goals().selectGoal(chosenGoal_);
}

bool frmLoader::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstGoals->viewport() && event->type() == QEvent::MouseButtonPress)
        selectedBeforePress_ = selectedRow();
    // Passing the event on lets the list still handle the press itself.
    return QWidget::eventFilter(watched, event);
}

void frmLoader::setVersionCaption(const std::string& caption) { lbcVer->setText(ui::qs(caption)); }

void frmLoader::sLog(const std::string& line) {
    // Moving to the end first makes a line land at the bottom even if the player clicked elsewhere
    // in the log. Moving again after the insert scrolls the new line into view.
    txtStatus->moveCursor(QTextCursor::End);
    txtStatus->insertPlainText("\n" + ui::qs(line));
    txtStatus->moveCursor(QTextCursor::End);
}

void frmLoader::showChanges() { sLog(kChanges); }

void frmLoader::clearGoals() {
    lstGoals->clear();
    // -1 marks that no goal is chosen until the list is filled and a row is picked.
    chosenGoal_ = -1;
}

void frmLoader::addGoal(const std::string& name) { lstGoals->addItem(ui::qs(name)); }

void frmLoader::showStatus(const std::string& text) {
    // Replaces the whole log instead of appending to it.
    txtStatus->setPlainText(ui::fromCrLf(text));
    txtStatus->moveCursor(QTextCursor::End);
}

void frmLoader::play() {
    // A game under way, in play or a saved game opened from the command line,
    // is asked before a goal's start replaces its money.
    const bool underWay = (main_ && main_->isVisible()) || !game_.savedGame().currentFile.empty();
    // Only a game under way goes through playAgain. Otherwise the chosen goal's start values are
    // set directly.
    if (underWay) game_.goals().playAgain(chosenGoal_);
    else game_.goals().setInitValues(chosenGoal_);
    // The main window is shown, and the tutor offered, only while the main window is hidden, so a
    // later Play does neither again.
    if (main_ && !main_->isVisible()) {
        sLog("bringing up main form");
        main_->show();
        if (game_.settingsWindowView->chkTutorValue() == 1) game_.tutor().startTutor();
    }
    // Hiding also ends a running showModal loop, through hideEvent.
    hide();
}

void frmLoader::exit() {
    // With the main window up, the cross only dismisses the loader; with no game on screen, it
    // ends the program.
    if (main_ && main_->isVisible()) hide();
    else game_.program().end();
}

void frmLoader::showModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    QEventLoop loop;
    chooser_ = &loop;
    // The loop is entered only if show left the window visible; otherwise nothing would ever quit
    // it. chooser_ is cleared afterwards so a later hide does not touch the finished loop.
    if (isVisible()) loop.exec();
    chooser_ = nullptr;
    setWindowModality(Qt::NonModal);
}

void frmLoader::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Ends the modal loop whichever path hid the window.
    if (chooser_) chooser_->quit();
}

void frmLoader::closeEvent(QCloseEvent* event) {
    // The window is never closed directly; exit decides whether to hide it or end the program.
    event->ignore();
    exit();
}

void frmLoader::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Without the picture, the plain colours set in the constructor show instead.
    if (background_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

}  // namespace kestrava
