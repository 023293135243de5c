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
    int16_t chkSound() const override { return chkSound_->value(); }
    int16_t chkClick() const override { return chkClick_->value(); }
    int16_t chkMusic() const override { return chkMusic_->value(); }
    int16_t chkTutor() const override;
    void setChkTutor(int16_t value) override;
    // chkTutor shows the advisor's switch again, without running its click action.
    void showTutorBox();

    ui::Tabs* SSTab1 = nullptr;
    SwitchBox* box(const char* name) const;

protected:
    // Closing only hides the window, so it keeps its state.
    void closeEvent(QCloseEvent* event) override;

private:
    int16_t stored(const char* section, const char* key) const;
    void store(const char* key, int16_t value);

    Game& game_;
    SwitchBox* chkSound_;
    SwitchBox* chkClick_;
    SwitchBox* chkMusic_;
    SwitchBox* chkTutor_;
};

}  // namespace kestrava
