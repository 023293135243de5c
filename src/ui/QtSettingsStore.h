// The per-user settings store on QSettings: one INI file per application,
// sections as groups.
#pragma once

#include "frame/Ports.h"

namespace kestrava::ui {

class QtSettingsStore : public SettingsStore {
public:
    // An empty folder means the user's own settings folder.
    explicit QtSettingsStore(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

    std::string read(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& fallback) override;
    void write(const std::string& app, const std::string& section, const std::string& key,
               const std::string& value) override;

private:
    std::filesystem::path folder_;
};

}  // namespace kestrava::ui
