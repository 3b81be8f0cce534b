/*
 * Decides one bout in several ways, has the result recorded and compares what changed on the two
 * boxers, the manager and the class ranking. Each table row is one bout: Decide() writes the
 * outcome into the fight, SeedFor() picks a seed where the random draws matter, and EnterResult()
 * does the recording. The rows of one test share a single set-up, so each row first puts back the
 * counters, potentials or ranks it checks, together with PurseDue.
 */
#include "game/fight/fight_result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fight/fight_fixture.h"
#include "fight/fight_result_fixture.h"

namespace {

// The records the result screen's entry makes.
void EnterResult()
{
    RecordFightResult();
}

}  // namespace

TEST_F(FightResultTest, EntryRecordsTheOutcomeOnceOnBothBoxersAndTheManager)
{
    // The a columns are the player's boxer, the b columns the rival and the m columns the manager.
    // The last column is the newest entry in LastResults: 1 for a win, 2 for a loss, 3 for a draw.
    struct Case {
        const char* name;
        int16_t winner, ko, tko;
        int aWins, aDraws, aLosses, aKo, bWins, bDraws, bLosses, bKo;
        int mWins, mDraws, mLosses;
        int16_t last;
    };
    const Case cases[] = {
        {"win by K.O.", Player, 4, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1},
        {"win by T.K.O. is no K.O. win", Player, 0, 6, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1},
        {"win on points", Player, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1},
        {"loss by K.O.", Rival, 3, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 2},
        {"loss by T.K.O.", Rival, 0, 2, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 2},
        {"draw", DrawWinner, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int16_t b : {Player, Rival}) {
            Boxers[b].wins = Boxers[b].draws = Boxers[b].losses = Boxers[b].koWins = 0;
        }
        TheManager.wins = TheManager.draws = TheManager.losses = 0;
        // Recording shifts the ten entries one place to the left and writes the new one at the
        // end: a tail of 1, 2, 1 followed by a loss becomes 1, 2, 1, 2. The second entry must not
        // shift them again.
        const int16_t before[10] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 1};
        std::copy(before, before + 10, LastResults);
        Decide(c.winner, c.ko, c.tko);
        PurseDue = 0;
        SelectedBoxer = Player;
        EnterResult();
        EnterResult();  // a second entry of the same result
        const Boxer& a = Boxers[Player];
        const Boxer& b = Boxers[Rival];
        EXPECT_EQ(SelectedBoxer, -1);
        // A win has to read 1 here, not 2, although the result was entered twice.
        EXPECT_EQ(std::vector<int>({a.wins, a.draws, a.losses, a.koWins}),
                  std::vector<int>({c.aWins, c.aDraws, c.aLosses, c.aKo}));
        EXPECT_EQ(std::vector<int>({b.wins, b.draws, b.losses, b.koWins}),
                  std::vector<int>({c.bWins, c.bDraws, c.bLosses, c.bKo}));
        EXPECT_EQ(std::vector<int>({TheManager.wins, TheManager.draws, TheManager.losses}),
                  std::vector<int>({c.mWins, c.mDraws, c.mLosses}));
        const std::vector<int16_t> expected = {0, 0, 0, 0, 0, 0, 1, 2, 1, c.last};
        EXPECT_EQ(std::vector<int16_t>(LastResults, LastResults + 10), expected) << "the oldest drops out";
    }
}

TEST_F(FightResultTest, AWinRaisesEachPotentialByNoneOrOneUpTo99)
{
    const int16_t start[SkillCount] = {99, 98, 98, 50, 50, 10, 0};
    struct Case {
        int draw;  // every potential's rnd(2)
        std::vector<int16_t> after;
    };
    // A draw of 1 turns 98 into 99 but leaves 99 where it is; a draw of 0 moves nothing.
    const Case cases[] = {
        {1, {99, 99, 99, 51, 51, 11, 1}},
        {0, {99, 98, 98, 50, 50, 10, 0}},
    };
    for (const Case& c : cases) {
        std::copy(start, start + SkillCount, Boxers[Player].potentials);
        PurseDue = 0;
        Decide(Player);
        SeedRandom(SeedFor(std::vector<Draw>(SkillCount, Exactly(2, c.draw))));
        EnterResult();
        EXPECT_EQ(std::vector<int16_t>(Boxers[Player].potentials, Boxers[Player].potentials + SkillCount), c.after)
            << c.draw;
    }
    // A loss or a draw leaves them alone.
    for (int16_t winner : {Rival, static_cast<int16_t>(DrawWinner)}) {
        std::copy(start, start + SkillCount, Boxers[Player].potentials);
        PurseDue = 0;
        Decide(winner);
        EnterResult();
        EXPECT_TRUE(std::equal(start, start + SkillCount, Boxers[Player].potentials)) << winner;
    }
}

