#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "frame/Numbers.h"
#include "support/Fakes.h"
#include "support/SensiblePlayer.h"

namespace kestrava::test {
namespace {

// The opening tag of every section at the top level of a saved game, in file
// order: a section runs from its tag to the line that closes it.
std::vector<std::string> topLevelTags(const std::string& file) {
    const std::string text = numbers::toLower(file);
    std::vector<std::string> tags;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::string tag = text.substr(from, text.find("\r\n", from) - from);
        tags.push_back(tag);
        const std::string closing = "\r\n</" + tag.substr(1) + "\r\n";
        const std::size_t close = text.find(closing, from);
        if (tag.size() < 3 || tag[0] != '<' || close == std::string::npos) {
            ADD_FAILURE() << "no section at: " << text.substr(from, 80);
            break;
        }
        from = close + closing.size();
    }
    return tags;
}

// Every section a game writes is one its container reads back by its tag:
// what a module writes under a tag it has not registered would be skipped on
// every load. The sections come in the order of the file, each once.
TEST(GameTest, EverySectionWrittenIsRegisteredAndTheyComeInTheOrderOfTheFile) {
    GameFixture f;
    f.random.continueWith(7);
    f.game.startup().Main("");
    SensiblePlayer player(f.game);
    for (int day = 0; day < 40; ++day) player.playDay();
    TempFolder folder;
    SavedGame& saved = f.game.savedGame();
    saved.currentFile = folder.file("game.zvq").string();
    ASSERT_TRUE(saved.saveGame());

    const std::vector<std::string> registered = saved.tags();
    EXPECT_EQ(registered, (std::vector<std::string>{"<calendar>", "<finances>", "<positions>", "<emps>", "<movies>",
                                                    "<showtimes>", "<concessions>", "<arcades>", "<promotions>",
                                                    "<loans>", "<ratings>", "<building>"}));
    std::vector<std::string> written = {"<version>"};
    written.insert(written.end(), registered.begin(), registered.end());
    EXPECT_EQ(topLevelTags(readFile(saved.currentFile)), written);
}

TEST(GameTest, ASectionIsRegisteredOnceUnderATagTheLoaderCanFind) {
    GameFixture f;
    SavedGame& saved = f.game.savedGame();
    const auto nothing = [](LineWriter&) {};
    const auto none = [](LineReader&) {};
    EXPECT_THROW(saved.registerSection("<loans>", nothing, none), std::logic_error) << "owned by the bank";
    EXPECT_THROW(saved.registerSection("<Extra>", nothing, none), std::logic_error) << "read lines are lower case";
    EXPECT_THROW(saved.registerSection("<version>", nothing, none), std::logic_error) << "the container's own";
    EXPECT_EQ(saved.tags().size(), 12u);
}

}  // namespace
}  // namespace kestrava::test
