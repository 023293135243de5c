// The saved-game container: the file as a whole, its version block, and the
// sections that the modules owning them register, written in the order they
// were registered and read by their tags.
#pragma once

#include <functional>
#include <iosfwd>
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
    void loadGame(const std::string& path);
    bool loadVersion(LineReader& in);
    void clearSaved() { gameSaved = false; }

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
    bool writeFile(const std::string& path);
    void writeSections(std::ostream& file);
    bool readFile(const std::string& path, bool& versionMatches);
    void readSections(LineReader& in, bool& versionMatches);

    Game& game_;
    std::vector<Section> sections_;
};

}  // namespace kestrava
