#include <gtest/gtest.h>

#include <algorithm>

#include "fight/fight_fixture.h"
#include "game/fight/combat.h"
#include "game/fight/fight_round.h"
#include "game/fight/fight_scoring.h"

namespace {

class RoundTest : public FightTest {
protected:
    void SetUp() override
    {
        FightTest::SetUp();
        LastStepTime = LastClockTime = FightState.LastCountTime = Now;
    }

    // The next frame, `milliseconds` after the one before.
    RoundTurn Frame(uint32_t milliseconds)
    {
        Now += milliseconds;
        return RunRoundFrame(Now, [] { ++CornerEntries; });
    }

    static Fight& TheFight() { return Fights[FightIndex]; }

    // The opponent lies on the canvas at the end of his fall, the player's boxer in a corner.
    void OpponentDown(int16_t count, float energy)
    {
        Place(Opponent, 180, 180, Down, 15).energy = energy;
        Place(PlayerBoxer, 340, 340, Guard, 49);
        FightState.RefereeCount = count;
        FightState.SavedMatchSpeed = 3;
        FightState.MatchSpeed = CountMatchSpeed;
    }

    uint32_t Now = 50000;
    static inline int CornerEntries = 0;
};

struct CardCase {
    int16_t opponentScore;
    int16_t playerScore;
    std::vector<Draw> judgeDraws;  // one judge's draws; each of the three makes the same
    int16_t playerCard;
    int16_t opponentCard;
};

TEST_F(RoundTest, JudgesScoreEachCardByTheLeadAndTheirDraws)
{
    const CardCase cases[] = {
        {15, 0, {}, 8, 10},                                  // a lead of 15 is 10-8 on every card
        {0, 15, {}, 10, 8},
        {14, 0, {{12, 5, 11}}, 9, 10},                       // 10 to 14: the leader wins with 7 in 12
        {14, 0, {{12, 0, 4}}, 10, 9},
        {0, 10, {{12, 5, 11}}, 10, 9},
        {0, 10, {{12, 0, 4}}, 9, 10},
        {9, 0, {Any(12), {11, 6, 10}}, 10, 9},               // below 10 either way, whoever leads
        {0, 9, {Any(12), {11, 0, 5}}, 9, 10},
        {6, 0, {Any(12), {11, 0, 5}}, 9, 10},
        {5, 0, {Any(12), Any(11)}, 10, 10},                  // below 6 both get 10
        {0, 0, {Any(11)}, 10, 10},
    };
    for (const CardCase& c : cases) {
        std::vector<Draw> draws;
        for (int judge = 0; judge < 3; ++judge)
            draws.insert(draws.end(), c.judgeDraws.begin(), c.judgeDraws.end());
        Expect(draws);
        int16_t player[3] = {};
        int16_t opponent[3] = {};
        ScoreCards(c.opponentScore, c.playerScore, player, opponent);
        for (int judge = 0; judge < 3; ++judge) {
            EXPECT_EQ(player[judge], c.playerCard) << c.opponentScore << " - " << c.playerScore;
            EXPECT_EQ(opponent[judge], c.opponentCard) << c.opponentScore << " - " << c.playerScore;
        }
        EXPECT_EQ(DrawsMade(), static_cast<int>(draws.size())) << c.opponentScore << " - " << c.playerScore;
    }
}

TEST_F(RoundTest, AKnockdownIsWorthFortyToTheFighterWhoStayedUp)
{
    FightState.CurrentRound = 4;
    FightState.RoundStats[Opponent][4] = {0, 10, 0};    // 30 for the opponent
    FightState.RoundStats[PlayerBoxer][4] = {2, 0, 1};  // 2, plus 40 from his own knockdown for the opponent
    SeedWith(99);
    ScoreRound();
    for (int judge = 0; judge < 3; ++judge) {
        EXPECT_EQ(FightState.JudgeCards[Opponent][4][judge], 10);
        EXPECT_EQ(FightState.JudgeCards[PlayerBoxer][4][judge], 8);
    }
    FightState.RoundStats[Opponent][4] = {0, 0, 1};
    FightState.RoundStats[PlayerBoxer][4] = {0, 0, 0};
    ScoreRound();
    EXPECT_EQ(FightState.JudgeCards[PlayerBoxer][4][0], 10);
    EXPECT_EQ(FightState.JudgeCards[Opponent][4][0], 8);
}

struct DecisionCase {
    int playerShort;    // points the player's boxer lost against all-10 cards
    int opponentShort;  // points the opponent lost
    int winner;         // 0 draw, 1 boxerA, 2 boxerB
    int unanimous;      // -1: not written
};

TEST_F(RoundTest, DecisionOnPointsByTheMargin)
{
    const DecisionCase cases[] = {
        {7, 0, 0, -1}, {0, 7, 0, -1}, {0, 0, 0, -1},  // fewer than 8 apart: a draw
        {8, 0, 2, 0},  {0, 10, 1, 0},                 // 8 to 10: split
        {11, 0, 2, 1}, {0, 24, 1, 1},                 // 11 or more: unanimous
    };
    for (const DecisionCase& c : cases) {
        Fight& fight = TheFight();
        fight.unanimous = 7;  // marks "not written"
        FightState.CurrentRound = 12;
        for (int round = 0; round < 12; ++round)
            for (int judge = 0; judge < 3; ++judge) {
                FightState.JudgeCards[PlayerBoxer][round][judge] = 10;
                FightState.JudgeCards[Opponent][round][judge] = 10;
            }
        for (int k = 0; k < c.playerShort; ++k)
            --FightState.JudgeCards[PlayerBoxer][k / 3][k % 3];
        for (int k = 0; k < c.opponentShort; ++k)
            --FightState.JudgeCards[Opponent][k / 3][k % 3];
        DecideOnPoints();
        const int16_t winners[] = {DrawWinner, fight.boxerA, fight.boxerB};
        EXPECT_EQ(fight.winner, winners[c.winner]) << c.playerShort << " " << c.opponentShort;
        if (c.winner == 0) {
            EXPECT_EQ(fight.pointsA, 360);
            EXPECT_EQ(fight.pointsB, 360);
        } else {
            EXPECT_EQ(fight.pointsA, 360 - c.playerShort);
            EXPECT_EQ(fight.pointsB, 360 - c.opponentShort);
        }
        EXPECT_EQ(fight.unanimous, c.unanimous == -1 ? 7 : c.unanimous) << c.playerShort << " " << c.opponentShort;
    }
}

// The mended fault: on a slow machine a rising fighter gets few rising cells per count number,
// and the count ran on to 10 and counted out a fighter on his way up. It goes on as ever up to
// 9 and waits there until he stands.
TEST_F(RoundTest, ASlowMachineNeverCountsOutAFighterGettingUp)
{
    const struct {
        int16_t speed;
        uint32_t frame;
    } cases[] = {{3, 1000}, {1, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", frames of " << c.frame << " ms");
        SetUp();
        OpponentDown(7, 4999.0f);  // he rises at his next step, whatever the draw
        FightState.SavedMatchSpeed = c.speed;
        SeedWith(5);
        int highestCount = FightState.RefereeCount;
        bool rose = false;
        for (int frame = 0; frame < 30 && FightState.RefereeCount != CountIdle; ++frame) {
            ASSERT_NE(Frame(c.frame), FightIsOver);
            rose = rose || IsGettingUp(Opponent);
            highestCount = std::max<int>(highestCount, FightState.RefereeCount);
        }
        EXPECT_TRUE(rose);
        EXPECT_EQ(FightState.RefereeCount, CountIdle);
        EXPECT_EQ(highestCount, 9);
        EXPECT_EQ(FightState.Fighters[Opponent].action, Guard);
        EXPECT_EQ(TheFight().koRound, 0);
        EXPECT_EQ(TheFight().winner, -1);
        EXPECT_EQ(FightState.MatchSpeed, c.speed);
    }
}

TEST_F(RoundTest, ACountOutFromEightEndsTheFightByKnockOut)
{
    FightState.CurrentRound = 3;
    OpponentDown(8, 1.0f);  // from 8 on he can no longer rise
    FightState.RoundClock = 100;
    SeedWith(5);
    SoundLog().clear();
    RoundTurn turn = RoundGoesOn;
    int frames = 0;
    while (turn != FightIsOver && frames++ < 200) {
        turn = Frame(721);
        if (FightState.RefereeCount == 9) {
            EXPECT_NE(std::find(SoundLog().begin(), SoundLog().end(), PlayedSound{BellSample, -1}), SoundLog().end());
            EXPECT_NE(std::find(SoundLog().begin(), SoundLog().end(), PlayedSound{CrowdSample, -1}), SoundLog().end());
        }
        if (FightState.RefereeCount >= 10 && turn != FightIsOver) {
            EXPECT_EQ(FightState.CommentaryLine, 9);
        }
    }
    EXPECT_EQ(turn, FightIsOver);
    EXPECT_EQ(FightState.RefereeCount, 15);
    EXPECT_EQ(TheFight().winner, PlayerIndex);
    EXPECT_EQ(TheFight().koRound, 4);
    // The clock stopped when the count showed 9, and the round was never scored.
    EXPECT_EQ(FightState.RoundClock, 100);
    EXPECT_EQ(FightState.JudgeCards[PlayerBoxer][3][0], 0);
}

TEST_F(RoundTest, TheStopSequenceRunsTwelveStepsToTheResult)
{
    FightState.RefereeCount = RefereeStopped;
    FightState.RoundClock = 50;
    TheFight().winner = PlayerIndex;
    SeedWith(5);
    SoundLog().clear();
    int frames = 0;
    RoundTurn turn = RoundGoesOn;
    while (turn != FightIsOver && frames < 100) {
        turn = Frame(361);
        ++frames;
        if (FightState.RefereeCount == 100) {
            EXPECT_EQ(FightState.CommentaryLine, 10);
        }
        if (FightState.RefereeCount >= 104 && turn != FightIsOver) {
            EXPECT_EQ(FightState.CommentaryLine, 11);
        }
    }
    EXPECT_EQ(frames, 12);
    EXPECT_EQ(FightState.RefereeCount, 111);
    EXPECT_EQ(FightState.RoundClock, 50);
    EXPECT_EQ(TheFight().koRound, 0);
}

TEST_F(RoundTest, TheClockSecondComesAfterMoreThan120MillisecondsTimesTheSpeed)
{
    for (int16_t speed : {int16_t{1}, int16_t{2}, int16_t{3}, CountMatchSpeed}) {
        FightState.MatchSpeed = speed;
        FightState.SavedMatchSpeed = speed;
        FightState.RoundClock = 100;
        const uint32_t interval = static_cast<uint32_t>(120 * speed);
        LastClockTime = Now;
        EXPECT_EQ(RunClockSecond(Now + interval), RoundGoesOn) << speed;
        EXPECT_EQ(RunClockSecond(Now + interval + 1), ClockSecondPassed) << speed;
        EXPECT_EQ(FightState.RoundClock, 99);
        EXPECT_EQ(LastClockTime, Now + interval + 1);
    }
}

TEST_F(RoundTest, TheBellWithRoundsLeftScoresTheRoundAndSendsToTheCorner)
{
    FightState.CurrentRound = 2;
    FightState.RoundClock = 1;
    FightState.RoundStats[Opponent][2] = {0, 5, 0};
    CornerEntries = 0;
    SeedWith(3);
    RoundTurn turn = RoundGoesOn;
    while (turn == RoundGoesOn)
        turn = Frame(40);
    EXPECT_EQ(turn, RoundToCorner);
    EXPECT_EQ(CornerEntries, 1);
    EXPECT_EQ(FightState.CurrentRound, 3);
    EXPECT_EQ(FightState.JudgeCards[Opponent][2][2], 10);
    EXPECT_EQ(FightState.JudgeCards[PlayerBoxer][2][2], 8);
    EXPECT_EQ(TheFight().winner, -1);
}

// F2 makes the round in progress the last: it ends the fight, scored under the last round's
// index, and the skipped rounds keep cards of 0.
TEST_F(RoundTest, TheRoundMadeTheLastEndsTheFightOnPoints)
{
    for (int round = 0; round < 2; ++round)
        for (int judge = 0; judge < 3; ++judge) {
            FightState.JudgeCards[PlayerBoxer][round][judge] = 10;
            FightState.JudgeCards[Opponent][round][judge] = 9;
        }
    FightState.CurrentRound = 11;
    FightState.RoundClock = 1;
    FightState.RoundStats[PlayerBoxer][11] = {0, 5, 0};
    SeedWith(3);
    RoundTurn turn = RoundGoesOn;
    while (turn == RoundGoesOn)
        turn = Frame(40);
    EXPECT_EQ(turn, FightIsOver);
    EXPECT_EQ(TheFight().pointsA, 90);
    EXPECT_EQ(TheFight().pointsB, 54 + 24);
    EXPECT_EQ(TheFight().winner, PlayerIndex);
    EXPECT_EQ(TheFight().unanimous, 1);
}

}  // namespace
