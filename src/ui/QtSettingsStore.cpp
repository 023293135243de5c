/*
 * Reads and writes string settings by application, section and key, opening a fresh QSettings on
 * every call.
 */
#include "ui/QtSettingsStore.h"

#include <QSettings>

#include <memory>

#include "ui/Twips.h"

namespace kestrava::ui {

namespace {

std::unique_ptr<QSettings> open(const std::filesystem::path& folder, const std::string& app) {
    // With no folder, QSettings chooses the user-scope INI location and uses app as both the
    // organisation name and the application name.
    if (folder.empty()) return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, qs(app), qs(app));
    return std::make_unique<QSettings>(QString::fromStdString((folder / (app + ".ini")).string()),
                                       QSettings::IniFormat);
}

// Section and key join into a group path: section "Window" and key "Left" give "Window/Left".
QString path(const std::string& section, const std::string& key) { return qs(section) + "/" + qs(key); }

}  // namespace

std::string QtSettingsStore::read(const std::string& app, const std::string& section, const std::string& key,
                                  const std::string& fallback) {
    const auto settings = open(folder_, app);
    const QVariant value = settings->value(path(section, key));
    // Only a key that was never written returns fallback; a key written empty returns an empty
    // string.
    if (!value.isValid()) return fallback;
    return value.toString().toStdString();
}

void QtSettingsStore::write(const std::string& app, const std::string& section, const std::string& key,
                            const std::string& value) {
    const auto settings = open(folder_, app);
    settings->setValue(path(section, key), qs(value));
    // sync writes the file at once, so the next call's fresh QSettings sees the value.
    settings->sync();
}

}  // namespace kestrava::ui
