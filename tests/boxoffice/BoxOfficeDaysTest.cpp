#include <gtest/gtest.h>

#include "support/BoxOfficeFakes.h"

namespace kestrava::test {
namespace {

// Start-up with the shipped tuning file and film list, then two months of
// play with a film in every slot: nothing may fail on the way.
TEST(BoxOfficeDays, TwoMonthsWithTheShippedContentRunCleanly) {
    BoxOfficeFixture f;
    f.random.continueWith(12345);
    f.game.startup().Main("");
    ASSERT_EQ(f.program.ends, 0);
    ASSERT_GE(f.movies.databaseCount, 150);
    ASSERT_GE(f.movies.buyCount, 1);
    f.movies.buyMovie(1);
    ASSERT_EQ(f.movies.myCount, 1);
    f.moviesView.setAssignAllChecked(true);
    f.movies.assignShowtimes(0);
    f.fillPositions();
    f.promos.addPromo(1);
    for (int day = 0; day < 56; ++day) f.game.calendar().nextDay();
    EXPECT_EQ(f.movies.myMovies[1]->getMyDays(), 56);
    EXPECT_EQ(f.game.calendar().currentMonth, 2);
    EXPECT_GE(f.rating.getRating(), 1);
    EXPECT_LE(f.rating.getRating(), 100);
    for (int month : {0, 1}) EXPECT_GE(f.rating.history[month], 1) << "recorded at the month's end";
    EXPECT_EQ(f.ratingView.bars[1].colour, 0x00C000u);
    EXPECT_GT(f.game.finances().deppromo, 0);
}

}  // namespace
}  // namespace kestrava::test
