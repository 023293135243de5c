/*
 * Defines SwitchBox and frmSettings. SwitchBox is a check box whose three states map to the values
 * 0, 1 and 2. frmSettings is a tool window with two tabs and four SwitchBoxes. getReg loads the
 * boxes from the per-user settings store. Each change to a sound box writes its value back to the
 * "sound" section. The music box also starts or stops the music. The advisor box's value is owned
 * by the Tutor, and this window only mirrors it.
 */
#include "frame/frmSettings.h"

#include <QCloseEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/Game.h"
#include "frame/Numbers.h"
#include "frame/Ports.h"
#include "frame/SoundBoard.h"
#include "goals/Tutor.h"
#include "ui/Twips.h"

namespace kestrava {

using ui::place;

// Starts checked, so value() is 1 until getReg sets the stored value.
SwitchBox::SwitchBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
    setCheckState(Qt::Checked);
}

// Greyed (PartiallyChecked) maps to 2.
int16_t SwitchBox::value() const {
    switch (checkState()) {
        case Qt::Unchecked: return 0;
        case Qt::Checked: return 1;
        default: return 2;
    }
}

void SwitchBox::setValue(int16_t value) {
    // Any value other than 1 or 2 unchecks the box; for example, 5 gives 0.
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

// A click never leads to greyed. From checked it goes to unchecked, and from unchecked or greyed
// it goes to checked.
void SwitchBox::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

namespace {
// The application name passed to the settings store for both reading and writing.
constexpr const char* kApp = "vistane";
}

frmSettings::frmSettings(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      game_(game) {
    setWindowTitle("Vistane - Settings");
    setFixedSize(ui::px(3255), ui::px(2385));
    SSTab1 = new ui::Tabs(this);
    SSTab1->setObjectName("SSTab1");
    place(SSTab1, 60, 60, 3135, 2265);

    auto* sounds = new QWidget;
    auto* soundsLayout = new QVBoxLayout(sounds);
    chkSound = new SwitchBox("Sound Effects", sounds);
    chkClick = new SwitchBox("Button clicks", sounds);
    chkMusic = new SwitchBox("Music", sounds);
    for (SwitchBox* box : {chkSound, chkClick, chkMusic}) soundsLayout->addWidget(box);
    soundsLayout->addStretch();
    SSTab1->addTab(sounds, "Sounds");

    auto* other = new QWidget;
    auto* otherLayout = new QVBoxLayout(other);
    chkTutor = new SwitchBox("Show Business Advisor", other);
    otherLayout->addWidget(chkTutor);
    otherLayout->addStretch();
    SSTab1->addTab(other, "Other");

    chkSound->setObjectName("chkSound");
    chkClick->setObjectName("chkClick");
    chkMusic->setObjectName("chkMusic");
    chkTutor->setObjectName("chkTutor");

    // The click actions run on every change of a box, by the player or by the program.
    connect(chkSound, &QCheckBox::stateChanged, this, [this] { store("effects", chkSound->value()); });
    connect(chkClick, &QCheckBox::stateChanged, this, [this] { store("click", chkClick->value()); });
    // This runs on every change, including one made by getReg at load. Loading a stored 0
    // therefore stops the music.
    connect(chkMusic, &QCheckBox::stateChanged, this, [this] {
        store("music", chkMusic->value());
        if (chkMusic->value() == 1) game_.soundBoard().startMusic();
        else game_.soundBoard().stopMusic();
    });
    // The advisor keeps the box's value and runs its click action itself.
    connect(chkTutor, &QCheckBox::stateChanged, this, [this] { setChkTutorValue(chkTutor->value()); });
}

// A stored text that is not 0, 1 or 2 (the store can be edited by hand) reads as off.
int16_t frmSettings::stored(const char* section, const char* key) const {
    // "1" is passed as the fallback text, so a key that is missing reads as on.
    const std::string text = game_.settings().read(kApp, section, key, "1");
    try {
        // A number outside the int16 range throws RangeError and reads as 0. A number in range but
        // outside 0..2, such as 3, also reads as 0.
        const int16_t value = numbers::toInt16Rounded(numbers::leadingNumber(text));
        return value >= 0 && value <= 2 ? value : int16_t{0};
    } catch (const RangeError&) {
        return 0;
    }
}

void frmSettings::store(const char* key, int16_t value) {
    // Always writes to the "sound" section. The advisor box is written by the Tutor under "other".
    game_.settings().write(kApp, "sound", key, std::to_string(value));
}

// Setting each box fires its stateChanged whenever the value changes, so loading also writes the
// values back and starts or stops the music. The advisor value goes through the Tutor, which may
// open or close the advisor.
void frmSettings::getReg() {
    chkSound->setValue(stored("sound", "effects"));
    chkMusic->setValue(stored("sound", "music"));
    chkClick->setValue(stored("sound", "click"));
    setChkTutorValue(stored("other", "tutor"));
}

// Read from the Tutor, which holds the value, not from the box.
int16_t frmSettings::chkTutorValue() const { return game_.tutor().getTutorBox(); }

// setTutorBox may start or end the advisor. showTutorBox then redraws the box from the Tutor's
// value.
void frmSettings::setChkTutorValue(int16_t value) {
    game_.tutor().setTutorBox(value);
    showTutorBox();
}

void frmSettings::showTutorBox() {
    // Blocking signals keeps this setValue from firing stateChanged, which would re-enter
    // setChkTutorValue.
    const QSignalBlocker quiet(chkTutor);
    chkTutor->setValue(game_.tutor().getTutorBox());
}

void frmSettings::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window from closing, and hide() takes its place.
    event->ignore();
    hide();
}

}  // namespace kestrava