TEST_F(FightResultTest, RanksClimbDropAndChangeHandsWithTheTitle)
{
    struct Case {
        const char* name;
        int16_t winner;
        int rankA, rankB;
        std::vector<Draw> draws;  // the potentials' draws on a win, then each climb or drop in order
        int afterA, afterB;
        int titlesWon, titlesLost;
    };
    const std::vector<Draw> potentials(SkillCount, Any(2));
    // The potentials take their draws before the ranking does. Their values are free, but they
    // must stand in the list so that the seed places the climb's draw after them.
    auto win = [&](std::vector<Draw> more) {
        std::vector<Draw> all = potentials;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // A climb or drop is the draw plus one place, and the winner's climb is drawn before the
    // loser's drop. Beating the champion from 5 with a draw of 0 climbs to 4 and then trades
    // places with him, which leaves 1 and 4. At 99 against 50, draws of 0 and 1 lift the winner to
    // 49, while the drop to 101 is refused and the loser stays at 99.
    const Case cases[] = {
        {"win at 3 by one place", Player, 3, 50, win({Exactly(3, 0)}), 2, 50, 0, 0},
        {"win at 3 never climbs to 1", Player, 3, 50, win({Exactly(3, 1)}), 3, 50, 0, 0},
        {"win at 2 over a rival", Player, 2, 50, win({}), 2, 50, 0, 0},
        {"beating the champion", Player, 5, 1, win({Exactly(3, 0)}), 1, 4, 1, 0},
        {"the champion keeps his belt", Player, 1, 9, win({}), 1, 9, 0, 0},
        {"unranked climbs into the top 100", Player, 102, 50, win({Exactly(3, 1)}), 100, 50, 0, 0},
        {"losing to the champion", Rival, 10, 1, {Exactly(3, 2)}, 13, 1, 0, 0},
        {"the champion loses to the 7th", Rival, 1, 7, {Exactly(3, 1)}, 5, 1, 0, 1},
        {"a drop stops at 100", Rival, 99, 50, {Exactly(3, 0), Exactly(3, 0)}, 100, 49, 0, 0},
        {"a drop never leaves the top 100", Rival, 99, 50, {Exactly(3, 0), Exactly(3, 1)}, 99, 49, 0, 0},
        {"unranked loser stays", Rival, 104, 50, {Exactly(3, 0), Exactly(3, 2)}, 104, 49, 0, 0},
        {"a draw moves nobody", DrawWinner, 5, 1, {}, 5, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rank(Player, c.rankA);
        Rank(Rival, c.rankB);
        TheManager.titlesWon = TheManager.titlesLost = 0;
        Decide(c.winner);
        PurseDue = 0;
        SeedRandom(c.draws.empty() ? 1 : SeedFor(c.draws));
        EnterResult();
        EXPECT_EQ(Boxers[Player].rank, c.afterA);
        EXPECT_EQ(Boxers[Rival].rank, c.afterB);
        EXPECT_EQ(TheManager.titlesWon, c.titlesWon);
        EXPECT_EQ(TheManager.titlesLost, c.titlesLost);
        // Ranks are only ever exchanged: every one of 1..120 is still held once.
        std::vector<int> held(121, 0);
        // A rank held twice counts 2 and a lost one 0, so either brings the number of ones below
        // 120. Slot 0 is left out because ranks start at 1.
        for (const Boxer& b : Boxers)
            if (b.weightClass == 10 && b.rank >= 1 && b.rank <= 120)
                ++held[b.rank];
        EXPECT_EQ(std::count(held.begin() + 1, held.end(), 1), 120);
    }
}

