#include "frame/SavedGame.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <system_error>

#include "app/Game.h"
#include "frame/MessageLog.h"
#include "frame/Numbers.h"
#include "frame/Ports.h"
#include "frame/SavedGameIO.h"
#include "frame/Startup.h"

namespace kestrava {

void SavedGame::registerSection(const std::string& tag, Writer writer, Reader reader) {
    if (tag == "<version>" || tag != numbers::toLower(tag))
        throw std::logic_error("not a section tag the loader can find: " + tag);
    for (const auto& section : sections_)
        if (section.tag == tag) throw std::logic_error("section registered twice: " + tag);
    sections_.push_back({tag, std::move(writer), std::move(reader)});
}

std::vector<std::string> SavedGame::tags() const {
    std::vector<std::string> tags;
    for (const auto& section : sections_) tags.push_back(section.tag);
    return tags;
}

bool SavedGame::saveGame() {
    if (currentFile.empty()) {
        const auto chosen = game_.dialogs().saveFile(dialogFolder());
        if (!chosen) return false;
        rememberFolder(*chosen);
        currentFile = *chosen;
    }
    if (!writeFile(currentFile)) return false;
    game_.log().logMessage("saved " + currentFile, 0);
    gameSaved = true;
    return true;
}

namespace {

// Where the last folder chosen in a file dialog is kept, beside the settings.
constexpr const char* kSettingsApp = "vistane";
constexpr const char* kFilesSection = "files";
constexpr const char* kLastFolderKey = "lastFolder";

}  // namespace

// The dialogs start where the player last chose a file; the first time, or
// when that folder is gone, in the saved-games folder of the player's own
// data folder, never in the program's folder (an installed program's folder
// is not writable, and saved games do not belong among its files).
std::string SavedGame::dialogFolder() {
    namespace fs = std::filesystem;
    std::error_code error;
    const std::string last = game_.settings().read(kSettingsApp, kFilesSection, kLastFolderKey, "");
    if (!last.empty() && fs::is_directory(fs::path(last), error)) return last;
    const fs::path data = game_.program().dataFolder();
    if (data.empty()) return {};
    const fs::path saves = data / "saves";
    fs::create_directories(saves, error);  // the dialog still opens, wherever it can, if this fails
    return saves.string();
}

void SavedGame::rememberFolder(const std::string& chosen) {
    const std::filesystem::path folder = std::filesystem::path(chosen).parent_path();
    if (!folder.empty()) game_.settings().write(kSettingsApp, kFilesSection, kLastFolderKey, folder.string());
}

// The whole game goes to a file beside the target first and replaces the
// target only when complete, so a failed save never costs the player the
// previous one.
bool SavedGame::writeFile(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    fs::path temporary = target;
    temporary += ".saving";
    bool written = false;
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        try {
            writeSections(file);
            file.flush();
            written = static_cast<bool>(file);
        } catch (const std::exception&) {
            written = false;
        }
    }
    std::error_code error;
    if (!written) {
        fs::remove(temporary, error);
        return false;
    }
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

void SavedGame::writeSections(std::ostream& file) {
    LineWriter out(file);
    out.line("<version>");
    out.keyValue("programVersion", game_.startup().versionString);
    out.line("</version>");
    for (const auto& section : sections_) section.writer(out);
}

void SavedGame::loadGame(const std::string& path) {
    if (path.empty()) {
        const auto chosen = game_.dialogs().openFile(dialogFolder());
        if (!chosen) return;
        rememberFolder(*chosen);
        currentFile = *chosen;
    } else {
        currentFile = path;
    }
    game_.log().clearLog();
    game_.log().logMessage("Loading " + currentFile, 0);

    bool versionMatches = false;
    const bool complete = readFile(currentFile, versionMatches);
    // Whatever was read, also up to a bad line, the whole game shows it.
    game_.finishLoad();
    if (complete && !versionMatches)
        game_.dialogs().tell(
            "This saved game is from a different program version.  There may be unexpected results.");
}

// False when the load ended early: the file cannot be opened or read, or a
// section's reader met a line it cannot take. The load then ends quietly,
// keeping the sections read so far.
bool SavedGame::readFile(const std::string& path, bool& versionMatches) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    if (!file) return false;
    game_.drawContentAfresh();
    LineReader in(file);
    try {
        readSections(in, versionMatches);
    } catch (const LoadError&) {
        return false;
    } catch (const RangeError&) {
        return false;
    }
    // A read error looks like the end of the file to the line reader (a
    // folder named like a saved game, a bad disk).
    return !file.bad();
}

// A line that is no registered tag is passed over, content lines of an
// unknown section too.
void SavedGame::readSections(LineReader& in, bool& versionMatches) {
    while (!in.atEnd()) {
        const std::string line = numbers::toLower(in.readLine());
        if (line == "<version>") {
            versionMatches = loadVersion(in);
            continue;
        }
        for (const auto& section : sections_) {
            if (section.tag == line) {
                section.reader(in);
                break;
            }
        }
    }
}

bool SavedGame::loadVersion(LineReader& in) {
    std::string version;
    for (;;) {
        const std::string line = in.readLine();
        if (isClosingLine(line)) break;
        std::string key, value;
        if (splitKeyValue(line, key, value) && numbers::toLower(key) == "programversion")
            version = value;
    }
    return numbers::toLower(version) == numbers::toLower(game_.startup().versionString);
}

}  // namespace kestrava
