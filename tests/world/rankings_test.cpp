/*
 * Checks how boxers of one weight class are put in order, by value first and wins second, and how
 * a boxer trades ranks with another. The tests of ranks share the global Boxers table, which the
 * fixture blanks before each test: they place a few boxers in class 5, rank them and read the
 * table back, while boxers left in class 1 show whether anything outside the class changed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/world/rankings.h"
#include "support/rules_run.h"

namespace {

class RankingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        StartRulesRun();
        for (int i = 0; i < BoxerCount; ++i) {
            Boxers[i] = Boxer{};
            Boxers[i].weightClass = 1;
            // A wrong index on purpose: ranking one class has to write the index of the whole
            // table, and a test looks for that.
            Boxers[i].index = 9999;
        }
    }
    // Places boxers in class 5 with the given values and wins, from index `first` on.
    void PlaceClass(int first, const std::vector<std::pair<int, int>>& valueAndWins)
    {
        for (size_t k = 0; k < valueAndWins.size(); ++k) {
            Boxer& b = Boxers[first + static_cast<int>(k)];
            b.weightClass = 5;
            b.value = static_cast<int16_t>(valueAndWins[k].first);
            b.wins = static_cast<int16_t>(valueAndWins[k].second);
        }
    }
};

} // namespace

TEST_F(RankingsTest, CompareStandingOrdersByValueThenWins)
{
    struct Case {
        int valueA, winsA, valueB, winsB;
        bool above;
    };
    // The last case is a tie: neither boxer stands above the other.
    const Case cases[] = {
        {100, 0, 99, 50, true}, {99, 50, 100, 0, false}, {100, 5, 100, 4, true},
        {100, 4, 100, 5, false}, {100, 5, 100, 5, false},
    };
    for (const Case& c : cases) {
        Boxer a{};
        Boxer b{};
        a.value = static_cast<int16_t>(c.valueA);
        a.wins = static_cast<int16_t>(c.winsA);
        b.value = static_cast<int16_t>(c.valueB);
        b.wins = static_cast<int16_t>(c.winsB);
        EXPECT_EQ(CompareStanding(a, b), c.above) << c.valueA << "/" << c.winsA;
    }
}

TEST_F(RankingsTest, EqualBoxersKeepTheExchangeSortOrder)
{
    // a, b, c, d, e in index order; d is lower, the others equal: ranks go b, c, a, e, d.
    PlaceClass(10, {{50, 3}, {50, 3}, {50, 3}, {40, 3}, {50, 3}});
    // CompareStanding is false between equals, so the sort's exchanges decide their order; a
    // stable sort would give a, b, c, e, d and fail here.
    RankWeightClass(5);
    const int a = 10, b = 11, c = 12, d = 13, e = 14;
    EXPECT_EQ(Boxers[b].rank, 1);
    EXPECT_EQ(Boxers[c].rank, 2);
    EXPECT_EQ(Boxers[a].rank, 3);
    EXPECT_EQ(Boxers[e].rank, 4);
    EXPECT_EQ(Boxers[d].rank, 5);
}

TEST_F(RankingsTest, RanksFollowValueThenWinsAndEveryIndexIsWritten)
{
    PlaceClass(100, {{10, 0}, {30, 1}, {30, 7}, {20, 0}});
    RankWeightClass(5);
    EXPECT_EQ(Boxers[102].rank, 1);
    EXPECT_EQ(Boxers[101].rank, 2);
    EXPECT_EQ(Boxers[103].rank, 3);
    EXPECT_EQ(Boxers[100].rank, 4);
    EXPECT_EQ(Boxers[0].rank, 0) << "other classes keep their ranks";
    for (int i = 0; i < BoxerCount; ++i)
        ASSERT_EQ(Boxers[i].index, static_cast<uint32_t>(i));
}

TEST_F(RankingsTest, SetRankInClassExchangesOnlyWithinTheClass)
{
    PlaceClass(20, {{1, 0}, {2, 0}, {3, 0}});
    Boxers[20].rank = 1;
    Boxers[21].rank = 2;
    Boxers[22].rank = 3;
    Boxers[0].rank = 2;  // class 1, holds rank 2 too, at a lower index

    // Boxer 22 goes from rank 3 to 2 and boxer 21 takes his 3, so the class still holds 1, 2 and 3
    // once each.
    SetRankInClass(22, 2);
    EXPECT_EQ(Boxers[22].rank, 2);
    EXPECT_EQ(Boxers[21].rank, 3);
    EXPECT_EQ(Boxers[0].rank, 2);

    SetRankInClass(22, 2);  // his own rank
    EXPECT_EQ(Boxers[22].rank, 2);
    SetRankInClass(22, 40);  // nobody holds it
    EXPECT_EQ(Boxers[22].rank, 2);
    EXPECT_EQ(Boxers[21].rank, 3);
    EXPECT_EQ(Boxers[20].rank, 1);
}
