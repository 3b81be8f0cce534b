#include "game/fight/instant_result.h"

#include <gtest/gtest.h>

#include <map>

#include "fight/fight_fixture.h"

namespace {

class InstantResultTest : public FightTest {
protected:
    static constexpr int Seeds = 4000;

    // The share of fights, over the same seeds for every gap, that the boxer stronger by `gap`
    // points of skill wins. The player's boxer is the stronger one or the weaker one.
    static double StrongerWins(int gap, bool playerStronger)
    {
        Boxer& stronger = playerStronger ? PlayerRecord() : OpponentRecord();
        Boxer& weaker = playerStronger ? OpponentRecord() : PlayerRecord();
        for (Boxer* boxer : {&stronger, &weaker})
            for (float& skill : boxer->skills)
                skill = 50.0f;
        stronger.skills[Strength] = static_cast<float>(50 + gap);
        int wins = 0;
        for (uint32_t seed = 1; seed <= Seeds; ++seed) {
            Fight& fight = Fights[FightIndex];
            fight.winner = -1;
            fight.koRound = fight.tkoRound = 0;
            fight.pointsA = fight.pointsB = 0;
            // Seeds far apart: neighbouring seeds give neighbouring first draws.
            SeedRandom(seed * 2654435761u);
            EXPECT_TRUE(DecideInstantResult(FightIndex));
            wins += fight.winner == (playerStronger ? PlayerIndex : OpponentIndex);
        }
        return static_cast<double>(wins) / Seeds;
    }
};

// A wider gap in skill never lowers the stronger boxer's chance: from the close-fight band on
// he wins half the fights, and from 80 points on every fight.
TEST_F(InstantResultTest, TheStrongerBoxersChanceGrowsWithTheGap)
{
    for (bool playerStronger : {true, false}) {
        SCOPED_TRACE(playerStronger ? "the player's boxer is stronger" : "the opponent is stronger");
        std::map<int, double> chance;
        for (int gap = 1; gap <= 100; ++gap)
            chance[gap] = StrongerWins(gap, playerStronger);
        const double close = chance[19];
        EXPECT_NEAR(close, 0.5 * 29 / 30, 0.03) << "a close fight: even, but for the draws";
        for (int gap = 2; gap <= 100; ++gap)
            EXPECT_GE(chance[gap], chance[gap - 1]) << "gap " << gap;
        for (int gap : {20, 30, 39, 40})
            EXPECT_NEAR(chance[gap], 0.5, 0.03) << "gap " << gap;
        EXPECT_NEAR(chance[60], 0.75, 0.03);
        EXPECT_EQ(chance[80], 1.0);
        EXPECT_EQ(chance[100], 1.0);
    }
}

}  // namespace
