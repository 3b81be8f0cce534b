#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "fight/fight_fixture.h"
#include "game/fight/fight_round.h"

namespace {

// The referee's count as the rules write it: a number per 120 x MatchSpeed ms while it runs,
// the crowd and the bell at 9, the result after 14.
RoundTurn WrittenCount(uint32_t now)
{
    int16_t& count = FightState.RefereeCount;
    const uint32_t interval = 120u * static_cast<uint32_t>(FightState.MatchSpeed);
    if (count > -2 && count < 99 && now - FightState.LastCountTime > interval) {
        FightState.LastCountTime = now;
        if (++count == 9) {
            QueueSound(CrowdSample);
            QueueSound(BellSample);
        }
        if (count > 14)
            return FightIsOver;
    }
    return RoundGoesOn;
}

// The written count with the one hold the game adds: it does not pass 9 while a fighter rises.
RoundTurn WrittenCountHeldAtNine(uint32_t now)
{
    const bool rising = FightState.Fighters[0].action == GetUp || FightState.Fighters[1].action == GetUp;
    if (rising && FightState.RefereeCount >= 9)
        return RoundGoesOn;
    return WrittenCount(now);
}

struct Outcomes {
    int knockOuts = 0;
    int stops = 0;
    int decisions = 0;
    int draws = 0;
};

class WholeFightTest : public FightTest {
protected:
    // Boxers, choices, speed and frame rate from the dice; some machines are slow.
    void Prepare(std::mt19937& dice)
    {
        // Every value comes from one sequence of draws, so adding, removing or reordering a draw
        // changes all later ones, and with them the endings the seeds reach.
        for (Boxer* boxer : {&PlayerRecord(), &OpponentRecord()}) {
            for (float& skill : boxer->skills)
                skill = std::uniform_real_distribution<float>(5.0f, 99.0f)(dice);
            boxer->weightClass = static_cast<int16_t>(std::uniform_int_distribution<int>(1, 17)(dice));
            boxer->morale = static_cast<int16_t>(std::uniform_int_distribution<int>(0, 10)(dice));
            boxer->fitness = static_cast<int16_t>(std::uniform_int_distribution<int>(0, 10)(dice));
        }
        FightState.FightingStyle = static_cast<int16_t>(std::uniform_int_distribution<int>(0, 2)(dice));
        FightState.CornerAction = static_cast<int16_t>(std::uniform_int_distribution<int>(0, 2)(dice));
        Fight& fight = Fights[FightIndex];
        fight.rounds = static_cast<int16_t>(std::uniform_int_distribution<int>(1, 12)(dice));
        fight.winner = -1;
        fight.koRound = fight.tkoRound = 0;
        fight.pointsA = fight.pointsB = 0;
        fight.unanimous = 0;
    }

        // What a played fight leaves behind that a player or a saved game could tell apart.
    struct Played {
        long frames;
        Fight record;
        int16_t round;
        int16_t fitness;
        uint32_t random;
        bool operator==(const Played& other) const
        {
            return frames == other.frames && std::memcmp(&record, &other.record, sizeof record) == 0 &&
                   round == other.round && fitness == other.fitness && random == other.random;
        }
    };

    // The fight of `seed` at this speed and frame length, counted by `count`.
    Played Play(uint32_t seed, int16_t speed, uint32_t frame, CountStep count)
    {
        std::mt19937 dice(seed);
        Prepare(dice);
        SeedRandom(seed);
        Played played{};
        played.frames = RunWholeFight(FightIndex, speed, frame, 5000000, count);
        played.record = Fights[FightIndex];
        played.round = FightState.CurrentRound;
        played.fitness = PlayerRecord().fitness;
        played.random = RandomState();
        return played;
    }

