// A theater whose lists stand at the 16-bit limit, for the tests that play
// such a game and for the benchmark that times its load. Standard library and
// core headers only, so a benchmark program can compile it as it stands.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace kestrava::test {

// The most entries a 16-bit count can number.
inline constexpr int kListLimit = 32767;

// How many entries each list of the saved game holds.
struct SavedLists {
    int staff = kListLimit;
    int films = kListLimit;     // on offer, and owned
    int machines = kListLimit;  // on the arcade buy list, and in the room
};

// A saved game with those lists. Seven of the staff hold the seven positions
// and nobody grows angry for lack of work, every slot shows a film (slot 8 the
// last one owned), the owned films drop in popularity on the next day, and
// the date is the last day of a year, so the next day step runs every
// roll-over. It needs at least seven staff and one film.
std::string limitSavedGame(const SavedLists& lists = {});

// A program folder: the game's data folder `data` copied into `folder`, then
// movies.lst, games.lst and employees.cfg rewritten with `count` entries each
// (0 keeps them as shipped), and the tuning keys in `tuning` appended to
// math.txt (a later line wins).
void writeProgramFolder(const std::filesystem::path& folder, const std::filesystem::path& data, int count,
                        const std::map<std::string, std::string>& tuning = {});

}  // namespace kestrava::test
