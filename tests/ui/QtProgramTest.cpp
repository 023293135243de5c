/*
 * Checks where ui::QtProgram places the player's data folder: under XDG_DATA_HOME when that is
 * set, and otherwise under HOME's .local/share, in the game's own subfolder in both cases.
 * ScopedEnvironment sets HOME and XDG_DATA_HOME for one scope and restores them afterwards.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ui/QtProgram.h"

namespace kestrava::test {
namespace {

// Sets an environment variable for the life of the object, then puts it back.
class ScopedEnvironment {
public:
    // Records whether the variable existed as well as its value, because restoring an unset
    // variable means removing it, not setting it empty.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), before_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (had_) qputenv(name_, before_);
        else qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray before_;
};

TEST(QtProgramTest, ThePlayersDataFolderIsTheGamesOwnInTheDataHome) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const std::filesystem::path root(temp.path().toStdString());
    const ScopedEnvironment home("HOME", temp.path().toLocal8Bit());
    {
        const ScopedEnvironment dataHome("XDG_DATA_HOME", (temp.path() + "/data").toLocal8Bit());
        EXPECT_EQ(ui::QtProgram().dataFolder(), root / "data" / "vistane");
    }
    // An empty value counts as no data home here, so the default under HOME applies.
    const ScopedEnvironment noDataHome("XDG_DATA_HOME", QByteArray());
    EXPECT_EQ(ui::QtProgram().dataFolder(), root / ".local" / "share" / "vistane") << "the data home's default";
}

}  // namespace
}  // namespace kestrava::test
