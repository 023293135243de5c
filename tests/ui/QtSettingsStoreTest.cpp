/*
 * Checks that ui::QtSettingsStore keeps string values keyed by application, section and key in one
 * INI file per application inside the given folder. A read returns the supplied default when the
 * value is absent, and a later write replaces an earlier one. The first store closes at the end of
 * its scope, so the reopened store reads what was written.
 */
#include <gtest/gtest.h>

#include "support/Fakes.h"
#include "ui/QtSettingsStore.h"

namespace kestrava::test {
namespace {

TEST(QtSettingsStoreTest, KeepsTextsUnderApplicationSectionAndKey) {
    TempFolder folder;
    {
        ui::QtSettingsStore store(folder.path());
        EXPECT_EQ(store.read("vistane", "sound", "music", "1"), "1") << "default when absent";
        store.write("vistane", "sound", "music", "0");
        store.write("vistane", "arcades", "autoRepair", "1");
        store.write("vistane", "sound", "music", "2");  // a later write replaces
    }
    ui::QtSettingsStore reopened(folder.path());
    EXPECT_EQ(reopened.read("vistane", "sound", "music", "1"), "2");
    EXPECT_EQ(reopened.read("vistane", "arcades", "autoRepair", "0"), "1");
    EXPECT_EQ(reopened.read("vistane", "other", "tutor", "1"), "1");
    EXPECT_EQ(reopened.read("other", "sound", "music", "x"), "x") << "each application has its own file";
    // The file holds INI sections and key=value lines, as these searches expect.
    const std::string file = readFile(folder.file("vistane.ini"));
    EXPECT_NE(file.find("[sound]"), std::string::npos);
    EXPECT_NE(file.find("music=2"), std::string::npos);
}

}  // namespace
}  // namespace kestrava::test
