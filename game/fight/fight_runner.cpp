#include "game/fight/fight_runner.h"

#include <cassert>

#include "game/fight/fight_round.h"
#include "game/fight/fight_state.h"
#include "game/fight/fighter_step.h"
#include "game/world/sound_queue.h"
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

// The pre-fight screen's own start of the fight; the runner plays only fights between boxers.
void StartRecordedFight(int16_t fight)
{
    assert(IsFight(fight));
    assert(IsBoxer(Fights[fight].boxerA) && IsBoxer(Fights[fight].boxerB));
    StartFight(fight);
}

}  // namespace

void StartHeadlessFight(int16_t fight)
{
    StartRecordedFight(fight);
    const Fight& record = Fights[fight];
    if (FightState.MatchSpeed > NormalSpeed)
        FightState.MatchSpeed = NormalSpeed;
    FillBars(FightState.Fighters[Opponent], Boxers[record.boxerB]);
    FillBars(FightState.Fighters[PlayerBoxer], Boxers[record.boxerA]);

    StartRound();
    LastStepTime = SimulatedNow;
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
        if (SimulatedNow - LastStepTime <= interval)
            SimulatedNow = LastStepTime + interval + 1u;
        LastStepTime = SimulatedNow;
        StepFighter(Opponent);
        if (afterStep)
            afterStep(Opponent);
        StepFighter(PlayerBoxer);
        if (afterStep)
            afterStep(PlayerBoxer);
        DropQueuedSounds();
    }
}

long RunWholeFight(int16_t fight, int16_t matchSpeed, uint32_t frameMilliseconds, long frameLimit, CountStep count)
{
    // What starting the fight and the first corner do; the player then picks the speed.
    StartRecordedFight(fight);
    RecoverInCorner();
    FightState.MatchSpeed = matchSpeed;
    StartRound();
    // The player has just clicked to start the first round.
    LastStepTime = LastClockTime = FightState.LastCountTime = SimulatedNow;
    bool roundOver = false;
    for (long frame = 1; frame <= frameLimit; ++frame) {
        if (roundOver) {
            // The player leaves the corner at once.
            StartRound();
            roundOver = false;
        }
        SimulatedNow += frameMilliseconds;
        const RoundTurn turn = RunRoundFrame(SimulatedNow, RecoverInCorner, count);
        DropQueuedSounds();
        if (turn == FightIsOver)
            return frame;
        roundOver = turn == RoundToCorner;
    }
    return -1;
}
