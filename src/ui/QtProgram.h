// Ending and restarting the program.
#pragma once

#include "frame/Ports.h"

namespace kestrava::ui {

class QtProgram : public Program {
public:
    // Hides every window and leaves every event loop, modal ones included.
    void end() override;
    // Starts a fresh copy of this executable with no command line, then ends.
    void restart() override;
    std::filesystem::path folder() const override;
    // "vistane" in the player's data home ($XDG_DATA_HOME, or ~/.local/share).
    std::filesystem::path dataFolder() const override;
    bool ended() const override { return ended_; }

private:
    bool ended_ = false;
};

}  // namespace kestrava::ui
