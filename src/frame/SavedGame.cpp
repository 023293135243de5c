#include "frame/SavedGame.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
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

std::optional<std::string> SavedGame::chooseFileToOpen() {
    const auto chosen = game_.dialogs().openFile(dialogFolder());
    if (chosen) rememberFolder(*chosen);
    return chosen;
}

namespace {

// Reads the whole file; gives why it cannot be read, in plain words, or
// nothing when its text was read.
std::optional<std::string> readWholeFile(const std::string& path, std::string& text) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(fs::path(path), error);
    if (!fs::exists(status)) return "there is no such file";
    if (fs::is_directory(status)) return "it is a folder, not a saved game";
    std::ifstream file(fs::path(path), std::ios::binary);
    std::ostringstream bytes;
    if (file && file.peek() != std::char_traits<char>::eof()) bytes << file.rdbuf();
    if (!file || file.bad()) return "it cannot be read";
    text = std::move(bytes).str();
    return std::nullopt;
}

}  // namespace

// Opening is all or nothing: the file is read whole, then read through on a
// scratch game, before the game in play takes anything from it. The read that
// follows on the game in play is then the same read on the same text, and
// cannot stop half-way.
bool SavedGame::loadGame(const std::string& path) {
    const std::optional<std::string> file = path.empty() ? chooseFileToOpen() : path;
    if (!file) return false;
    std::string text;
    std::optional<std::string> refusal = readWholeFile(*file, text);
    if (!refusal) refusal = game_.refusalOf(text);
    if (refusal) {
        refuse(*file, *refusal);
        return false;
    }
    currentFile = *file;
    game_.log().clearLog();
    game_.log().logMessage("Loading " + currentFile, 0);
    game_.drawContentAfresh();
    const Reading reading = readText(text);
    game_.finishLoad();
    if (!reading.versionMatches)
        game_.dialogs().tell(
            "This saved game is from a different program version.  There may be unexpected results.");
    return true;
}

void SavedGame::refuse(const std::string& path, const std::string& why) {
    game_.dialogs().tell("\"" + path + "\" could not be opened: " + why + ". Your game goes on as it was.");
}

const SavedGame::Section* SavedGame::sectionOpenedBy(const std::string& line) const {
    for (const auto& section : sections_)
        if (section.tag == line) return &section;
    return nullptr;
}

namespace {

// A section's name as the player reads it: its tag without the brackets.
std::string sectionName(const std::string& tag) { return tag.substr(1, tag.size() - 2); }

// The line as a message quotes it: a long line by its beginning.
std::string quoted(const std::string& line) {
    constexpr std::size_t kLongest = 40;
    if (line.size() <= kLongest) return "\"" + line + "\"";
    return "\"" + line.substr(0, kLongest - 3) + "...\"";
}

std::string lineRefused(const LineReader& in, const std::string& tag, const std::string& what) {
    return "line " + std::to_string(in.lineNumber()) + " of its " + sectionName(tag) + " section, " +
           quoted(in.lastLine()) + ", " + what;
}

}  // namespace

// A line that opens no section is passed over, content lines of an unknown
// section too. Sections may stand in any order and repeat.
SavedGame::Reading SavedGame::readText(const std::string& text) {
    std::istringstream file(text);
    LineReader in(file);
    Reading reading;
    std::string tag;  // of the section being read
    bool anySection = false;
    std::size_t nextInOrder = 0;  // the place of the section due next in the written order
    bool inOrder = true;
    try {
        while (!in.atEnd()) {
            const std::string line = numbers::toLower(in.readLine());
            if (line == "<version>") {
                tag = line;
                reading.versionMatches = loadVersion(in);
                continue;
            }
            const Section* section = sectionOpenedBy(line);
            if (!section) continue;
            const auto place = static_cast<std::size_t>(section - sections_.data());
            if (place == nextInOrder) ++nextInOrder;
            else if (place > nextInOrder) inOrder = false;
            tag = section->tag;
            section->reader(in);
            anySection = true;
        }
    } catch (const CutOffError&) {
        reading.refusal = "it ends inside its " + sectionName(tag) + " section (the file is cut off)";
        return reading;
    } catch (const LoadError& error) {
        reading.refusal = lineRefused(in, tag, error.what());
        return reading;
    } catch (const RangeError&) {
        reading.refusal = lineRefused(in, tag, "holds a number that does not fit its field");
        return reading;
    }
    if (!anySection) reading.refusal = "it is not a saved game: it holds none of a game's sections";
    reading.everySectionInOrder = inOrder && nextInOrder == sections_.size();
    return reading;
}

std::string SavedGame::text() {
    std::ostringstream out;
    writeSections(out);
    return std::move(out).str();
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
