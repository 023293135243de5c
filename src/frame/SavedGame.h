// The saved-game container: the file as a whole, its version block, and the
// sections that the modules owning them register, written in the order they
// were registered and read by their tags.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace kestrava {

class Game;
class LineReader;
class LineWriter;

class SavedGame {
public:
    using Writer = std::function<void(LineWriter&)>;
    using Reader = std::function<void(LineReader&)>;

    explicit SavedGame(Game& game) : game_(game) {}

    // A module hands in, once, the opening tag of a section it owns (lower
    // case, as read lines are compared), how it is written and how it is read.
    void registerSection(const std::string& tag, Writer writer, Reader reader);
    // The same with the owner's own operations, e.g. &Calendar::saveSelf.
    template <class Owner, class Save, class Load>
    void registerSection(const std::string& tag, Owner& owner, Save save, Load load) {
        registerSection(tag, [&owner, save](LineWriter& out) { (owner.*save)(out); },
                        [&owner, load](LineReader& in) { (owner.*load)(in); });
    }
    // The registered tags in the order they are written.
    std::vector<std::string> tags() const;

    bool saveGame();
    // Opens a saved game, from the open dialog when the path is empty. A file
    // is read whole before anything of the game changes: one that cannot be
    // read whole is refused with a message, and the game in play goes on
    // untouched. True when the file was opened.
    bool loadGame(const std::string& path);
    bool loadVersion(LineReader& in);
    void clearSaved() { gameSaved = false; }

    // What reading a saved game's text section by section came to.
    struct Reading {
        bool versionMatches = false;
        // Why the text cannot be opened, in plain words; none when it reads whole.
        std::optional<std::string> refusal;
        // Every section was read, each the first time in the order they are
        // written: no section was read before one written ahead of it.
        bool everySectionInOrder = false;
    };
    // Reads the text into this game, every section it holds in turn; the
    // reading stops at the first line a section cannot take.
    Reading readText(const std::string& text);
    // The game as its saved game holds it.
    std::string text();

    std::string currentFile;
    bool gameSaved = false;

private:
    struct Section {
        std::string tag;
        Writer writer;
        Reader reader;
    };

    // The folder the open and save dialogs start in, and remembering the
    // folder of the file the player chose in one.
    std::string dialogFolder();
    void rememberFolder(const std::string& chosen);
    std::optional<std::string> chooseFileToOpen();
    void refuse(const std::string& path, const std::string& why);
    bool writeFile(const std::string& path);
    void writeSections(std::ostream& file);
    // The section a line opens; "<version>" and any line that opens none give null.
    const Section* sectionOpenedBy(const std::string& line) const;

    Game& game_;
    std::vector<Section> sections_;
};

}  // namespace kestrava
