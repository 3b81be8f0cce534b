/*
 * Plays fights without drawing, on a millisecond counter that only this code advances.
 * StartHeadlessFight prepares a fight for RunFightTicks, which jumps the counter to each due tick
 * and steps the fighters directly; RunWholeFight does its own setup and passes every frame to
 * RunRoundFrame. Both work on the global FightState and Fights, so one fight runs at a time.
 */
#include "game/fight/fight_runner.h"

#include <cassert>

#include "game/fight/fight_round.h"
#include "game/fight/fight_state.h"
#include "game/fight/fighter_step.h"
#include "game/world/tables.h"

namespace {

// Runs on from one fight to the next, so each start copies it into the time stamps.
uint32_t SimulatedNow = 0;

// The same sums as BasesOf in the round code; keep the two alike.
void FillBars(Fighter& fighter, const Boxer& boxer)
{
    fighter.power = boxer.skills[Strength] + boxer.skills[Technique];
    fighter.energy = boxer.skills[Endurance] + boxer.skills[Stamina];
    fighter.speed = boxer.skills[Quickness] + boxer.skills[Agility];
}

void ClearFightRecords(int16_t fight)
{
    // Assertions vanish under NDEBUG, so passing a valid fight with two valid boxers is the
    // caller's duty.
    assert(fight >= 0 && fight < FightCount);
    [[maybe_unused]] const Fight& record = Fights[fight];
    assert(record.boxerA >= 0 && record.boxerA < BoxerCount);
    assert(record.boxerB >= 0 && record.boxerB < BoxerCount);

    FightState.CurrentFight = fight;
    FightState.CurrentRound = 0;
    for (auto& fighterRounds : FightState.RoundStats)
        for (RoundStat& stat : fighterRounds)
            stat = RoundStat{};
    for (auto& fighterRounds : FightState.JudgeCards)
        for (auto& cards : fighterRounds)
            for (int16_t& card : cards)
                card = 0;
    for (int16_t& spot : FightState.DamageSpots)
        spot = 0;
}

}  // namespace

void StartHeadlessFight(int16_t fight)
{
    ClearFightRecords(fight);
    const Fight& record = Fights[fight];
    if (FightState.MatchSpeed > 3)
        FightState.MatchSpeed = 3;
    FillBars(FightState.Fighters[Opponent], Boxers[record.boxerB]);
    FillBars(FightState.Fighters[PlayerBoxer], Boxers[record.boxerA]);

    StartRound();
    FightState.LastStepTime = SimulatedNow;
}

uint32_t HeadlessMilliseconds()
{
    return SimulatedNow;
}

void RunFightTicks(int ticks, FighterStepObserver afterStep)
{
    for (int tick = 0; tick < ticks; ++tick) {
        const uint32_t interval = static_cast<uint32_t>(12 * FightState.MatchSpeed);
        // The first frame on which more than the interval has passed; unsigned differences, so
        // the clock may wrap as the real one does.
        if (SimulatedNow - FightState.LastStepTime <= interval)
            SimulatedNow = FightState.LastStepTime + interval + 1u;
        FightState.LastStepTime = SimulatedNow;
        StepFighter(Opponent);
        if (afterStep)
            afterStep(Opponent);
        StepFighter(PlayerBoxer);
        if (afterStep)
            afterStep(PlayerBoxer);
    }
}

long RunWholeFight(int16_t fight, int16_t matchSpeed, uint32_t frameMilliseconds, long frameLimit)
{
    // What starting the fight and the first corner do; the player then picks the speed.
    ClearFightRecords(fight);
    // CurrentRound is 0 here, so this fills the bars. It also caps MatchSpeed, which is why the
    // chosen speed is set after it.
    RecoverInCorner();
    FightState.MatchSpeed = matchSpeed;
    StartRound();
    // The player has just clicked to start the first round.
    FightState.LastStepTime = FightState.LastClockTime = FightState.LastCountTime = SimulatedNow;
    bool roundOver = false;
    for (long frame = 1; frame <= frameLimit; ++frame) {
        if (roundOver) {
            // The player leaves the corner at once.
            StartRound();
            roundOver = false;
        }
        // With a frame time of 0 no interval would ever pass and the loop would run to frameLimit.
        SimulatedNow += frameMilliseconds;
        const RoundTurn turn = RunRoundFrame(SimulatedNow, RecoverInCorner);
        if (turn == FightIsOver)
            return frame;
        roundOver = turn == RoundToCorner;
    }
    return -1;
}
