// Message boxes, input boxes and the saved-game file dialogs.
#pragma once

#include <functional>
#include <map>

#include "frame/Ports.h"

class QWidget;

namespace kestrava::ui {

class QtDialogs : public Dialogs {
public:
    // The title of boxes that carry none of their own.
    static constexpr const char* kProgramTitle = "Vistane";
    // Two choices in the open and save dialogs.
    static constexpr const char* kFileFilter = "Vistane saved games (*.ZVQ *.zvq);;All File (*)";

    Answer askYesNo(const std::string& text) override;
    Answer askYesNoCancel(const std::string& text) override;
    void tell(const std::string& text, const std::string& title = {}) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title = {},
                                     const std::string& initial = {}) override;
    std::optional<std::string> openFile(const std::string& folder) override;
    std::optional<std::string> saveFile(const std::string& folder) override;
    // Each screen is shown by the window set for it; without one, nothing shows.
    void showScreen(Screen screen) override;
    void setScreen(Screen screen, std::function<void()> show) { screens_[screen] = std::move(show); }

private:
    std::map<Screen, std::function<void()>> screens_;
};

}  // namespace kestrava::ui
