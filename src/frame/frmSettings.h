// frmSettings: the player's four switches, kept in the per-user settings store.
#pragma once

#include <QCheckBox>
#include <QWidget>

#include "frame/FrameViews.h"
#include "ui/Tabs.h"

namespace kestrava {

class Game;

// A check box that a click only ever turns on or off, while the program may
// also set it greyed.
class SwitchBox : public QCheckBox {
    Q_OBJECT
public:
    SwitchBox(const QString& caption, QWidget* parent);
    int16_t value() const;
    void setValue(int16_t value);

protected:
    void nextCheckState() override;
};

class frmSettings : public QWidget, public SettingsWindowView {
    Q_OBJECT
public:
    explicit frmSettings(Game& game, QWidget* parent = nullptr);

    void getReg() override;
    int16_t chkSoundValue() const override { return chkSound->value(); }
    int16_t chkClickValue() const override { return chkClick->value(); }
    int16_t chkMusicValue() const override { return chkMusic->value(); }
    int16_t chkTutorValue() const override;
    void setChkTutorValue(int16_t value) override;
    // chkTutor shows the advisor's switch again, without running its click action.
    void showTutorBox();

    // Controls, by their names.
    ui::Tabs* SSTab1 = nullptr;
    SwitchBox *chkSound = nullptr, *chkClick = nullptr, *chkMusic = nullptr;
    SwitchBox* chkTutor = nullptr;

protected:
    // Closing only hides the window, so it keeps its state.
    void closeEvent(QCloseEvent* event) override;

private:
    int16_t stored(const char* section, const char* key) const;
    void store(const char* key, int16_t value);

    Game& game_;
};

}  // namespace kestrava
