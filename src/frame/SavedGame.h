// The saved-game container: the file as a whole, its version block, the
// fixed order of sections, and the dispatch of sections to their readers.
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

    // Opening tags in the order the sections are written.
    static const std::vector<std::string>& sectionTags();

    explicit SavedGame(Game& game) : game_(game) {}

    // A module hands in how its section is written and read; tag is one of sectionTags().
    void registerSection(const std::string& tag, Writer writer, Reader reader);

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
    void readFile(LineReader& in, bool& versionMatches);

    Game& game_;
    std::vector<Section> sections_;
};

}  // namespace kestrava
