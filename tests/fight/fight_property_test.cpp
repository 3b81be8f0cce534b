/*
 * Plays sixty seeded fights from start to finish and checks limits that must hold whatever the
 * draws are. PlayFight stands in for the fight screen's clock and count, RunFightTicks calls
 * CheckAfterStep after fighter steps, and breaches are added up in Failures. Coverage counts
 * knockdowns, rises, stoppages and count-outs, so the test also fails if the fights no longer
 * reach those situations.
 */
#include <gtest/gtest.h>

#include <random>

#include "fight/fight_fixture.h"
#include "game/fight/combat.h"
#include "game/fight/fighter_step.h"

namespace {

// The highest cells the frame rules name: 51 on the fighter sheet (the player's guard bob),
// 15 on the falling sheet (the opponent lying down).
constexpr int FighterSheetCells = 52;
// Both fighters use this one sheet, the player's boxer from cell 0 and the opponent from cell 8.
constexpr int FallingSheetCells = 16;

// Totals over all the fights; the test needs each of them above zero.
struct Coverage {
    int knockdowns = 0;
    int rises = 0;
    int stops = 0;
    int countOuts = 0;
};

// The cell the fight screen would draw, or -1 when it lies outside the sheet of the action.
bool FrameIsACell(int16_t who, const Fighter& fighter)
{
    if (fighter.action == Down || fighter.action == GetUp)
        return fighter.frame >= 0 && fighter.frame < FallingSheetCells;
    // Frames below 9 of the player's boxer are shown nine cells further on, so his frame 3 is cell
    // 12; the opponent uses those cells directly.
    const int cell = who == PlayerBoxer && fighter.frame < 9 ? fighter.frame + 9 : fighter.frame;
    return cell >= 0 && cell < FighterSheetCells;
}

// Kept outside the fixture because CheckAfterStep is a free function that gets only the fighter's
// number. The test sets it to zero before the first fight.
int Failures = 0;

// Position and bars are checked only for the fighter who has just stepped. A knockdown can leave
// the other man's energy below 1 for the moment, as when 2.5 falls to -3.5.
void CheckAfterStep(int16_t who)
{
    const Fighter& stepped = FightState.Fighters[who];
    bool fine = stepped.x >= 25.0f && stepped.x <= 345.0f && stepped.y >= 25.0f && stepped.y <= 345.0f;
    fine = fine && stepped.power >= 1.0f && stepped.energy >= 1.0f && stepped.speed >= 1.0f;
    for (int16_t number : {Opponent, PlayerBoxer}) {
        const Fighter& fighter = FightState.Fighters[number];
        fine = fine && fighter.action >= Guard && fighter.action <= GetUp && FrameIsACell(number, fighter);
    }
    if (stepped.action != Down)
        fine = fine && stepped.facing >= 179 && stepped.facing <= 540;
    for (int16_t spot : FightState.DamageSpots)
        fine = fine && spot >= 0 && spot <= 99;
    fine = fine && FightState.CommentaryLine >= 0 && FightState.CommentaryLine <= 8;
    for (const auto& rounds : FightState.RoundStats)
        for (const RoundStat& stat : rounds)
            fine = fine && stat.knockdowns <= 3 && stat.missed >= 0 && stat.landed >= 0;
    // Each breach is counted, but only the first five are printed, so one broken rule does not
    // flood the output.
    if (!fine && Failures++ < 5)
        ADD_FAILURE() << "fighter " << who << " at (" << stepped.x << ", " << stepped.y << ") action "
                      << stepped.action << " frame " << stepped.frame << " facing " << stepped.facing << " bars "
                      << stepped.power << "/" << stepped.energy << "/" << stepped.speed;
}

class FightPropertyTest : public FightTest {
protected:
    // The dice are separate from the game's generator, so rolling the boxers takes nothing from
    // the fight's draws. The standard distributions may give other values on another standard
    // library, so a seed names the same fight only within one library.
    void MakeBoxers(std::mt19937& dice)
    {
        for (Boxer* boxer : {&PlayerRecord(), &OpponentRecord()}) {
            for (float& skill : boxer->skills)
                skill = std::uniform_real_distribution<float>(5.0f, 99.0f)(dice);
            boxer->weightClass = static_cast<int16_t>(std::uniform_int_distribution<int>(1, 17)(dice));
            boxer->morale = static_cast<int16_t>(std::uniform_int_distribution<int>(0, 10)(dice));
            boxer->fitness = static_cast<int16_t>(std::uniform_int_distribution<int>(0, 10)(dice));
        }
        FightState.FightingStyle = static_cast<int16_t>(std::uniform_int_distribution<int>(0, 2)(dice));
    }

    // Round entry, clock and count as the fight screen runs them, in whole ticks: a count step
    // every 20 ticks at the count's speed, a round of 1750 ticks.
    void PlayFight(Coverage& coverage)
    {
        for (int16_t round = 0; round < 12; ++round) {
            FightState.CurrentRound = round;
            // A round can end during a count, which leaves the match speed raised; without this
            // the next round would start at the count's speed.
            if (FightState.MatchSpeed > 3)
                FightState.MatchSpeed = 3;
            FightState.RefereeCount = CountIdle;
            PlaceFightersForRound();
            for (int tick = 1; tick <= 1750; ++tick) {
                const bool wasDown = FightState.Fighters[0].action == Down || FightState.Fighters[1].action == Down;
                // Taken before the tick, so that the difference afterwards counts new knockdowns
                // of either fighter, including one on a man already down.
                const int16_t knockdownsBefore = static_cast<int16_t>(
                    FightState.RoundStats[0][round].knockdowns + FightState.RoundStats[1][round].knockdowns);
                RunFightTicks(1, CheckAfterStep);
                coverage.knockdowns += FightState.RoundStats[0][round].knockdowns +
                                       FightState.RoundStats[1][round].knockdowns - knockdownsBefore;
                if (wasDown && (IsGettingUp(0) || IsGettingUp(1)))
                    ++coverage.rises;
                if (tick % 20 == 0 && FightState.RefereeCount > CountIdle) {
                    ++FightState.RefereeCount;
                    // A stoppage sets the count to RefereeStopped and the next count step passes
                    // the value above it once, so each stoppage is counted a single time.
                    if (FightState.RefereeCount == RefereeStopped + 1)
                        ++coverage.stops;
                    if (FightState.RefereeCount == 15) {
                        ++coverage.countOuts;
                        return;
                    }
                    // After a stoppage the fight runs on until the count passes 110, so the checks
                    // also cover the time after the referee has stepped in.
                    if (FightState.RefereeCount > 110)
                        return;
                }
            }
        }
    }
};

TEST_F(FightPropertyTest, ManySeededFightsStayInsideTheRingTheBarsAndTheSheets)
{
    Coverage coverage;
    Failures = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        std::mt19937 dice(seed);
        MakeBoxers(dice);
        // The previous fight may have ended in a stoppage, which writes the winner and the round
        // into this shared record.
        Fights[FightIndex].winner = -1;
        Fights[FightIndex].tkoRound = 0;
        StartHeadlessFight(FightIndex);
        SeedRandom(seed);
        PlayFight(coverage);
    }
    EXPECT_EQ(Failures, 0);
    // The fights must have gone through the paths the checks are about.
    EXPECT_GT(coverage.knockdowns, 0);
    EXPECT_GT(coverage.rises, 0);
    EXPECT_GT(coverage.stops, 0);
    EXPECT_GT(coverage.countOuts, 0);
}

}  // namespace