    // The Fight record as every kind of fight must leave it.
    static void CheckOutcome(const Fight& fight, Outcomes& outcomes, uint32_t seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // A failed ASSERT leaves only this function; the loop in the test goes on with the next
        // seed.
        ASSERT_TRUE(fight.winner == fight.boxerA || fight.winner == fight.boxerB || fight.winner == DrawWinner);
        EXPECT_LE(fight.unanimous, 1);
        if (fight.koRound > 0 || fight.tkoRound > 0) {
            EXPECT_FALSE(fight.koRound > 0 && fight.tkoRound > 0);
            EXPECT_NE(fight.winner, DrawWinner);
            EXPECT_LE(fight.koRound + fight.tkoRound, fight.rounds);
            // CurrentRound counts from 0 and the record from 1: a knockout in round 3 leaves
            // koRound 3, tkoRound 0 and CurrentRound 2.
            EXPECT_EQ(FightState.CurrentRound + 1, fight.koRound + fight.tkoRound);
            // A stopped round is never scored, nor any after it.
            for (int round = FightState.CurrentRound; round < MaxRounds; ++round)
                EXPECT_EQ(FightState.JudgeCards[PlayerBoxer][round][0], 0);
            ++(fight.koRound > 0 ? outcomes.knockOuts : outcomes.stops);
            if (fight.koRound > 0) {
                // Counted out: the loser is the one on the canvas.
                const int16_t loser = fight.winner == fight.boxerA ? Opponent : PlayerBoxer;
                EXPECT_EQ(FightState.Fighters[loser].action, Down);
            }
            return;
        }
        // Going the distance leaves CurrentRound one past the last zero-based round, which equals
        // the number of rounds.
        EXPECT_EQ(FightState.CurrentRound, fight.rounds);
        int totalA = 0;
        int totalB = 0;
        for (int round = 0; round < MaxRounds; ++round)
            for (int judge = 0; judge < JudgeCount; ++judge) {
                const int16_t a = FightState.JudgeCards[PlayerBoxer][round][judge];
                const int16_t b = FightState.JudgeCards[Opponent][round][judge];
                // One comparison covers both cases. In a 4-round fight, index 3 needs both scores
                // within 8 to 10, and from index 4 on the range test must fail.
                EXPECT_EQ(round < fight.rounds, a >= 8 && a <= 10 && b >= 8 && b <= 10);
                totalA += a;
                totalB += b;
            }
        if (fight.winner == DrawWinner) {
            EXPECT_LT(std::abs(totalA - totalB), 8);
            // A draw stores the same fixed points for both boxers, not the card totals: 180 each
            // after 6 rounds, even when the cards differ by 7.
            EXPECT_EQ(fight.pointsA, fight.rounds * 30);
            EXPECT_EQ(fight.pointsB, fight.rounds * 30);
            ++outcomes.draws;
            return;
        }
        EXPECT_EQ(fight.pointsA, totalA);
        EXPECT_EQ(fight.pointsB, totalB);
        EXPECT_EQ(fight.winner, totalA > totalB ? fight.boxerA : fight.boxerB);
        EXPECT_EQ(fight.unanimous, std::abs(totalA - totalB) >= 11 ? 1 : 0);
        ++outcomes.decisions;
    }
};

TEST_F(WholeFightTest, ManySeededFightsEndWithAConsistentResult)
{
    Outcomes outcomes;
    for (uint32_t seed = 1; seed <= 120; ++seed) {
        std::mt19937 dice(seed);
        Prepare(dice);
        const int16_t speed = static_cast<int16_t>(std::uniform_int_distribution<int>(1, 3)(dice));
        // Frames of a fast machine, and now and then those of a very slow one.
        const uint32_t frame = seed % 10 == 0 ? 900u : std::uniform_int_distribution<uint32_t>(14, 60)(dice);
        SeedRandom(seed);
        ASSERT_GT(RunWholeFight(FightIndex, speed, frame), 0) << "seed " << seed;
        CheckOutcome(Fights[FightIndex], outcomes, seed);
        for (int16_t spot : FightState.DamageSpots)
            EXPECT_LE(spot, 99);
    }
    // The seeds must reach every kind of ending.
    EXPECT_GT(outcomes.knockOuts, 0);
    EXPECT_GT(outcomes.stops, 0);
    EXPECT_GT(outcomes.decisions, 0);
    EXPECT_GT(outcomes.draws, 0);
}

// The game's one change to the count, holding it at 9 while a fighter rises, is all that sets
// its fights apart from those of the written count, at full frame rate and on a slow machine.
TEST_F(WholeFightTest, FightsAreThoseOfTheWrittenCountHeldAtNine)
{
    for (uint32_t frame : {16u, 100u})
        for (int16_t speed : {int16_t{1}, int16_t{2}, int16_t{3}})
            for (uint32_t seed = 1; seed <= 400; ++seed) {
                const Played game = Play(seed, speed, frame, RunCount);
                const Played written = Play(seed, speed, frame, WrittenCountHeldAtNine);
                ASSERT_GT(game.frames, 0);
                EXPECT_TRUE(game == written) << frame << " ms frames, speed " << speed << ", seed " << seed;
            }
}

}  // namespace
