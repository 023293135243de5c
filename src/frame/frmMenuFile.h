// frmMenuFile: the File menu, shown modally under the main window's title.
#pragma once

#include <QDialog>

#include <array>

#include "ui/LabelButton.h"

namespace kestrava {

class Game;

class frmMenuFile : public QDialog {
    Q_OBJECT
public:
    explicit frmMenuFile(Game& game, QWidget* parent = nullptr);

    // 0 "New Theater" .. 5 "Reload math", 6 the "X".
    std::array<ui::LabelButton*, 7> lbcOption{};

private:
    void act(int index);

    Game& game_;
};

}  // namespace kestrava
