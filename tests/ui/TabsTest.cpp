/*
 * Checks that ui::Tabs reports each change with the index of the tab being left. Adding tabs and
 * reselecting the current tab report nothing, so going 0 to 2, to 0 and to 0 again yields 0 then
 * 2.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "ui/Tabs.h"

namespace kestrava::test {
namespace {

TEST(TabsTest, AChangeReportsTheTabLeft) {
    ui::Tabs tabs(nullptr);
    std::vector<int> left;
    tabs.setOnTabChange([&](int previous) { left.push_back(previous); });
    for (const char* caption : {"Buy", "Schedule", "Ads"}) tabs.addTab(new QLabel(caption), caption);
    EXPECT_TRUE(left.empty()) << "adding tabs changes nothing";
    tabs.setTab(2);
    tabs.setTab(0);
    tabs.setTab(0);
    EXPECT_EQ(left, (std::vector<int>{0, 2}));
    EXPECT_EQ(tabs.Tab(), 0);
}

}  // namespace
}  // namespace kestrava::test
