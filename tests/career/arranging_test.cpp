#include <gtest/gtest.h>

#include <algorithm>

#include "career/career_fixture.h"
#include "game/career/arranging.h"

// Each place of the class's top 100 takes the first boxer, in index order, of its rank in the
// listed class; boxers of other classes and ranks past 100 are passed over, and a place that
// nobody holds keeps what the last list left in it.
TEST_F(CareerTest, TopHundredTakesTheFirstHolderOfEachRankInTheClass)
{
    std::fill(std::begin(ClassTop100), std::end(ClassTop100), int16_t{-7});
    struct Holder {
        int boxer, weightClass, rank;
    };
    const Holder holders[] = {
        {40, 4, 1},   {41, 4, 1},     // a rank held twice: the lower index
        {10, 5, 2},   {3, 4, 2},      // another class first, then the class's own
        {900, 4, 100}, {901, 4, 101}, // the last place, and one past it
        {2499, 4, 50}, {0, 4, 0},     // the last boxer, and no rank at all
    };
    for (const Holder& h : holders) {
        Boxers[h.boxer].weightClass = static_cast<int16_t>(h.weightClass);
        Boxers[h.boxer].rank = static_cast<int16_t>(h.rank);
    }
    RankingsClass = 4;
    FillClassTop100();
    EXPECT_EQ(ClassTop100[0], 40);
    EXPECT_EQ(ClassTop100[1], 3);
    EXPECT_EQ(ClassTop100[49], 2499);
    EXPECT_EQ(ClassTop100[99], 900);
    for (int p : {2, 48, 50, 98})
        EXPECT_EQ(ClassTop100[p], -7) << "nobody of rank " << p + 1;

    RankingsClass = 5;
    FillClassTop100();
    EXPECT_EQ(ClassTop100[1], 10);
    EXPECT_EQ(ClassTop100[0], 40) << "kept from the last list";
}
